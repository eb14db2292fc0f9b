// A stored level is solvable when a solution is found at the cheese's
// pace; one that needs a cheese that never spreads proves nothing.
#include "editor/level_solving.h"

#include <algorithm>

#include "core/position_solving.h"
#include "rules/board.h"
#include "storage/video_files.h"

namespace talvenmoor {

namespace {
// The solution as a video holds it: a key's code per key, and the cheese's
// spread after every `cheeseEvery` keys, as the search let it spread.
std::vector<std::uint8_t> stepsOf(const std::vector<Direction>& keys, int cheeseEvery) {
    std::vector<std::uint8_t> steps;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        steps.push_back(static_cast<std::uint8_t>(keys[k]));
        if (cheeseEvery > 0 && (k + 1) % static_cast<std::size_t>(cheeseEvery) == 0) steps.push_back(kCheeseStepByte);
    }
    return steps;
}
}  // namespace

SolveOutcome solveStoredLevel(const LevelToSolve& level, std::stop_token stop) {
    const rules::Position start = rules::levelStartPosition(level.cells, std::clamp(level.tiles, 0, 255));
    const SearchOutcome found = searchSolution(start, level.cheeseUnit, std::move(stop));
    switch (found.verdict) {
        case SearchOutcome::Verdict::Solved:
            if (found.atCheesePace) {
                return {SolveOutcome::Verdict::Solvable, static_cast<int>(found.keys.size()),
                        stepsOf(found.keys, keysBetweenCheeseSpreads(start, level.cheeseUnit))};
            }
            break;
        case SearchOutcome::Verdict::Unsolvable: return {SolveOutcome::Verdict::Unsolvable, 0};
        case SearchOutcome::Verdict::NotFound: break;
    }
    return {};
}

}  // namespace talvenmoor
