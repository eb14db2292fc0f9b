// Drawing the whole board, one sprite per cell, at left column × h and top
// row × h of the board picture.
#pragma once

namespace talvenmoor {

class App;

// Draws the LevelGrid. The first call for a new level (startTime −1) first
// turns it into the PlayGrid and sets startTime to 0.
void PaintLevel(App& app);
// Draws the PlayGrid through the display mapping and refreshes the board.
void PaintPlayGrid(App& app);

}  // namespace talvenmoor
