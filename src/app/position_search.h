// A search for a solution from a position of a game, on a thread of its
// own: what a hint asks and gets back. The program plugs the solver in;
// tests may plug in a stand-in.
#pragma once

#include <functional>
#include <stop_token>
#include <vector>

#include "rules/rules.h"

namespace talvenmoor {

struct SearchOutcome {
    enum class Verdict {
        Solved,      // `keys` solve the level from the position
        NotFound,    // the time ran out, or the search was stopped
        Unsolvable,  // every position the level can reach was searched
    };
    Verdict verdict = Verdict::NotFound;
    std::vector<Direction> keys;
    // False when the keys solve the level only if the cheese never
    // spreads on the way, as for a player much faster than two keys a second.
    bool atCheesePace = true;
};

// Must return soon after a stop is requested. The cheese spreads every
// `cheeseUnit` × 2 seconds (0: never).
using PositionSolver = std::function<SearchOutcome(const rules::Position&, int cheeseUnit, std::stop_token)>;

}  // namespace talvenmoor
