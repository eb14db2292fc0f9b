// Entering and leaving the editor, and the board window's title in it.
#include "editor/edit_session.h"

#include "app/app.h"
#include "editor/level_check.h"
#include "storage/level_loading.h"

namespace talvenmoor {

void beginEditing(App& app) {
    dropLevelCheck(app);
    EditorSession& session = app.editor;
    session = EditorSession{};
    session.active = true;
    // The level page loaded its level into the LevelGrid.
    setBoardLevel(app, static_cast<int>(numberValue(app.Form2.Label3.caption)));
}

void endEditing(App& app) {
    dropLevelCheck(app);
    app.editor = EditorSession{};
}

void setBoardLevel(App& app, int level) {
    app.editor.boardLevel = level;
    app.Form1.caption = "Talvenmoor - Editor - Level" + levelNumberText(level);
}

}  // namespace talvenmoor
