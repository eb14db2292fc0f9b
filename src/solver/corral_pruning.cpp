// The corrals of a position: each area of empty cells Ka cannot reach,
// the boxes on its fence, and the pushes of those boxes. A push the fence
// cannot get yet stays out of reach until a fence box moves when what
// stops it is a wall, a fence box, or Ka's cell lying in the corral; a box
// elsewhere or an empty cell outside might give way, and then the corral
// does not qualify; nor does one with a cell that is not quiet in it or on
// its fence.
#include "solver/corral_pruning.h"

#include <algorithm>
#include <limits>

#include "rules/walk.h"
#include "solver/next_cell.h"

namespace talvenmoor::solver {

namespace {
int indexOf(Direction direction) {
    return static_cast<int>(std::find(rules::kDirections.begin(), rules::kDirections.end(), direction) -
                            rules::kDirections.begin());
}
}  // namespace

CorralPruning::CorralPruning(const StateLayout& layout, const Grid& start, const PushDistances& distances)
    : ground_(layout, start),
      spareBoxes_(distances.spareBoxes()),
      target_(kCells, false),
      deadEnd_(kCells, false),
      area_(kCells, 0),
      fenceOf_(kCells, 0) {
    for (int cell = 0; cell < kCells; ++cell) {
        target_[static_cast<std::size_t>(cell)] = terrain(start[static_cast<std::size_t>(cell)]) == level_code::kTarget;
        deadEnd_[static_cast<std::size_t>(cell)] = distances.loses(cell);
    }
}

bool CorralPruning::corralPushes(const Grid& board, const PlainWalk& walk, int seed,
                                 std::vector<std::int16_t>& pushes) {
    const std::uint32_t area = ++lastArea_;
    const auto boxAt = [&](int cell) { return occupantOf(board[static_cast<std::size_t>(cell)]) == occupant_code::kBox; };
    cells_.assign(1, static_cast<std::int16_t>(seed));
    fence_.clear();
    area_[static_cast<std::size_t>(seed)] = area;
    bool holdsTarget = false;
    for (std::size_t at = 0; at < cells_.size(); ++at) {
        if (!ground_.quiet(cells_[at])) return false;
        holdsTarget = holdsTarget || target_[static_cast<std::size_t>(cells_[at])];
        for (Direction direction : rules::kDirections) {
            const int next = nextCell(cells_[at], direction);
            if (next == kNoCell || wall(next)) continue;
            const auto n = static_cast<std::size_t>(next);
            if (boxAt(next)) {
                if (!ground_.quiet(next)) return false;
                if (fenceOf_[n] != area) fence_.push_back(static_cast<std::int16_t>(next));
                fenceOf_[n] = area;
            } else if (area_[n] != area) {
                area_[n] = area;
                cells_.push_back(static_cast<std::int16_t>(next));
            }
        }
    }
    // A corral with nothing left to do there may stay as it is.
    const bool fenceOffTarget = std::any_of(fence_.begin(), fence_.end(),
                                            [&](std::int16_t box) { return !target_[static_cast<std::size_t>(box)]; });
    if (!holdsTarget && !(spareBoxes_ == 0 && fenceOffTarget)) return false;
    pushes.clear();
    for (std::int16_t box : fence_) {
        for (Direction direction : rules::kDirections) {
            const int to = nextCell(box, direction);
            const int from = nextCell(box, opposite(direction));
            if (to == kNoCell || from == kNoCell || wall(to) || wall(from)) continue;
            const auto t = static_cast<std::size_t>(to), f = static_cast<std::size_t>(from);
            if (area_[f] == area) continue;  // Ka would have to be in the corral already
            if (boxAt(from) || boxAt(to)) {
                // Held by the fence until a fence box moves; a box elsewhere may go away.
                if ((boxAt(from) && fenceOf_[f] != area) || (boxAt(to) && fenceOf_[t] != area)) return false;
                continue;
            }
            if (area_[t] != area) {
                // Out of the corral: lost anyway, or a way out that rules the corral out.
                if (deadEnd_[t]) continue;
                return false;
            }
            if (!walk.reached(from)) return false;
            pushes.push_back(static_cast<std::int16_t>(4 * from + indexOf(direction)));
        }
    }
    return true;
}

CorralPruning::Outcome CorralPruning::look(const Grid& board, const PlainWalk& walk) {
    // Ka must be able to walk back where it stands, changing nothing.
    if (!ground_.plain(walk.cells().front())) return Outcome::AllPushes;
    if (lastArea_ > std::numeric_limits<std::uint32_t>::max() - kCells) {
        std::fill(area_.begin(), area_.end(), 0);
        std::fill(fenceOf_.begin(), fenceOf_.end(), 0);
        lastArea_ = 0;
    }
    const std::uint32_t firstArea = lastArea_ + 1;
    bool found = false;
    for (int cell = 0; cell < kCells; ++cell) {
        const auto c = static_cast<std::size_t>(cell);
        if (!ground_.plain(cell) || walk.reached(cell) || occupantOf(board[c]) == occupant_code::kBox ||
            area_[c] >= firstArea) {
            continue;
        }
        if (!corralPushes(board, walk, cell, pushes_)) continue;
        if (pushes_.empty()) return Outcome::Lost;
        if (!found || pushes_.size() < best_.size()) best_.swap(pushes_);
        found = true;
    }
    if (!found) return Outcome::AllPushes;
    kept_.fill(0);
    for (std::int16_t push : best_) {
        kept_[static_cast<std::size_t>(push / 4)] |= static_cast<std::uint8_t>(1u << (push % 4));
    }
    return Outcome::SomePushes;
}

bool CorralPruning::keeps(int cell, Direction direction) const {
    return (kept_[static_cast<std::size_t>(cell)] >> indexOf(direction)) & 1u;
}

}  // namespace talvenmoor::solver
