// Writer and reader of the slot file; the countdown is split in base 255.
#include "storage/saved_game_file.h"

#include "storage/data_file.h"
#include "storage/play_board.h"
#include "storage/saved_games.h"

namespace talvenmoor {

namespace {
constexpr std::size_t kDescriptionStart = kCells;
constexpr std::size_t kDescriptionLength = 43;
constexpr std::size_t kTilesAt = kDescriptionStart + kDescriptionLength;  // 0-based: byte 444
}  // namespace

Bytes SavedGame::encode() const {
    Bytes bytes;
    bytes.reserve(kSavedGameLength);
    for (std::int16_t code : board) bytes.push_back(static_cast<std::uint8_t>(code));
    const Bytes text = toCp1252(padOrCut(description, kDescriptionLength));
    bytes.insert(bytes.end(), text.begin(), text.end());
    const CountBytes clock = splitBase255(countdown);
    for (int value : {tiles, cheeseUnit, static_cast<int>(clock.high), static_cast<int>(clock.low), hours, minutes,
                      seconds}) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

std::variant<SavedGame, std::string> decodeSavedGame(const Bytes& file) {
    if (file.size() < static_cast<std::size_t>(kSavedGameLength)) {
        return "the slot file is " + std::to_string(file.size()) + " bytes long instead of " +
               std::to_string(kSavedGameLength);
    }
    SavedGame game;
    for (int i = 0; i < kCells; ++i) game.board[i] = file[static_cast<std::size_t>(i)];
    if (auto problem = playBoardProblem(game.board)) return *problem;
    game.description = fromCp1252(Bytes(file.begin() + kDescriptionStart, file.begin() + kTilesAt));
    const auto at = [&](std::size_t k) { return static_cast<int>(file[kTilesAt + k]); };
    game.tiles = at(0);
    game.cheeseUnit = at(1);
    game.countdown = joinBase255({file[kTilesAt + 2], file[kTilesAt + 3]});
    game.hours = at(4);
    game.minutes = at(5);
    game.seconds = at(6);
    return game;
}

}  // namespace talvenmoor
