// The render command: a video as an animated GIF, drawn with the game's
// sprites. Exit status 0 when written, 1 when the video is refused (as by
// replay) or the file cannot be written, 2 for a wrong command line, an
// animated PNG among them.
#include <filesystem>
#include <iostream>

#include "animation/video_animation.h"
#include "commands.h"
#include "options.h"
#include "platform/scratch_file.h"
#include "storage/video_files.h"

namespace talvenmoor::tool {

namespace {
constexpr long long kDefaultFrames = 8;

std::variant<AnimationSettings, std::string> settingsOf(const Options& options) {
    AnimationSettings settings;
    const auto size = options.named.find("size");
    if (size != options.named.end()) {
        if (size->second == "large") {
            settings.spriteBase = kLargeBase;
        } else if (size->second == "medium") {
            settings.spriteBase = kMediumBase;
        } else if (size->second == "small") {
            settings.spriteBase = kSmallBase;
        } else {
            return "--size takes 'large', 'medium' or 'small', not '" + size->second + "'";
        }
    }
    const auto fps = options.number("fps", 1, kFastestFrames, kDefaultFrames);
    if (const auto* message = std::get_if<std::string>(&fps)) return *message;
    settings.framesPerSecond = static_cast<int>(std::get<long long>(fps));
    return settings;
}

bool endsWith(const std::string& text, std::string_view end) {
    if (text.size() < end.size()) return false;
    for (std::size_t k = 0; k < end.size(); ++k) {
        const char c = text[text.size() - end.size() + k];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != end[k]) return false;
    }
    return true;
}
// The GIF goes into a scratch file beside OUT, which takes OUT's place only
// when it is whole: a refused video or a failed write leaves an earlier OUT
// as it was, a render killed on the way leaves no scratch file for good, and
// a long video never lies in memory.
std::optional<Problem> renderInto(const std::string& out, const std::string& videoName, const Bytes& video,
                                  const AnimationSettings& settings) {
    const std::filesystem::path target(out);
    ScratchFile file(target.parent_path(), target.filename().string());
    const auto failure = animateVideo(video, settings, [&file](std::span<const std::uint8_t> bytes) {
        return file.write(bytes.data(), bytes.size());
    });
    if (failure && failure->videoRefused) return Problem{failure->message, videoName};
    if (failure || !file.commit()) return Problem{"the file cannot be written: " + systemReason(file.error()), out};
    return std::nullopt;
}
}  // namespace

int render(const Arguments& arguments) {
    const auto split = splitOptions(arguments, {"size", "fps"}, 2);
    if (const auto* message = std::get_if<std::string>(&split)) return usageError(*message);
    const Options& options = std::get<Options>(split);
    const auto settings = settingsOf(options);
    if (const auto* message = std::get_if<std::string>(&settings)) return usageError(*message);
    const std::string& video = options.plain[0];
    const std::string& out = options.plain[1];
    if (endsWith(out, ".png")) {
        return usageError(out +
                          ": this build writes no animated PNG (the system's libpng cannot); it writes an "
                          "animated GIF: name the output ending in .gif");
    }
    if (!endsWith(out, ".gif")) return usageError(out + ": the output must end in .gif");

    const auto file = readFileBytes(video, kLongestVideo);
    if (const auto* problem = std::get_if<Problem>(&file)) return failed(*problem);
    if (auto problem = renderInto(out, video, std::get<Bytes>(file), std::get<AnimationSettings>(settings))) {
        return failed(*problem);
    }
    return 0;
}

}  // namespace talvenmoor::tool
