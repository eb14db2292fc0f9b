// Ka's walk on a level of walls, floor and target fields alone, with no
// tiles carried. There a key that pushes nothing only moves Ka, and back
// again, so the walk is a breadth-first search over the empty cells: far
// cheaper than judging every key by the rules, and the same cells, the
// same fewest keys and the same pushes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/rules.h"

namespace talvenmoor::solver {

class PlainWalk {
public:
    // The level holds nothing but void, floor, target fields, boxes and Ka,
    // and Ka carries no tiles. So a level may start, or come to be once
    // its tiles are laid; then nothing may stand in the void either, as a
    // box or Ka can on floor that crumbled away beneath them.
    static bool suits(const rules::Position& position);
    // Whether a level may come to suit later: it holds no ice, one-way
    // floor or planks, which stay for good, while tiles fill the void,
    // crumbling floor gives way, boxes open barriers and tiles cover cheese.
    static bool maySuitLater(const rules::Position& start);
    // Floor or a target field with no box on it (Ka may be there).
    static bool open(int code);

    // Every cell Ka reaches from `start` on the board, fewest keys first.
    void from(const Grid& board, int start);
    // The fewest keys from `start` to a cell from which a key pushes a box
    // (the walk stops there); -1 when Ka can push no box at all.
    int stepsToAPush(const Grid& board, int start);

    bool reached(int cell) const { return reachedIn_[static_cast<std::size_t>(cell)] == round_; }
    int distance(int cell) const { return distance_[static_cast<std::size_t>(cell)]; }
    const std::vector<std::int16_t>& cells() const { return order_; }
    // From a reached cell the key pushes a box: one beside it, empty ground beyond.
    bool changes(int cell, Direction direction) const;

private:
    // Walks until `stop` accepts a cell, fewest keys first; returns that cell or -1.
    template <class Stop>
    int walk(const Grid& board, int start, Stop stop);

    const Grid* board_ = nullptr;
    std::uint32_t round_ = 0;
    std::array<std::uint32_t, kCells> reachedIn_{};
    std::array<std::int16_t, kCells> distance_{};
    std::vector<std::int16_t> order_;
};

}  // namespace talvenmoor::solver
