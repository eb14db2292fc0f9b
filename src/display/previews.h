// The small maps of a level on the menu: 20 × 20 mini sprites of 6 pixels.
#pragma once

#include <optional>

namespace talvenmoor {

class App;
class PictureBox;

// The mini sprite (0..11) for a level code or sprite index; none outside 0..19.
std::optional<int> miniSpriteFor(int levelCode);
// Draws one cell of a map; a code without a mini sprite leaves the cell as it was.
void drawMiniCell(App& app, PictureBox& box, int cell, int levelCode);

// The menu's map of the LevelGrid and of the PlayGrid.
void PreviewLevelGrid(App& app);
void PreviewPlayGrid(App& app);

}  // namespace talvenmoor
