// The marked boxes are pictures of their own, one per sprite size, box or
// box on a target field, and mark; they take the place of the cell's
// sprite as any other sprite does.
#include "display/box_marks.h"

#include "app/app.h"
#include "app/picture_ids.h"
#include "display/sprite_size.h"

namespace talvenmoor {

namespace {
void drawMarked(App& app, int cell, int mark) {
    if (cell < 0 || cell >= kCells) return;
    const int code = app.PlayGrid[static_cast<std::size_t>(cell)];
    if (occupant(code) != occupant_code::kBox) return;
    const Picture box = app.Form1.Image1[level_code::kBox].picture();
    const bool onTarget = terrain(code) == level_code::kTarget;
    const int h = spriteHeight(app);
    app.Form1.Picture1.draw(boxMarkPicture(box, onTarget, mark), columnOf(cell) * h, rowOf(cell) * h);
    app.Form1.Picture1.refresh();
}
}  // namespace

void markChosenBox(App& app, int cell) { drawMarked(app, cell, kChosenMark); }

void markNextPush(App& app, int cell, Direction direction) { drawMarked(app, cell, arrowMark(direction)); }

void unmarkBox(App& app, int cell) {
    paintCell(app, cell, playToSprite(app.PlayGrid[static_cast<std::size_t>(cell)]));
    app.Form1.Picture1.refresh();
}

}  // namespace talvenmoor
