// Connects the events of play: the board window's keys and timer, the
// menu's play, edit and slot buttons, the video list with its delete
// button, and the save dialog.
#pragma once

namespace talvenmoor {

class App;

void connectPlayEvents(App& app);

}  // namespace talvenmoor
