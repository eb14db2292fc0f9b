// Corral pruning on small boards: the pushes it keeps, a corral that is
// lost, corrals that do not qualify, and boards with cells of ours: far
// from them it prunes as on plain ground, near them it stays out of the way.
#include <gtest/gtest.h>

#include "solver/corral_pruning.h"
#include "support/solver_tables.h"

namespace talvenmoor::testing {
namespace {

using Outcome = solver::CorralPruning::Outcome;

struct Push {
    int row, column;  // Ka's cell
    Direction direction;
};

struct Board {
    const char* name;
    std::vector<std::string> rows;
    int tiles;
    Outcome outcome;
    std::vector<Push> kept;     // for SomePushes: every push it keeps
    std::vector<Push> dropped;  // and some it drops
};

TEST(CorralPruning, KeepsOnlyThePushesIntoACorral) {
    const Board boards[] = {
        {"a box off its target field fences a corral", {"x_kb_", "x_b._", "___._"}, 0, Outcome::SomePushes,
         {{0, 2, Direction::Right}}, {{0, 2, Direction::Down}}},
        {"a target field in a corner behind two boxes", {"k__b", "__bx"}, 0, Outcome::SomePushes,
         {{1, 1, Direction::Right}}, {}},
        {"a target field no push can reach", {"k...", ".b..", ".x.."}, 0, Outcome::Lost, {}, {}},
        // Pushed up or down the fence box lands against the board's edge,
        // lost anyway: those pushes do not rule the corral out.
        {"pushes out of the corral onto the edge", {"k___.", "_x_b_", "____."}, 0, Outcome::SomePushes,
         {{1, 2, Direction::Right}}, {{2, 3, Direction::Up}, {0, 3, Direction::Down}}},
        {"a corral with nothing to do", {"kB_", "__."}, 0, Outcome::AllPushes, {}, {}},
        {"a box beyond the fence may give way", {"____..", "x_kbb_", "x____.", "......"}, 0, Outcome::AllPushes, {}, {}},
        {"Ka may lay a tile into the corral", {"x_kb_", "x_b._", "___._"}, 1, Outcome::AllPushes, {}, {}},
        // Cells of ours: far from the corral they change nothing; by it,
        // a way in or a wall that may give way, the corral does not count.
        {"crumbling floor far from the corral", {"...x_kb_", "...x_b._", "3_____._"}, 0, Outcome::SomePushes,
         {{0, 5, Direction::Right}}, {{0, 5, Direction::Down}, {1, 4, Direction::Right}}},
        {"crumbling floor into the corral", {"xkb_", "__3_"}, 0, Outcome::AllPushes, {}, {}},
        {"planks into the corral", {"xkb_", "__=_"}, 0, Outcome::AllPushes, {}, {}},
        {"a barrier in the corral", {"x_kb_", "x_b.#", "___._"}, 0, Outcome::AllPushes, {}, {}},
        {"a one-way floor two cells from the fence box", {"x^kb_", "x_b._", "___._"}, 0, Outcome::AllPushes, {}, {}},
    };
    for (const Board& board : boards) {
        SCOPED_TRACE(board.name);
        const SolverTables tables(board.rows, board.tiles);
        solver::CorralPruning corrals(tables.layout, tables.start.PlayGrid, tables.distances);
        solver::PlainWalk walk;
        walk.from(tables.start.PlayGrid, tables.start.playerCell);
        EXPECT_EQ(corrals.look(tables.start.PlayGrid, walk), board.outcome);
        for (const Push& push : board.kept) EXPECT_TRUE(corrals.keeps(push.row * kBoardSide + push.column, push.direction));
        for (const Push& push : board.dropped) {
            EXPECT_FALSE(corrals.keeps(push.row * kBoardSide + push.column, push.direction));
        }
    }
}

}  // namespace
}  // namespace talvenmoor::testing
