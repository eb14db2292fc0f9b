// The editor menu Form3: showing a stored level of the own bank and the
// handlers of its buttons, scroll bars and map.
#pragma once

#include <string>

namespace talvenmoor {

class App;
struct LevelRecord;

// The stored comment as the menu shows it: without the blanks that fill it.
std::string shownComment(const LevelRecord& record);
// What a typed comment reads as once stored: cut to its length, without
// the filling blanks, with "?" for what the code page cannot hold.
std::string commentAsStored(const std::string& typed);

// The cheese time unit as "mm:ss"; one unit is two seconds.
std::string cheeseTimeText(int units);

// Shows the level numbered by the editor menu's level scroll bar: comment,
// tiles, time unit, map and write protection. The LevelGrid is not touched.
void LoadEditorLevel(App& app);

// Opens the editor menu beside the board.
void openEditorMenu(App& app);
// A click on the map shows the stored level again.
void editorMapClick(App& app);

void editorMenuClick(App& app, int index);
void editorLevelScrollChange(App& app);
void cheeseScrollChange(App& app);
void tilesScrollChange(App& app);
void commentChange(App& app);

}  // namespace talvenmoor
