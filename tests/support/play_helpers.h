// Levels written as short rows of legend characters, started through the
// menu's play button, and keys and ticks as the board window gets them.
#pragma once

#include <string>
#include <vector>

#include "storage/data_file.h"
#include "support/game_fixture.h"

namespace talvenmoor::testing {

struct LevelSpec {
    // Legend rows (". _ x b B k K 1-4 = ^ > v < ~ c s #") from the top left;
    // the rest of the board is void.
    std::vector<std::string> rows;
    int tiles = 0;
    int cheeseUnit = 0;
    Bytes best = {0, 0, 0};
    int level = 1;
    bool ownBank = false;
};

Grid levelRows(const std::vector<std::string>& rows);
// A level record with a comment and a board in legend rows.
LevelRecord recordOf(const std::string& comment, const std::vector<std::string>& rows);
// Puts a record into a data file of the smallest length.
void putLevel(Bytes& dataFile, std::int32_t bankOffset, int level, const LevelRecord& record);
// A data file of the smallest length that holds the level and selects it.
Bytes dataFileWith(const LevelSpec& level);
// The file position before record byte 1 of the level in that data file.
std::int64_t recordStartOf(const LevelSpec& level);

// Installs the level, starts the program, and presses the play button.
void startLevel(GameFixture& f, const LevelSpec& level, bool recorder = true);
void press(GameFixture& f, int key);
void pressAll(GameFixture& f, const std::vector<int>& keys);
// A press of a mouse button (1 left, 2 right) on the middle of a board cell.
void clickCell(GameFixture& f, int cell, int button = 1);
// Leaves the game keeping its video: ESC into the save dialog, unless the
// game stopped there already, the video's name, "Video offen" ticked when
// `open`, and "Menü".
void leaveWithVideo(GameFixture& f, const std::string& name, bool open = false);
// Moves the clock on and lets the board timer tick once.
void tick(GameFixture& f, int seconds = 1);

// The key code of a letter of a solution: U, D, L or R.
int keyOfLetter(char letter);

}  // namespace talvenmoor::testing
