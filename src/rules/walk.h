// Where Ka can go without changing anything but its own cell: the key
// presses that only move Ka (one-way floors only their way, ice slides to
// their end), and a fewest-key path to every cell so reached. The solver
// moves between board-changing keys this way, and so can a click on the
// board. The judgement of a key here agrees with pressKey.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/rules.h"

namespace talvenmoor::rules {

inline constexpr std::array<Direction, 4> kDirections = {Direction::Up, Direction::Down, Direction::Left,
                                                         Direction::Right};

// What one key press from a cell does, told without making it.
enum class KeyEffect : std::uint8_t {
    Refused,  // nothing changes and Ka stays
    Walks,    // Ka moves, nothing else changes
    Changes,  // the board or the carried tiles change (a push, a tile, a stack, a crumbling floor ...)
};

struct KeyJudgement {
    KeyEffect effect = KeyEffect::Refused;
    std::int16_t end = -1;  // for Walks: the cell Ka ends on
};

// The key as if Ka stood on `cell` instead of its own cell (which counts as
// empty ground then).
KeyJudgement judgeKey(const Position& position, int cell, Direction direction);

class Walk {
public:
    static constexpr std::int16_t kUnreached = -1;

    // Every cell Ka reaches from its own cell by walking, fewest keys first.
    void from(const Position& position);

    std::int16_t start() const { return start_; }
    bool reached(int cell) const { return distance_[static_cast<std::size_t>(cell)] != kUnreached; }
    int distance(int cell) const { return distance_[static_cast<std::size_t>(cell)]; }
    // Cells in the order they were reached: the start, then by distance.
    const std::vector<std::int16_t>& cells() const { return order_; }
    // Where a key from a reached cell takes Ka, or kUnreached when it does
    // not walk.
    std::int16_t next(int cell, Direction direction) const;
    // A board-changing key from a reached cell.
    bool changes(int cell, Direction direction) const;
    // The keys of a fewest-key walk to a reached cell.
    std::vector<Direction> pathTo(int cell) const;

private:
    static std::size_t slot(int cell, Direction direction);

    std::int16_t start_ = -1;
    std::array<std::int16_t, kCells> distance_{};
    std::array<std::int16_t, kCells> previous_{};
    std::array<Direction, kCells> arrivedBy_{};
    std::array<std::int16_t, 4 * kCells> next_{};
    std::array<bool, 4 * kCells> changes_{};
    std::vector<std::int16_t> order_;
};

}  // namespace talvenmoor::rules
