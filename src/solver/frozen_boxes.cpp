// The freeze test. Boxes under test count as walls while their neighbours
// are looked at: a set of boxes each stuck on both axes while the others
// stay put can never move, since none of them can be the first to move.
// A group that fails is forgotten, so only such sets are counted.
#include "solver/frozen_boxes.h"

#include <algorithm>

#include "solver/next_cell.h"

namespace talvenmoor::solver {

namespace {
// Boxes looked at in one test at most; beyond that the box counts as free.
constexpr int kMostLooks = 64;
}  // namespace

FrozenBoxes::FrozenBoxes(const StateLayout& layout, const PushDistances& distances, const Grid& start)
    : layout_(layout),
      dead_(kCells, false),
      target_(kCells, false),
      spareBoxes_(distances.spareBoxes()),
      underTest_(kCells, false) {
    for (int cell = 0; cell < kCells; ++cell) {
        target_[static_cast<std::size_t>(cell)] = terrain(start[static_cast<std::size_t>(cell)]) == level_code::kTarget;
        dead_[static_cast<std::size_t>(cell)] = distances.loses(cell);
    }
}

bool FrozenBoxes::mayTakeBox(int cell) const {
    return layout_.boxMayStand(cell) && !dead_[static_cast<std::size_t>(cell)] && !underTest_[static_cast<std::size_t>(cell)];
}

bool FrozenBoxes::mayHoldKa(int cell) const {
    return layout_.kaMayStand(cell) && !underTest_[static_cast<std::size_t>(cell)];
}

bool FrozenBoxes::blocks(const Grid& board, int cell) const {
    const auto at = static_cast<std::size_t>(cell);
    if (underTest_[at]) return true;
    if (!layout_.boxMayStand(cell) && !layout_.kaMayStand(cell)) return true;
    return occupantOf(board[at]) == occupant_code::kBox && frozen(board, cell);
}

bool FrozenBoxes::stuckAlong(const Grid& board, int cell, Direction one, Direction other) const {
    const int first = nextCell(cell, one);
    const int second = nextCell(cell, other);
    if (first == kNoCell || second == kNoCell) return true;
    // Pushed towards `one`, the box needs room there and Ka on the other side.
    const bool towardsOne = mayTakeBox(first) && mayHoldKa(second);
    const bool towardsOther = mayTakeBox(second) && mayHoldKa(first);
    if (!towardsOne && !towardsOther) return true;
    return blocks(board, first) || blocks(board, second);
}

bool FrozenBoxes::frozen(const Grid& board, int cell) const {
    if (--budget_ < 0) return false;
    const std::size_t before = group_.size();
    underTest_[static_cast<std::size_t>(cell)] = true;
    const bool stuck = stuckAlong(board, cell, Direction::Left, Direction::Right) &&
                       stuckAlong(board, cell, Direction::Up, Direction::Down);
    underTest_[static_cast<std::size_t>(cell)] = false;
    if (stuck) {
        group_.push_back(static_cast<std::int16_t>(cell));
    } else {
        group_.resize(before);
    }
    return stuck;
}

bool FrozenBoxes::deadlocks(const Grid& board, int cell) const {
    group_.clear();
    budget_ = kMostLooks;
    if (!frozen(board, cell)) return false;
    const auto offTarget = std::count_if(group_.begin(), group_.end(),
                                         [&](std::int16_t box) { return !target_[static_cast<std::size_t>(box)]; });
    return offTarget > spareBoxes_;
}

}  // namespace talvenmoor::solver
