// The board and its two kinds of cell code. A level code (0..19) is also
// the index of the sprite that shows it; a play code is 10 × terrain +
// occupant (0 nothing, 1 a box, 2 Ka).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace talvenmoor {

inline constexpr int kCells = 400;
inline constexpr int kBoardSide = 20;
// Cell i is row i / 20, column i % 20; the rows do not wrap.
using Grid = std::array<std::int16_t, kCells>;

namespace level_code {
inline constexpr int kVoid = 0, kFloor = 1, kTarget = 2, kBox = 3, kBoxOnTarget = 4, kKa = 5,
                     kKaOnTarget = 6, kCrumbling1 = 7, kCrumbling4 = 10, kPlanks = 11, kArrowUp = 12,
                     kArrowRight = 13, kArrowDown = 14, kArrowLeft = 15, kIce = 16, kCheese = 17,
                     kTileStack = 18, kBarrier = 19;
inline constexpr int kCount = 20;
}  // namespace level_code

// The character of each level code 0..19 in a board row of text.
inline constexpr std::string_view kLevelLegend = "._xbBkK1234=^>v<~cs#";

namespace occupant_code {
inline constexpr int kNothing = 0, kBox = 1, kKa = 2;
}

// Rounded towards minus infinity, so terrain(-1) is -1 and occupant(-1) is 9.
// Inline: the rules ask for them at every step.
inline int terrain(int playCode) {
    const int quotient = playCode / 10;
    return (playCode % 10 != 0 && playCode < 0) ? quotient - 1 : quotient;
}
inline int occupant(int playCode) { return playCode - 10 * terrain(playCode); }

// The last cell whose occupant is Ka, whatever it stands on; -1 when none.
int cellOfKa(const Grid& play);
// Ka's cell when a level starts: the last cell that holds Ka on floor or on
// a target field; -1 when there is none.
int kaCell(const Grid& play);

// The play code a level code starts as when a level begins.
int levelToPlay(int levelCode);
// The sprite that shows a play code on the whole board (a box or Ka shows as
// on floor unless on floor or a target; in the void they are not drawn).
int playToSprite(int playCode);
// A damaged file may hold codes of 20 and above; they are read as void.
int sanitisedLevelCode(int storedCode);

void convertLevelToPlay(const Grid& level, Grid& play);

// A direction is named by the arrow key that moves Ka that way. Its value
// is that key's code, which is also the byte a video records for it.
enum class Direction : std::uint8_t { Left = 37, Up = 38, Right = 39, Down = 40 };
// The direction of an arrow key's code; none for any other code.
std::optional<Direction> directionOfKey(int keyCode);

// The neighbour of a cell; none beyond the board's edges (rows do not wrap).
std::optional<int> neighbour(int cell, Direction direction);

inline int rowOf(int cell) { return cell / kBoardSide; }
inline int columnOf(int cell) { return cell % kBoardSide; }

}  // namespace talvenmoor
