// Ctrl+Z in the editor takes back strokes, fills and loads one at a time,
// as far back as the editing session began; Ctrl+Y and Ctrl+Shift+Z make
// them again until something new is drawn.
#include <gtest/gtest.h>

#include "app/app.h"
#include "editor/editor_fixture.h"

namespace talvenmoor {
namespace {

using namespace testing;

constexpr int kY = 89;
constexpr int kZ = 90;
enum Mouse { kNone = 0, kLeft = 1 };

struct Undo : ::testing::Test {
    EditorFixture e{ownLevels({recordOf("", {"k_bx"}), recordOf("", {"_k_bx"})})};
    App& app = e.app();
    BoardWindow& board = app.Form1;
    int w = board.Image1[0].place.height;

    void move(int cell, int buttons) { board.Picture1.mouseMove({buttons, cell % 20 * w, cell / 20 * w}); }
    void press(int cell) { board.Picture1.mouseDown({kLeft, cell % 20 * w, cell / 20 * w}); }
    // A drag over the cells with the left button, then a move without it.
    void drag(std::initializer_list<int> cells) {
        bool first = true;
        for (int cell : cells) {
            first ? press(cell) : move(cell, kLeft);
            first = false;
        }
        move(399, kNone);
    }
    void ctrlZ(Form& window) { window.controlKeyDown(kZ); }
};

TEST_F(Undo, RedoMakesTakenBackChangesAgain) {
    const Grid start = app.LevelGrid;
    board.Image1[16].click();
    drag({20, 21});
    const Grid first = app.LevelGrid;
    board.Image1[3].click();
    drag({40});
    const Grid second = app.LevelGrid;
    e.openMenu();
    ctrlZ(board);
    ctrlZ(app.Form3);
    ASSERT_EQ(app.LevelGrid, start);

    board.controlKeyDown(kY);
    EXPECT_EQ(app.LevelGrid, first);
    EXPECT_EQ(board.Picture1.at(w, w), board.Image1[16].picture());
    app.Form3.controlShiftKeyDown(kZ);
    EXPECT_EQ(app.LevelGrid, second);
    EXPECT_EQ(board.Picture1.at(0, 2 * w), board.Image1[3].picture());
    // Nothing more to make again: neither key takes anything back instead.
    board.controlShiftKeyDown(kZ);
    board.controlKeyDown(kY);
    EXPECT_EQ(app.LevelGrid, second);
    ctrlZ(board);
    EXPECT_EQ(app.LevelGrid, first);
    board.controlShiftKeyDown(kZ);
    EXPECT_EQ(app.LevelGrid, second);
    EXPECT_TRUE(e.game.messages.shown.empty());
}

TEST_F(Undo, ANewStrokeEndsWhatCanBeMadeAgain) {
    board.Image1[16].click();
    drag({20});
    ctrlZ(board);
    const Grid start = app.LevelGrid;
    board.Image1[3].click();
    drag({22});
    const Grid drawn = app.LevelGrid;
    board.controlKeyDown(kY);
    EXPECT_EQ(app.LevelGrid, drawn);
    ctrlZ(board);
    EXPECT_EQ(app.LevelGrid, start);
    board.controlKeyDown(kY);
    EXPECT_EQ(app.LevelGrid, drawn);
}

TEST_F(Undo, TakesBackStrokesFillAndLoadInTurn) {
    const Grid start = app.LevelGrid;
    board.Image1[16].click();
    drag({20, 21, 22});
    const Grid afterDrag = app.LevelGrid;
    press(40);  // a click is a stroke of one cell
    move(40, kNone);
    const Grid afterClick = app.LevelGrid;
    board.Command2[1].click();  // Fill; the board holds unstored work
    e.game.messages.answers = {Answer::Yes};
    board.Command2[1].click();
    const Grid afterFill = app.LevelGrid;
    e.openMenu();
    app.Form3.HScroll1.setValue(2);
    e.game.messages.answers = {Answer::Yes};
    e.clickMenu(0);
    ASSERT_EQ(app.LevelGrid, levelRows({"_k_bx"}));
    ASSERT_EQ(board.caption, "Talvenmoor - Editor - Level 02");

    ctrlZ(app.Form3);
    EXPECT_EQ(app.LevelGrid, afterFill);
    // "speichern" would now store level 1's board as level 2.
    EXPECT_EQ(board.caption, "Talvenmoor - Editor - Level 02 (Kopie von Level 01) *");
    for (int cell = 0; cell < kCells; cell += 57) {
        EXPECT_EQ(board.Picture1.at(cell % 20 * w, cell / 20 * w), board.Image1[16].picture()) << cell;
    }
    ctrlZ(board);
    EXPECT_EQ(app.LevelGrid, afterClick);
    ctrlZ(board);
    EXPECT_EQ(app.LevelGrid, afterDrag);
    ctrlZ(board);
    EXPECT_EQ(app.LevelGrid, start);
    EXPECT_EQ(board.Picture1.at(w, 0), board.Image1[1].picture());
    // Nothing more to take back: the key does nothing at all.
    ctrlZ(board);
    EXPECT_EQ(app.LevelGrid, start);
    EXPECT_EQ(e.game.messages.shown.size(), 3u);
}

TEST_F(Undo, StrokesThatChangeNothingAreNoSteps) {
    board.Image1[3].click();
    drag({5, 6});
    const Grid painted = app.LevelGrid;
    drag({5, 6});          // paints the same code again
    board.Image1[1].click();
    drag({1});             // floor onto floor
    ctrlZ(board);
    EXPECT_EQ(app.LevelGrid, levelRows({"k_bx"}));
    EXPECT_NE(app.LevelGrid, painted);
}

TEST_F(Undo, EndsWithTheEditingSession) {
    board.Image1[16].click();
    drag({30});
    e.game.messages.answers = {Answer::Yes};
    e.openMenu();
    e.clickMenu(5);  // "Menü", dropping the stroke
    app.Form2.Command1[1].click();
    const Grid entered = app.LevelGrid;
    ctrlZ(board);
    EXPECT_EQ(app.LevelGrid, entered);
}

// In play Ctrl+Z takes back the game's keys, never a change of the editor.
TEST_F(Undo, PlayKeepsNoUndo) {
    board.Image1[16].click();
    drag({30});
    e.game.messages.answers = {Answer::Yes};
    e.openMenu();
    e.clickMenu(5);  // "Menü", dropping the stroke
    app.Form2.Command1[0].click();  // play level 1
    ASSERT_TRUE(board.visible);
    const Grid level = app.LevelGrid;
    const Grid start = app.PlayGrid;
    board.keyDown(39);
    board.keyUp(39);
    ASSERT_NE(app.PlayGrid, start);
    ctrlZ(board);
    EXPECT_EQ(app.PlayGrid, start);
    ctrlZ(board);
    EXPECT_EQ(app.PlayGrid, start);
    EXPECT_EQ(app.LevelGrid, level);
}

}  // namespace
}  // namespace talvenmoor
