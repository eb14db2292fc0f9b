// One push as the solver records it: Ka walks to `kaCell`, then presses
// the key, which pushes the box beside him.
#pragma once

#include <cstdint>

#include "rules/board.h"

namespace talvenmoor::solver {

struct Push {
    std::int16_t kaCell;
    Direction direction;
};

}  // namespace talvenmoor::solver
