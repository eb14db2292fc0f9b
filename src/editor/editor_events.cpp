// Which procedure answers which event of the level editor.
#include "editor/editor_events.h"

#include "app/app.h"
#include "core/play_control.h"
#include "editor/board_undo.h"
#include "editor/edit_session.h"
#include "editor/level_check.h"
#include "editor/editor_menu.h"
#include "editor/painting_tools.h"
#include "editor/solution_show.h"
#include "editor/trial_run.h"

namespace talvenmoor {

namespace {
constexpr int kKeyY = 89;
constexpr int kKeyZ = 90;
}  // namespace

void connectEditorEvents(App& app) {
    EditorMenuWindow& menu = app.Form3;
    // The buttons form one array without an index 3.
    for (int k : {0, 1, 2, 4, 5}) {
        menu.Command1[static_cast<std::size_t>(k)].onClick = [&app, k] { editorMenuClick(app, k); };
    }
    menu.HScroll1.onChange = [&app] { editorLevelScrollChange(app); };
    menu.VScroll2.onChange = [&app] { cheeseScrollChange(app); };
    menu.vscroll1.onChange = [&app] { tilesScrollChange(app); };
    menu.Picture1.onClick = [&app] { editorMapClick(app); };
    menu.Text1.onChange = [&app] { commentChange(app); };
    menu.Command2.onClick = [&app] { startTrial(app); };
    menu.Command3.onClick = [&app] { showSolution(app); };
    menu.Timer1.onTimer = [&app] { pollLevelCheck(app); };
    // "Level bearbeiten": the play control lays the board window out for
    // the editor, then the editing session begins.
    app.Form2.Command1[1].onClick = [&app] {
        playButtonClick(app, 1);
        beginEditing(app);
    };

    BoardWindow& board = app.Form1;
    // While the board is tried or shows a solution, those take its keys and
    // its clock first; the rest is the game's.
    board.onKeyDown = [&app, playKey = board.onKeyDown](int key) {
        if (solutionKey(app, key) || trialKey(app, key)) return;
        if (playKey) playKey(key);
    };
    board.Timer1.onTimer = [&app, playTick = board.Timer1.onTimer] {
        if (!solutionTick(app) && playTick) playTick();
    };
    // Ctrl+Z takes back a board change from either editor window; Ctrl+Y
    // and Ctrl+Shift+Z make it again. On a board showing a solution these
    // keys stop it like any other: they must not reach the play control,
    // which would take the show for a video.
    const auto undoKeys = [&app](int key) {
        return (key == kKeyZ && undoBoardChange(app)) || (key == kKeyY && redoBoardChange(app));
    };
    const auto redoKeys = [&app](int key) { return key == kKeyZ && redoBoardChange(app); };
    menu.onControlKeyDown = undoKeys;
    menu.onControlShiftKeyDown = redoKeys;
    board.onControlKeyDown = [&app, undoKeys](int key) { return solutionKey(app, key) || undoKeys(key); };
    board.onControlShiftKeyDown = [&app, redoKeys](int key) { return solutionKey(app, key) || redoKeys(key); };
    for (std::size_t k = 0; k < board.Image1.size(); ++k) {
        board.Image1[k].onClick = [&app, k] { pickSprite(app, static_cast<int>(k)); };
    }
    for (std::size_t k = 0; k < board.Command2.size(); ++k) {
        board.Command2[k].onClick = [&app, k] { frameButtonClick(app, static_cast<int>(k)); };
    }
}

}  // namespace talvenmoor
