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
    // A new change starts a new line of work: what was taken back is gone.
    session.redo.clear();
}

void rememberBeforeStroke(App& app) {
    if (app.editor.strokeOpen) return;
    rememberBoard(app);
    app.editor.strokeOpen = true;
}

void endStroke(App& app) { app.editor.strokeOpen = false; }

namespace {
// The board goes to the last step of `from`; the board as it was goes onto
// `to`, so that the other key brings it back.
bool stepBoard(App& app, std::vector<BoardStep>& from, std::vector<BoardStep>& to) {
    EditorSession& session = app.editor;
    // A board lent out to be played or to show a solution is not the editor's.
    if (!session.active || app.appMode != kModeStopped || from.empty()) return false;
    const BoardStep step = from.back();
    from.pop_back();
    to.push_back({app.LevelGrid, session.boardLevel});
    session.strokeOpen = false;
    dropLevelCheck(app);
    app.LevelGrid = step.cells;
    setBoardLevel(app, step.level);
    PaintLevel(app);
    return true;
}
}  // namespace

bool undoBoardChange(App& app) { return stepBoard(app, app.editor.undo, app.editor.redo); }

bool redoBoardChange(App& app) { return stepBoard(app, app.editor.redo, app.editor.undo); }

}  // namespace talvenmoor
