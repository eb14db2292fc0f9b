// Every state the search has met, packed, with how it was reached: a flat
// store of fixed-size states and an open-addressing hash set over them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rules/board.h"

namespace talvenmoor::solver {

inline constexpr std::uint32_t kNoNode = UINT32_MAX;

// How a state was reached: the key pressed from a cell of the parent state
// (after walking there), and the cost so far in the unit the search counts.
struct NodeInfo {
    std::uint32_t parent = kNoNode;
    std::uint32_t cost = 0;
    std::int16_t fromCell = -1;
    std::uint8_t key = 0;  // the key's code, as Direction
    std::uint8_t pushedOn = 0;  // the key pressed again this often: a box pushed on through a tunnel
    bool closed = false;
    bool solved = false;  // the key solved the level
    std::uint16_t packed = 0;  // then a goal room's fill: its code + 1, or 0
};

class StateTable {
public:
    explicit StateTable(std::size_t stateBytes);

    std::size_t size() const { return info_.size(); }
    std::span<const std::uint8_t> state(std::uint32_t node) const;
    NodeInfo& info(std::uint32_t node) { return info_[node]; }
    const NodeInfo& info(std::uint32_t node) const { return info_[node]; }

    // The node holding the state, or kNoNode.
    std::uint32_t find(std::span<const std::uint8_t> state) const;
    // Adds a state the table does not hold yet and returns its node.
    std::uint32_t add(std::span<const std::uint8_t> state, const NodeInfo& info);
    // Adds a state that is never looked up (a solved end of the search).
    std::uint32_t addUnlisted(std::span<const std::uint8_t> state, const NodeInfo& info);


private:
    std::uint64_t hash(std::span<const std::uint8_t> state) const;
    void grow();

    std::size_t stateBytes_;
    std::vector<std::uint8_t> states_;
    std::vector<NodeInfo> info_;
    std::vector<std::uint32_t> slots_;  // node + 1; 0 is an empty slot
    std::size_t listed_ = 0;
};

}  // namespace talvenmoor::solver
