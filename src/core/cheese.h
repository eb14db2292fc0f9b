// The cheese: its countdown in seconds of play and its spreading onto the
// free neighbour cells of every cheese cell, one ring per spread.
#pragma once

namespace talvenmoor {

class App;

// Moves the countdown by one second and spreads the cheese when it runs
// out. The tick calls it once per new second of a running clock.
void CountCheeseDown(App& app);
// Marks the cells the cheese takes, then has PaintCheese turn them.
void SpreadCheese(App& app);
// Turns the marked cells into cheese and draws them, with the cheese sound.
void PaintCheese(App& app);

}  // namespace talvenmoor
