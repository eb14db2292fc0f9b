// The editor's record operations on the own bank of the data file: loading
// a stored level onto the board, storing the board, deleting a level.
#pragma once

#include <cstdint>
#include <optional>

#include "storage/data_file.h"

namespace talvenmoor {

class App;

// The file position before record byte 1 of the level the editor menu shows.
std::int64_t editorRecordStart(const App& app);

// "laden": copies the stored level into the LevelGrid and onto the board.
void loadLevelOntoBoard(App& app);
// "speichern": stores the LevelGrid with the menu's comment, tiles and time
// unit, when it holds exactly one starting cell for Ka.
void storeLevel(App& app);
// "löschen": empties the level after asking.
void deleteLevel(App& app);

}  // namespace talvenmoor
