// The replay command: a video through the game's own rules, without a window.
#include <iostream>

#include "commands.h"
#include "core/replay.h"
#include "storage/video_files.h"

namespace talvenmoor::tool {

int replay(const Arguments& arguments) {
    const auto file = readFileBytes(arguments[0], kLongestVideo);
    if (const auto* problem = std::get_if<Problem>(&file)) return failed(*problem);
    const auto outcome = replayVideo(std::get<Bytes>(file));
    if (const auto* error = std::get_if<std::string>(&outcome)) {
        return failed(Problem{*error, arguments[0]});
    }
    std::cout << replayReport(std::get<ReplayOutcome>(outcome));
    return 0;
}

}  // namespace talvenmoor::tool
