// The solver counts the cheese's pace in key presses, the game in seconds.
// The search assumes a player who presses two keys a second; a spreading
// cheese makes the level a race that speed may win, so "unsolvable" is said
// only when the level cannot be solved at that pace nor with a cheese that
// never spreads.
#include "core/position_solving.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "rules/play_codes.h"
#include "solver/solver.h"

namespace talvenmoor {

namespace {
constexpr int kKeysPerSecond = 2;
constexpr int kSecondsPerCheeseUnit = 2;
// The solver keeps the cheese countdown in one byte.
constexpr int kLongestCheeseInterval = 255;
// A search holds an eighth of what the solver would take at most, about
// 256 MB, beside the game.
constexpr std::uint64_t kStateShare = 8;

solver::Result search(solver::Request& request, double seconds) {
    request.maxSeconds = seconds;
    request.maxStates =
        std::max<std::uint64_t>(1, solver::defaultMaxStates(request.start, request.cheeseEvery) / kStateShare);
    return solver::solve(request);
}

SearchOutcome searchOrThrow(const rules::Position& start, int cheeseUnit, std::stop_token stop) {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    solver::Request request;
    request.start = start;
    request.stop = std::move(stop);
    request.cheeseEvery = keysBetweenCheeseSpreads(start, cheeseUnit);
    solver::Result result = search(request, kSearchSeconds);
    if (result.verdict == solver::Verdict::Solved) return {SearchOutcome::Verdict::Solved, result.keys, true};
    if (result.verdict == solver::Verdict::Unsolvable && request.cheeseEvery > 0) {
        // Too slow for the cheese at that pace; perhaps not for a faster player.
        const double left = kSearchSeconds - std::chrono::duration<double>(Clock::now() - started).count();
        request.cheeseEvery = 0;
        result = left > 0 ? search(request, left) : solver::Result{};
        if (result.verdict == solver::Verdict::Solved) return {SearchOutcome::Verdict::Solved, result.keys, false};
    }
    if (result.verdict == solver::Verdict::Unsolvable) return {SearchOutcome::Verdict::Unsolvable, {}, true};
    return {};
}
}  // namespace

int keysBetweenCheeseSpreads(const rules::Position& start, int cheeseUnit) {
    const Grid& cells = start.PlayGrid;
    const bool cheese = std::find(cells.begin(), cells.end(), play_code::kCheese) != cells.end();
    if (!cheese || cheeseUnit <= 0) return 0;
    return std::min(cheeseUnit * kSecondsPerCheeseUnit * kKeysPerSecond, kLongestCheeseInterval);
}

SearchOutcome searchSolution(const rules::Position& start, int cheeseUnit, std::stop_token stop) {
    // Nothing may escape the search's thread: a failure finds no solution.
    try {
        return searchOrThrow(start, cheeseUnit, std::move(stop));
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace talvenmoor
