// Connects the editor's events: the editor menu Form3 and the board
// window's palette and Frame2 buttons (the board's mouse: shell/events).
#pragma once

namespace talvenmoor {

class App;

void connectEditorEvents(App& app);

}  // namespace talvenmoor
