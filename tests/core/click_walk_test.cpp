// A left click on the board walks Ka there in ordinary key steps, one per
// tick of the board timer, by the fewest keys that change nothing but Ka's
// place; the recording and the playback see those keys.
#include <gtest/gtest.h>

#include "app/app.h"
#include "core/keys.h"
#include "display/sprite_size.h"
#include "storage/video_files.h"
#include "support/play_helpers.h"

namespace talvenmoor {
namespace {

using namespace testing;

// Ka at 0; a right arrow at 2 and ice from 3 to 5 lead to the floor at 6.
// The crumbling floor at 7 and the void at 21 would be shorter ways on,
// but a step onto them changes the board. The box at 29 and the target at
// 9 keep the level unsolved.
const LevelSpec kWays{{"k_>~~~_2_x", "_._______b"}, 2};
constexpr int kFar = 8;
// Right, right onto the arrow, right over the ice, down, right, right, up.
constexpr int kFarKeys = 7;

Bytes recordedSteps(const GameFixture& f) {
    const Bytes buffer = f.temp.readFile(kRecordingBuffer);
    return {buffer.begin() + kVideoHeaderLength, buffer.end()};
}

// The board as it began, with Ka moved to `cell`.
Grid withKaAt(Grid board, int from, int cell) {
    board[from] -= occupant_code::kKa;
    board[cell] += occupant_code::kKa;
    return board;
}

TEST(ClickWalk, WalksOverFloorArrowAndIceOneStepPerTick) {
    GameFixture f;
    startLevel(f, kWays);
    App& app = *f.app;
    const Grid start = app.PlayGrid;
    const std::size_t soundsBefore = f.sound.played.size();

    clickCell(f, kFar);
    EXPECT_EQ(app.playerCell, 1) << "the first step is taken at once";
    EXPECT_GT(app.startTime, kClockNotStarted) << "and starts the clock";
    tick(f, 0);
    EXPECT_EQ(app.playerCell, 2);
    tick(f, 0);
    EXPECT_EQ(app.playerCell, 6) << "the ice slides Ka on in one step";
    for (int k = 0; k < 10; ++k) tick(f, 0);

    EXPECT_EQ(app.playerCell, kFar);
    EXPECT_EQ(app.PlayGrid, withKaAt(start, 0, kFar));
    EXPECT_EQ(app.carriedTiles, 2);
    const Bytes keys = recordedSteps(f);
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(kFarKeys));
    EXPECT_EQ(f.sound.played.size() - soundsBefore, static_cast<std::size_t>(kFarKeys));
    EXPECT_EQ(app.Form1.Picture1.at(columnOf(kFar) * spriteHeight(app), 0),
              app.Form1.Image1[level_code::kKa].picture());
}

TEST(ClickWalk, UnreachableOrOtherClicksChangeNothing) {
    GameFixture f;
    startLevel(f, kWays);
    App& app = *f.app;
    const Grid start = app.PlayGrid;
    const int h = spriteHeight(app);
    struct Case {
        const char* what;
        int cell;
        int button;
    };
    const Case cases[] = {
        {"the void, though a tile could be laid", 21, 1},
        {"crumbling floor", 7, 1},
        {"a box", 29, 1},
        {"the void beyond the level", 399, 1},
        {"Ka's own cell", 0, 1},
        {"with the right button", 1, 2},
    };
    for (const Case& c : cases) {
        clickCell(f, c.cell, c.button);
        tick(f, 0);
        EXPECT_EQ(app.PlayGrid, start) << c.what;
        EXPECT_EQ(app.startTime, kClockNotStarted) << c.what;
    }
    app.Form1.Picture1.mouseDown({1, 20 * h, h / 2});  // beside the board
    tick(f, 0);
    EXPECT_EQ(app.PlayGrid, start);
    EXPECT_EQ(recordedSteps(f), Bytes{});
}

// Ka between a box above, the void on the left (with tiles to lay) and
// crumbling floor on the right: a step onto any of them changes the
// board, so a click there, next to Ka, starts no walk.
TEST(ClickWalk, ClicksNextToKaOnWhatAStepWouldChangeDoNothing) {
    const LevelSpec level{{"___", "_b_", ".k2", "__x"}, 2};
    struct Case {
        const char* what;
        int cell;
    };
    const Case cases[] = {{"a box", 21}, {"the void", 40}, {"crumbling floor", 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture f;
        startLevel(f, level);
        App& app = *f.app;
        const Grid start = app.PlayGrid;
        clickCell(f, c.cell);
        for (int k = 0; k < 3; ++k) tick(f, 0);
        EXPECT_EQ(app.PlayGrid, start);
        EXPECT_EQ(app.carriedTiles, 2);
        EXPECT_EQ(app.startTime, kClockNotStarted);
        EXPECT_EQ(recordedSteps(f), Bytes{});
    }
}

// The cell beyond a box is reached round it, never through it.
TEST(ClickWalk, GoesRoundABoxRatherThanPushIt) {
    GameFixture f;
    startLevel(f, {{"kb_", "___", "__x"}});
    App& app = *f.app;
    const Grid start = app.PlayGrid;
    clickCell(f, 2);
    for (int k = 0; k < 10; ++k) tick(f, 0);
    EXPECT_EQ(app.PlayGrid, withKaAt(start, 0, 2));
    using namespace key_code;
    EXPECT_EQ(recordedSteps(f), (Bytes{kDown, kRight, kRight, kUp}));
}

TEST(ClickWalk, AnyKeyStopsTheWalk) {
    GameFixture f;
    startLevel(f, kWays);
    App& app = *f.app;
    clickCell(f, kFar);
    tick(f, 0);
    app.Form1.keyDown('A');
    app.Form1.keyUp('A');
    for (int k = 0; k < 10; ++k) tick(f, 0);
    EXPECT_EQ(app.playerCell, 2);

    // An arrow during a walk ends it and moves Ka itself.
    clickCell(f, kFar);
    ASSERT_EQ(app.playerCell, 6);
    press(f, key_code::kDown);
    for (int k = 0; k < 10; ++k) tick(f, 0);
    EXPECT_EQ(app.playerCell, 26);
}

TEST(ClickWalk, NoWalkInAPlaybackOrAStoppedGame) {
    GameFixture f;
    startLevel(f, kWays);
    App& app = *f.app;
    clickCell(f, 1);
    press(f, key_code::kEscape);
    clickCell(f, kFar);
    EXPECT_EQ(app.playerCell, 1) << "a stopped game";
    leaveWithVideo(f, "WEG");

    app.Form2.File1.doubleClick(0);
    ASSERT_EQ(app.playState, kPlayback);
    const Grid shown = app.PlayGrid;
    clickCell(f, 1);
    tick(f, 0);
    EXPECT_EQ(app.PlayGrid, shown) << "a playback";
}

// On a board without target fields the first step solves the level: the
// game stops there and the walk with it.
TEST(ClickWalk, AStepThatSolvesTheLevelEndsTheWalk) {
    GameFixture f;
    startLevel(f, {{"k___"}});
    App& app = *f.app;
    clickCell(f, 3);
    ASSERT_EQ(app.appMode, kModeStopped);
    const std::string title = app.Form1.caption;
    for (int k = 0; k < 5; ++k) tick(f, 1);
    EXPECT_EQ(app.playerCell, 1);
    EXPECT_EQ(app.walkTarget, kNoWalk);
    EXPECT_EQ(app.Form1.caption, title);
}

// A walk is recorded as its keys, so the game's playback shows the walk
// step by step and ends on the same board.
TEST(ClickWalk, PlaybackOfAWalkEndsOnTheSameBoard) {
    GameFixture f;
    startLevel(f, kWays);
    App& app = *f.app;
    clickCell(f, kFar);
    for (int k = 0; k < 10; ++k) tick(f, 0);
    const Grid walked = app.PlayGrid;
    leaveWithVideo(f, "WEG");
    ASSERT_TRUE(f.temp.has("WEG.KAV"));

    app.Form2.File1.doubleClick(0);
    ASSERT_EQ(app.playState, kPlayback);
    for (int k = 0; k < kFarKeys; ++k) press(f, 'A');
    EXPECT_EQ(app.PlayGrid, walked);
}

}  // namespace
}  // namespace talvenmoor
