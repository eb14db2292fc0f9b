// One editing session on the board window: it begins with the level page's
// "Level bearbeiten" and ends when the editor is left.
#pragma once

namespace talvenmoor {

class App;

// The board shows the level page's level; nothing is unsaved yet and
// nothing can be taken back.
void beginEditing(App& app);
void endEditing(App& app);

// The board now holds the stored own level `level`; the title names it.
void setBoardLevel(App& app, int level);

}  // namespace talvenmoor
