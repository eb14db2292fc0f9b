// Push distances by a breadth-first search backwards from each target
// field, and the cheapest assignment of boxes to target fields (the
// Hungarian method; target fields are few).
#include "solver/push_distances.h"

#include <algorithm>
#include <limits>

#include "rules/walk.h"

namespace talvenmoor::solver {

namespace {
constexpr std::uint16_t kFar = std::numeric_limits<std::uint16_t>::max();

Direction opposite(Direction direction) {
    switch (direction) {
        case Direction::Up: return Direction::Down;
        case Direction::Down: return Direction::Up;
        case Direction::Left: return Direction::Right;
        case Direction::Right: return Direction::Left;
    }
    return direction;
}

// Cost of the cheapest way to give each row its own column (rows <= columns).
int cheapestAssignment(const std::vector<int>& cost, int rows, int columns) {
    constexpr int kInfinite = std::numeric_limits<int>::max() / 4;
    std::vector<int> u(static_cast<std::size_t>(rows + 1), 0), v(static_cast<std::size_t>(columns + 1), 0);
    std::vector<int> owner(static_cast<std::size_t>(columns + 1), 0), way(static_cast<std::size_t>(columns + 1), 0);
    const auto at = [&](int row, int column) {
        return cost[static_cast<std::size_t>((row - 1) * columns + column - 1)];
    };
    for (int row = 1; row <= rows; ++row) {
        owner[0] = row;
        int column0 = 0;
        std::vector<int> least(static_cast<std::size_t>(columns + 1), kInfinite);
        std::vector<bool> used(static_cast<std::size_t>(columns + 1), false);
        do {
            used[static_cast<std::size_t>(column0)] = true;
            const int row0 = owner[static_cast<std::size_t>(column0)];
            int delta = kInfinite, column1 = 0;
            for (int column = 1; column <= columns; ++column) {
                const auto c = static_cast<std::size_t>(column);
                if (used[c]) continue;
                const int reduced = at(row0, column) - u[static_cast<std::size_t>(row0)] - v[c];
                if (reduced < least[c]) {
                    least[c] = reduced;
                    way[c] = column0;
                }
                if (least[c] < delta) {
                    delta = least[c];
                    column1 = column;
                }
            }
            for (int column = 0; column <= columns; ++column) {
                const auto c = static_cast<std::size_t>(column);
                if (used[c]) {
                    u[static_cast<std::size_t>(owner[c])] += delta;
                    v[c] -= delta;
                } else {
                    least[c] -= delta;
                }
            }
            column0 = column1;
        } while (owner[static_cast<std::size_t>(column0)] != 0);
        do {
            const int column1 = way[static_cast<std::size_t>(column0)];
            owner[static_cast<std::size_t>(column0)] = owner[static_cast<std::size_t>(column1)];
            column0 = column1;
        } while (column0 != 0);
    }
    return -v[0];
}
}  // namespace

PushDistances::PushDistances(const StateLayout& layout, const Grid& start) : layout_(layout) {
    for (int cell = 0; cell < kCells; ++cell) {
        if (terrain(start[static_cast<std::size_t>(cell)]) == level_code::kTarget) {
            targets_.push_back(static_cast<std::int16_t>(cell));
        }
    }
    for (std::int16_t target : targets_) {
        std::array<std::uint16_t, kCells> distance;
        distance.fill(kFar);
        distance[static_cast<std::size_t>(target)] = 0;
        std::vector<int> open = {target};
        for (std::size_t at = 0; at < open.size(); ++at) {
            const int arrived = open[at];
            // A push in `direction` brought the box from `from` to `arrived`, Ka behind it.
            for (Direction direction : rules::kDirections) {
                const auto from = neighbour(arrived, opposite(direction));
                if (!from || !layout.boxMayStand(*from) || distance[static_cast<std::size_t>(*from)] != kFar) continue;
                const auto behind = neighbour(*from, opposite(direction));
                if (!behind || !layout.kaMayStand(*behind)) continue;
                distance[static_cast<std::size_t>(*from)] =
                    static_cast<std::uint16_t>(distance[static_cast<std::size_t>(arrived)] + 1);
                open.push_back(*from);
            }
        }
        distance_.push_back(distance);
    }
}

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
            costs_[static_cast<std::size_t>(row * columns + column)] = pushes == kFar ? kNever : pushes;
            reachable = reachable || pushes != kFar;
        }
        if (!reachable) return kNever;
    }
    const int total = cheapestAssignment(costs_, rows, columns);
    return total >= kNever ? kNever : total;
}

}  // namespace talvenmoor::solver
