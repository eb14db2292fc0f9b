// Boxes on target fields that can never move again, so stay there for
// good: for the push bound, which then counts their target fields as taken
// and their cells as walls to the other boxes and to Ka.
//
// A set of boxes is settled when each of them is stuck along both axes
// while the others stay put: a wall or another box of the set beside it
// on that axis, or on both sides a cell from which no push brings a box to
// a target field. None of them can be the first to move, so none ever
// moves. The boxes outside the set count as gone, since they may move away.
//
// That holds only on ground nothing changes, so the boxes must stand on
// quiet target fields (see FixedGround: no cell of ours within two steps)
// and only void no tile can fill is a wall. The set found is the largest:
// a settled box stays settled whatever the other boxes do, which keeps the
// bound from ever falling by more than the pushes made.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "solver/fixed_ground.h"
#include "solver/push_distances.h"
#include "solver/state_layout.h"

namespace talvenmoor::solver {

class SettledBoxes {
public:
    SettledBoxes(const StateLayout& layout, const PushDistances& distances, const Grid& start);

    // The cells of the board's settled boxes; none when no box is settled.
    const std::bitset<kCells>& find(const Grid& board);

private:
    bool stuck(int cell) const;
    bool stuckAlong(int cell, Direction one, Direction other) const;
    bool blocks(int cell) const;

    FixedGround ground_;
    std::vector<std::int16_t> quietTargets_;
    std::vector<bool> dead_;  // with no box to spare, a box here can reach no target field
    std::bitset<kCells> settled_;
};

}  // namespace talvenmoor::solver
