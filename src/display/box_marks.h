// A box drawn with a mark on it: the box a click has chosen to be pushed,
// or the next push a hint shows. The mark stays until the cell is painted
// again.
#pragma once

#include "rules/board.h"

namespace talvenmoor {

class App;

void markChosenBox(App& app, int cell);
void markNextPush(App& app, int cell, Direction direction);
// The cell painted as it is, without a mark.
void unmarkBox(App& app, int cell);

}  // namespace talvenmoor
