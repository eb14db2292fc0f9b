// Loading a saved game from the menu.
#include "shell/slot_loading.h"

#include "app/app.h"
#include "rules/board.h"
#include "core/recorder.h"
#include "display/previews.h"
#include "storage/saved_game_file.h"
#include "storage/saved_games.h"

namespace talvenmoor {

void loadSlotClick(App& app, int index) {
    MenuWindow& menu = app.Form2;
    const auto k = static_cast<std::size_t>(index);
    // Buttons count from 0 and slots from 1, so index 0 loads slot 1, as in saveSlotClick and
    // scanSavedSlots.
    const std::string name = savedGameFileName(index + 1);
    // No slot the game writes is longer than a saved game: a longer file is
    // not read at all.
    const auto file = app.folder.read(name, kSavedGameLength);
    // A failed read becomes the string alternative, so it takes the same way out as a file that
    // does not decode. The text is not shown.
    const auto parsed = file ? decodeSavedGame(*file) : std::variant<SavedGame, std::string>("unreadable");
    if (!std::holds_alternative<SavedGame>(parsed)) {
        menu.Command2[k].enabled = false;
        // The folder is asked again only to choose the message: a file that is still there counts
        // as damaged.
        app.messages.show(app.folder.exists(name) ? "Spielstand beschädigt!" : "Spielstand nicht gefunden!",
                          Buttons::Ok, Icon::Exclamation);
        return;
    }
    const SavedGame& game = std::get<SavedGame>(parsed);
    // Changes to the menu and the game begin only here, after the checks, so a refused slot leaves
    // a game loaded earlier as it was.
    menu.Command1[0].enabled = true;
    menu.Command1[0].caption = "Spiel fortsetzen";
    menu.Command1[1].enabled = false;
    menu.Label9.caption = " Video";
    takeOverProgress(app, game);
    // The saved board holds play values while LevelGrid holds sprite numbers, so each cell is
    // converted before PreviewLevelGrid is called.
    for (int i = 0; i < kCells; ++i) app.LevelGrid[i] = static_cast<std::int16_t>(playToSprite(game.board[i]));
    menu.Label4.caption = " " + game.description;
    menu.Label8.caption = rightChars(numberText(game.tiles), 3);
    menu.Label7.caption = hmsText(game.hours, game.minutes, game.seconds);
    menu.Label3.caption = menu.Label2.caption = " -";
    PreviewLevelGrid(app);
}

}  // namespace talvenmoor
