// The fast search's other end, for levels of walls, floor and target fields
// alone with a box for every target field: from the solved board Ka pulls
// boxes back towards the cells the level starts them on, the most
// promising state first. A state both ends have met joins them: the keys
// that reach it, then its pulls undone as pushes. Where the boxes crowd
// round the target fields the way back is often the easy one.
#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <span>
#include <utility>
#include <vector>

#include "solver/plain_walk.h"
#include "solver/push.h"
#include "solver/push_distances.h"
#include "solver/state_layout.h"
#include "solver/state_table.h"

namespace talvenmoor::solver {

class PullSearch {
public:
    // A plain level (see PlainWalk) with as many boxes as target fields.
    static bool suits(const rules::Position& start);

    PullSearch(const rules::Position& start, const StateLayout& layout);

    bool exhausted() const { return open_.empty(); }
    std::size_t states() const { return table_.size(); }
    // The state's node when this end has met it, or kNoNode.
    std::uint32_t find(std::span<const std::uint8_t> state) const { return table_.find(state); }

    // Expands the most promising open state, adding no more states than
    // `room`. Returns the first new state that `met` accepts (it is given
    // the state's bytes), or kNoNode.
    std::uint32_t step(std::size_t room, const std::function<bool(std::span<const std::uint8_t>)>& met);

    // The pushes that take the state of `node` to the solved board.
    std::vector<Push> pushesToSolved(std::uint32_t node) const;

private:
    // Lists the state unless known; its node when it is open, else kNoNode.
    std::uint32_t add(const rules::Position& position, const NodeInfo& info);

    const StateLayout& layout_;
    PushDistances distances_;
    StateTable table_;
    std::vector<std::uint8_t> buffer_;
    PlainWalk walk_;
    PlainWalk region_;
    std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> open_;
};

}  // namespace talvenmoor::solver
