// What one arrow key does to the board: direction, pushes, tiles, one-way
// floors, crumbling floor, ice, and the step that completes every move.
#pragma once

#include "app/game_state.h"

namespace talvenmoor {

class App;

// The cell that holds Ka on floor or on a target field, the last one when
// there are more; -1 when there is none.
int kaCell(const Grid& grid);

// Applies the arrow key in lastKey to the PlayGrid, pass after pass while
// Ka slides on ice. Does nothing while a game is stopped or a key is held.
void MovePlayer(App& app);

// Completes a move the PlayGrid already shows: sound, painting of the two
// or three changed cells, Ka's new cell, the recorded key and the
// completion test.
void StepPlayer(App& app);

}  // namespace talvenmoor
