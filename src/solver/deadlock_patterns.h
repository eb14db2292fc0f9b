// Pairs of boxes that can never both reach target fields, whatever the
// other boxes do: found once per level by a small exact search on the
// level with only those two boxes, for every two boxes side by side or
// corner to corner, and for every place Ka can be in. A position with a
// dead pair, Ka where the pair is dead, is lost.
//
// Without the other boxes a level is no harder as long as nothing they do
// changes a ground the two boxes meet, so the pair search trusts only
// fixed ground (see FixedGround): Ka may cross every cell that is not a
// wall, whatever it holds, and a box pushed onto a cell of ours might go
// on from there in ways the search does not follow, so that pair counts
// as alive. With boxes to spare not every box has to reach a target
// field, and no pair is dead.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "solver/push_distances.h"
#include "solver/state_layout.h"

namespace talvenmoor::solver {

class DeadlockPatterns {
public:
    DeadlockPatterns(const StateLayout& layout, const PushDistances& distances, const Grid& start);

    // After a push that left a box on `cell`, Ka on `kaCell`: that box and
    // another one form a dead pair.
    bool deadlocks(const Grid& board, int cell, int kaCell) const;
    // Pairs of cells dead for Ka on some cell.
    std::size_t deadPairs() const { return deadPairs_; }

private:
    struct Pair {
        std::int16_t other;
        std::bitset<kCells> deadForKa;
    };
    std::vector<std::vector<Pair>> byCell_;
    std::size_t deadPairs_ = 0;
};

}  // namespace talvenmoor::solver
