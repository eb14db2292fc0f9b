// "Lösung zeigen": after a "lösbar" verdict the solver's solution is
// played on the board at a pace the eye can follow, step by step as a
// video plays. Any key stops it, and the board comes back as it was.
#pragma once

namespace talvenmoor {

class App;

void showSolution(App& app);
// The board window's timer while the solution is shown: the next step when
// it is due. Returns whether a solution is being shown.
bool solutionTick(App& app);
// A key while the solution is shown ends it. Returns whether it was taken.
bool solutionKey(App& app, int key);

// Board window ticks of 150 ms between two keys of a shown solution.
inline constexpr int kTicksPerShownKey = 2;

}  // namespace talvenmoor
