// Pushing one box to a chosen cell: the keys that get it there by the
// fewest pushes, Ka walking between them as a click on the board walks it.
// No other box moves and nothing but the pushes changes the board, so the
// board decides where the box may go under every rule of a push (one-way
// floors, crumbling floor under the box, barriers, cells a box may not
// enter), and Ka only gets where walking takes it.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "rules/rules.h"

namespace talvenmoor::rules {

struct BoxPathKey {
    Direction key;
    std::int16_t box;  // the box's cell after the key
};

// The keys, walking keys and pushes in order, that bring the box on `box`
// to `target` by the fewest pushes; none when it cannot get there, when
// `box` holds no box, or when the box already stands there. The search
// gives up after `maxPositions` positions: a click waits for it, and 5,000
// take about a tenth of a second (bench/box_path_bench.cpp), far more than
// a box on a board without crumbling floor can reach.
std::optional<std::vector<BoxPathKey>> boxPath(const Position& position, int box, int target,
                                               std::size_t maxPositions = 5000);

}  // namespace talvenmoor::rules
