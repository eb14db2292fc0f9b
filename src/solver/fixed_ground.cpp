// Fixed ground from the layout's list of cells whose ground can change.
#include "solver/fixed_ground.h"

#include <cstdlib>

namespace talvenmoor::solver {

namespace {
// How far a cell of ours must be from a quiet cell: a box pushed past the
// quiet cell, or Ka sliding on ice up to the box beside it, stays two cells away.
constexpr int kQuietSteps = 2;
}  // namespace

FixedGround::FixedGround(const StateLayout& layout, const Grid& start)
    : plain_(kCells, false), wall_(kCells, false), quiet_(kCells, false) {
    for (int cell = 0; cell < kCells; ++cell) {
        const auto c = static_cast<std::size_t>(cell);
        if (layout.groundChanges(cell)) continue;
        const int ground = terrain(start[c]);
        plain_[c] = ground == level_code::kFloor || ground == level_code::kTarget;
        wall_[c] = ground == level_code::kVoid && !layout.boxMayStand(cell) && !layout.kaMayStand(cell);
    }
    for (int cell = 0; cell < kCells; ++cell) {
        if (!plain(cell)) continue;
        bool quiet = true;
        for (int row = rowOf(cell) - kQuietSteps; quiet && row <= rowOf(cell) + kQuietSteps; ++row) {
            for (int column = columnOf(cell) - kQuietSteps; column <= columnOf(cell) + kQuietSteps; ++column) {
                if (row < 0 || row >= kBoardSide || column < 0 || column >= kBoardSide) continue;
                if (std::abs(row - rowOf(cell)) + std::abs(column - columnOf(cell)) > kQuietSteps) continue;
                const int near = row * kBoardSide + column;
                if (!plain(near) && !wall(near)) {
                    quiet = false;
                    break;
                }
            }
        }
        quiet_[static_cast<std::size_t>(cell)] = quiet;
    }
}

}  // namespace talvenmoor::solver
