// Pushing a box by mouse: a click on a box chooses it, a click on another
// cell pushes it there by the fewest pushes, one ordinary key step a tick
// as a click walks Ka, so the recording holds the keys as if pressed.
#pragma once

#include <vector>

#include "rules/box_path.h"

namespace talvenmoor {

class App;

// A click on a cell during play. A box is chosen (a chosen box let go);
// with a box chosen, any other cell is where it goes, when it can get
// there. False when the click is not about a box and walks Ka instead.
bool boxClick(App& app, int cell);
// Pushes the box by keys planned elsewhere (a hint's), the last of them
// bringing it to `target`, as a click on that cell would.
void startPush(App& app, int box, int target, std::vector<rules::BoxPathKey> keys);
// One more key of a push under way; the board timer calls it each tick.
void pushOn(App& app);
// A key press ends the push where it stands and lets the box go.
void stopPush(App& app);

}  // namespace talvenmoor
