// Which procedure answers which event of the level editor.
#include "editor/editor_events.h"

#include "app/app.h"
#include "editor/editor_menu.h"
#include "editor/painting_tools.h"

namespace talvenmoor {

void connectEditorEvents(App& app) {
    EditorMenuWindow& menu = app.Form3;
    // The buttons form one array without an index 3.
    for (int k : {0, 1, 2, 4, 5}) {
        menu.Command1[static_cast<std::size_t>(k)].onClick = [&app, k] { editorMenuClick(app, k); };
    }
    menu.HScroll1.onChange = [&app] { editorLevelScrollChange(app); };
    menu.VScroll2.onChange = [&app] { cheeseScrollChange(app); };
    menu.vscroll1.onChange = [&app] { tilesScrollChange(app); };
    menu.Picture1.onClick = [&app] { LoadEditorLevel(app); };

    BoardWindow& board = app.Form1;
    for (std::size_t k = 0; k < board.Image1.size(); ++k) {
        board.Image1[k].onClick = [&app, k] { pickSprite(app, static_cast<int>(k)); };
    }
    board.Picture1.onMouseDown = board.Picture1.onMouseMove = [&app](const MouseEvent& event) {
        boardMouse(app, event);
    };
    for (std::size_t k = 0; k < board.Command2.size(); ++k) {
        board.Command2[k].onClick = [&app, k] { frameButtonClick(app, static_cast<int>(k)); };
    }
}

}  // namespace talvenmoor
