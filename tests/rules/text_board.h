// Positions written as short rows of text, from the board's top left; the
// rest of the board is void. A cell is one character of the level legend
// (". _ x b B k K 1-4 = ^ > v < ~ c s #"), or for Ka or a box on other
// ground a pair in brackets: "(k~)" Ka on ice, "(b3)" a box on crumbling
// floor of stage 3, "(k.)" Ka in the void.
#pragma once

#include <string>
#include <vector>

#include "rules/rules.h"

namespace talvenmoor::testing {

using Rows = std::vector<std::string>;

// Ka's cell is the cell that holds Ka.
rules::Position positionOf(const Rows& rows, int tiles = 0);
// The same rows as `like` covers, written back; a code with no writing
// shows as "{code}".
Rows rowsOf(const Grid& board, const Rows& like);

}  // namespace talvenmoor::testing
