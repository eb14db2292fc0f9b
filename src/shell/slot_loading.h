// The menu's saved-game slot buttons: a saved game is loaded for the play
// button to continue.
#pragma once

namespace talvenmoor {

class App;

// Loads slot index + 1 into the grids and shows it on the level page. A
// slot file that has vanished or is damaged is reported, and its button
// disabled; nothing else changes.
void loadSlotClick(App& app, int index);

}  // namespace talvenmoor
