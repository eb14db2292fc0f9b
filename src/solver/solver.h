// The solver: a search over positions that presses keys through the rules
// library, for a solution found fast, one of fewest moves (key presses) or
// one of fewest pushes.
#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

#include "rules/rules.h"

namespace talvenmoor::solver {

enum class Aim { Fast, FewestMoves, FewestPushes };

struct Request {
    rules::Position start;  // Ka's cell must hold Ka
    Aim aim = Aim::Fast;
    // The cheese spreads after every `cheeseEvery` key presses; 0: never.
    int cheeseEvery = 0;
    double maxSeconds = 60;
    std::uint64_t maxStates = 0;  // 0: as many as fit in about 2 GB
    // The fast search looks from the start alone among this many states;
    // without the answer there, on a plain level with a box for every
    // target field, it starts afresh as two searches, one on each core,
    // one of them from the solved board too.
    // Small levels are done before, as simply as their answer needs. 0:
    // the two searches at once.
    std::uint64_t firstStates = 1 << 13;
    // The search gives up, out of budget, soon after a stop is requested.
    std::stop_token stop;
};

enum class Verdict {
    Solved,
    OutOfBudget,  // time or states ran out first
    Unsolvable,   // every position the level can reach was searched
};

struct Result {
    Verdict verdict = Verdict::OutOfBudget;
    std::vector<Direction> keys;  // for Solved: the solution, ending the moment the level is solved
    int moves = 0;
    int pushes = 0;
    std::uint64_t states = 0;
    double seconds = 0;
};

Result solve(const Request& request);

// The states that fit in about 2 GB for this start.
std::uint64_t defaultMaxStates(const rules::Position& start, int cheeseEvery);

// The letter of a key in a solution: U, D, L or R.
char keyLetter(Direction direction);

}  // namespace talvenmoor::solver
