// Corral pruning for levels of walls, floor and target fields alone. A
// corral is an area Ka cannot reach, fenced by walls and boxes. When every
// push a fence box could ever get before the first push of a fence box
// goes into the corral, and Ka can make all those pushes now, some
// solution makes one of them first (the pushes elsewhere cannot touch the
// corral, and come out the same after it): so only they need be tried,
// and with none at all the position is lost. With any cell of ours on the
// board, whose grounds change and whose walks go one way, nothing is
// pruned.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/plain_walk.h"
#include "solver/push_distances.h"

namespace talvenmoor::solver {

class CorralPruning {
public:
    enum class Outcome { AllPushes, SomePushes, Lost };

    CorralPruning(const rules::Position& start, const PushDistances& distances);

    bool applies() const { return applies_; }
    // Looks at the corrals of the position, Ka's walk made from it.
    Outcome look(const Grid& board, const PlainWalk& walk);
    // After SomePushes: the push from Ka on `cell` in `direction` is one to try.
    bool keeps(int cell, Direction direction) const;

private:
    // The pushes into the corral of the area at `seed`; false when the
    // corral does not qualify.
    bool corralPushes(const Grid& board, const PlainWalk& walk, int seed, std::vector<std::int16_t>& pushes);
    bool wall(int cell) const { return wall_[static_cast<std::size_t>(cell)]; }

    bool applies_ = false;
    int spareBoxes_ = 0;
    std::vector<bool> wall_;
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
