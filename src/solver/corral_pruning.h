// Corral pruning. A corral is an area Ka cannot reach, fenced by walls
// and boxes. When every push a fence box could ever get before the first
// push of a fence box goes into the corral, and Ka can make all those
// pushes now, some solution makes one of them first (the pushes elsewhere
// cannot touch the corral, and come out the same after it): so only they
// need be tried, and with none at all the position is lost.
//
// That holds only on ground nothing changes: the walls must be void no
// tile can fill, and Ka's walk to the push and back must change nothing
// and go both ways. So the corral, its fence and the cells of the pushes
// must be quiet (see FixedGround: no cell of ours within two steps), Ka
// must stand on plain ground and reach the pushes over it; elsewhere the
// corral does not count, and near a cell of ours less is pruned.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/fixed_ground.h"
#include "solver/plain_walk.h"
#include "solver/push_distances.h"
#include "solver/state_layout.h"

namespace talvenmoor::solver {

class CorralPruning {
public:
    enum class Outcome { AllPushes, SomePushes, Lost };

    CorralPruning(const StateLayout& layout, const Grid& start, const PushDistances& distances);

    // Looks at the corrals of the position, given Ka's walk over plain
    // ground (PlainWalk) made from it.
    Outcome look(const Grid& board, const PlainWalk& walk);
    // After SomePushes: the push from Ka on `cell` in `direction` is one to try.
    bool keeps(int cell, Direction direction) const;

private:
    // The pushes into the corral of the area at `seed`; false when the
    // corral does not qualify.
    bool corralPushes(const Grid& board, const PlainWalk& walk, int seed, std::vector<std::int16_t>& pushes);
    bool wall(int cell) const { return ground_.wall(cell); }

    FixedGround ground_;
    int spareBoxes_ = 0;
    std::vector<bool> target_;
    std::vector<bool> deadEnd_;  // with no box to spare, a box pushed here is lost
    // The area each cell was last put in, and the area whose fence last
    // took each box: areas are numbered on over all positions.
    std::vector<std::uint32_t> area_;
    std::vector<std::uint32_t> fenceOf_;
    std::uint32_t lastArea_ = 0;
    std::vector<std::int16_t> cells_;
    std::vector<std::int16_t> fence_;
    std::vector<std::int16_t> pushes_;
    std::vector<std::int16_t> best_;  // pushes as 4 × Ka's cell + direction index
    std::array<std::uint8_t, kCells> kept_{};
};

}  // namespace talvenmoor::solver
