// Entering and leaving the editor, the board window's title in it, and
// the board lent out to play or to show a solution.
#include "editor/edit_session.h"

#include "app/app.h"
#include "core/click_walk.h"
#include "display/board_painting.h"
#include "display/sprite_size.h"
#include "editor/level_check.h"
#include "editor/unsaved_work.h"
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
    showEditorTitle(app);
}

void showEditorTitle(App& app) {
    // A board being played or showing a solution has the game's title.
    if (!app.editor.active || app.appMode != kModeStopped) return;
    const int target = storeTarget(app);
    const int source = app.editor.boardLevel;
    std::string title = "Talvenmoor - Editor - Level" + levelNumberText(target);
    if (target != source) title += " (Kopie von Level" + levelNumberText(source) + ")";
    if (storeWouldChange(app)) title += " *";
    app.Form1.caption = title;
}

void lendBoard(App& app) {
    EditorSession& session = app.editor;
    session.menuWasOpen = app.Form3.visible;
    app.Form3.hide();
    app.appMode = kModeMenu;
    ApplySpriteSize(app);
}

void takeBoardBack(App& app) {
    BoardWindow& board = app.Form1;
    stopWalk(app);
    board.Timer1.enabled = false;
    app.appMode = kModeStopped;
    app.playState = kNoRecording;
    app.startTime = kClockNotStarted;
    app.pauseStart = 0;
    app.keyHeld = false;
    board.enabled = true;
    board.show();
    ApplySpriteSize(app);
    PaintLevel(app);
    board.Picture1.refresh();
    showEditorTitle(app);
    if (app.editor.menuWasOpen) app.Form3.show();
}

}  // namespace talvenmoor
