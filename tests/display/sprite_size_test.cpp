// The board window's geometry in the three sizes and both layouts.
#include <gtest/gtest.h>

#include "display/sprite_size.h"
#include "support/game_fixture.h"

namespace talvenmoor::testing {
namespace {

// Checks the board window against a table of expected measures, one row for each size option. Each
// run starts a game, selects the size, then applies it twice to the same window: first in the
// stopped mode, which gives the editor layout, then in the menu mode, which gives the play layout.
// The second pass therefore also shows that what the editor switched on is switched off again.
struct Geometry {
    int option;  // index of the size option selected
    int h;
    int playWidth, playHeight, editorWidth, editorHeight;
    // For h = 435 the pitch is 522, or 1.2 h; the right column lies one pitch beyond the left,
    // 8917 + 522 = 9439.
    int pitch, leftColumn, rightColumn, pickedTop, pickedLeft, editorFrameTop, playFrameTop, frameLeft;
};

class SpriteSize : public ::testing::TestWithParam<Geometry> {};

TEST_P(SpriteSize, LaysOutTheBoardWindow) {
    const Geometry& g = GetParam();
    GameFixture f;
    f.install();
    f.start();
    App& app = *f.app;
    app.Form2.Option2[static_cast<std::size_t>(g.option)].setValue(true);
    // Something must be on the board beforehand, or its being empty after the resize would prove
    // nothing.
    app.Form1.Picture1.draw(app.Form1.Image1[1].picture(), 0, 0);

    app.appMode = kModeStopped;
    ApplySpriteSize(app);
    const BoardWindow& board = app.Form1;
    EXPECT_EQ(spriteHeight(app), g.h);
    EXPECT_EQ(board.Image1[7].picture().height, g.h);
    EXPECT_EQ(board.Picture1.place.width, 20 * g.h);
    EXPECT_EQ(board.place.width, g.editorWidth);
    EXPECT_EQ(board.place.height, g.editorHeight);
    EXPECT_EQ(board.Image1[0].place.left, g.leftColumn);
    EXPECT_EQ(board.Image1[10].place.left, g.rightColumn);
    // The right column starts at index 10, so image 13 stands three pitches down.
    EXPECT_EQ(board.Image1[13].place.top, 3 * g.pitch);
    EXPECT_EQ(board.Picture2.place.top, g.pickedTop);
    EXPECT_EQ(board.Picture2.place.left, g.pickedLeft);
    EXPECT_EQ(board.Frame2.place.top, g.editorFrameTop);
    EXPECT_EQ(board.Frame2.place.left, g.frameLeft);
    EXPECT_TRUE(board.Picture2.visible);
    for (const auto& image : board.Image1) EXPECT_TRUE(image.visible && image.enabled);
    EXPECT_TRUE(board.Command2[1].enabled);
    EXPECT_TRUE(board.Picture1.drawing().empty());

    app.appMode = kModeMenu;
    ApplySpriteSize(app);
    EXPECT_EQ(board.place.width, g.playWidth);
    EXPECT_EQ(board.place.height, g.playHeight);
    EXPECT_EQ(board.Frame2.place.top, g.playFrameTop);
    // No exact value is held here, just that the frame does not cover the board.
    EXPECT_GE(board.Frame2.place.left, board.Picture1.place.width);
    EXPECT_TRUE(board.Frame2.visible);
    EXPECT_FALSE(board.Picture2.visible);
    for (const auto& image : board.Image1) EXPECT_FALSE(image.visible || image.enabled);
    EXPECT_FALSE(board.Command2[0].enabled);
    EXPECT_FALSE(board.Label1[0].enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SpriteSize,
    ::testing::Values(Geometry{0, 585, 11800, 12080, 13572, 12100, 702, 11992, 12694, 11115, 12000, 9930, 10545, 11840},
                      Geometry{1, 435, 8800, 9080, 10092, 9100, 522, 8917, 9439, 8265, 9000, 7080, 7545, 8840},
                      Geometry{2, 285, 5800, 6080, 6612, 6100, 342, 5842, 6184, 5415, 6000, 4230, 4545, 5840}),
    [](const auto& info) { return std::to_string(info.param.h); });

}  // namespace
}  // namespace talvenmoor::testing
