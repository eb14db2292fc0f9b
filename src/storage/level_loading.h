// Loading the level selected on the menu's level page.
#pragma once

#include <string>

namespace talvenmoor {

class App;

// Reads the selected level of the chosen bank into the LevelGrid, the
// carried tiles and the cheese clock, fills the level page's labels, draws
// its map and enables the play and edit buttons. Does nothing during
// start-up; with appMode 4 it only draws the LevelGrid as a map.
void LoadLevelPreview(App& app);

// " 07" for level 7, " 10" for level 10.
std::string levelNumberText(int level);

}  // namespace talvenmoor
