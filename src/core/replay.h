// Replaying a video without a window: the board it began with, then every
// recorded step through the game's own movement and cheese rules, as the
// playback does. The command line tool reports the final board.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>

#include "platform/text.h"
#include "rules/rules.h"

namespace talvenmoor {

struct ReplayOutcome {
    Grid board{};  // play codes after the last step
    int tiles = 0;
    bool solved = false;
};

// Shown the board in play codes as the video begins and after each step.
using BoardWatcher = std::function<void(const Grid&)>;

// Replays recorded step bytes on a position: an arrow key's code presses it,
// 99 spreads the cheese, anything else does nothing. With `findKaFirst` Ka's
// cell is looked for at the first arrow, as a level's first key does.
void replaySteps(rules::Position& position, std::span<const std::uint8_t> steps, bool findKaFirst,
                 const BoardWatcher& watcher = {});

// The outcome, or what is wrong with the file; the watcher sees nothing of
// a file that is refused. An open video's trailer is checked but not used:
// the board comes from its header and steps.
std::variant<ReplayOutcome, std::string> replayVideo(const Bytes& file, const BoardWatcher& watcher = {});

// 20 lines of the 20 play codes of a row, "tiles: N", "solved" or "not solved".
std::string replayReport(const ReplayOutcome& outcome);

}  // namespace talvenmoor
