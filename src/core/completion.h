// The end of a solved level: the solved time against the best time, the
// player told how it went, a new best time stored, and the save dialog
// opened in the form it takes for a solved level.
#pragma once

#include <string>

namespace talvenmoor {

class App;

// Seconds of an "hh:mm:ss" text, from its characters 1–2, 4–5 and 7–8; a
// field that is not a number counts as 0.
long secondsOfHms(const std::string& text);

// A game continued from a saved game or an open video carries the time
// played before it, and has no level of its own to keep a best time for.
bool continuedGame(const App& app);

void RecordLevelTime(App& app);

}  // namespace talvenmoor
