// Replaying a video without a window: the board it began with, then every
// recorded step through the game's own movement and cheese rules, as the
// playback does. The command line tool reports the final board.
#pragma once

#include <functional>
#include <string>
#include <variant>

#include "rules/board.h"
#include "platform/text.h"

namespace talvenmoor {

struct ReplayOutcome {
    Grid board{};  // play codes after the last step
    int tiles = 0;
    bool solved = false;
};

// Shown the board in play codes as the video begins and after each step.
using BoardWatcher = std::function<void(const Grid&)>;

// The outcome, or what is wrong with the file; the watcher sees nothing of
// a file that is refused. An open video's trailer is checked but not used:
// the board comes from its header and steps.
std::variant<ReplayOutcome, std::string> replayVideo(const Bytes& file, const BoardWatcher& watcher = {});

// 20 lines of the 20 play codes of a row, "tiles: N", "solved" or "not solved".
std::string replayReport(const ReplayOutcome& outcome);

}  // namespace talvenmoor
