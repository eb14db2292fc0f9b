// The solver library behind the editor's check, on small levels: a
// verdict for each outcome, and a search that stops when asked.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/replay.h"
#include "editor/level_solving.h"
#include "support/play_helpers.h"

namespace talvenmoor {
namespace {

using namespace testing;
using Verdict = SolveOutcome::Verdict;

LevelToSolve levelOf(const std::vector<std::string>& rows, int tiles = 0, int cheeseUnit = 0) {
    return {levelRows(rows), tiles, cheeseUnit};
}

TEST(LevelSolving, VerdictsOfSmallLevels) {
    const struct {
        const char* name;
        LevelToSolve level;
        Verdict verdict;
        int moves;
    } cases[] = {
        {"one push", levelOf({"kbx"}), Verdict::Solvable, 1},
        {"two pushes", levelOf({"kb_x"}), Verdict::Solvable, 2},
        {"a box at the edge", levelOf({"kxb"}), Verdict::Unsolvable, 0},
        {"over the void with a tile", levelOf({"k.bx", "____"}, 1), Verdict::Solvable, 0},
        {"slow cheese", levelOf({"kbx_c"}, 0, 30), Verdict::Solvable, 1},
        // A time unit of the cheese is two seconds, four keys at the pace of
        // two keys a second. The box passes the cell by the cheese with the
        // fourth key, before the cheese takes it ...
        {"cheese outrun at two keys a second", levelOf({"kb____x", ".....c."}, 0, 1), Verdict::Solvable, 5},
        // ... and here with the sixth, too late: a faster player may still win.
        {"cheese that only a faster player outruns", levelOf({"kb______x", ".......c."}, 0, 1), Verdict::NotFound, 0},
        // The cheese spreads after every fourth key: once, after the last.
        {"quick cheese", levelOf({"kb___x", "______", "______", "c_____"}, 0, 1), Verdict::Solvable, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SolveOutcome outcome = solveStoredLevel(c.level, {});
        EXPECT_EQ(outcome.verdict, c.verdict);
        if (c.moves > 0) EXPECT_EQ(outcome.moves, c.moves);
        if (c.verdict != Verdict::Solvable) {
            EXPECT_TRUE(outcome.steps.empty());
            continue;
        }
        EXPECT_GT(outcome.moves, 0);
        // The steps, replayed as a video's, solve the level.
        rules::Position position = rules::levelStartPosition(c.level.cells, c.level.tiles);
        replaySteps(position, outcome.steps, true);
        EXPECT_TRUE(rules::levelSolved(position.PlayGrid));
        const auto keys = std::count_if(outcome.steps.begin(), outcome.steps.end(), [](std::uint8_t step) {
            return directionOfKey(step).has_value();
        });
        EXPECT_EQ(keys, outcome.moves);
    }
    const SolveOutcome quick = solveStoredLevel(std::end(cases)[-1].level, {});
    EXPECT_EQ(quick.steps, (std::vector<std::uint8_t>{39, 39, 39, 39, 99}));
}

TEST(LevelSolving, StopsWhenAsked) {
    std::stop_source stop;
    stop.request_stop();
    const SolveOutcome outcome = solveStoredLevel(levelOf({"k_b______x"}), stop.get_token());
    EXPECT_EQ(outcome.verdict, Verdict::NotFound);
}

TEST(LevelSolving, ABoardWithoutKaFindsNothing) {
    EXPECT_EQ(solveStoredLevel(levelOf({"_bx"}), {}).verdict, Verdict::NotFound);
}

}  // namespace
}  // namespace talvenmoor
