// The cheese in the game: its countdown in seconds of play, and each spread
// of the rules drawn and sounded.
#pragma once

namespace talvenmoor {

class App;

// Moves the countdown by one second and spreads the cheese when it runs
// out. The tick calls it once per new second of a running clock.
void CountCheeseDown(App& app);
// Spreads the cheese by one ring and draws the cells it took, with the
// cheese sound.
void SpreadCheese(App& app);

}  // namespace talvenmoor
