// Lower bounds on what is left to do: how many pushes at least bring a box
// from a cell onto a target field. They are counted on a board where a box
// may stand wherever one can ever stand and Ka wherever Ka can ever stand,
// and no other box is in the way; so whatever tiles, barriers, crumbling
// floor or cheese do later, no real solution needs fewer pushes. A box on
// a cell with no way to any target field is stuck for good.
//
// Counted the other way, from the cells the boxes start on, the same
// numbers bound the pulls a search backwards from the solved board needs
// to bring every box back where the level starts it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/cheapest_assignment.h"
#include "solver/state_layout.h"

namespace talvenmoor::solver {

class PushDistances {
public:
    static constexpr int kNever = 1 << 20;
    // Where the boxes are to go: onto the target fields by pushes, or back
    // onto the cells they start on by pulls.
    enum class Towards { TargetFields, StartCells };

    PushDistances(const StateLayout& layout, const Grid& start, Towards towards = Towards::TargetFields);

    // The fewest pushes (or pulls) that give every target field (start
    // cell) a box of its own, each box counted from where it stands; kNever
    // when that cannot be done.
    int lowerBound(const Grid& board) const;
    // Boxes beyond one for each target field.
    int spareBoxes() const { return spareBoxes_; }
    // A box on the cell loses the level: no push ever brings it onto a
    // target field, and there is no box to spare.
    bool loses(int cell) const;
    // The fewest pushes (or pulls) from the cell to the nearest target field
    // (start cell); kNever when there is none.
    int fewestPushes(int cell) const;

private:
    const StateLayout& layout_;
    std::vector<std::int16_t> targets_;
    int spareBoxes_ = 0;
    std::vector<std::array<std::uint16_t, kCells>> distance_;  // per target field, from every cell
    mutable std::vector<int> boxes_;
    mutable std::vector<int> costs_;
    mutable CheapestAssignment assignment_;
};

}  // namespace talvenmoor::solver
