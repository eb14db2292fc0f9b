// Checks of a board in play codes read from a file (a saved game or the end
// state of an open video) before the game takes it over.
#pragma once

#include <optional>
#include <string>

#include "app/game_state.h"

namespace talvenmoor {

// Why the board cannot be played: a code that no cell can hold, or not
// exactly one Ka. None when it is sound.
std::optional<std::string> playBoardProblem(const Grid& board);

}  // namespace talvenmoor
