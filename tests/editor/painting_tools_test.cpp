// Drawing a level on the board window with the mouse, the palette and the
// buttons beside the board.
#include <gtest/gtest.h>

#include "app/app.h"
#include "editor/editor_fixture.h"

namespace talvenmoor {
namespace {

using namespace testing;

// The values are a bit mask: kBoth is kLeft + kRight = 3. They go unchanged into the buttons field
// of a mouse event.
enum Mouse { kNone = 0, kLeft = 1, kRight = 2, kBoth = 3, kMiddle = 4 };
enum FrameButton { kDisk = 0, kFill = 1, kRedraw = 2 };

const std::vector<std::string> kFloorRow = {"k___________________", "____x"};

// Members are built in the order they are declared, so e has to stay first: app, board and w are
// all read out of it. w is the edge of one square cell in mouse coordinates, taken from the height
// of a palette picture.
struct Painting : ::testing::Test {
    EditorFixture e{ownLevels({recordOf("", kFloorRow)})};
    App& app = e.app();
    BoardWindow& board = app.Form1;
    int w = board.Image1[0].place.height;

    // Moves the mouse to the middle of a cell.
    void moveTo(int column, int row, int buttons = kNone) {
        board.Picture1.mouseMove({buttons, column * w + w / 2, row * w + w / 2});
    }
    Picture sprite(int code) { return board.Image1[static_cast<std::size_t>(code)].picture(); }
    // Cell 43 is looked up at column 43 % 20 = 3 and row 43 / 20 = 2. An empty result equals no
    // picture, so a cell left undrawn fails the comparison.
    std::optional<Picture> shownAt(int cell) { return board.Picture1.at(cell % 20 * w, cell / 20 * w); }
};

TEST_F(Painting, LeftButtonPaintsThePickedSprite) {
    const unsigned shownBefore = board.Picture2.revision();
    board.Image1[7].click();
    EXPECT_EQ(board.Label1[1].caption, " 7");
    EXPECT_EQ(board.Picture2.picture, sprite(7));
    EXPECT_GT(board.Picture2.revision(), shownBefore);
    // A move with no button held updates the cell label, here 2 * 20 + 3 = 43, but leaves the grid
    // alone until the press below.
    moveTo(3, 2);
    EXPECT_EQ(board.Label1[0].caption, " 43");
    EXPECT_EQ(app.LevelGrid[43], 0);
    board.Picture1.mouseDown({kLeft, 3 * w, 2 * w});
    EXPECT_EQ(app.LevelGrid[43], 7);
    EXPECT_EQ(shownAt(43), sprite(7));
    // A press lands on the cell under it, also without a move before.
    board.Picture1.mouseDown({kLeft, 19 * w + w - 1, 19 * w + w - 1});
    // The press was at w - 1 inside column 19 and row 19, the last coordinate still on the board:
    // 19 * 20 + 19 = 399.
    EXPECT_EQ(app.cursorCell, 399);
    EXPECT_EQ(app.LevelGrid[399], 7);
}

// Moves alone paint while a button is held, with no press before them. The right button clears
// although sprite 16 is picked. The 20 + 5 cells crossed cover everything kFloorRow had set, its
// last being the x on cell 24.
TEST_F(Painting, DraggingPaintsEveryCrossedCell) {
    board.Image1[16].click();
    for (int column = 0; column < 20; ++column) moveTo(column, 0, kRight);
    for (int column = 0; column < 5; ++column) moveTo(column, 1, kLeft);
    const Grid expected = levelRows({"....................", "~~~~~"});
    EXPECT_EQ(app.LevelGrid, expected);
    for (int cell = 0; cell < 25; ++cell) EXPECT_EQ(shownAt(cell), sprite(expected[cell])) << cell;
}

TEST_F(Painting, OtherButtonStatesPaintNothing) {
    const Grid before = app.LevelGrid;
    board.Image1[19].click();
    // Each button value doubles as the column, so the passes end on cell 4, which the label check
    // relies on. kBoth contains the left bit and still must not paint: the whole value counts, not
    // a single bit.
    for (int buttons : {kNone, kBoth, kMiddle}) {
        moveTo(buttons, 0, buttons);
        board.Picture1.mouseDown({kMiddle, buttons * w, 0});
    }
    EXPECT_EQ(app.LevelGrid, before);
    EXPECT_EQ(board.Label1[0].caption, " 4");
}

TEST_F(Painting, OffTheBoardNothingChanges) {
    moveTo(5, 5);
    board.Image1[3].click();
    const Grid before = app.LevelGrid;
    const int edge = 20 * w;
    // Valid coordinates run from 0 to 20 * w - 1. Without a range check, x = 20 * w in row 0 would
    // pass for cell 20, the start of row 1, and y = 20 * w for cell 400, past the grid. -1 / w
    // truncates to 0, so the sign has to be tested before dividing.
    for (MouseEvent outside : {MouseEvent{kLeft, -1, 10}, MouseEvent{kLeft, edge, 10}, MouseEvent{kLeft, 10, -1},
                               MouseEvent{kLeft, 10, edge}}) {
        board.Picture1.mouseMove(outside);
        board.Picture1.mouseDown(outside);
    }
    EXPECT_EQ(app.LevelGrid, before);
    EXPECT_EQ(app.cursorCell, 105);
    EXPECT_EQ(board.Label1[0].caption, " 105");
}

TEST_F(Painting, FillCoversTheWholeBoard) {
    for (int code : {17, 0}) {
        board.Image1[static_cast<std::size_t>(code)].click();
        // The second fill drops the first, which is not stored, after asking.
        e.game.messages.answers = {Answer::Yes};
        board.Command2[kFill].click();
        Grid expected;
        expected.fill(static_cast<std::int16_t>(code));
        EXPECT_EQ(app.LevelGrid, expected);
        const auto drawn = board.Picture1.drawing();
        // Exactly one picture for each cell, after the second fill too: new drawing replaces the
        // old instead of piling up on it.
        ASSERT_EQ(drawn.size(), static_cast<std::size_t>(kCells));
        for (const DrawnPicture& cell : drawn) EXPECT_EQ(cell.picture, sprite(code));
    }
    EXPECT_EQ(e.game.messages.texts(), std::vector<std::string>{"Änderungen verwerfen?"});
}

TEST_F(Painting, RedrawRepaintsOnlyWithoutAutoRedraw) {
    EXPECT_EQ(board.Command2[kFill].caption, "Fill");
    board.Picture1.clear();
    board.Command2[kRedraw].click();
    EXPECT_TRUE(board.Picture1.drawing().empty());
    // With Check1 at 0 the same button draws all cells again; before that, the cleared picture
    // stayed empty. Cell 0 holds the k of kFloorRow, which is sprite 5.
    app.Form2.Check1.setValue(0);
    board.Command2[kRedraw].click();
    EXPECT_EQ(board.Picture1.drawing().size(), static_cast<std::size_t>(kCells));
    EXPECT_EQ(shownAt(0), sprite(5));
}

TEST_F(Painting, DiskOpensTheEditorMenuAndThePickSurvivesIt) {
    board.Image1[12].click();
    board.Command2[kDisk].click();
    EXPECT_TRUE(app.Form3.visible);
    EXPECT_EQ(app.Form3.Label1.caption, " 01");
    app.Form3.Command1[4].click();
    moveTo(1, 1, kLeft);
    EXPECT_EQ(app.LevelGrid[21], 12);
}

TEST(PaintingInPlay, TheMouseChangesNothing) {
    GameFixture f;
    startLevel(f, {kFloorRow});
    App& app = *f.app;
    const Grid before = app.LevelGrid;
    const int w = app.Form1.Image1[0].place.height;
    app.Form1.Picture1.mouseMove({kLeft, 3 * w, 2 * w});
    app.Form1.Picture1.mouseDown({kRight, 3 * w, 2 * w});
    EXPECT_EQ(app.LevelGrid, before);
    // Neither the tracked cell nor its label follows the mouse in play, so the editor's position
    // handling is off as well as its painting.
    EXPECT_EQ(app.cursorCell, 0);
    EXPECT_TRUE(app.Form1.Label1[0].caption.empty());
}

}  // namespace
}  // namespace talvenmoor
