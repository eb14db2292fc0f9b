// The state store. The hash set is kept at most half full and doubles.
#include "solver/state_table.h"

#include <algorithm>
#include <cstring>

namespace talvenmoor::solver {

namespace {
// Must be a power of two, as size - 1 serves as the mask for slots; doubling keeps it so.
constexpr std::size_t kFirstSlots = 1 << 12;

// The shifts bring high bits down, since multiplying only carries upwards and the slot is taken
// from the low bits.
std::uint64_t mix(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    return value ^ (value >> 33);
}
}  // namespace

StateTable::StateTable(std::size_t stateBytes) : stateBytes_(stateBytes), slots_(kFirstSlots, 0) {}

// The span points into states_, so adding a state may invalidate it.
std::span<const std::uint8_t> StateTable::state(std::uint32_t node) const {
    return {states_.data() + static_cast<std::size_t>(node) * stateBytes_, stateBytes_};
}

std::uint64_t StateTable::hash(std::span<const std::uint8_t> state) const {
    std::uint64_t value = stateBytes_;
    std::size_t at = 0;
    for (; at + 8 <= state.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, state.data() + at, 8);
        value = mix(value ^ word);
    }
    // The last 0 to 7 bytes, padded with zeros: a 9-byte state gives one full word and one byte
    // here.
    std::uint64_t rest = 0;
    std::memcpy(&rest, state.data() + at, state.size() - at);
    return mix(value ^ rest);
}

// Ends at the first empty slot, which exists because the set is never more than half full.
std::uint32_t StateTable::find(std::span<const std::uint8_t> state) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash(state) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t entry = slots_[slot];
        if (entry == 0) return kNoNode;
        if (std::equal(state.begin(), state.end(), this->state(entry - 1).begin())) return entry - 1;
    }
}

// The node number indexes both states_ and info_, so the two must grow together. The state must
// not be a span into this table, as the insert may move its storage.
std::uint32_t StateTable::addUnlisted(std::span<const std::uint8_t> state, const NodeInfo& info) {
    states_.insert(states_.end(), state.begin(), state.end());
    info_.push_back(info);
    return static_cast<std::uint32_t>(info_.size() - 1);
}

// Does not look for duplicates; the caller calls find first.
std::uint32_t StateTable::add(std::span<const std::uint8_t> state, const NodeInfo& info) {
    // Grows before inserting: with 4096 slots, the 2049th listed state doubles them.
    if (2 * (listed_ + 1) > slots_.size()) grow();
    const std::uint32_t node = addUnlisted(state, info);
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash(state) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = node + 1;
    ++listed_;
    return node;
}

// Slots depend on the mask, so each entry is hashed anew. Node numbers stay the same, and unlisted
// states stay out.
void StateTable::grow() {
    std::vector<std::uint32_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (std::uint32_t entry : old) {
        if (entry == 0) continue;
        std::size_t slot = hash(state(entry - 1)) & mask;
        while (slots_[slot] != 0) slot = (slot + 1) & mask;
        slots_[slot] = entry;
    }
}

}  // namespace talvenmoor::solver
