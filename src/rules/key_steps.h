// The parts of a key press that the key press itself and the walk both
// judge by: where the key aims, whether a one-way floor lets Ka through,
// and what ground takes a pushed box.
#pragma once

#include "rules/board.h"
#include "rules/play_codes.h"

namespace talvenmoor::rules {

struct Move {
    int step = 0;           // cell offset; 0 when the board edge refuses
    bool pushFlag = false;  // the neighbour in the key's direction holds a box
};

// The key's direction from Ka's cell p; a box next to Ka turns the move
// into a push only when there is a cell beyond it for the box. `codeAt`
// gives the play code of a cell.
template <class CodeAt>
Move moveFor(const CodeAt& codeAt, Direction direction, int p) {
    const int column = columnOf(p);
    const auto boxAt = [&](int cell) { return occupant(codeAt(cell)) == occupant_code::kBox; };
    Move move;
    switch (direction) {
        case Direction::Up:
            move.step = p < kBoardSide ? 0 : -kBoardSide;
            if (p >= 2 * kBoardSide && boxAt(p - kBoardSide)) move = {-kBoardSide, true};
            break;
        case Direction::Down:
            move.step = p >= kCells - kBoardSide ? 0 : kBoardSide;
            if (p < kCells - 2 * kBoardSide && boxAt(p + kBoardSide)) move = {kBoardSide, true};
            break;
        case Direction::Left:
            move.step = column == 0 ? 0 : -1;
            if (column != 0 && boxAt(p - 1)) move = {column == 1 ? 0 : -1, true};
            break;
        case Direction::Right:
            move.step = column == kBoardSide - 1 ? 0 : 1;
            if (column != kBoardSide - 1 && boxAt(p + 1)) move = {column == kBoardSide - 2 ? 0 : 1, true};
            break;
    }
    return move;
}

// A one-way floor is entered and left only in its arrow's direction.
inline bool oneWayRefuses(Direction direction, int leftTerrain, int enteredTerrain) {
    using namespace play_code;
    const auto either = [&](int arrow) { return leftTerrain == arrow || enteredTerrain == arrow; };
    return (either(kArrowUp) && direction != Direction::Up) || (either(kArrowDown) && direction != Direction::Down) ||
           (either(kArrowLeft) && direction != Direction::Left) ||
           (either(kArrowRight) && direction != Direction::Right);
}

inline bool boxMayEnter(int code) {
    using namespace play_code;
    return code != kVoid && code != kPlanks && code != kCheese && code != kTileStack;
}

}  // namespace talvenmoor::rules
