// What the level editor remembers while a level is being drawn, from the
// level page's "Level bearbeiten" until the editor is left.
#pragma once

#include <vector>

#include "app/game_state.h"

namespace talvenmoor {

// The board as it was before a stroke, a fill or a load, to go back to.
struct BoardStep {
    Grid cells{};
    int level = 0;  // the level on the board then
};

struct EditorSession {
    bool active = false;
    // The own level the board was last loaded from or stored into.
    int boardLevel = 0;
    // The editor menu's comment, tiles and time unit have been read for a
    // level in this session, so what they show may be the player's work.
    bool menuFilled = false;
    std::vector<BoardStep> undo;
    // A stroke lasts from a press until the buttons are let go; it is taken
    // back as a whole.
    bool strokeOpen = false;
    // The level number is being put back after the player kept the work.
    bool restoringLevelNumber = false;
    // The level whose solvability the editor menu shows or is finding out.
    int checkedLevel = 0;
};

}  // namespace talvenmoor
