// The readable sources of the data file: a level's text and the header's.
// Whatever is read must be written back as a text that reads the same.
#include <variant>

#include "fuzz_check.h"
#include "storage/level_text.h"

namespace talvenmoor::fuzzing {
namespace {

void levelRoundTrip(std::string_view text) {
    const auto parsed = parseLevelText(text);
    if (!std::holds_alternative<LevelSource>(parsed)) return;
    const LevelRecord& record = std::get<LevelSource>(parsed).record;
    const auto written = levelText(record);
    require(std::holds_alternative<std::string>(written), "a level that was read can be written");
    const auto again = parseLevelText(std::get<std::string>(written));
    require(std::holds_alternative<LevelSource>(again), "a written level can be read");
    require(std::get<LevelSource>(again).record.encode() == record.encode(), "a written level reads the same");
}

void headerRoundTrip(std::string_view text) {
    const auto parsed = parseHeaderText(text);
    if (!std::holds_alternative<Bytes>(parsed)) return;
    const auto again = parseHeaderText(headerText(std::get<Bytes>(parsed)));
    require(std::holds_alternative<Bytes>(again), "a written header can be read");
    require(std::get<Bytes>(again) == std::get<Bytes>(parsed), "a written header reads the same");
}

}  // namespace
}  // namespace talvenmoor::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    talvenmoor::fuzzing::levelRoundTrip(text);
    talvenmoor::fuzzing::headerRoundTrip(text);
    return 0;
}
