// A program started on a data file of own levels, with the board window in
// editor mode on the level the level page shows.
#pragma once

#include <vector>

#include "support/play_helpers.h"

namespace talvenmoor::testing {

// A data file whose own levels 1, 2, … are the given records, with the own
// bank and the level `selected` chosen on the level page.
Bytes ownLevels(const std::vector<LevelRecord>& levels, int selected = 1);

struct EditorFixture {
    explicit EditorFixture(const Bytes& dataFile, WorkFolder::Access access = WorkFolder::Access::ReadWrite);

    App& app() { return *game.app; }
    // "Disk": the editor menu beside the board.
    void openMenu();
    void clickMenu(int index);
    Bytes file() const;

    GameFixture game;
};

}  // namespace talvenmoor::testing
