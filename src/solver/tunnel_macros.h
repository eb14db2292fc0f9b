// Tunnel macros. A box pushed along a one-wide tunnel, Ka behind it in the
// tunnel too, is pushed on at once: stopping there cannot help. With the
// box in the tunnel Ka's cell behind it is a dead end, so nothing can be
// done there meanwhile; whatever Ka does elsewhere first, and then pushing
// the box on, is done cheaper before the push into the tunnel, and pushing
// it back out is cheaper never pushed in. So a solution of fewest moves,
// and among those of fewest pushes one of fewest moves, pushes on at once,
// and the searches that count them stay exact.
//
// It holds only where the tunnel cannot change: its walls are void no
// tile can ever fill or the board's edge, its cells and the cell Ka
// pushes from are plain floor or target fields, and the box must move on
// (it is not on a target field and no box is to spare). With the cheese
// spreading every key counts for its timing, so nothing is pushed on.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/rules.h"
#include "solver/state_layout.h"

namespace talvenmoor::solver {

class TunnelMacros {
public:
    TunnelMacros(const rules::Position& start, const StateLayout& layout, int spareBoxes, bool cheeseSpreads);

    // After `key` pushed a box, the result in `position`: pushes it on
    // through the tunnel, keeping in `key` the last key's result. Returns
    // the pushes made beyond the first.
    int pushOn(rules::Position& position, rules::KeyResult& key) const;

private:
    // Ka on `cell`, just pushed in `direction`, pushes on.
    bool goesOn(int cell, Direction direction) const;

    bool applies_ = false;
    // Per cell, the directions (bits by rules::kDirections) in which a push
    // from there into the tunnel is pushed on.
    std::vector<std::uint8_t> goesOn_;
};

}  // namespace talvenmoor::solver
