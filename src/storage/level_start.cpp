// Telling the three kinds of level file apart and reading the start of a
// level from each. A video is known by its name, a level source by its
// "board:" line; anything else is read as standard levels.
#include "storage/level_start.h"

#include <algorithm>
#include <cctype>

#include "rules/board.h"
#include "storage/level_sources.h"
#include "storage/standard_levels.h"
#include "storage/video_reading.h"

namespace talvenmoor {

namespace {

// The extension is compared in upper case, so "a.kav" and "a.KAV" both count as videos; the
// content is not looked at. The lambda takes an unsigned char because toupper is undefined for
// negative values.
bool isVideoName(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return extension == ".KAV";
}

bool isLevelSource(std::string_view text) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // For a line of blanks the search gives npos; std::min caps it at the line's length, so
        // that remove_prefix stays inside the view.
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        if (line.starts_with("board:")) return true;
        // On the last line `end` is npos, and end + 1 would wrap to 0 and never shorten the text,
        // so the whole rest is dropped instead.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return false;
}

Checked<LevelStart> fromVideo(const Bytes& file) {
    auto video = parseVideo(file);
    if (const auto* problem = std::get_if<std::string>(&video)) return Problem{*problem};
    const Video& parsed = std::get<Video>(video);
    return LevelStart{parsed.levelGrid, parsed.tiles};
}

Checked<LevelStart> fromLevelSource(std::string_view text) {
    auto source = parseLevelText(text);
    if (const auto* problem = std::get_if<Problem>(&source)) return *problem;
    const LevelRecord& record = std::get<LevelSource>(source).record;
    LevelStart start{{}, record.tileCount};
    // The record's cells are converted one by one into the 16-bit codes of a Grid. The solution of
    // the source is not carried over.
    for (int i = 0; i < kCells; ++i) start.cells[i] = static_cast<std::int16_t>(record.cells[static_cast<std::size_t>(i)]);
    return start;
}

// Only the size is checked here, not the rules of importProblem, so a level with two players or
// spare targets still gives a start. A level that is too large is reported at the line of its
// first row.
Checked<LevelStart> fromStandardLevels(std::string_view text, int number) {
    auto levels = parseStandardLevels(text);
    if (const auto* problem = std::get_if<Problem>(&levels)) return *problem;
    auto level = pickStandardLevel(std::get<std::vector<StandardLevel>>(std::move(levels)), number);
    if (const auto* problem = std::get_if<Problem>(&level)) return *problem;
    const StandardLevel& picked = std::get<StandardLevel>(level);
    if (auto problem = sizeProblem(picked)) return Problem{*problem, {}, picked.firstLine};
    return LevelStart{picked.cells, 0};
}

}  // namespace

Checked<LevelStart> readLevelStart(const std::filesystem::path& path, std::optional<int> number) {
    const auto bytes = readFileBytes(path, kLongestLevelText);
    if (const auto* problem = std::get_if<Problem>(&bytes)) return *problem;
    const Bytes& file = std::get<Bytes>(bytes);
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    const bool standard = !isVideoName(path) && !isLevelSource(text);
    // A number is refused even when it is 1, since only a file of standard levels can hold
    // several. Without one, the first level is taken below.
    if (number && !standard) return Problem{"--level picks a level of a file of standard levels", path.string()};
    auto start = isVideoName(path) ? fromVideo(file)
                 : standard        ? fromStandardLevels(text, number.value_or(1))
                                   : fromLevelSource(text);
    // The three readers see only the content and leave the file name empty, so the path is filled
    // in here for all of them.
    if (auto* problem = std::get_if<Problem>(&start)) problem->file = path.string();
    return start;
}

int kaCount(const Grid& levelCells) {
    return static_cast<int>(std::count_if(levelCells.begin(), levelCells.end(), [](std::int16_t code) {
        return code == level_code::kKa || code == level_code::kKaOnTarget;
    }));
}

}  // namespace talvenmoor
