// Writer and reader of the slot file; the countdown is split in base 255.
#include "storage/saved_game_file.h"

#include "storage/play_board.h"
#include "storage/saved_games.h"

namespace talvenmoor {

namespace {
constexpr std::size_t kDescriptionStart = kCells;
constexpr std::size_t kDescriptionLength = 43;
// 400 cells and 43 characters put the tail at index 443, which leaves 7 of the 450 bytes for it.
constexpr std::size_t kTilesAt = kDescriptionStart + kDescriptionLength;  // 0-based: byte 444
}  // namespace

// The order of board, description and tail must match the offsets that decodeSavedGame reads from.
Bytes SavedGame::encode() const {
    Bytes bytes = gridBytes(board);
    const Bytes text = toCp1252(padOrCut(description, kDescriptionLength));
    bytes.insert(bytes.end(), text.begin(), text.end());
    const Bytes tail = progressTail(*this);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

std::variant<SavedGame, std::string> decodeSavedGame(const Bytes& file) {
    // Guards the fixed offsets used below. Only a shorter file is refused; a longer one is read by
    // the same offsets.
    if (file.size() < static_cast<std::size_t>(kSavedGameLength)) {
        return "the slot file is " + std::to_string(file.size()) + " bytes long instead of " +
               std::to_string(kSavedGameLength);
    }
    SavedGame game;
    game.board = gridFrom(file, 0);
    // Nothing of the game is handed out unless its board is sound.
    if (auto problem = playBoardProblem(game.board)) return *problem;
    game.description = fromCp1252(Bytes(file.begin() + kDescriptionStart, file.begin() + kTilesAt));
    readProgressTail(file, kTilesAt, game);
    return game;
}

}  // namespace talvenmoor
