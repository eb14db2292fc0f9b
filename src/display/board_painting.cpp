// Whole-board painting from either grid.
#include "display/board_painting.h"

#include "app/app.h"
#include "rules/board.h"
#include "display/sprite_size.h"

namespace talvenmoor {

void PaintLevel(App& app) {
    // Resetting startTime makes the conversion happen once; a later repaint would otherwise
    // overwrite the PlayGrid and lose the moves made.
    if (app.startTime == kLevelToConvert) {
        convertLevelToPlay(app.LevelGrid, app.PlayGrid);
        app.startTime = kClockNotStarted;
    }
    for (int i = 0; i < kCells; ++i) paintCell(app, i, app.LevelGrid[i]);
}

void PaintPlayGrid(App& app) {
    // Play codes need mapping to sprites, while PaintLevel passes level codes straight through.
    for (int i = 0; i < kCells; ++i) paintCell(app, i, playToSprite(app.PlayGrid[i]));
    app.Form1.Picture1.refresh();
}

}  // namespace talvenmoor
