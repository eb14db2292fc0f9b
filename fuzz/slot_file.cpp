// A saved game's slot file as the menu reads it: the slot scan at start-up,
// loading the slot, continuing the game and saving it into another slot,
// which must give a slot the game can read back. The input is the file of
// slot 1, and it is never changed.
#include <variant>

#include "app/app.h"
#include "fuzz_check.h"
#include "storage/saved_game_file.h"
#include "storage/saved_games.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvenmoor;
    using namespace talvenmoor::fuzzing;
    const Bytes input = inputBytes(data, size);
    testing::GameFixture f;
    startWithFile(f, savedGameFileName(1), input);
    App& app = *f.app;
    MenuWindow& menu = app.Form2;
    if (menu.Command2[0].enabled) menu.Command2[0].click();
    if (menu.Command1[0].enabled && menu.Command1[0].caption == "Spiel fortsetzen") {
        menu.Command1[0].click();
        playSomeMoves(f);
        testing::press(f, key_code::kEscape);
        if (app.Form7.visible && app.Form7.Command1[1].enabled) {
            app.Form7.Command1[1].click();
            require(std::holds_alternative<SavedGame>(decodeSavedGame(f.temp.readFile(savedGameFileName(2)))),
                    "a game saved from a loaded slot loads again");
        }
        app.Form7.Command2.click();
    }
    if (f.temp.has(savedGameFileName(1))) {
        require(f.temp.readFile(savedGameFileName(1)) == input, "loading a slot leaves its file as it was");
    }
    return 0;
}
