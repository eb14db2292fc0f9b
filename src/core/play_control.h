// Running a game on the board window: the menu's play and edit buttons, the
// board window's keys, its 150 ms clock tick with the title line, and the
// way out into the save dialog.
#pragma once

#include <string>

namespace talvenmoor {

class App;

// The board window's title before the clock of a level has started.
inline constexpr const char* kIdleTitle = "Talvenmoor          ";

// Click of Command1 on the menu: 0 plays (a level, a loaded saved game or
// the selected open video), 1 opens the editor.
void playButtonClick(App& app, int index);

void boardKeyDown(App& app, int key);
void boardKeyUp(App& app);
void boardTick(App& app);

// Running time, carried time, tiles, cheese time and level number.
std::string titleLine(App& app);

// Stops the game and shows the save dialog with the board's title line.
void OpenSaveDialog(App& app);

}  // namespace talvenmoor
