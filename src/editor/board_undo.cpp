// The undo list of the editing session.
#include "editor/board_undo.h"

#include "app/app.h"
#include "display/board_painting.h"
#include "editor/edit_session.h"
#include "editor/level_check.h"

namespace talvenmoor {

// Every change of the board is remembered first, so this is also where the
// check of the level stored from the board stops.
void rememberBoard(App& app) {
    EditorSession& session = app.editor;
    if (!session.active) return;
    dropLevelCheck(app);
    session.undo.push_back({app.LevelGrid, session.boardLevel});
}

void rememberBeforeStroke(App& app) {
    if (app.editor.strokeOpen) return;
    rememberBoard(app);
    app.editor.strokeOpen = true;
}

void endStroke(App& app) { app.editor.strokeOpen = false; }

bool undoBoardChange(App& app) {
    EditorSession& session = app.editor;
    if (!session.active || session.undo.empty()) return false;
    const BoardStep step = session.undo.back();
    session.undo.pop_back();
    session.strokeOpen = false;
    dropLevelCheck(app);
    app.LevelGrid = step.cells;
    setBoardLevel(app, step.level);
    PaintLevel(app);
    return true;
}

}  // namespace talvenmoor
