// The packed form of a position: whatever keys and cheese spreads do to a
// level of every kind of cell, unpacking gives the position back.
#include <gtest/gtest.h>

#include <random>

#include "solver/state_layout.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {
namespace {

rules::Position positionOf(const std::vector<std::string>& rows, int tiles) {
    rules::Position position;
    convertLevelToPlay(levelRows(rows), position.PlayGrid);
    position.carriedTiles = static_cast<std::int16_t>(tiles);
    rules::findKa(position);
    return position;
}

TEST(StateLayout, UnpacksEveryPositionTheKeysAndTheCheeseReach) {
    struct Level {
        std::vector<std::string> rows;
        int tiles;
    };
    // Every ground, tile stacks and tiles to lay, boxes that can drop
    // through crumbling floor, and cheese to spread over all of it.
    const Level levels[] = {
        {{"s1234_", "kb=^>v", "_b<~#x", "c_.bx_"}, 2},
        {{"k4b_x", "1b3#c", "~~=._"}, 0},
        {{"c_k_b", "_1s=x", "__bx~"}, 5},
    };
    std::mt19937 random(20260314);
    for (const Level& level : levels) {
        for (bool cheeseSpreads : {false, true}) {
            const rules::Position start = positionOf(level.rows, level.tiles);
            const solver::StateLayout layout(start, cheeseSpreads);
            std::vector<std::uint8_t> packed(layout.bytes());
            for (int game = 0; game < 40; ++game) {
                rules::Position position = start;
                for (int key = 0; key < 60; ++key) {
                    rules::pressKey(position, static_cast<Direction>(static_cast<int>(Direction::Left) + static_cast<int>(random() % 4)));
                    if (cheeseSpreads && key % 3 == 2) rules::spreadCheese(position);
                    const int countdown = static_cast<int>(random() % 7);
                    layout.encode(position, countdown, packed);
                    rules::Position unpacked;
                    ASSERT_EQ(layout.decode(packed, unpacked), cheeseSpreads ? countdown : 0);
                    ASSERT_EQ(unpacked, position);
                }
            }
        }
    }
}

TEST(StateLayout, PacksAPlainLevelIntoAFewBytes) {
    // 19 cells a box can stand on: three bytes of box bits, then Ka's cell.
    const rules::Position start = positionOf({"_____", "_kbx_", "__b__", "___x_"}, 0);
    EXPECT_EQ(solver::StateLayout(start, false).bytes(), 5u);
}

}  // namespace
}  // namespace talvenmoor::testing
