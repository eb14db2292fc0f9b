// The rules of the game alone: a position, and what one arrow key, one
// cheese spread and the completion test make of it. They change the
// position in place and report what changed, so that the game can paint,
// sound and record it while the replay and the solver just go on. This
// folder includes nothing but the standard library.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rules/board.h"

namespace talvenmoor::rules {

// Everything the rules read and change: the board in play codes, the cell
// Ka stands on and the floor tiles Ka carries (0 to 255). Ka's cell is
// kept, not searched for; a key does nothing unless Ka stands there.
struct Position {
    Grid PlayGrid{};
    std::int16_t playerCell = 0;
    std::int16_t carriedTiles = 0;

    friend bool operator==(const Position&, const Position&) = default;
};

enum class Sound : std::uint8_t { None, Push, Step };

// A cell to draw again with a board sprite (a level code).
struct Repaint {
    std::int16_t cell;
    std::uint8_t sprite;
};

// What one key press did. Every step of Ka is painted as the game always
// painted it: the ground Ka left, Ka on its new cell, the pushed box; a
// cell that changed although Ka did not enter it (a tile stack taken, a
// tile laid, a crumbling floor aged) shows what it has become.
struct KeyResult {
    Direction direction = Direction::Left;
    int steps = 0;           // cells Ka moved: 1, or more for a slide on ice
    bool pushed = false;     // the last step pushed a box
    bool changed = false;    // the position is no longer the one before the key
    int openedTargets = 0;   // change in the number of target fields without a box
    int repaintCount = 0;
    std::array<Repaint, 3 * kBoardSide> repaints;  // at most three cells per step

    std::span<const Repaint> cellsToPaint() const { return {repaints.data(), static_cast<std::size_t>(repaintCount)}; }
    // Only the first step of a key press sounds; the rest of a slide is silent.
    Sound sound() const;
    // The byte a recording keeps for the key: its code whenever the position
    // changed, so that a replay reaches every position the player saw; 0
    // when there is nothing to record.
    std::uint8_t recordByte() const;
};

// At the first key of a level Ka's cell is taken from the board: the last
// cell with Ka on floor or on a target field. Without one it stays as it is.
void findKa(Position& position);
// The position a level begins in: its cells as play codes, the tiles Ka
// carries, and Ka found on the board.
Position levelStartPosition(const Grid& levelCells, int tiles);

// One arrow key: Ka steps, pushes a box, or slides over ice to its end, and
// the target cell does its part (tile stack, laying a tile, one-way floor,
// crumbling floor, barrier) even when the move is refused in the end.
KeyResult pressKey(Position& position, Direction direction);

// The cells that one cheese spread turned into cheese, in board order. The
// cheese sound belongs to every spread, even one that takes no cell.
struct CheeseSpread {
    int count = 0;
    std::array<std::int16_t, kCells> cells;

    std::span<const std::int16_t> taken() const { return {cells.data(), static_cast<std::size_t>(count)}; }
};

// Every cheese cell takes each free neighbour (not void, a target field, a
// tile stack, a barrier, a box or Ka); cells taken now spread next time.
CheeseSpread spreadCheese(Position& position);

// Solved when no target field is empty and Ka stands on none. A board
// without target fields is solved.
bool levelSolved(const Grid& board);

// The completion test the game makes after every step of Ka: true when
// the position was solved after any step of the key press, which for a
// slide ending in a push need not be the last one.
bool solvedByKey(const Position& after, const KeyResult& key);

// The same test for a game that goes on from key to key. It remembers a
// target field it saw open; the usual key leaves that one open and is
// answered without a look at the whole board.
class CompletionTest {
public:
    bool solvedByKey(const Position& after, const KeyResult& key);

private:
    int openCell_ = 0;
};

}  // namespace talvenmoor::rules
