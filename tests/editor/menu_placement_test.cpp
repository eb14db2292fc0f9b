// Where the editor menu opens for boards at different places of screens
// of different sizes: beside the board wherever the screen has room.
#include <gtest/gtest.h>

#include "app/app.h"
#include "editor/editor_fixture.h"
#include "editor/menu_placement.h"

namespace talvenmoor {
namespace {

using namespace testing;

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(MenuPlacement, BesideTheBoardWhereTheScreenHasRoom) {
    constexpr int w = 4635, h = 4260;
    const struct {
        const char* where;
        Rect board;
        Screen screen;
        Rect expected;
    } cases[] = {
        {"right", {200, 200, 13572, 12100}, {19200, 15360}, {13922, 200, w, h}},
        {"left", {14000, 3000, 5000, 6000}, {19200, 15360}, {14000 - w - 150, 3000, w, h}},
        {"below", {0, 0, 18000, 9000}, {19200, 15360}, {0, 9150, w, h}},
        {"above", {0, 6000, 18000, 9000}, {19200, 15360}, {0, 6000 - h - 150, w, h}},
        {"right, moved up to fit", {200, 12000, 6612, 6100}, {19200, 15360}, {6962, 15360 - h, w, h}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const Rect place = placeBeside(c.board, w, h, c.screen);
        EXPECT_EQ(place.left, c.expected.left);
        EXPECT_EQ(place.top, c.expected.top);
        EXPECT_FALSE(overlap(place, c.board));
    }
}

TEST(MenuPlacement, WithoutRoomOverTheBoardAndNotThePalette) {
    // A small board window on a screen it fills: the menu covers the board's
    // lower left corner, left of the palette.
    const Rect board{0, 0, 6612, 6100};
    const Rect place = placeBeside(board, 4635, 4260, {6700, 6200});
    EXPECT_EQ(place.left, 0);
    EXPECT_EQ(place.top, 6100 - 4260);
    EXPECT_LE(place.left + place.width, 20 * 285);
}

// The large board on a 1152 × 864 screen: the wide menu fits on no side,
// the narrow one in the strip right of the board; a board the player put
// in the middle goes back to the left edge rather than be covered.
TEST(MenuPlacement, NarrowBesideALargeBoardOnASmallScreen) {
    EditorFixture e(ownLevels({recordOf("", {"k_bx"})}));
    App& app = e.app();
    app.screen = {1152 * 15, 864 * 15};
    for (const int left : {200, (1152 * 15 - 13572) / 2}) {
        SCOPED_TRACE(left);
        app.Form1.place = {left, 200, 13572, 12100};  // the editor's window for the large board
        e.openMenu();
        EXPECT_EQ(app.Form3.shape(), EditorMenuWindow::Shape::Narrow);
        EXPECT_EQ(app.Form1.place.left, left == 200 ? 200 : 0);
        EXPECT_FALSE(overlap(app.Form3.place, app.Form1.place));
        EXPECT_LE(app.Form3.place.left + app.Form3.place.width, app.screen.width);
        e.clickMenu(4);
    }
}

TEST(MenuPlacement, DiskOpensTheMenuBesideTheBoardOnce) {
    EditorFixture e(ownLevels({recordOf("", {"k_bx"})}));
    App& app = e.app();
    e.openMenu();
    const Rect placed = app.Form3.place;
    EXPECT_FALSE(overlap(placed, app.Form1.place));
    // Open, the menu stays where it is, also where the player put it.
    app.Form3.place.left = 0;
    e.openMenu();
    EXPECT_EQ(app.Form3.place.left, 0);
    e.clickMenu(4);
    e.openMenu();
    EXPECT_EQ(app.Form3.place.left, placed.left);
}

}  // namespace
}  // namespace talvenmoor
