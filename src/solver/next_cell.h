// The neighbour of a cell as a table lookup, and the opposite direction: the solver asks for
// neighbours in its innermost loops, where the board's general neighbour()
// costs more than all the rest.
#pragma once

#include <array>
#include <cstdint>

#include "rules/board.h"

namespace talvenmoor::solver {

inline constexpr int kNoCell = -1;

namespace detail {
// Indexed by the direction's key code less that of Left: Left, Up, Right, Down.
inline constexpr auto kNextCells = [] {
    std::array<std::array<std::int16_t, 4>, kCells> next{};
    for (int cell = 0; cell < kCells; ++cell) {
        const int row = cell / kBoardSide, column = cell % kBoardSide;
        next[static_cast<std::size_t>(cell)] = {
            static_cast<std::int16_t>(column > 0 ? cell - 1 : kNoCell),
            static_cast<std::int16_t>(row > 0 ? cell - kBoardSide : kNoCell),
            static_cast<std::int16_t>(column < kBoardSide - 1 ? cell + 1 : kNoCell),
            static_cast<std::int16_t>(row < kBoardSide - 1 ? cell + kBoardSide : kNoCell)};
    }
    return next;
}();
}  // namespace detail

// The cell beside `cell` in the direction; kNoCell beyond the board's edge.
inline int nextCell(int cell, Direction direction) {
    return detail::kNextCells[static_cast<std::size_t>(cell)]
                             [static_cast<std::size_t>(direction) - static_cast<std::size_t>(Direction::Left)];
}

inline Direction opposite(Direction direction) {
    switch (direction) {
        case Direction::Up: return Direction::Down;
        case Direction::Down: return Direction::Up;
        case Direction::Left: return Direction::Right;
        case Direction::Right: return Direction::Left;
    }
    return direction;
}

}  // namespace talvenmoor::solver
