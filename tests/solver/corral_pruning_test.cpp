// Corral pruning on small boards: the pushes it keeps, a corral that is
// lost, corrals that do not qualify, and boards with cells of ours, where
// it stays out of the way.
#include <gtest/gtest.h>

#include "solver/corral_pruning.h"
#include "support/play_helpers.h"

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
    };
    for (const Board& board : boards) {
        SCOPED_TRACE(board.name);
        const rules::Position start = rules::levelStartPosition(levelRows(board.rows), board.tiles);
        const solver::StateLayout layout(start, false);
        const solver::PushDistances distances(layout, start.PlayGrid);
        solver::CorralPruning corrals(start, distances);
        solver::PlainWalk walk;
        walk.from(start.PlayGrid, start.playerCell);
        EXPECT_EQ(corrals.look(start.PlayGrid, walk), board.outcome);
        for (const Push& push : board.kept) EXPECT_TRUE(corrals.keeps(push.row * kBoardSide + push.column, push.direction));
        for (const Push& push : board.dropped) {
            EXPECT_FALSE(corrals.keeps(push.row * kBoardSide + push.column, push.direction));
        }
    }
}

}  // namespace
}  // namespace talvenmoor::testing
