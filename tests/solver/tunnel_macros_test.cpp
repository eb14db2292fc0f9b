// Tunnel macros on small boards: a box pushed into a tunnel is pushed on
// to its end, stops at a target field or a box, and is left where it is
// beside cells of ours that only look like walls, or with a box to spare.
#include <gtest/gtest.h>

#include "solver/push_distances.h"
#include "solver/tunnel_macros.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {
namespace {

TEST(TunnelMacros, PushOnOnlyWhereTheTunnelCanNeverChange) {
    // Ka pushes right from the left end of the top row; the board's edge is
    // above the top row, void below it.
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int tiles;
        int pushedOn;
    } boards[] = {
        {"to the target field at the tunnel's end", {"kb___x"}, 0, 3},
        {"a target field inside stops the box", {"kb_x__"}, 0, 1},
        {"a box in front stops it", {"kb_b_x", "......", "x....."}, 0, 0},
        {"open floor beside Ka's cell", {"kb___x", "__...."}, 0, 0},
        {"a tile may cover the void below", {"kb___x"}, 1, 0},
        {"a box to spare may stay in the tunnel", {"kb___x", "......", "b....."}, 0, 0},
        {"crumbling floor below the second cell", {"kb___x", "...1.."}, 0, 1},
        {"planks below, Ka may stand there", {"kb___x", "..=..."}, 0, 0},
        {"a barrier below, a box may open it", {"kb___x", "...#.."}, 0, 1},
        {"ice in the tunnel", {"kb_~_x"}, 0, 1},
    };
    for (const auto& board : boards) {
        SCOPED_TRACE(board.name);
        rules::Position position = rules::levelStartPosition(levelRows(board.rows), board.tiles);
        const solver::StateLayout layout(position, false);
        const solver::PushDistances distances(layout, position.PlayGrid);
        const solver::TunnelMacros tunnels(position, layout, distances.spareBoxes(), false);
        rules::KeyResult key = rules::pressKey(position, Direction::Right);
        ASSERT_TRUE(key.pushed);
        EXPECT_EQ(tunnels.pushOn(position, key), board.pushedOn);
        // Ka stands where the box stood before the last push, the box beside.
        EXPECT_EQ(position.playerCell, 1 + board.pushedOn);
        EXPECT_EQ(occupant(position.PlayGrid[static_cast<std::size_t>(2 + board.pushedOn)]), occupant_code::kBox);
        EXPECT_TRUE(key.pushed);
    }
}

TEST(TunnelMacros, NothingIsPushedOnWhileTheCheeseSpreads) {
    rules::Position position = rules::levelStartPosition(levelRows({"kb___x"}), 0);
    const solver::StateLayout layout(position, true);
    const solver::TunnelMacros tunnels(position, layout, 0, true);
    rules::KeyResult key = rules::pressKey(position, Direction::Right);
    EXPECT_EQ(tunnels.pushOn(position, key), 0);
}

}  // namespace
}  // namespace talvenmoor::testing
