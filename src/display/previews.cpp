// The menu's mini-maps and the one table from level codes to mini sprites.
#include "display/previews.h"

#include <array>

#include "app/app.h"
#include "app/picture_ids.h"
#include "rules/board.h"

namespace talvenmoor {

namespace {
// Related cells share a mini sprite: both boxes, both balls, the four
// crumbling stages, the four arrows.
constexpr std::array<int, level_code::kCount> kMiniSprite = {0, 1, 2, 3, 3, 4, 4, 5, 5, 5,
                                                             5, 11, 6, 6, 6, 6, 7, 9, 10, 8};
}  // namespace

std::optional<int> miniSpriteFor(int levelCode) {
    if (levelCode < 0 || levelCode >= level_code::kCount) return std::nullopt;
    return kMiniSprite[static_cast<std::size_t>(levelCode)];
}

void drawMiniCell(App& app, PictureBox& box, int cell, int levelCode) {
    const auto mini = miniSpriteFor(levelCode);
    if (!mini) return;
    const Picture& picture = app.Form3.Image1[static_cast<std::size_t>(*mini)].picture();
    const int m = app.Form3.Image1[0].place.height;
    box.draw(picture, columnOf(cell) * m, rowOf(cell) * m);
}

void PreviewLevelGrid(App& app) {
    for (int i = 0; i < kCells; ++i) drawMiniCell(app, app.Form2.Picture1, i, app.LevelGrid[i]);
}

void PreviewPlayGrid(App& app) {
    for (int i = 0; i < kCells; ++i) {
        int code = app.PlayGrid[i];
        // Any code whose last digit is 1 or 2 shows the box or the ball,
        // whatever lies under it, the void included.
        const int lastDigit = (code < 0 ? -code : code) % 10;
        if (lastDigit == 1) code = 30;
        if (lastDigit == 2) code = 50;
        drawMiniCell(app, app.Form2.Picture1, i, terrain(code));
    }
}

}  // namespace talvenmoor
