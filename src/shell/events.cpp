// Which procedure answers which event of which window.
#include "shell/events.h"

#include "app/app.h"
#include "core/click_walk.h"
#include "core/keys.h"
#include "core/play_control.h"
#include "editor/editor_events.h"
#include "editor/painting_tools.h"
#include "editor/unsaved_work.h"
#include "shell/help_texts.h"
#include "shell/menu.h"
#include "shell/play_events.h"
#include "shell/startup.h"

namespace talvenmoor {

namespace {
void connectClosing(App& app) {
    for (Form* form : {static_cast<Form*>(&app.Form1), static_cast<Form*>(&app.Form2),
                       static_cast<Form*>(&app.Form3), static_cast<Form*>(&app.Form4),
                       static_cast<Form*>(&app.Form7)}) {
        // Closing a window ends the program, once unsaved editor work may go.
        form->onQueryUnload = [&app] {
            if (mayDrop(app, Dropped::Everything)) ShutDown(app);
        };
    }
}

void connectMenu(App& app) {
    MenuWindow& menu = app.Form2;
    for (std::size_t k = 0; k < menu.Command6.size(); ++k) {
        menu.Command6[k].onClick = [&app, k] { pageButtonClick(app, static_cast<int>(k)); };
    }
    for (std::size_t k = 0; k < menu.Option1.size(); ++k) {
        menu.Option1[k].onClick = [&app, k] { bankOptionClick(app, static_cast<int>(k)); };
    }
    for (auto& option : menu.Option2) option.onClick = [&app] { sizeOptionClick(app); };
    menu.HScroll1.onChange = [&app] { levelScrollChange(app); };
    menu.Picture1.onClick = [&app] { previewClick(app); };
    menu.Check1.onClick = [&app] { autoRedrawClick(app); };
    menu.Check3.onClick = [&app] { recorderClick(app); };
    menu.Command5.onClick = [&app] { nextRulesPage(app); };
}

void connectInfoWindow(App& app) {
    InfoWindow& info = app.Form4;
    fillInfoTexts(app);
    info.Command1.onClick = [&app] { infoOkClick(app); };
    // The OK button turns bold under the mouse and regular again only over
    // the bare window.
    info.Command1.onMouseMove = [&info] { info.Command1.font.bold = true; };
    info.onMouseMove = [&info] { info.Command1.font.bold = false; };
}

// The mouse on the board paints in the editor and walks Ka in play; each
// handler knows by appMode whether the board is its own.
void connectBoardMouse(App& app) {
    PictureBox& board = app.Form1.Picture1;
    board.onMouseDown = [&app](const MouseEvent& event) {
        boardMouseDown(app, event);
        boardClick(app, event);
    };
    board.onMouseMove = [&app](const MouseEvent& event) { boardMouseMove(app, event); };
}


// Ctrl+Z on the board takes back a board change in the editor, and a key
// in play, where it is the same as Backspace.
void connectBoardControlKeys(App& app) {
    BoardWindow& board = app.Form1;
    board.onControlKeyDown = [&app, editorKey = board.onControlKeyDown](int key) {
        if (editorKey && editorKey(key)) return true;
        if (key != key_code::kZ) return false;
        boardKeyDown(app, key_code::kBackspace);
        return true;
    };
}
}  // namespace

void connectEvents(App& app) {
    connectClosing(app);
    connectMenu(app);
    connectInfoWindow(app);
    connectPlayEvents(app);
    connectEditorEvents(app);
    connectBoardMouse(app);
    connectBoardControlKeys(app);
}

}  // namespace talvenmoor
