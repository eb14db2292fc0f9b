// A video as talvenmoor-tool replay reads it: checked, replayed through the
// game's rules and reported.
#include <variant>

#include "core/replay.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvenmoor;
    const auto outcome = replayVideo(fuzzing::inputBytes(data, size));
    if (const auto* replayed = std::get_if<ReplayOutcome>(&outcome)) {
        fuzzing::require(!replayReport(*replayed).empty(), "a replayed video is reported");
    }
    return 0;
}
