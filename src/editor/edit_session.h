// One editing session on the board window: it begins with the level page's
// "Level bearbeiten" and ends when the editor is left. While it lasts the
// board may be lent out for a while, to be played or to show a solution,
// and comes back as it was.
#pragma once

namespace talvenmoor {

class App;

// The board shows the level page's level; nothing is unsaved yet and
// nothing can be taken back.
void beginEditing(App& app);
void endEditing(App& app);

// The board now holds the stored own level `level`.
void setBoardLevel(App& app, int level);
// The board window's title names the level "speichern" writes, the level
// the board came from when that is another, and " *" while "speichern"
// would change the file.
void showEditorTitle(App& app);

// The board leaves the editor: the editor menu goes out of the way and the
// board window takes its play layout, with the mouse no longer painting.
void lendBoard(App& app);
// Back to the editor: the LevelGrid painted in the editor layout, and the
// editor menu open again if it was.
void takeBoardBack(App& app);

}  // namespace talvenmoor
