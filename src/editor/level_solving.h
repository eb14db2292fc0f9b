// The solver library behind the editor's solvability check.
#pragma once

#include "app/level_check.h"

namespace talvenmoor {

// Searches for a solution of a level with exactly one Ka, for at most
// the ten seconds of a search beside the game, and gives up soon after a
// stop is requested.
SolveOutcome solveStoredLevel(const LevelToSolve& level, std::stop_token stop);

}  // namespace talvenmoor
