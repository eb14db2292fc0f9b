// A position packed into a few bytes for the solver: only what can change.
// The boxes are bits over the cells a box can ever stand on; each cell
// whose ground can change (void within reach of the tiles there are,
// cheese, tile stacks, crumbling floor, barriers, and with cheese spreading
// whatever it can take) gets the few bits that tell its possible grounds
// apart; then Ka's cell, the carried tiles when any can be had, and the
// cheese countdown when it spreads.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/rules.h"

namespace talvenmoor::solver {

// The ground and the occupant of a play code. In a position between two
// keys no code is negative (the -1 of a cheese spread never outlives it),
// so plain division splits them, cheaper than the general terrain() and
// occupant() in the search's inner loops.
inline int groundOf(int code) { return code / 10; }
inline int occupantOf(int code) { return code % 10; }

class StateLayout {
public:
    // `cheeseSpreads`: the search lets the cheese spread, so the countdown
    // is part of the state and the cheese's reach may change.
    StateLayout(const rules::Position& start, bool cheeseSpreads);

    std::size_t bytes() const { return bytes_; }

    // Writes the position (and the countdown) into `out`, bytes() long.
    // Throws std::logic_error for a position the layout has no room for.
    void encode(const rules::Position& position, int countdown, std::span<std::uint8_t> out) const;
    // The position the bytes stand for; returns its countdown.
    int decode(std::span<const std::uint8_t> state, rules::Position& position) const;

    // Ka's cell in a packed state, and a copy of the state with Ka elsewhere.
    int kaCell(std::span<const std::uint8_t> state) const;
    void setKaCell(std::span<std::uint8_t> state, int cell) const;

    // Cells on which a box can ever stand, and those Ka can ever stand on:
    // what neither can reach stays as it is for the whole game.
    bool boxMayStand(int cell) const { return boxBit_[static_cast<std::size_t>(cell)] >= 0; }
    bool kaMayStand(int cell) const { return kaMayStand_[static_cast<std::size_t>(cell)]; }
    const std::vector<std::int16_t>& boxCells() const { return boxCells_; }
    // The cell's ground can come to be another than it starts with.
    bool groundChanges(int cell) const { return groundChanges_[static_cast<std::size_t>(cell)]; }

private:
    // A cell whose ground can change, and the grounds it can have.
    struct ChangingGround {
        static constexpr std::uint8_t kUnexpected = 0xFF;
        std::int16_t cell = 0;
        std::uint8_t width = 0;  // bits
        std::array<std::uint8_t, 8> grounds{};
        std::array<std::uint8_t, level_code::kCount> indexOf{};  // kUnexpected for a ground it cannot have
    };

    Grid fixedGround_{};  // 10 × the ground of every cell; the changing ones are overwritten
    std::vector<int> boxBit_;               // bit of each cell, -1 where no box can stand
    std::vector<std::int16_t> boxCells_;    // the cells with a bit, in bit order
    std::vector<ChangingGround> changing_;  // their bits follow the boxes' bits
    std::vector<bool> kaMayStand_;
    std::vector<bool> groundChanges_;
    std::size_t kaOffset_ = 0;
    std::size_t tilesOffset_ = 0;
    std::size_t countdownOffset_ = 0;
    bool tilesVary_ = false;
    bool cheeseSpreads_ = false;
    int boxCount_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace talvenmoor::solver
