// Taking back changes of the board in the editor with Ctrl+Z: strokes of
// the mouse, "Fill" and "laden", as far back as the session began; and
// making them again with Ctrl+Y or Ctrl+Shift+Z.
#pragma once

namespace talvenmoor {

class App;

// Keeps the board as it is now, before a fill or a load changes it.
void rememberBoard(App& app);
// Before a cell is painted: the first change of a stroke keeps the board
// as it was before the stroke.
void rememberBeforeStroke(App& app);
// The buttons were let go or pressed anew; the next change is a new stroke.
void endStroke(App& app);
// Ctrl+Z: the board goes back to before the last remembered change.
// Returns false when there is nothing to take back.
bool undoBoardChange(App& app);
// Ctrl+Y: the board comes back to before the last Ctrl+Z, until a new
// change is made. Returns false when there is nothing to make again.
bool redoBoardChange(App& app);

}  // namespace talvenmoor
