// "Testen": the board as it stands in the editor, stored or not, played in
// the board window with the clock and the cheese of a game. No best time is
// kept and nothing recorded; ESC or solving it goes back to the editor with
// everything as it was.
#pragma once

namespace talvenmoor {

class App;

void startTrial(App& app);
// A key of the board window while the board is tried: ESC goes back to the
// editor, U starts the try afresh. Returns whether the key was taken.
bool trialKey(App& app, int key);
// Back to the editor, solved or not.
void endTrial(App& app);

}  // namespace talvenmoor
