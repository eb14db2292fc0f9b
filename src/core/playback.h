// Videos on the board: a plain video played back one step per key or to
// its end with SPACE, and an open video continued as a game.
#pragma once

#include <string>

namespace talvenmoor {

class App;

// Plays back or continues the video selected in the menu's video list.
void StartFromVideo(App& app);
// A key of the board window during a playback.
void playbackKey(App& app, int key);
// "Videoaufzeichnung - Schritte: " with the steps still to replay.
std::string playbackTitle(const App& app);
// Replays one recorded byte through the movement and cheese rules.
void replayStepByte(App& app, int byte);

}  // namespace talvenmoor
