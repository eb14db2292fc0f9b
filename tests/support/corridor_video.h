// A long video for the benchmarks: Ka walks a corridor of 20 floor cells
// to and fro.
#pragma once

#include "platform/text.h"

namespace talvenmoor::testing {

// `steps` steps. With `cheeseEvery`, a field of floor below the corridor
// holds a cheese cell, and every that many steps one is a cheese spread.
Bytes corridorVideo(int steps, int cheeseEvery = 0);

}  // namespace talvenmoor::testing
