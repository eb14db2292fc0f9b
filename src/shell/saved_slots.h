// The menu's saved-game slot buttons and the slot files behind them.
#pragma once

namespace talvenmoor {

class App;

// Enables the button of each slot whose file holds a saved game; an empty or
// short slot file is deleted, one that cannot be measured is left alone.
// What a save cut short by a crash left beside a slot goes as well.
void scanSavedSlots(App& app);

}  // namespace talvenmoor
