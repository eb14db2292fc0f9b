// The table of dead pairs on small boards: a box Ka cannot get behind
// while the other box shuts the way, and the same boards with a cell of
// ours that opens a way for Ka or the box, where the pair is not dead.
// Each board is checked for what it claims by the solver's exhaustive
// comparison (solver_test.cpp), which holds the same boards.
#include <gtest/gtest.h>

#include "solver/deadlock_patterns.h"
#include "support/solver_tables.h"

namespace talvenmoor::testing {
namespace {

struct Board {
    const char* name;
    std::vector<std::string> rows;
    int tiles;
    bool dead;  // the box on row 1, column 4 and the other one, Ka where the board has it
};

// The box on the right can only go left, from the cell beyond it, which Ka
// reaches only through the box; the other box shuts the row before it.
const std::vector<std::string> kShutIn = {"..___.", "_.kbb_", "x___._", "...x.."};

TEST(DeadlockPatterns, FindsPairsThatCanNeverBothReachTheTargetFields) {
    const Board boards[] = {
        {"Ka cannot get behind the box", kShutIn, 0, true},
        {"a box to spare", {"..___.", "_.kbb_", "x___._", "..bx.."}, 0, false},
        // Cells of ours by which Ka gets behind the box after all.
        {"a tile for the void above the cell behind", kShutIn, 1, false},
        {"planks above the cell behind", {"..___=", "_.kbb_", "x___._", "...x.."}, 0, false},
        {"a tile stack to lay tiles from", {"..___.", "_.kbb_", "x___._", "s..x.."}, 0, false},
        {"a barrier a box opens below the box", {"..___.", "_.kbb_", "x___#_", "...x.."}, 0, false},
        {"crumbling floor above the cell behind", {"..___3", "_.kbb_", "x___._", "...x.."}, 0, false},
        {"ice above the cell behind", {"..___~", "_.kbb_", "x___._", "...x.."}, 0, false},
        // The table does not follow one-way floors at all: this one lets Ka
        // in from no side, but the pair is not called dead.
        {"a one-way floor above the cell behind", {"..___v", "_.kbb_", "x___._", "...x.."}, 0, false},
    };
    for (const Board& board : boards) {
        SCOPED_TRACE(board.name);
        const SolverTables tables(board.rows, board.tiles);
        const Grid& cells = tables.start.PlayGrid;
        const solver::DeadlockPatterns patterns(tables.layout, tables.distances, cells);
        EXPECT_EQ(patterns.deadlocks(cells, 1 * kBoardSide + 4, tables.start.playerCell), board.dead);
        if (!board.dead) EXPECT_FALSE(patterns.deadlocks(cells, 1 * kBoardSide + 3, tables.start.playerCell));
    }
}

}  // namespace
}  // namespace talvenmoor::testing
