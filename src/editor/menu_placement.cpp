// Placing the editor menu beside the board window.
#include "editor/menu_placement.h"

#include <algorithm>

#include "app/app.h"

namespace talvenmoor {

namespace {
bool onScreen(const Rect& place, const Screen& screen) {
    return place.left >= 0 && place.top >= 0 && place.left + place.width <= screen.width &&
           place.top + place.height <= screen.height;
}

// Between the board window and the menu: room for a window that the window
// system draws a little larger than the game sized it.
constexpr int kGap = 150;

// The nearest start in 0..room, or 0 when the screen is too small for it.
int within(int start, int room) { return std::max(0, std::min(start, room)); }
}  // namespace

std::optional<Rect> placeOnlyBeside(const Rect& board, int width, int height, const Screen& screen) {
    const int top = within(board.top, screen.height - height);
    const int left = within(board.left, screen.width - width);
    const Rect candidates[] = {
        {board.left + board.width + kGap, top, width, height},
        {board.left - width - kGap, top, width, height},
        {left, board.top + board.height + kGap, width, height},
        {left, board.top - height - kGap, width, height},
    };
    for (const Rect& place : candidates) {
        if (onScreen(place, screen)) return place;
    }
    return std::nullopt;
}

Rect placeBeside(const Rect& board, int width, int height, const Screen& screen) {
    return placeOnlyBeside(board, width, height, screen)
        .value_or(Rect{board.left, board.top + board.height - height, width, height});
}

void placeEditorMenu(App& app) {
    EditorMenuWindow& menu = app.Form3;
    Rect& board = app.Form1.place;
    for (const auto shape : {EditorMenuWindow::Shape::Wide, EditorMenuWindow::Shape::Narrow}) {
        menu.layOut(shape);
        if (const auto place = placeOnlyBeside(board, menu.place.width, menu.place.height, app.screen)) {
            menu.place = *place;
            return;
        }
    }
    // A board moved away from the screen's edge may leave no strip wide
    // enough on either side; back at the left edge it may, which beats
    // covering cells that the player is drawing.
    const Rect atLeftEdge{0, board.top, board.width, board.height};
    if (const auto place = placeOnlyBeside(atLeftEdge, menu.place.width, menu.place.height, app.screen)) {
        board.left = 0;
        menu.place = *place;
        return;
    }
    menu.place = placeBeside(board, menu.place.width, menu.place.height, app.screen);
}

}  // namespace talvenmoor
