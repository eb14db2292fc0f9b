// The game's variables, under the names the rules give them. They live as
// long as the application and are read and changed by the procedures of
// every subsystem.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/play_history.h"
#include "platform/clock.h"
#include "rules/box_path.h"
#include "rules/rules.h"

namespace talvenmoor {

// What the program is doing.
enum AppMode : std::int16_t {
    kModeMenu = 0,      // menu and play
    kModeStopped = 1,   // the editor, or a game that has been stopped
    kModeVideoMap = 4,  // while a plain video's mini-map is drawn
    kModeStartUp = 99,
};

// Whether a video is being recorded or played back.
enum PlayState : std::int16_t {
    kNoRecording = 0,
    kPlayback = 1,
    kRecording = 2,
    kRecordingSuspended = 3,
};

// startTime: a new level still to be converted, or ready with the clock
// stopped; any other value is the moment the clock started.
inline constexpr Moment kLevelToConvert = -1;
inline constexpr Moment kClockNotStarted = 0;

// walkTarget when Ka is not walking to a clicked cell.
inline constexpr std::int16_t kNoWalk = -1;
inline constexpr std::int16_t kNoBox = -1;

// A box chosen by a click on the board, and while it is pushed to the cell
// clicked next, the keys that take it there.
struct BoxPush {
    std::int16_t box = kNoBox;
    std::int16_t target = kNoBox;
    std::vector<rules::BoxPathKey> keys;
    std::size_t next = 0;
    // The position the next key was planned for; any other is planned afresh.
    rules::Position expected;
};

// What a hint knows: a solution from a position, the push shown of it.
struct Hint {
    bool given = false;  // the game has had a hint and earns no best time
    bool known = false;  // `keys` solve the level from `from`
    rules::Position from;
    std::vector<Direction> keys;
    rules::Position searchedFrom;       // the position of the last search started
    std::int16_t arrowBox = kNoBox;     // the box drawn with the next push's arrow
};

// The position the rules work on (PlayGrid, playerCell, carriedTiles) is
// part of the game's state, so that they work on it in place.
struct GameState : rules::Position {
    Grid LevelGrid{};

    std::int16_t playState = kNoRecording;
    std::int16_t appMode = kModeStartUp;
    Moment startTime = kClockNotStarted;
    Moment lastTick = 0;
    Moment pauseStart = 0;
    std::string carriedTime;
    std::int16_t lastKey = 0;
    bool keyHeld = false;
    std::int16_t walkTarget = kNoWalk;  // the cell a click on the board sends Ka to
    BoxPush boxPush;
    Hint hint;
    rules::CompletionTest completionTest;
    PlayHistory history;  // what a take-back replays

    std::int16_t cheeseInterval = 0;
    std::int16_t cheeseCountdown = 0;

    bool readOnlyMedia = false;
    std::int16_t playCount = 0;
    bool menuShown = false;

    std::int32_t headerLength = 0;
    std::int32_t bankOffset = 0;

    std::int32_t videoLength = 0;
    std::int32_t videoPos = 0;
    std::int16_t cursorCell = 0;
};

}  // namespace talvenmoor
