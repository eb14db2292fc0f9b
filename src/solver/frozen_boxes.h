// Boxes that can never move again: a box is stuck along an axis when it
// can be pushed neither way (no cell for it, no cell for Ka behind it,
// or a box there that is stuck itself), and frozen when stuck along both.
// What can hold a box or Ka is judged by every ground a cell can ever come
// to have, so void a tile may fill, a barrier a box may open or planks Ka
// may cross never count as a wall. Too many frozen boxes off target fields
// and the level cannot be solved any more.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/push_distances.h"
#include "solver/state_layout.h"

namespace talvenmoor::solver {

class FrozenBoxes {
public:
    FrozenBoxes(const StateLayout& layout, const PushDistances& distances, const Grid& start);

    // After a push that left a box on `cell`: that box is frozen with the
    // boxes that hold it, and more of them stand off target fields than
    // there are boxes to spare.
    bool deadlocks(const Grid& board, int cell) const;

private:
    bool frozen(const Grid& board, int cell) const;
    bool stuckAlong(const Grid& board, int cell, Direction one, Direction other) const;
    // Nothing on the neighbour ever leaves room for the box or for Ka.
    bool blocks(const Grid& board, int neighbourCell) const;
    bool mayTakeBox(int cell) const;
    bool mayHoldKa(int cell) const;

    const StateLayout& layout_;
    std::vector<bool> dead_;  // with no box to spare, a box here can reach no target field
    std::vector<bool> target_;
    int spareBoxes_ = 0;
    // The search's working state: boxes under test count as walls, frozen ones are listed.
    mutable std::vector<bool> underTest_;
    mutable std::vector<std::int16_t> group_;
    mutable int budget_ = 0;
};

}  // namespace talvenmoor::solver
