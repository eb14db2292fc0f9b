// Walking Ka to a cell clicked on the board: one ordinary key step at a
// time, along the fewest keys that change nothing but Ka's place, so the
// player sees Ka walk and the recording holds the keys as if pressed.
#pragma once

#include "rules/rules.h"

namespace talvenmoor {

class App;
struct MouseEvent;

// Play proper: not the editor or a stopped game, not a playback, and a
// level on the board.
bool inPlay(const App& app);
// The position the next key meets. Before the level's first key Ka's cell
// is still to be found on the board, as the first key would find it.
rules::Position positionInPlay(const App& app);

// A left click on the board during play walks Ka to the cell under it when
// Ka can get there by walking; any other click does nothing. The first step
// is taken at once.
void boardClick(App& app, const MouseEvent& event);
// One more step of a walk under way; the board timer calls it each tick.
void walkOn(App& app);
// A key press ends the walk where Ka stands.
void stopWalk(App& app);

}  // namespace talvenmoor
