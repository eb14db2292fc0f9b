// The cells whose ground nothing can ever change, for the deadlock rules
// that reason about walls: floor and target fields that stay so, and void
// that no tile can ever fill. Only such void is a wall; a barrier a box
// opens, crumbling floor, planks, one-way floors, ice, tile stacks, cheese
// and void within reach of the tiles there are may all let a box or Ka
// through some time, so a rule that meets one of them prunes less.
#pragma once

#include <vector>

#include "solver/state_layout.h"

namespace talvenmoor::solver {

class FixedGround {
public:
    FixedGround(const StateLayout& layout, const Grid& start);

    // Floor or a target field, for good.
    bool plain(int cell) const { return plain_[static_cast<std::size_t>(cell)]; }
    // Void for good: neither a box nor Ka ever stands there.
    bool wall(int cell) const { return wall_[static_cast<std::size_t>(cell)]; }
    // Plain, and so is every cell within two steps that is not a wall or
    // beyond the board's edge: far from every cell of ours.
    bool quiet(int cell) const { return quiet_[static_cast<std::size_t>(cell)]; }

private:
    std::vector<bool> plain_;
    std::vector<bool> wall_;
    std::vector<bool> quiet_;
};

}  // namespace talvenmoor::solver
