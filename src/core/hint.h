// A hint during play: H asks the solver, on a thread of its own, for a
// solution from the position on the board, and shows its next push as an
// arrow on the box; H again makes Ka walk to the box and make that push.
// A game that was given a hint earns no best time.
#pragma once

#include <string>

namespace talvenmoor {

class App;

void hintKey(App& app);
// The board timer: takes the arrow away once the player has moved, and
// collects the search's outcome.
void hintTick(App& app);
// What the title line tells while the solver searches; empty otherwise.
std::string hintSearchNote(const App& app);
// The arrow goes, the solution known is kept.
void dropHintArrow(App& app);
// A new game: no search, nothing known, no hint given.
void forgetHint(App& app);

}  // namespace talvenmoor
