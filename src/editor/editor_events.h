// Connects the editor's events: the editor menu Form3 and the board
// window's palette, mouse and Frame2 buttons.
#pragma once

namespace talvenmoor {

class App;

void connectEditorEvents(App& app);

}  // namespace talvenmoor
