// Whole-board painting and the menu's mini-maps, read back from the picture
// boxes.
#include <gtest/gtest.h>

#include "app/picture_ids.h"
#include "rules/board.h"
#include "display/board_painting.h"
#include "display/previews.h"
#include "display/sprite_size.h"
#include "support/game_fixture.h"

namespace talvenmoor::testing {
namespace {

// Fills the level or play grid with chosen codes, runs a painter, and reads sprite numbers back
// from the picture box at each cell's coordinates. The set-up starts the game and picks the medium
// size before applying it, as the reading helpers count on cells of 435 for the board and 90 for
// the mini-map. Painters take their input from the shared App, so each test sets the grids first.
class Painting : public ::testing::Test {
protected:
    void SetUp() override {
        f.install();
        f.start();
        f.app->Form2.Option2[1].setValue(true);  // medium: h = 435, store base 20
        ApplySpriteSize(*f.app);
    }
    // Cell 21 is column 1, row 1, so it is looked up at (435, 435). The result is -1 where nothing
    // is drawn.
    int boardSpriteAt(int cell) const {
        const auto shown = f.app->Form1.Picture1.at(columnOf(cell) * 435, rowOf(cell) * 435);
        return shown ? shown->id - kMediumBase : -1;
    }
    int miniAt(int cell) const {
        const auto shown = f.app->Form2.Picture1.at(columnOf(cell) * 90, rowOf(cell) * 90);
        return shown ? shown->id - kMiniBase : -1;
    }
    GameFixture f;
};

TEST_F(Painting, PaintLevelConvertsOnlyANewLevel) {
    App& app = *f.app;
    app.LevelGrid.fill(1);
    app.LevelGrid[21] = 5;
    app.LevelGrid[399] = 4;
    // This mark makes PaintLevel derive PlayGrid from LevelGrid once and then replace the mark: 5
    // becomes 12 and 4 becomes 21.
    app.startTime = kLevelToConvert;
    PaintLevel(app);
    EXPECT_EQ(app.startTime, kClockNotStarted);
    EXPECT_EQ(app.PlayGrid[21], 12);
    EXPECT_EQ(app.PlayGrid[399], 21);
    EXPECT_EQ(boardSpriteAt(21), 5);
    EXPECT_EQ(boardSpriteAt(399), 4);
    EXPECT_EQ(app.Form1.Picture1.drawing().size(), 400u);

    // With the mark gone, the second call must leave the 170 in PlayGrid alone, while the picture
    // still follows LevelGrid.
    app.PlayGrid[0] = 170;
    app.LevelGrid[0] = 2;
    PaintLevel(app);
    EXPECT_EQ(app.PlayGrid[0], 170);
    EXPECT_EQ(boardSpriteAt(0), 2);
}

TEST_F(Painting, PaintPlayGridShowsEveryCodeThroughTheDisplayMapping) {
    App& app = *f.app;
    const std::pair<int, int> cells[] = {{1, 0}, {2, 0}, {161, 3}, {122, 5}, {21, 4}, {22, 6}, {100, 10}, {190, 19}};
    app.PlayGrid.fill(10);
    // Steps of 21 put the codes on the diagonal, so cell 20 keeps the filler 10, which shows as
    // sprite 1.
    for (std::size_t k = 0; k < std::size(cells); ++k) app.PlayGrid[k * 21] = static_cast<std::int16_t>(cells[k].first);
    const int refreshes = app.Form1.Picture1.refreshCount();
    PaintPlayGrid(app);
    for (std::size_t k = 0; k < std::size(cells); ++k) {
        EXPECT_EQ(boardSpriteAt(static_cast<int>(k) * 21), cells[k].second) << cells[k].first;
    }
    EXPECT_EQ(boardSpriteAt(20), 1);
    EXPECT_EQ(app.Form1.Picture1.refreshCount(), refreshes + 1);
}

TEST_F(Painting, WithoutAutoRedrawACoveredBoardStaysBlankUntilRedrawn) {
    App& app = *f.app;
    app.Form2.Check1.setValue(0);
    app.PlayGrid.fill(10);
    PaintPlayGrid(app);
    app.Form1.Picture1.expose();
    EXPECT_TRUE(app.Form1.Picture1.drawing().empty());
    PaintPlayGrid(app);
    app.Form2.Check1.setValue(1);
    app.Form1.Picture1.expose();
    EXPECT_EQ(app.Form1.Picture1.drawing().size(), 400u);
}

TEST_F(Painting, MiniMapTableGroupsRelatedCells) {
    // The index is the level code: 3 and 4 share mini sprite 3, and 7 to 10 share 5.
    const int expected[] = {0, 1, 2, 3, 3, 4, 4, 5, 5, 5, 5, 11, 6, 6, 6, 6, 7, 9, 10, 8};
    for (int code = 0; code < 20; ++code) EXPECT_EQ(miniSpriteFor(code), expected[code]) << code;
    EXPECT_FALSE(miniSpriteFor(20).has_value());
    EXPECT_FALSE(miniSpriteFor(-10).has_value());
}

TEST_F(Painting, PreviewPlayGridShowsBoxesAndBallsWhereverTheyStand) {
    App& app = *f.app;
    // A last digit of 1 or 2 decides the picture whatever stands before it: 161 gives 3, but 170
    // gives 9.
    const std::pair<int, int> cells[] = {{11, 3}, {21, 3}, {12, 4}, {22, 4}, {1, 3}, {2, 4},
                                         {0, 0},  {170, 9}, {190, 8}, {161, 3}, {100, 5}};
    app.PlayGrid.fill(10);
    for (std::size_t k = 0; k < std::size(cells); ++k) app.PlayGrid[k] = static_cast<std::int16_t>(cells[k].first);
    app.PlayGrid[50] = -10;
    app.PlayGrid[51] = 200;
    // Without clearing, pictures from an earlier preview could remain in cells 50 and 51, whose
    // codes must draw nothing.
    app.Form2.Picture1.clear();
    PreviewPlayGrid(app);
    for (std::size_t k = 0; k < std::size(cells); ++k) EXPECT_EQ(miniAt(static_cast<int>(k)), cells[k].second) << cells[k].first;
    EXPECT_EQ(miniAt(50), -1);
    EXPECT_EQ(miniAt(51), -1);
}

TEST_F(Painting, PreviewLevelGridLeavesTheGridAlone) {
    App& app = *f.app;
    for (int i = 0; i < kCells; ++i) app.LevelGrid[i] = static_cast<std::int16_t>(i % 20);
    const Grid before = app.LevelGrid;
    PreviewLevelGrid(app);
    const auto first = app.Form2.Picture1.drawing();
    PreviewLevelGrid(app);
    EXPECT_EQ(app.Form2.Picture1.drawing(), first);
    EXPECT_EQ(app.LevelGrid, before);
    EXPECT_EQ(miniAt(17), 9);
}

}  // namespace
}  // namespace talvenmoor::testing
