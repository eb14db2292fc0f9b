// Cell codes and the board's geometry.
#include <gtest/gtest.h>

#include "rules/board.h"

namespace talvenmoor {
namespace {

// A play code is terrain * 10 + occupant, with the occupant always from 0 to 9. For -1 this gives
// terrain -1 and occupant 9, since -10 + 9 = -1, where plain C++ division would give 0 and -1.
TEST(Board, TerrainAndOccupantRoundTowardsMinusInfinity) {
    EXPECT_EQ(terrain(-1), -1);
    EXPECT_EQ(occupant(-1), 9);
    EXPECT_EQ(terrain(2), 0);
    EXPECT_EQ(occupant(2), 2);
    EXPECT_EQ(terrain(161), 16);
    EXPECT_EQ(occupant(161), 1);
}

TEST(Board, LevelCodesConvertToPlayCodes) {
    const std::pair<int, int> cases[] = {{0, 0}, {3, 11}, {4, 21}, {5, 12}, {6, 22}, {7, 70}, {11, 110}, {19, 190}};
    for (auto [level, play] : cases) EXPECT_EQ(levelToPlay(level), play) << level;
}

// Several codes share a sprite: 11 and 161 both show 3, because a box hides the ground it stands
// on. On terrain 0 an occupant does not show, so 1 and 2 give sprite 0.
TEST(Board, PlayCodesShowTheirSprites) {
    const std::pair<int, int> cases[] = {{161, 3}, {122, 5}, {112, 5}, {1, 0}, {2, 0}, {11, 3},
                                         {21, 4},  {12, 5},  {22, 6},  {170, 17}, {190, 19}, {102, 5}};
    for (auto [play, sprite] : cases) EXPECT_EQ(playToSprite(play), sprite) << play;
}

TEST(Board, ConvertingAndMappingBackGivesTheLevel) {
    Grid level{};
    // Repeats the level codes across the board, so each of them makes the trip there and back.
    for (int i = 0; i < kCells; ++i) level[i] = static_cast<std::int16_t>(i % level_code::kCount);
    Grid play{};
    convertLevelToPlay(level, play);
    for (int i = 0; i < kCells; ++i) EXPECT_EQ(playToSprite(play[i]), level[i]) << i;
}

TEST(Board, NeighboursDoNotWrap) {
    // Cell 20 is column 0 of row 1. Subtracting 1 would give 19, the far end of row 0, so the edge
    // has to be tested before the index is moved.
    EXPECT_FALSE(neighbour(20, Direction::Left).has_value());
    EXPECT_FALSE(neighbour(19, Direction::Right).has_value());
    EXPECT_FALSE(neighbour(5, Direction::Up).has_value());
    EXPECT_FALSE(neighbour(385, Direction::Down).has_value());
    EXPECT_EQ(neighbour(21, Direction::Left), 20);
    EXPECT_EQ(neighbour(21, Direction::Up), 1);
    EXPECT_EQ(neighbour(379, Direction::Down), 399);
}

TEST(Board, DamagedCodesReadAsVoid) {
    // 19 is the highest valid code, so 20 is the first to be replaced and 255 the largest a byte
    // can hold.
    EXPECT_EQ(sanitisedLevelCode(20), 0);
    EXPECT_EQ(sanitisedLevelCode(255), 0);
    EXPECT_EQ(sanitisedLevelCode(19), 19);
}

}  // namespace
}  // namespace talvenmoor
