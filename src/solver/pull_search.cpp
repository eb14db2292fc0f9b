// The backward search. A pull is a push undone: Ka stands beside a box,
// steps away from it onto empty ground and drags it onto the cell Ka left.
// States are packed as the forward search packs them, Ka's region standing
// for Ka, so that the two ends can look each other's states up.
#include "solver/pull_search.h"

#include <algorithm>

#include "rules/walk.h"
#include "solver/next_cell.h"

namespace talvenmoor::solver {

bool PullSearch::suits(const rules::Position& start) {
    if (!PlainWalk::suits(start)) return false;
    const auto boxes = std::count_if(start.PlayGrid.begin(), start.PlayGrid.end(),
                                     [](int code) { return occupantOf(code) == occupant_code::kBox; });
    const auto targets = std::count_if(start.PlayGrid.begin(), start.PlayGrid.end(),
                                       [](int code) { return groundOf(code) == level_code::kTarget; });
    // With as many boxes as target fields the solved board is known in advance: a box on every
    // target field, no choice left open.
    return boxes > 0 && boxes == targets;
}

PullSearch::PullSearch(const rules::Position& start, const StateLayout& layout)
    : layout_(layout),
      distances_(layout, start.PlayGrid, PushDistances::Towards::StartCells),
      table_(layout.bytes()),
      buffer_(layout.bytes()) {
    // The solved board, with Ka once in every area of empty cells it leaves.
    rules::Position solved = start;
    for (auto& code : solved.PlayGrid) {
        const int ground = groundOf(code);
        code = static_cast<std::int16_t>(10 * ground + (ground == level_code::kTarget ? occupant_code::kBox : 0));
    }
    // Where Ka ends up is not known, so each separate area gives one root; `taken` keeps an area
    // from being walked again from its other cells.
    std::vector<bool> taken(kCells, false);
    for (int cell = 0; cell < kCells; ++cell) {
        const auto at = static_cast<std::size_t>(cell);
        if (taken[at] || !PlainWalk::open(solved.PlayGrid[at])) continue;
        region_.from(solved.PlayGrid, cell);
        for (std::int16_t reached : region_.cells()) taken[static_cast<std::size_t>(reached)] = true;
        solved.PlayGrid[at] = static_cast<std::int16_t>(solved.PlayGrid[at] + occupant_code::kKa);
        solved.playerCell = static_cast<std::int16_t>(cell);
        add(solved, NodeInfo{});
        // Ka comes off again, or the next root would have him on the board twice.
        solved.PlayGrid[at] = static_cast<std::int16_t>(solved.PlayGrid[at] - occupant_code::kKa);
    }
}

std::uint32_t PullSearch::add(const rules::Position& position, const NodeInfo& info) {
    layout_.encode(position, 0, buffer_);
    region_.from(position.PlayGrid, position.playerCell);
    // The lowest cell of the region stands for Ka: with a region of cells 12, 13 and 25 he is
    // packed on 12 wherever he stands, so positions that differ only by a walk share one state.
    layout_.setKaCell(buffer_, *std::min_element(region_.cells().begin(), region_.cells().end()));
    if (table_.find(buffer_) != kNoNode) return kNoNode;
    const int lowerBound = distances_.lowerBound(position.PlayGrid);
    NodeInfo listed = info;
    // A state from which the boxes can never get back to the start cells is stored but not queued;
    // meeting it again then ends at the lookup above.
    listed.closed = lowerBound >= PushDistances::kNever;
    const std::uint32_t node = table_.add(buffer_, listed);
    if (listed.closed) return kNoNode;
    // The nearest to the start first; of those the one with the most pulls behind it.
    const std::uint64_t deeper = 255 - std::min<std::uint64_t>(info.cost, 255);
    // The bound fills the bits from 40 up, the reversed cost bits 32 to 39, the node the low 32.
    // At equal bounds 12 pulls give 243 and 10 give 245, so the deeper state has the smaller key.
    open_.push((static_cast<std::uint64_t>(lowerBound) << 40) | (deeper << 32) | node);
    return node;
}

// Expands one open node and returns the first new child that `met` accepts. kNoNode covers the
// rest: nothing open, the table at `most`, or no child accepted.
std::uint32_t PullSearch::step(std::size_t most, const std::function<bool(std::span<const std::uint8_t>)>& met) {
    std::uint32_t node = kNoNode;
    while (!open_.empty() && node == kNoNode) {
        node = static_cast<std::uint32_t>(open_.top() & 0xFFFFFFFFu);
        open_.pop();
        if (std::exchange(table_.info(node).closed, true)) node = kNoNode;
    }
    if (node == kNoNode) return kNoNode;
    rules::Position position;
    layout_.decode(table_.state(node), position);
    // This walk has its own PlainWalk because add() walks again with region_ for each child, which
    // would overwrite the cells being looped over here.
    walk_.from(position.PlayGrid, position.playerCell);
    const std::uint32_t pulls = table_.info(node).cost + 1;
    for (std::int16_t cell : walk_.cells()) {
        for (Direction direction : rules::kDirections) {
            // With the box on 14, Ka on 13 and 12 empty, in one row, the pull towards 12 leaves
            // the box on 13 and Ka on 12; the push that undoes it goes from 12 to the right.
            const int box = nextCell(cell, direction);
            const int back = nextCell(cell, opposite(direction));
            if (box == kNoCell || back == kNoCell) continue;
            if (occupantOf(position.PlayGrid[static_cast<std::size_t>(box)]) != occupant_code::kBox) continue;
            if (!PlainWalk::open(position.PlayGrid[static_cast<std::size_t>(back)]) || !layout_.boxMayStand(cell)) continue;
            if (table_.size() >= most) return kNoNode;
            rules::Position pulled = position;
            auto& grid = pulled.PlayGrid;
            // Ka is lifted from where decoding put him, which need not be `cell`, the one he pulls
            // from.
            grid[static_cast<std::size_t>(pulled.playerCell)] =
                static_cast<std::int16_t>(grid[static_cast<std::size_t>(pulled.playerCell)] - occupant_code::kKa);
            grid[static_cast<std::size_t>(box)] = static_cast<std::int16_t>(grid[static_cast<std::size_t>(box)] - occupant_code::kBox);
            grid[static_cast<std::size_t>(cell)] = static_cast<std::int16_t>(grid[static_cast<std::size_t>(cell)] + occupant_code::kBox);
            grid[static_cast<std::size_t>(back)] = static_cast<std::int16_t>(grid[static_cast<std::size_t>(back)] + occupant_code::kKa);
            pulled.playerCell = static_cast<std::int16_t>(back);
            // Undone, the pull is a push from `back` towards the box.
            const std::uint32_t child = add(pulled, NodeInfo{node, pulls, static_cast<std::int16_t>(back),
                                                              static_cast<std::uint8_t>(direction)});
            // add() has left the child's packed state in buffer_, so that is what `met` gets;
            // known or hopeless states never come this far.
            if (child != kNoNode && met(buffer_)) return child;
        }
    }
    return kNoNode;
}

std::vector<Push> PullSearch::pushesToSolved(std::uint32_t node) const {
    std::vector<Push> pushes;
    // Parents lead towards the solved board, so the pushes come out in playing order and need no
    // reversing: a node three pulls deep gives three pushes, and the root adds none. Ka's walks
    // between them are not included.
    for (; table_.info(node).parent != kNoNode; node = table_.info(node).parent) {
        const NodeInfo& info = table_.info(node);
        pushes.push_back({info.fromCell, static_cast<Direction>(info.key)});
    }
    return pushes;
}

}  // namespace talvenmoor::solver
