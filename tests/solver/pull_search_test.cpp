// The search from the solved board: the levels it takes on (plain ones,
// where Ka's region is the same to both ends), and pulls that, undone as
// pushes and played by the rules from the level's start, solve the level.
#include <gtest/gtest.h>

#include "rules/walk.h"
#include "solver/pull_search.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {
namespace {

rules::Position startOf(const std::vector<std::string>& rows, int tiles = 0) {
    return rules::levelStartPosition(levelRows(rows), tiles);
}

// The first level is the one that suits, and the others vary it. With a box to spare there are two
// boxes for one target field, and with a target field left over one box for two.
TEST(PullSearch, TakesOnPlainLevelsWithABoxForEveryTargetField) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int tiles;
        bool suits;
    } levels[] = {
        {"walls, floor and target fields", {"_kbx", "_b__", "__x_"}, 0, true},
        {"a box to spare", {"_kbx", "_b__", "____"}, 0, false},
        {"a target field without a box", {"_kbx", "____", "__x_"}, 0, false},
        {"planks that Ka may cross", {"_kbx", "_b=_", "__x_"}, 0, false},
        {"a tile Ka carries", {"_kbx", "_b._", "__x_"}, 1, false},
        {"one-way floor", {"_kbx", "_b>_", "__x_"}, 0, false},
        {"crumbling floor", {"_kbx", "_b1_", "__x_"}, 0, false},
    };
    for (const auto& level : levels) {
        SCOPED_TRACE(level.name);
        EXPECT_EQ(solver::PullSearch::suits(startOf(level.rows, level.tiles)), level.suits);
    }
}

// The search runs back from the solved board until it meets the packed start. The pushes from that
// state are then played forward, with Ka walking between them, and the last one has to solve the
// level.
TEST(PullSearch, ItsPullsUndoneSolveTheLevelFromTheStart) {
    const std::vector<std::string> levels[] = {
        {"_kbx", "_b__", "__x_"},
        {"__k__", "_b.b_", "_x_x_", "_____"},
        {"xx__", "__b_", "._bk", ".___"},
    };
    for (const auto& rows : levels) {
        const rules::Position start = startOf(rows);
        const solver::StateLayout layout(start, false);
        solver::PullSearch pulls(start, layout);
        // The start as the forward search packs it: Ka's region by its first cell.
        std::vector<std::uint8_t> packed(layout.bytes());
        rules::Walk walk;
        walk.from(start);
        layout.encode(start, 0, packed);
        // States are compared as bytes, so Ka's cell must be the lowest one he can walk to,
        // wherever he stands. In the first level he starts on cell 1 but can step to cell 0, so 0
        // is stored. This comes after encode so that it is the value that stays.
        layout.setKaCell(packed, *std::min_element(walk.cells().begin(), walk.cells().end()));
        const auto isStart = [&](std::span<const std::uint8_t> state) {
            // Only the end of the given state is passed, so packed must be at least as long; both
            // have the layout's size.
            return std::equal(state.begin(), state.end(), packed.begin());
        };
        // One step may end without meeting the start, so the search is stepped on until it does or
        // has nothing left.
        std::uint32_t met = solver::kNoNode;
        while (met == solver::kNoNode && !pulls.exhausted()) met = pulls.step(100000, isStart);
        ASSERT_NE(met, solver::kNoNode) << rows[0];
        rules::Position position = start;
        bool solved = false;
        for (const solver::Push& push : pulls.pushesToSolved(met)) {
            // No push may follow the one that solves the level.
            ASSERT_FALSE(solved);
            // Each push moves a box and Ka, so his reachable cells are worked out afresh. A push
            // names only the cell he pushes from, and the walk there supplies the keys between.
            walk.from(position);
            ASSERT_TRUE(walk.reached(push.kaCell));
            for (Direction step : walk.pathTo(push.kaCell)) rules::pressKey(position, step);
            const rules::KeyResult key = rules::pressKey(position, push.direction);
            ASSERT_TRUE(key.pushed);
            solved = rules::solvedByKey(position, key);
        }
        EXPECT_TRUE(solved) << rows[0];
    }
}

TEST(PullSearch, StopsAddingStatesAtItsLimit) {
    const rules::Position start = startOf({"__k__", "_b.b_", "_x_x_", "_____"});
    const solver::StateLayout layout(start, false);
    solver::PullSearch pulls(start, layout);
    // The solved states are listed before the first step, so the limit is counted from them and
    // leaves room for three more.
    const std::size_t roots = pulls.states();
    // No state is accepted as the start, so the loop ends only when the search reports itself
    // exhausted, which it must also do when the limit holds it back.
    const auto never = [](std::span<const std::uint8_t>) { return false; };
    while (!pulls.exhausted()) pulls.step(roots + 3, never);
    EXPECT_LE(pulls.states(), roots + 3);
}

}  // namespace
}  // namespace talvenmoor::testing
