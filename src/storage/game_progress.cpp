// The byte form of a game's progress.
#include "storage/game_progress.h"

#include "storage/data_file.h"

namespace talvenmoor {

// Packs an unfinished game into bytes and reads it back, the board through one pair of functions
// and the seven other values through another. The readers check no length, so the caller must
// supply the whole block from `start` on.
Bytes gridBytes(const Grid& grid) {
    Bytes bytes;
    bytes.reserve(kCells);
    for (std::int16_t code : grid) bytes.push_back(static_cast<std::uint8_t>(code));
    return bytes;
}

Grid gridFrom(const Bytes& bytes, std::size_t start) {
    Grid grid{};
    for (std::size_t i = 0; i < kCells; ++i) grid[i] = bytes[start + i];
    return grid;
}

Bytes progressTail(const GameProgress& progress) {
    // A countdown of 300 is stored as 1 and 45, and read back as 1 * 255 + 45.
    const CountBytes countdown = splitBase255(progress.countdown);
    Bytes tail;
    // This order is the format: readProgressTail fetches each value by its index.
    for (int value : {progress.tiles, progress.cheeseUnit, static_cast<int>(countdown.high),
                      static_cast<int>(countdown.low), progress.hours, progress.minutes, progress.seconds}) {
        tail.push_back(static_cast<std::uint8_t>(value));
    }
    return tail;
}

void readProgressTail(const Bytes& bytes, std::size_t start, GameProgress& progress) {
    const auto at = [&](std::size_t k) { return static_cast<int>(bytes[start + k]); };
    progress.tiles = at(0);
    progress.cheeseUnit = at(1);
    progress.countdown = joinBase255({bytes[start + 2], bytes[start + 3]});
    progress.hours = at(4);
    progress.minutes = at(5);
    progress.seconds = at(6);
}

}  // namespace talvenmoor
