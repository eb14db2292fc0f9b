// The freeze test on boards with a box just pushed: boxes stuck on both
// axes through a chain of boxes, off or on target fields, with boxes to
// spare, and beside cells of ours that only look like walls.
#include <gtest/gtest.h>

#include "solver/frozen_boxes.h"
#include "support/solver_tables.h"

namespace talvenmoor::testing {
namespace {

struct Board {
    const char* name;
    std::vector<std::string> rows;
    int tiles;
    int row, column;  // the box just pushed
    bool deadlocked;
};

TEST(FrozenBoxes, FindsBoxesThatCanNeverMoveAgain) {
    const Board boards[] = {
        {"two boxes under a wall hold each other", {"......", "_bb_k_", "_xx___"}, 0, 1, 2, true},
        {"the same pair on target fields", {"......", "_BB_k_", "______"}, 0, 1, 2, false},
        {"a tile can cover the wall above", {"......", "_bb_k_", "_xx___"}, 1, 1, 2, false},
        {"Ka can stand on planks above", {"_==___", "_bb_k_", "_xx___"}, 0, 1, 2, false},
        {"a row of three under a wall", {"......", "_bbb_k", "_xxx__"}, 0, 1, 2, true},
        {"a chain whose end box is free", {"._....", "_bb_k_", "_xx___"}, 0, 1, 2, false},
        {"the pair and one box to spare", {"......", "_bb_k_", "_x_x__", "___b__"}, 0, 1, 2, true},
        {"the pair and two boxes to spare", {"......", "_bb_k_", "_x____", "___b__"}, 0, 1, 2, false},
        {"a box in a corner and one to spare", {"......", "b_k___", "_x____", "___b__"}, 0, 1, 0, false},
        {"a box in a corner and none to spare", {"......", "b_k___", "_x___x", "___b__"}, 0, 1, 0, true},
        // Along the board's edge the box can only slide, onto cells from
        // which no push brings it to a target field: those count as walls.
        {"a box on the edge with no target field there", {"_b_k_", "_____", "x____"}, 0, 0, 1, true},
        {"a box on the edge that slides to a target field", {"_b_kx", "_____", "_____"}, 0, 0, 1, false},
    };
    for (const Board& board : boards) {
        SCOPED_TRACE(board.name);
        const SolverTables tables(board.rows, board.tiles);
        const solver::FrozenBoxes frozen(tables.layout, tables.distances, tables.start.PlayGrid);
        EXPECT_EQ(frozen.deadlocks(tables.start.PlayGrid, board.row * kBoardSide + board.column), board.deadlocked);
    }
}

}  // namespace
}  // namespace talvenmoor::testing
