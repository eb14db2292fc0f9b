// Files of standard box-pushing levels as talvenmoor-tool reads them: every
// level of the file, checked, and each one the game can take placed into an
// own level of a data file as a record the game reads.
#include <algorithm>
#include <variant>

#include "fuzz_check.h"
#include "storage/level_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvenmoor;
    using namespace talvenmoor::fuzzing;
    const auto levels = parseStandardLevels(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!std::holds_alternative<std::vector<StandardLevel>>(levels)) return 0;
    const Bytes dataFile = testing::blankDataFile();
    for (const StandardLevel& level : std::get<std::vector<StandardLevel>>(levels)) {
        sizeProblem(level);
        if (importProblem(level)) continue;
        const auto placed = placeOwnLevel(dataFile, level, kLevelsPerBank);
        require(std::holds_alternative<RecordPlacement>(placed), "a level without a problem is placed");
        const RecordPlacement& place = std::get<RecordPlacement>(placed);
        require(place.start + kRecordLength <= static_cast<std::int64_t>(dataFile.size()),
                "the record lies inside the data file");
        const auto record = LevelRecord::decode(place.record);
        require(record.has_value(), "the placed record is a whole record");
        require(std::all_of(record->cells.begin(), record->cells.end(), [](std::uint8_t c) { return c < 20; }),
                "every placed cell holds a level code");
    }
    return 0;
}
