// The plain walk. Void is a wall here, since no tile can ever fill it.
#include "solver/plain_walk.h"

#include <algorithm>

#include "rules/walk.h"
#include "solver/next_cell.h"
#include "solver/state_layout.h"

namespace talvenmoor::solver {

// Walks and pushes share this one test: walk asks it of each cell Ka would step on, changes of the
// cell a pushed box would land on.
bool PlainWalk::open(int code) {
    const int ground = groundOf(code);
    return (ground == level_code::kFloor || ground == level_code::kTarget) && occupantOf(code) != occupant_code::kBox;
}

bool PlainWalk::maySuitLater(const rules::Position& start) {
    return std::none_of(start.PlayGrid.begin(), start.PlayGrid.end(), [](int code) {
        const int ground = terrain(code);
        return ground == level_code::kPlanks || ground == level_code::kIce ||
               (ground >= level_code::kArrowUp && ground <= level_code::kArrowLeft);
    });
}

bool PlainWalk::suits(const rules::Position& position) {
    return position.carriedTiles == 0 && std::all_of(position.PlayGrid.begin(), position.PlayGrid.end(), [](int code) {
               const int ground = terrain(code);
               if (ground == level_code::kVoid) return occupant(code) == occupant_code::kNothing;
               return ground == level_code::kFloor || ground == level_code::kTarget;
           });
}

template <class Stop>
int PlainWalk::walk(const Grid& board, int start, Stop stop) {
    board_ = &board;
    // A new round number makes all older marks stale, so no array is cleared between walks. When
    // the counter wraps round to 0 the marks are wiped and it starts again at 1, since an old mark
    // could otherwise equal a new round, and 0 is the mark of a cell never reached.
    if (++round_ == 0) {
        reachedIn_.fill(0);
        round_ = 1;
    }
    order_.assign(1, static_cast<std::int16_t>(start));
    reachedIn_[static_cast<std::size_t>(start)] = round_;
    distance_[static_cast<std::size_t>(start)] = 0;
    // The list is queue and result in one and grows while it is read, hence the index. Cells stand
    // in it by rising distance, so the first one `stop` accepts is a nearest one.
    for (std::size_t at = 0; at < order_.size(); ++at) {
        const int cell = order_[at];
        if (stop(cell)) return cell;
        for (Direction direction : rules::kDirections) {
            const int next = nextCell(cell, direction);
            if (next == kNoCell || reached(next) || !open(board[static_cast<std::size_t>(next)])) continue;
            reachedIn_[static_cast<std::size_t>(next)] = round_;
            distance_[static_cast<std::size_t>(next)] = static_cast<std::int16_t>(distance(cell) + 1);
            order_.push_back(static_cast<std::int16_t>(next));
        }
    }
    return -1;
}

void PlainWalk::from(const Grid& board, int start) {
    walk(board, start, [](int) { return false; });
}

int PlainWalk::stepsToAPush(const Grid& board, int start) {
    // The start is judged too, so the answer is 0 when Ka already stands where a key pushes a box.
    const int cell = walk(board, start, [&](int at) {
        return std::any_of(rules::kDirections.begin(), rules::kDirections.end(),
                           [&](Direction direction) { return changes(at, direction); });
    });
    return cell < 0 ? -1 : distance(cell);
}

// Reads the board of the last walk through a pointer, so that grid must still be there unchanged.
// Whether `cell` was reached is left to the caller.
bool PlainWalk::changes(int cell, Direction direction) const {
    const int box = nextCell(cell, direction);
    if (box == kNoCell || occupantOf((*board_)[static_cast<std::size_t>(box)]) != occupant_code::kBox) return false;
    const int beyond = nextCell(box, direction);
    return beyond != kNoCell && open((*board_)[static_cast<std::size_t>(beyond)]);
}

}  // namespace talvenmoor::solver
