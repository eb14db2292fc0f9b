// Form7: saving into a slot and the way back to the menu.
#include "shell/save_dialog.h"

#include "app/app.h"
#include "core/recorder.h"
#include "shell/menu.h"
#include "storage/level_loading.h"
#include "storage/saved_game_file.h"
#include "storage/saved_games.h"

namespace talvenmoor {

void saveSlotClick(App& app, int index) {
    if (app.readOnlyMedia) return;
    SaveDialogWindow& dialog = app.Form7;
    dialog.Text1.text = padOrCut(dialog.Text1.text, 43);
    SavedGame game;
    static_cast<GameProgress&>(game) = progressToStore(app);
    game.description = dialog.Text1.text;
    if (!app.folder.replace(savedGameFileName(index + 1), game.encode())) {
        app.messages.show("Spielstand konnte nicht gespeichert werden!" + app.folder.failureLine(), Buttons::Ok,
                          Icon::Exclamation);
        return;
    }
    const auto k = static_cast<std::size_t>(index);
    dialog.Command1[k].font.bold = true;
    dialog.Text1.text = "- Spiel gespeichert -";
    app.Form2.Command2[k].enabled = true;
}

void saveDialogMenuClick(App& app) {
    SaveDialogWindow& dialog = app.Form7;
    // A trailer that cannot be written ends the recording, and with it the
    // naming: the player has been told, and nothing is left to name.
    bool recorded = true;
    if (app.playState == kRecordingSuspended) {
        app.playState = kRecording;
        if (dialog.Check1.value() != 0) recorded = appendOpenVideoTrailer(app);
    }
    dialog.Text2.text = cutTo(dialog.Text2.text, 8);
    if (recorded && !dialog.Text2.text.empty()) {
        const Naming naming = nameRecording(app, dialog.Text2.text);
        if (naming == Naming::BadName) {
            app.messages.show("Ungültiger Filename!");
            return;
        }
        // The recording is still there: another name may do.
        if (naming == Naming::NotRenamed) {
            app.messages.show("Das Video " + videoFileName(dialog.Text2.text) + " konnte nicht gespeichert werden!" +
                                  app.folder.failureLine(),
                              Buttons::Ok, Icon::Exclamation, "Hinweis");
            return;
        }
        if (naming == Naming::NoRecording) {
            app.messages.show("Die Videoaufzeichnung fehlt oder ist unvollständig!\rDas Video wird nicht gespeichert.",
                              Buttons::Ok, Icon::Exclamation, "Hinweis");
        }
    }
    // The open video the play button would continue was replaced by its name.
    if (app.Form2.Label9.caption == " weiter" && app.Form2.File1.selectedIndex() < 0) resetPlayButton(app);
    dialog.Text1.text.clear();
    app.cheeseInterval = 0;
    dialog.hide();
    dialog.Text2.text.clear();
    showLevelPage(app);
    BoardWindow& board = app.Form1;
    app.Form2.show();
    board.hide();
    board.Timer1.enabled = false;
    board.enabled = true;
    LoadLevelPreview(app);
    board.caption.clear();
}

}  // namespace talvenmoor
