// A stored level is solvable when a solution is found at the cheese's
// pace; one that needs a cheese that never spreads proves nothing.
#include "editor/level_solving.h"

#include <algorithm>

#include "core/position_solving.h"
#include "rules/board.h"

namespace talvenmoor {

SolveOutcome solveStoredLevel(const LevelToSolve& level, std::stop_token stop) {
    const rules::Position start = rules::levelStartPosition(level.cells, std::clamp(level.tiles, 0, 255));
    const SearchOutcome found = searchSolution(start, level.cheeseUnit, std::move(stop));
    switch (found.verdict) {
        case SearchOutcome::Verdict::Solved:
            if (found.atCheesePace) return {SolveOutcome::Verdict::Solvable, static_cast<int>(found.keys.size())};
            break;
        case SearchOutcome::Verdict::Unsolvable: return {SolveOutcome::Verdict::Unsolvable, 0};
        case SearchOutcome::Verdict::NotFound: break;
    }
    return {};
}

}  // namespace talvenmoor
