// The geometry of the board window in its two layouts.
#include "display/sprite_size.h"

#include "app/app.h"
#include "app/picture_ids.h"
#include "rules/board.h"

namespace talvenmoor {

namespace {
constexpr int kFrameHeight = 1155;

// Everything beside the board scales with h in whole numbers. With h = 300 the pitch is 360, and
// the palette columns start 150 and 510 to the right of the board.
void applyEditorLayout(BoardWindow& board, int h, int boardSize) {
    board.place.height = boardSize + 400;
    board.place.width = boardSize + (32 * h) / 10;
    const int pitch = h + h / 5;
    const int leftColumn = boardSize + h / 2;
    // Two columns of ten: sprites 0 to 9 on the left, 10 to 19 on the right. Sprite 13 lands in
    // the right column at 3 * pitch.
    for (int i = 0; i < 10; ++i) {
        const auto k = static_cast<std::size_t>(i);
        board.Image1[k].place.left = leftColumn;
        board.Image1[k + 10].place.left = leftColumn + pitch;
        board.Image1[k].place.top = board.Image1[k + 10].place.top = i * pitch;
    }
    board.Picture2.place = {boardSize + 300, boardSize - h, h, h};
    board.Picture2.visible = true;
    // Higher than in the play layout by one sprite height and 30, because Picture2 takes the
    // bottom h of the board's height.
    board.Frame2.place.top = boardSize - kFrameHeight - h - 30;
    board.Frame2.place.left = boardSize + 140;
    for (auto& image : board.Image1) image.visible = image.enabled = true;
    for (auto& button : board.Command2) button.enabled = true;
    for (auto& label : board.Label1) label.enabled = true;
}

// Resets each visible and enabled flag the editor layout sets, so the two can follow each other in
// either order. Buttons and labels are only disabled here, not hidden.
void applyPlayLayout(BoardWindow& board, int boardSize) {
    board.place.width = boardSize + 100;
    board.place.height = boardSize + 380;
    board.Frame2.place.top = boardSize - kFrameHeight;
    board.Frame2.place.left = boardSize + 140;
    board.Picture2.visible = false;
    for (auto& image : board.Image1) image.visible = image.enabled = false;
    for (auto& button : board.Command2) button.enabled = false;
    for (auto& label : board.Label1) label.enabled = false;
}
}  // namespace

void ApplySpriteSize(App& app) {
    const auto& sizes = app.Form2.Option2;
    // Option 2 is asked before option 1, and the large set is also the answer when neither is
    // chosen. Each set lies in one run of Form5 images starting at its base.
    const int base = sizes[2].value() ? kSmallBase : sizes[1].value() ? kMediumBase : kLargeBase;
    BoardWindow& board = app.Form1;
    for (int k = 0; k < kSpritesPerSet; ++k) {
        board.Image1[static_cast<std::size_t>(k)].setPicture(
            app.Form5.Image1[static_cast<std::size_t>(base + k)].picture());
    }
    // Read after the new set is in place: the board size and both layouts follow from this height,
    // as do cellAt and paintCell later.
    const int h = spriteHeight(app);
    const int boardSize = kBoardSide * h;
    board.Picture1.place.width = board.Picture1.place.height = boardSize;
    // appMode must be set before the call, as lendBoard and takeBoardBack do, or the window gets
    // the other layout.
    if (app.appMode == kModeStopped) {
        applyEditorLayout(board, h, boardSize);
    } else {
        applyPlayLayout(board, boardSize);
    }
    board.Picture1.clear();
    board.Frame2.visible = true;
}

int spriteHeight(const App& app) { return app.Form1.Image1[0].place.height; }

std::optional<int> cellAt(const App& app, int x, int y) {
    const int h = spriteHeight(app);
    const int side = kBoardSide * h;
    // Tested before dividing, because -5 / h rounds to 0 and would pass for the first column. With
    // h = 300 and 20 cells a side, the point (650, 320) is column 2 of row 1, cell 22.
    if (x < 0 || y < 0 || x >= side || y >= side) return std::nullopt;
    return y / h * kBoardSide + x / h;
}

// A sprite outside the set leaves the cell as it was; the number is used directly as an index into
// the palette images.
void paintCell(App& app, int cell, int sprite) {
    if (sprite < 0 || sprite >= kSpritesPerSet) return;
    const int h = spriteHeight(app);
    app.Form1.Picture1.draw(app.Form1.Image1[static_cast<std::size_t>(sprite)].picture(), columnOf(cell) * h,
                            rowOf(cell) * h);
}

}  // namespace talvenmoor
