// Taking back key presses during play. The game keeps its steps as the
// recording keeps them; a key taken back leaves the position that those
// steps replay to without it, and the recording is cut back the same way,
// so that the board, a video, a saved game and a replay all agree.
#pragma once

namespace talvenmoor {

class App;

// Before a key or a cheese spread changes the position: the first step of
// a game keeps the position the steps start from.
void beforeStep(App& app);
// A step made: the code of a key that changed the position, or 99 for a
// cheese spread (0 keeps nothing). It is recorded while the recorder runs.
void keepStep(App& app, int byte);
// A new game starts with nothing to take back.
void forgetSteps(App& app);
// Takes back the last key that changed the position. The cheese spreads
// made after it stay, and the clock runs on. Nothing to take back does
// nothing; a playback keeps no steps.
void takeBackKey(App& app);

}  // namespace talvenmoor
