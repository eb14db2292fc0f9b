// Whether a stored level can be solved: what the editor hands to a solver
// and what it gets back. The solver runs on a thread of its own; the
// program plugs the real one in, tests a stand-in.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

#include "app/game_state.h"

namespace talvenmoor {

struct LevelToSolve {
    Grid cells{};        // level codes
    int tiles = 0;       // carried at the start
    int cheeseUnit = 0;  // the cheese spreads every unit × 2 seconds; 0 never
};

struct SolveOutcome {
    enum class Verdict {
        Solvable,    // a solution of `moves` key presses was found
        NotFound,    // the time ran out, or the search was stopped
        Unsolvable,  // every position the level can reach was searched
    };
    Verdict verdict = Verdict::NotFound;
    int moves = 0;
    // For Solvable: the solution as a video's steps, the key codes with the
    // cheese's spreads (99) where the search let it spread.
    std::vector<std::uint8_t> steps{};
};

// Must return soon after a stop is requested.
using LevelSolver = std::function<SolveOutcome(const LevelToSolve&, std::stop_token)>;

}  // namespace talvenmoor
