// After "speichern" the editor menu tells whether the stored level can be
// solved. The search runs in the background with the solver's own time
// limit, so the editor stays in use; the menu's timer collects the verdict.
// A level with fewer target fields than boxes gets a warning line at once.
#pragma once

#include <string>

#include "app/level_check.h"

namespace talvenmoor {

class App;

// Starts the check of the level just stored from the board.
void startLevelCheck(App& app);
// The menu's timer: shows the verdict once the search has ended.
void pollLevelCheck(App& app);
// The board changed, another level is shown, or the editor is left: the
// search is stopped and the menu shows no verdict.
void dropLevelCheck(App& app);

std::string verdictText(const SolveOutcome& outcome);
// Empty unless the board has fewer target fields than boxes.
std::string targetWarning(const Grid& cells);

}  // namespace talvenmoor
