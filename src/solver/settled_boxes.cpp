// The largest settled set: every box on a quiet target field to begin
// with, then each one that could still move is let go, until none can.
// Letting a box go only makes the others freer, so what is left is the
// largest set of boxes that hold each other.
#include "solver/settled_boxes.h"

#include "solver/next_cell.h"

namespace talvenmoor::solver {

SettledBoxes::SettledBoxes(const StateLayout& layout, const PushDistances& distances, const Grid& start)
    : ground_(layout, start), dead_(kCells, false) {
    for (int cell = 0; cell < kCells; ++cell) {
        dead_[static_cast<std::size_t>(cell)] = distances.loses(cell);
        if (terrain(start[static_cast<std::size_t>(cell)]) == level_code::kTarget && ground_.quiet(cell)) {
            quietTargets_.push_back(static_cast<std::int16_t>(cell));
        }
    }
}

bool SettledBoxes::blocks(int cell) const {
    return cell == kNoCell || ground_.wall(cell) || settled_.test(static_cast<std::size_t>(cell));
}

bool SettledBoxes::stuckAlong(int cell, Direction one, Direction other) const {
    const int first = nextCell(cell, one);
    const int second = nextCell(cell, other);
    if (blocks(first) || blocks(second)) return true;
    // Beside a quiet cell all is plain ground or wall: Ka may stand on
    // either side, and a push either way loses only onto a dead cell.
    return dead_[static_cast<std::size_t>(first)] && dead_[static_cast<std::size_t>(second)];
}

bool SettledBoxes::stuck(int cell) const {
    return stuckAlong(cell, Direction::Left, Direction::Right) && stuckAlong(cell, Direction::Up, Direction::Down);
}

const std::bitset<kCells>& SettledBoxes::find(const Grid& board) {
    settled_.reset();
    for (std::int16_t cell : quietTargets_) {
        if (occupantOf(board[static_cast<std::size_t>(cell)]) == occupant_code::kBox) {
            settled_.set(static_cast<std::size_t>(cell));
        }
    }
    for (bool changed = settled_.any(); changed;) {
        changed = false;
        for (std::int16_t cell : quietTargets_) {
            if (settled_.test(static_cast<std::size_t>(cell)) && !stuck(cell)) {
                settled_.reset(static_cast<std::size_t>(cell));
                changed = true;
            }
        }
    }
    return settled_;
}

}  // namespace talvenmoor::solver
