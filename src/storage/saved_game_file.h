// The 450-byte slot file of a saved game: the board in play codes, the
// description, tiles, cheese clock and the elapsed time.
#pragma once

#include <string>
#include <variant>

#include "app/game_state.h"
#include "platform/text.h"

namespace talvenmoor {

struct SavedGame {
    Grid board{};             // play codes
    std::string description;  // exactly 43 characters
    int tiles = 0;
    int cheeseUnit = 0;
    int countdown = 0;        // seconds to the next spread, as stored
    int hours = 99;
    int minutes = 99;
    int seconds = 99;

    Bytes encode() const;
};

// The saved game, or what is wrong with the file.
std::variant<SavedGame, std::string> decodeSavedGame(const Bytes& file);

}  // namespace talvenmoor
