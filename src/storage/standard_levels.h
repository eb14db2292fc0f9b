// Levels in the common text format of plain box pushing ("#" wall, "@" "+"
// player, "$" "*" box, "." goal, blank "-" "_" floor), several to a file,
// read into our level codes: walls and the outside become void, and the
// level is centred on the board.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/level_text.h"

namespace talvenmoor {

struct StandardLevel {
    std::string title;  // from its "Title:" line; empty when it has none
    int firstLine = 0;  // 1-based line of its first board row in the file
    int width = 0;      // of the level as drawn, its walls included
    int height = 0;
    int players = 0;
    int boxes = 0;      // "$" and "*"
    int targets = 0;    // "." "*" and "+"
    Grid cells{};       // level codes, centred; all void when it does not fit

    bool fitsBoard() const { return width <= kBoardSide && height <= kBoardSide; }
};

// Every level of a file, in order. Refused: a file without any level, and
// a board row with a character the format does not know.
Checked<std::vector<StandardLevel>> parseStandardLevels(std::string_view text);

// Why the level cannot be placed on the board: it is larger than 20 × 20.
std::optional<std::string> sizeProblem(const StandardLevel& level);
// Why the level cannot become a level of the game: too large, not exactly
// one player, or not as many boxes as targets. None when it is sound.
std::optional<std::string> importProblem(const StandardLevel& level);

// Level `number` (1-based) of the file's levels; a clear problem when the
// file has fewer.
Checked<StandardLevel> pickStandardLevel(std::vector<StandardLevel> levels, int number);

}  // namespace talvenmoor
