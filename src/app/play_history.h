// What a game keeps to take key presses back: the position its steps start
// from and every step since, as the recording holds them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/rules.h"

namespace talvenmoor {

struct PlayHistory {
    // The position before the game's first step; none until a step is made.
    std::optional<rules::Position> start;
    // The length of the recording buffer then, while a recording runs.
    std::optional<std::int64_t> bufferStart;
    // Each key that changed the position (its code) and each cheese spread
    // (99), in the order they happened.
    std::vector<std::uint8_t> steps;
};

}  // namespace talvenmoor
