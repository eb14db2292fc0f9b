// The solver counts the cheese's pace in key presses, the game in seconds.
// The check assumes a player who presses two keys a second; a spreading
// cheese makes the level a race that speed may win, so "unlösbar" is said
// only when the level cannot be solved at that pace nor with a cheese that
// never spreads.
#include "editor/level_solving.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "rules/board.h"
#include "solver/solver.h"

namespace talvenmoor {

namespace {
constexpr int kKeysPerSecond = 2;
constexpr int kSecondsPerCheeseUnit = 2;
// The solver keeps the cheese countdown in one byte.
constexpr int kLongestCheeseInterval = 255;
// A check holds an eighth of what the solver would take at most, about
// 256 MB, beside the game.
constexpr std::uint64_t kStateShare = 8;

int keysBetweenSpreads(const LevelToSolve& level) {
    const bool cheese = std::find(level.cells.begin(), level.cells.end(), level_code::kCheese) != level.cells.end();
    if (!cheese || level.cheeseUnit <= 0) return 0;
    return std::min(level.cheeseUnit * kSecondsPerCheeseUnit * kKeysPerSecond, kLongestCheeseInterval);
}

solver::Result search(solver::Request& request, double seconds) {
    request.maxSeconds = seconds;
    request.maxStates =
        std::max<std::uint64_t>(1, solver::defaultMaxStates(request.start, request.cheeseEvery) / kStateShare);
    return solver::solve(request);
}

SolveOutcome solveOrThrow(const LevelToSolve& level, std::stop_token stop) {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    solver::Request request;
    request.start = rules::levelStartPosition(level.cells, std::clamp(level.tiles, 0, 255));
    request.stop = std::move(stop);
    request.cheeseEvery = keysBetweenSpreads(level);
    solver::Result result = search(request, kLevelCheckSeconds);
    if (result.verdict == solver::Verdict::Solved) return {SolveOutcome::Verdict::Solvable, result.moves};
    if (result.verdict == solver::Verdict::Unsolvable && request.cheeseEvery > 0) {
        // Too slow for the cheese at that pace; perhaps not for a faster player.
        const double left = kLevelCheckSeconds - std::chrono::duration<double>(Clock::now() - started).count();
        request.cheeseEvery = 0;
        result = left > 0 ? search(request, left) : solver::Result{};
        if (result.verdict == solver::Verdict::Solved) return {};
    }
    if (result.verdict == solver::Verdict::Unsolvable) return {SolveOutcome::Verdict::Unsolvable, 0};
    return {};
}
}  // namespace

SolveOutcome solveStoredLevel(const LevelToSolve& level, std::stop_token stop) {
    // Nothing may escape the search's thread: a failure finds no solution.
    try {
        return solveOrThrow(level, std::move(stop));
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace talvenmoor
