// What one arrow key does in the game: the rules move Ka, and the changes
// are painted, sounded and recorded, and the completion test is made.
#pragma once

#include "rules/rules.h"

namespace talvenmoor {

class App;

// Applies the arrow key in lastKey to the position, a whole slide on ice
// included. Does nothing while a game is stopped or a key is held.
void MovePlayer(App& app);

// Shows what a key press did: sound, the changed cells, the recorded key
// and, after a step of Ka outside a playback, the completion test.
void StepPlayer(App& app, const rules::KeyResult& result);

}  // namespace talvenmoor
