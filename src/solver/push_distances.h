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
//
// Boxes settled on target fields for good (see SettledBoxes) sharpen the
// bound: their target fields are taken, and the other boxes' pushes are
// counted with walls on their cells, so a box may need more pushes or
// have no way left at all.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <unordered_map>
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
    // The same when the boxes on the `settled` cells, all on target fields,
    // never move again.
    int lowerBound(const Grid& board, const std::bitset<kCells>& settled) const;
    // Boxes beyond one for each target field.
    int spareBoxes() const { return spareBoxes_; }
    // A box on the cell loses the level: no push ever brings it onto a
    // target field, and there is no box to spare.
    bool loses(int cell) const;
    // The fewest pushes (or pulls) from the cell to the nearest target field
    // (start cell); kNever when there is none.
    int fewestPushes(int cell) const;

private:
    using Table = std::array<std::uint16_t, kCells>;  // pushes from every cell to one target field

    // Breadth first from the target field, never over a cell of `walls`.
    Table distancesTo(std::int16_t target, const std::bitset<kCells>& walls) const;
    // The tables with the settled cells as walls, made once for each set
    // met, as long as they fit in their share of memory.
    const std::vector<Table>& walledBy(const std::bitset<kCells>& settled) const;
    int assign(const Grid& board, const std::vector<Table>& distance, const std::bitset<kCells>& settled) const;

    const StateLayout& layout_;
    const Towards towards_;
    std::vector<std::int16_t> targets_;
    int spareBoxes_ = 0;
    std::vector<Table> distance_;  // per target field
    mutable std::unordered_map<std::bitset<kCells>, std::vector<Table>> walled_;
    mutable std::vector<int> boxes_;
    mutable std::vector<int> rows_;
    mutable std::vector<int> costs_;
    mutable CheapestAssignment assignment_;
};

}  // namespace talvenmoor::solver
