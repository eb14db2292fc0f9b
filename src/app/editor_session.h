// What the level editor remembers while a level is being drawn, from the
// level page's "Level bearbeiten" until the editor is left.
#pragma once

#include <cstdint>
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
    // What Ctrl+Z took back, to be made again, the latest last.
    std::vector<BoardStep> redo;
    // A stroke lasts from a press until the buttons are let go; it is taken
    // back as a whole.
    bool strokeOpen = false;
    // The level number is being put back after the player kept the work.
    bool restoringLevelNumber = false;
    // The level whose solvability the editor menu shows or is finding out.
    int checkedLevel = 0;
    // The solution found for the stored level, as a video's steps; empty
    // when there is none to show.
    std::vector<std::uint8_t> solution;

    // "Testen": the board is being played; the editor's board to come back to.
    bool trying = false;
    Grid triedBoard{};
    // The editor menu was open when the board left the editor, and opens
    // again when it comes back.
    bool menuWasOpen = false;
    // The solution is being shown: the next step, and the ticks until it.
    bool showingSolution = false;
    std::size_t nextShownStep = 0;
    int ticksToNextStep = 0;
};

}  // namespace talvenmoor
