// Boxes settled on target fields for good, and the push bound they
// sharpen: boxes that hold each other, a chain let go from its free end,
// and the same boards beside cells of ours that only look like walls.
#include <gtest/gtest.h>

#include <utility>

#include "solver/settled_boxes.h"
#include "support/solver_tables.h"

namespace talvenmoor::testing {
namespace {

struct Board {
    const char* name;
    std::vector<std::string> rows;
    int tiles;
    std::vector<std::pair<int, int>> settled;  // rows and columns
    int bound;                                 // with them settled
};

// The box in the corner cannot move; the other one goes to the target
// field on the right in four pushes from the corner, which is no place
// for Ka while the box is there: round by the row below, in six.
const std::vector<std::string> kCorner = {"._....", "Bb___x", "______", "k_____"};

TEST(SettledBoxes, FindsBoxesOnTargetFieldsThatNeverMoveAndCountsThemAsWalls) {
    const Board boards[] = {
        {"a box in a corner walls off the push from it", kCorner, 0, {{1, 0}}, 6},
        {"two boxes under a wall hold each other", {"......", "_BB__x", "____b_", "k_____"}, 0, {{1, 1}, {1, 2}}, 2},
        // The box on the right may go down, and then the left one may go right.
        {"a chain whose end box is free", {".._...", "_BB__x", "____b_", "k_____"}, 0, {}, 2},
        // Pushed either way along the edge, the box is in a corner for good.
        {"a box with a dead cell on either side", {"_B_.", "____", "_bx_", "k___"}, 0, {{0, 1}}, 1},
        // Cells of ours near the box: it is not settled, and the bound is the one without it.
        {"a tile for the void above the corner", kCorner, 1, {}, 4},
        {"planks two cells below the corner", {"._....", "Bb___x", "______", "=k____"}, 0, {}, 4},
        {"ice below the corner", {"._....", "Bb___x", "~_____", "k_____"}, 0, {}, 4},
        {"planks beside the box for Ka to push from", {"=B__x.", "__....", "_b....", "_k...."}, 0, {}, 5},
        {"a barrier above the corner that a box opens", {"#_....", "Bb___x", "______", "k_____"}, 0, {}, 4},
    };
    for (const Board& board : boards) {
        SCOPED_TRACE(board.name);
        const SolverTables tables(board.rows, board.tiles);
        const Grid& cells = tables.start.PlayGrid;
        solver::SettledBoxes settledBoxes(tables.layout, tables.distances, cells);
        std::bitset<kCells> expected;
        for (const auto& [row, column] : board.settled) expected.set(static_cast<std::size_t>(row * kBoardSide + column));
        const std::bitset<kCells>& settled = settledBoxes.find(cells);
        EXPECT_EQ(settled, expected);
        EXPECT_EQ(tables.distances.lowerBound(cells, settled), board.bound);
        EXPECT_LE(tables.distances.lowerBound(cells), board.bound);
    }
}

// Two boxes settled in a corner leave the third no way to its target
// field: no bound at all, where without them it is two pushes.
TEST(SettledBoxes, ShutsOffATargetFieldBehindThem) {
    const SolverTables tables({"B_x", "Bb_", "k__"}, 0);
    const Grid& cells = tables.start.PlayGrid;
    solver::SettledBoxes settledBoxes(tables.layout, tables.distances, cells);
    EXPECT_EQ(tables.distances.lowerBound(cells), 2);
    EXPECT_EQ(tables.distances.lowerBound(cells, settledBoxes.find(cells)), solver::PushDistances::kNever);
}

}  // namespace
}  // namespace talvenmoor::testing
