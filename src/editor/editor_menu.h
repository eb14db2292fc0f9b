// The editor menu Form3: showing a stored level of the own bank and the
// handlers of its buttons, scroll bars and map.
#pragma once

#include <string>

namespace talvenmoor {

class App;

// The cheese time unit as "mm:ss"; one unit is two seconds.
std::string cheeseTimeText(int units);

// Shows the level numbered by the editor menu's level scroll bar: comment,
// tiles, time unit, map and write protection. The LevelGrid is not touched.
void LoadEditorLevel(App& app);

// Opens the editor menu beside the board.
void openEditorMenu(App& app);

void editorMenuClick(App& app, int index);
void editorLevelScrollChange(App& app);
void cheeseScrollChange(App& app);
void tilesScrollChange(App& app);

}  // namespace talvenmoor
