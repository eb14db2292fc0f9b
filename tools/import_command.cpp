// The import command: a standard box-pushing level into an own level of a
// data file, changing only that level's 450 bytes.
#include <limits>

#include "commands.h"
#include "options.h"
#include "storage/level_import.h"

namespace talvenmoor::tool {

namespace {

// Everything is read and checked first and the write comes last: the options, the chosen standard
// level, the data file, then the placement, which alone leads to a write. readStandardLevel chains
// reading, parsing and picking, and adds the path to the problems of the last two, because those
// steps see only text or levels. A wrong command line ends in usageError, a refused file in
// failed.
Checked<StandardLevel> readStandardLevel(const std::string& path, int number) {
    const auto bytes = readFileBytes(path, kLongestLevelText);
    if (const auto* problem = std::get_if<Problem>(&bytes)) return *problem;
    const Bytes& file = std::get<Bytes>(bytes);
    auto levels = parseStandardLevels(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
    if (const auto* problem = std::get_if<Problem>(&levels)) return Problem{problem->message, path, problem->line};
    auto level = pickStandardLevel(std::get<std::vector<StandardLevel>>(std::move(levels)), number);
    if (const auto* problem = std::get_if<Problem>(&level)) return Problem{problem->message, path};
    return level;
}

}  // namespace

int importLevel(const Arguments& arguments) {
    const auto split = splitOptions(arguments, {"level"}, 3);
    if (const auto* message = std::get_if<std::string>(&split)) return usageError(*message);
    const Options& options = std::get<Options>(split);
    const auto number = options.number("level", 1, std::numeric_limits<int>::max(), 1);
    if (const auto* message = std::get_if<std::string>(&number)) return usageError(*message);
    // Every int is let through here: 'x' is answered with the usage text, while 51 goes on to
    // placeOwnLevel.
    const auto own = wholeNumber(options.plain[2], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!own) return usageError("OWN is the number of an own level, 1 to 50, not '" + options.plain[2] + "'");
    const std::string& levelsPath = options.plain[0];
    const std::string& dataPath = options.plain[1];

    const auto level = readStandardLevel(levelsPath, static_cast<int>(std::get<long long>(number)));
    if (const auto* problem = std::get_if<Problem>(&level)) return failed(*problem);
    const auto dataFile = readFileBytes(dataPath, kLongestDataFile);
    if (const auto* problem = std::get_if<Problem>(&dataFile)) return failed(*problem);
    const auto placement = placeOwnLevel(std::get<Bytes>(dataFile), std::get<StandardLevel>(level), static_cast<int>(*own));
    if (const auto* problem = std::get_if<Problem>(&placement)) {
        // A level the game cannot take is named by the file and line of its board.
        const StandardLevel& picked = std::get<StandardLevel>(level);
        // The placement can fail over the level or over the data file, so importProblem is asked
        // about the level alone. If it objects, the message names the line where the board starts;
        // otherwise it names the data file, with 0 for the line.
        const bool levelsFault = importProblem(picked).has_value();
        return failed(Problem{problem->message, levelsFault ? levelsPath : dataPath, levelsFault ? picked.firstLine : 0});
    }
    const RecordPlacement& place = std::get<RecordPlacement>(placement);
    // Only the record goes to disk, at place.start; the data file read above is not written back.
    if (const auto problem = overwriteFileBytes(dataPath, place.start, place.record)) return failed(*problem);
    return 0;
}

}  // namespace talvenmoor::tool
