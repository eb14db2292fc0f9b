// The editor's record operations on the own bank of the data file: loading
// a stored level onto the board, storing the board, deleting a level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "storage/data_file.h"

namespace talvenmoor {

class App;

// The file position before record byte 1 of the level the editor menu shows.
std::int64_t editorRecordStart(const App& app);

// "laden": copies the stored level into the LevelGrid and onto the board.
void loadLevelOntoBoard(App& app);
// "speichern": stores the LevelGrid with the menu's comment, tiles and time
// unit, when it holds exactly one starting cell for Ka. Stored into another
// level than the board came from, the board's level's comment, tiles and
// time unit go with it, unless the player set others for the new level.
void storeLevel(App& app);
// Whether the LevelGrid holds exactly one starting cell for Ka; else the
// player is told that the level cannot be `what` ("speichern", "testen").
bool exactlyOneBall(App& app, const std::string& what);
// "löschen": empties the level after asking.
void deleteLevel(App& app);

}  // namespace talvenmoor
