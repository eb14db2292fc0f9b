// Taking back changes of the board in the editor with Ctrl+Z: strokes of
// the mouse, "Fill" and "laden", as far back as the session began.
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

}  // namespace talvenmoor
