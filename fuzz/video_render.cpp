// A video as talvenmoor-tool render reads it: refused exactly as the replay
// refuses it, or drawn as a GIF whose frames follow the replay.
#include <string_view>
#include <variant>

#include "animation/video_animation.h"
#include "core/replay.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvenmoor;
    const Bytes video = fuzzing::inputBytes(data, size);
    Bytes gif;
    const auto failure = animateVideo(video, {kSmallBase, 8}, [&gif](std::span<const std::uint8_t> bytes) {
        gif.insert(gif.end(), bytes.begin(), bytes.end());
        return true;
    });
    const auto replayed = replayVideo(video);
    if (const auto* refusal = std::get_if<std::string>(&replayed)) {
        fuzzing::require(failure && failure->videoRefused && failure->message == *refusal,
                         "a video the replay refuses is refused with the replay's words");
    } else {
        fuzzing::require(!failure, "a video the replay takes is drawn");
        fuzzing::require(gif.size() > 6 && std::string_view(reinterpret_cast<const char*>(gif.data()), 6) == "GIF89a",
                         "what is drawn is a GIF");
        fuzzing::require(gif.back() == ';', "the GIF is whole, up to its trailer");
    }
    return 0;
}
