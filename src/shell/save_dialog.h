// The save dialog's buttons: a slot button stores the game, "Menü" leaves
// the game for the menu, naming the recorded video on the way.
#pragma once

namespace talvenmoor {

class App;

// Stores the stopped game in slot index + 1.
void saveSlotClick(App& app, int index);
// "Menü": the open video's trailer, the video's name, back to the level page.
void saveDialogMenuClick(App& app);

}  // namespace talvenmoor
