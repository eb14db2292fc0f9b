// The reader of the common box-pushing text format. A level is the run of
// board rows in a block of lines between blank lines; other lines of the
// block are notes, of which only "Title:" is kept.
#include "storage/standard_levels.h"

#include <algorithm>

#include "rules/board.h"

namespace talvenmoor {

namespace {

constexpr std::string_view kBoardCharacters = "#@+$*.-_ ";
// The board characters without the three that draw floor.
constexpr std::string_view kPieces = "#@+$*.";
constexpr std::string_view kTitle = "Title:";

std::string_view withoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return line;
}

// A row needs at least one wall or piece, so a line of dashes in the notes is not taken for a row
// of floor.
bool isBoardRow(std::string_view line) {
    return line.find_first_not_of(kBoardCharacters) == std::string_view::npos &&
           line.find_first_of(kPieces) != std::string_view::npos;
}

// The line must start with kTitle, which the caller has checked.
std::string_view trimmedTitle(std::string_view line) {
    line.remove_prefix(kTitle.size());
    const auto first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : line.substr(first);
}

bool isFloor(char c) { return c == ' ' || c == '-' || c == '_'; }

// The rows as one rectangle, short rows filled with blanks. Blank floor the
// player cannot reach without crossing a wall lies outside the level.
struct Drawing {
    std::vector<std::string> rows;
    int width = 0;

    char at(int row, int column) const {
        const std::string& line = rows[static_cast<std::size_t>(row)];
        return column < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(column)] : ' ';
    }
};

// Cells reachable from the player (or players) without crossing a wall.
std::vector<bool> inside(const Drawing& drawing) {
    const int height = static_cast<int>(drawing.rows.size());
    // Cells are numbered row by row: row * width + column. Without a player nothing is ever
    // marked, and all blank floor then counts as outside.
    std::vector<bool> reached(static_cast<std::size_t>(height * drawing.width), false);
    std::vector<int> open;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < drawing.width; ++column) {
            const char c = drawing.at(row, column);
            if (c == '@' || c == '+') {
                reached[static_cast<std::size_t>(row * drawing.width + column)] = true;
                open.push_back(row * drawing.width + column);
            }
        }
    }
    while (!open.empty()) {
        const int cell = open.back();
        open.pop_back();
        const int row = cell / drawing.width;
        const int column = cell % drawing.width;
        const int neighbours[4][2] = {{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
        for (const auto& [r, c] : neighbours) {
            // Only walls and the edge of the drawing stop the search; boxes do not, since they can
            // be moved.
            if (r < 0 || c < 0 || r >= height || c >= drawing.width || drawing.at(r, c) == '#') continue;
            const auto index = static_cast<std::size_t>(r * drawing.width + c);
            if (reached[index]) continue;
            // Marked when it is put on the stack, not when it is taken off, so each cell enters at
            // most once and the search ends.
            reached[index] = true;
            open.push_back(r * drawing.width + c);
        }
    }
    return reached;
}

// Walls fall to the default case and become kVoid, the same code as floor outside the level.
// Pieces and targets keep their code even where the player cannot reach them.
int levelCodeOf(char c, bool reached) {
    switch (c) {
        case '.': return level_code::kTarget;
        case '$': return level_code::kBox;
        case '*': return level_code::kBoxOnTarget;
        case '@': return level_code::kKa;
        case '+': return level_code::kKaOnTarget;
        default: return isFloor(c) && reached ? level_code::kFloor : level_code::kVoid;
    }
}

StandardLevel levelOf(const std::vector<std::string>& rows, std::string title, int firstLine) {
    Drawing drawing{rows, 0};
    for (const std::string& row : rows) drawing.width = std::max(drawing.width, static_cast<int>(row.size()));
    const std::vector<bool> reached = inside(drawing);
    const int height = static_cast<int>(rows.size());

    StandardLevel level;
    level.title = std::move(title);
    level.firstLine = firstLine;
    // The level as drawn: walls, pieces and the floor inside.
    int top = height, bottom = -1, left = drawing.width, right = -1;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < drawing.width; ++column) {
            const char c = drawing.at(row, column);
            // A true comparison adds 1. "*" counts as a box and a target, "+" as a player and a
            // target.
            level.players += c == '@' || c == '+';
            level.boxes += c == '$' || c == '*';
            level.targets += c == '.' || c == '*' || c == '+';
            // Floor outside does not widen the level, so a drawing indented by four blanks starts
            // at column 4 and still fits if its walls do.
            if (isFloor(c) && !reached[static_cast<std::size_t>(row * drawing.width + column)]) continue;
            top = std::min(top, row);
            bottom = std::max(bottom, row);
            left = std::min(left, column);
            right = std::max(right, column);
        }
    }
    // Every row holds a wall or a piece, and those always count, so the bounds are set and both
    // sizes are at least 1.
    level.width = right - left + 1;
    level.height = bottom - top + 1;
    // A level that is too large goes back with its counts and size but without cells, so that
    // sizeProblem can name the size. Going on would write outside the grid.
    if (!level.fitsBoard()) return level;
    // Centres the level, with an odd spare row below and an odd spare column on the right. A
    // height of 7 with top 0 gives 6, leaving 6 rows above and 7 below; a width of 10 with left 4
    // gives 5 - 4 = 1, so column 4 goes to 5.
    const int rowOffset = (kBoardSide - level.height) / 2 - top;
    const int columnOffset = (kBoardSide - level.width) / 2 - left;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const bool in = reached[static_cast<std::size_t>(row * drawing.width + column)];
            level.cells[(row + rowOffset) * kBoardSide + column + columnOffset] =
                static_cast<std::int16_t>(levelCodeOf(drawing.at(row, column), in));
        }
    }
    return level;
}

}  // namespace

Checked<std::vector<StandardLevel>> parseStandardLevels(std::string_view text) {
    std::vector<StandardLevel> levels;
    std::vector<std::string> rows;
    std::string title;
    int firstLine = 0;
    // Closes the block at a blank line or the end of the text. The title is cleared even when the
    // block had no rows, so it never passes to the next level.
    const auto endBlock = [&] {
        if (!rows.empty()) levels.push_back(levelOf(rows, title, firstLine));
        rows.clear();
        title.clear();
    };
    int number = 0;
    while (!text.empty() || number == 0) {
        ++number;
        const auto end = text.find('\n');
        const std::string_view line = withoutLineEnd(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) {
            endBlock();
        } else if (line.starts_with(kTitle)) {
            // The title may stand before or after the rows, and the last one of a block wins.
            title = trimmedTitle(line);
        } else if (isBoardRow(line)) {
            if (rows.empty()) firstLine = number;
            // A note between two rows does not split the level: all rows of a block are joined.
            rows.emplace_back(line);
        } else if (line.find_first_not_of(' ') != std::string_view::npos && line[line.find_first_not_of(' ')] == '#') {
            const auto bad = line.find_first_not_of(kBoardCharacters);
            return Problem{"unknown character '" + std::string(1, line[bad]) + "' in column " +
                               std::to_string(bad + 1) + " of a board row",
                           {}, number};
        }
    }
    // The last level need not be followed by a blank line.
    endBlock();
    if (levels.empty()) return Problem{"the file holds no level (rows of # @ + $ * . and blanks)"};
    return levels;
}

std::optional<std::string> sizeProblem(const StandardLevel& level) {
    if (level.fitsBoard()) return std::nullopt;
    return "the level is " + std::to_string(level.width) + " × " + std::to_string(level.height) +
           " cells; the board holds 20 × 20";
}

// Stricter than sizeProblem, which runs first: it also wants one player and as many targets as
// boxes. Only the first problem found is told.
std::optional<std::string> importProblem(const StandardLevel& level) {
    if (auto problem = sizeProblem(level)) return problem;
    if (level.players != 1) return "the level has " + std::to_string(level.players) + " players; it needs exactly one";
    if (level.targets < level.boxes) {
        return "the level has " + std::to_string(level.boxes) + " boxes but only " + std::to_string(level.targets) +
               " targets";
    }
    if (level.targets > level.boxes) {
        return "the level has " + std::to_string(level.targets) + " targets but only " + std::to_string(level.boxes) +
               " boxes, so it can never be solved";
    }
    return std::nullopt;
}

// `number` counts from 1, so 0 and anything above the number of levels are refused. The list is
// taken by value, which lets the chosen level be moved out of it.
Checked<StandardLevel> pickStandardLevel(std::vector<StandardLevel> levels, int number) {
    if (number < 1 || number > static_cast<int>(levels.size())) {
        return Problem{"there is no level " + std::to_string(number) + "; the file holds " +
                       std::to_string(levels.size())};
    }
    return std::move(levels[static_cast<std::size_t>(number - 1)]);
}

}  // namespace talvenmoor
