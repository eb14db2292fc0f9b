// Playing the editor's board. The play control runs the game as it runs a
// level from the menu; the editor keeps the board it lent, so that neither
// the game nor its restart reaches the LevelGrid being drawn.
#include "editor/trial_run.h"

#include "app/app.h"
#include "core/keys.h"
#include "core/play_control.h"
#include "core/take_back.h"
#include "display/board_painting.h"
#include "editor/edit_session.h"
#include "editor/level_store.h"

namespace talvenmoor {

namespace {
// The board from its start, with the menu's tiles and time unit.
void playTriedBoard(App& app) {
    const EditorMenuWindow& menu = app.Form3;
    BoardWindow& board = app.Form1;
    app.LevelGrid = app.editor.triedBoard;
    app.playState = kNoRecording;
    forgetSteps(app);
    app.carriedTiles = static_cast<std::int16_t>(menu.vscroll1.value());
    app.cheeseInterval = static_cast<std::int16_t>(menu.VScroll2.value());
    app.cheeseCountdown = static_cast<std::int16_t>(app.cheeseInterval + 5);
    app.carriedTime.clear();
    app.pauseStart = 0;
    board.caption = kIdleTitle;
    app.startTime = kLevelToConvert;
    PaintLevel(app);
    board.Picture1.refresh();
    board.Timer1.enabled = true;
}
}  // namespace

void startTrial(App& app) {
    EditorSession& session = app.editor;
    if (!session.active || app.appMode != kModeStopped || !exactlyOneBall(app, "testen")) return;
    session.trying = true;
    session.triedBoard = app.LevelGrid;
    app.endTrial = [&app] { endTrial(app); };
    lendBoard(app);
    playTriedBoard(app);
}

bool trialKey(App& app, int key) {
    if (!app.editor.trying) return false;
    if (key == key_code::kEscape) {
        endTrial(app);
        return true;
    }
    // The game's restart would load the stored level.
    if (key == key_code::kU) {
        playTriedBoard(app);
        return true;
    }
    return false;
}

void endTrial(App& app) {
    EditorSession& session = app.editor;
    if (!session.trying) return;
    session.trying = false;
    app.endTrial = nullptr;
    app.LevelGrid = session.triedBoard;
    forgetSteps(app);
    takeBoardBack(app);
}

}  // namespace talvenmoor
