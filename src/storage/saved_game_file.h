// The 450-byte slot file of a saved game: the board in play codes, the
// description, tiles, cheese clock and the elapsed time.
#pragma once

#include <string>
#include <variant>

#include "storage/game_progress.h"

namespace talvenmoor {

struct SavedGame : GameProgress {
    std::string description;  // exactly 43 characters

    Bytes encode() const;
};

// The saved game, or what is wrong with the file.
std::variant<SavedGame, std::string> decodeSavedGame(const Bytes& file);

}  // namespace talvenmoor
