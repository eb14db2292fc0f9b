// The board's scale: which of the three sprite sets the board window shows,
// and the play or editor layout of the window around it.
#pragma once

#include <optional>

namespace talvenmoor {

class App;

// Copies the sprite set of the selected size into the board window and lays
// the window out for play or, with appMode 1, for the editor. The board is
// erased; callers paint it again.
void ApplySpriteSize(App& app);

// The sprite height h, the scale every drawing of a cell reads.
int spriteHeight(const App& app);

// The cell under a point of the board picture (twips), none off the board.
std::optional<int> cellAt(const App& app, int x, int y);

// Draws the board sprite of a level code on the board at a cell's place.
void paintCell(App& app, int cell, int sprite);

}  // namespace talvenmoor
