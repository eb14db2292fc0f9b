// Which procedure answers which event of a game.
#include "shell/play_events.h"

#include "app/app.h"
#include "core/play_control.h"
#include "core/playback.h"
#include "shell/save_dialog.h"
#include "shell/slot_loading.h"
#include "shell/video_list.h"

namespace talvenmoor {

// createGame reaches this before Main runs, so the handlers are in place when the first window is
// shown. They hold app by reference, so the App must stay at its address.
void connectPlayEvents(App& app) {
    BoardWindow& board = app.Form1;
    board.onKeyDown = [&app](int key) { boardKeyDown(app, key); };
    board.onKeyUp = [&app](int) { boardKeyUp(app); };
    board.Timer1.onTimer = [&app] { boardTick(app); };

    MenuWindow& menu = app.Form2;
    for (std::size_t k = 0; k < menu.Command1.size(); ++k) {
        // k is captured by value, so each button keeps its own index. A reference would point to a
        // loop variable that is gone when the click comes.
        menu.Command1[k].onClick = [&app, k] { playButtonClick(app, static_cast<int>(k)); };
    }
    for (std::size_t k = 0; k < menu.Command2.size(); ++k) {
        menu.Command2[k].onClick = [&app, k] { loadSlotClick(app, static_cast<int>(k)); };
    }
    // The list gets its names from the work folder through this function, which is set before Main
    // gives the list its pattern.
    menu.File1.lister = [&app](const std::string& pattern) { return app.folder.list(pattern); };
    menu.File1.onClick = [&app] { videoListClick(app); };
    menu.File1.onDblClick = [&app] { StartFromVideo(app); };
    menu.Command4.onClick = [&app] { deleteVideoClick(app); };

    SaveDialogWindow& dialog = app.Form7;
    for (std::size_t k = 0; k < dialog.Command1.size(); ++k) {
        dialog.Command1[k].onClick = [&app, k] { saveSlotClick(app, static_cast<int>(k)); };
    }
    dialog.Command2.onClick = [&app] { saveDialogMenuClick(app); };
}

}  // namespace talvenmoor
