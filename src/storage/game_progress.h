// What saved games and open videos keep of a game left unfinished: the board
// in play codes, the carried tiles, the cheese clock and the time played.
// Both files store it the same way, one byte a value.
#pragma once

#include <cstddef>

#include "app/game_state.h"
#include "platform/text.h"

namespace talvenmoor {

struct GameProgress {
    Grid board{};       // play codes
    int tiles = 0;
    int cheeseUnit = 0;
    int countdown = 0;  // as stored; a continued game adds 1
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// Tiles, cheese unit, countdown in base 255 (high, low), hours, minutes, seconds.
inline constexpr std::size_t kProgressTailLength = 7;

// The 400 codes of a grid, one byte each, cell 0 first.
Bytes gridBytes(const Grid& grid);
Grid gridFrom(const Bytes& bytes, std::size_t start);

Bytes progressTail(const GameProgress& progress);
// Reads the tail from `start` into everything but the board.
void readProgressTail(const Bytes& bytes, std::size_t start, GameProgress& progress);

}  // namespace talvenmoor
