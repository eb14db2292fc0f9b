// Push distances by a breadth-first search backwards from each target
// field, and the cheapest assignment of boxes to target fields (the
// Hungarian method).
#include "solver/push_distances.h"

#include <algorithm>
#include <limits>

#include "rules/walk.h"
#include "solver/next_cell.h"

namespace talvenmoor::solver {

namespace {
// Marks a cell the search has not reached, and so doubles as its visited mark. It stays inside the
// 16-bit tables: the methods turn it into kNever, which would not fit there.
constexpr std::uint16_t kFar = std::numeric_limits<std::uint16_t>::max();
}  // namespace

PushDistances::PushDistances(const StateLayout& layout, const Grid& start, Towards towards) : layout_(layout) {
    int boxes = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        const int code = start[static_cast<std::size_t>(cell)];
        const bool box = occupant(code) == occupant_code::kBox;
        if (towards == Towards::StartCells ? box : terrain(code) == level_code::kTarget) {
            targets_.push_back(static_cast<std::int16_t>(cell));
        }
        boxes += box;
    }
    // Towards the start cells every box is its own target, so this comes to 0.
    spareBoxes_ = std::max(0, boxes - static_cast<int>(targets_.size()));
    // A push in `direction` brings the box from `from` to `to`, Ka behind it:
    // found backwards from a target field, forwards from a start cell.
    const int sign = towards == Towards::TargetFields ? -1 : 1;
    for (std::int16_t target : targets_) {
        std::array<std::uint16_t, kCells> distance;
        distance.fill(kFar);
        distance[static_cast<std::size_t>(target)] = 0;
        std::vector<int> open = {target};
        for (std::size_t at = 0; at < open.size(); ++at) {
            const int arrived = open[at];
            for (Direction direction : rules::kDirections) {
                // For a push Right with target fields as goals, the search steps Left: from
                // arrived cell 5 to next 4, the box going 4 to 5 with Ka behind it on 3. With
                // start cells as goals it steps Right, from 5 to 6; the box is pushed 5 to 6 from
                // cell 4, and a pull undoes that.
                const Direction way = sign < 0 ? opposite(direction) : direction;
                const int next = nextCell(arrived, way);
                if (next == kNoCell || !layout.boxMayStand(next) || distance[static_cast<std::size_t>(next)] != kFar) {
                    continue;
                }
                const int from = sign < 0 ? next : arrived;
                const int behind = nextCell(from, opposite(direction));
                // The cell stays unreached here, so a push in another direction may still claim it
                // later.
                if (behind == kNoCell || !layout.kaMayStand(behind)) continue;
                distance[static_cast<std::size_t>(next)] =
                    static_cast<std::uint16_t>(distance[static_cast<std::size_t>(arrived)] + 1);
                open.push_back(next);
            }
        }
        distance_.push_back(distance);
    }
}

// With a box to spare no cell loses, since the stuck box may be the one left over.
bool PushDistances::loses(int cell) const {
    return spareBoxes_ == 0 && std::all_of(distance_.begin(), distance_.end(),
                       [&](const auto& distance) { return distance[static_cast<std::size_t>(cell)] == kFar; });
}

int PushDistances::fewestPushes(int cell) const {
    std::uint16_t fewest = kFar;
    for (const auto& distance : distance_) fewest = std::min(fewest, distance[static_cast<std::size_t>(cell)]);
    return fewest == kFar ? kNever : fewest;
}

// Fills scratch members although const, so two threads must not call it on one object.
int PushDistances::lowerBound(const Grid& board) const {
    if (targets_.empty()) return 0;
    boxes_.clear();
    for (std::int16_t cell : layout_.boxCells()) {
        if (occupantOf(board[static_cast<std::size_t>(cell)]) == occupant_code::kBox) boxes_.push_back(cell);
    }
    const int rows = static_cast<int>(targets_.size());
    const int columns = static_cast<int>(boxes_.size());
    if (columns < rows) return kNever;
    costs_.assign(static_cast<std::size_t>(rows * columns), 0);
    for (int row = 0; row < rows; ++row) {
        bool reachable = false;
        for (int column = 0; column < columns; ++column) {
            const std::uint16_t pushes =
                distance_[static_cast<std::size_t>(row)][static_cast<std::size_t>(boxes_[static_cast<std::size_t>(column)])];
            // Row is a target, column a box; boxes left without a row cost nothing.
            costs_[static_cast<std::size_t>(row * columns + column)] = pushes == kFar ? kNever : pushes;
            reachable = reachable || pushes != kFar;
        }
        if (!reachable) return kNever;
    }
    const int total = assignment_.cost(costs_, rows, columns);
    // Catches what the row check cannot, such as two targets that only one box can reach: a forced
    // pair makes 3 + kNever, which is cut back to kNever.
    return total >= kNever ? kNever : total;
}

}  // namespace talvenmoor::solver
