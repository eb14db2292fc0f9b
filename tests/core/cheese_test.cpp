// The cheese: one ring per spread, never across the board's edges or onto
// what it may not take, and a countdown of seconds of play.
#include <gtest/gtest.h>

#include "app/app.h"
#include "rules/board.h"
#include "core/cheese.h"
#include "core/keys.h"
#include "storage/video_files.h"
#include "support/play_helpers.h"

namespace talvenmoor {
namespace {

using namespace testing;

// The number the sound fixture notes when the cheese spreads; the tests tell a spread from a
// step's sound by it.
constexpr int kCheeseSound = 2;

// One spread on a small board. Cells are numbered row after row, 20 to a row, so 19 and 20 are
// neighbours by number but lie at opposite edges; two cases guard that border.
struct SpreadCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
};

// Rows in the level legend; "c" is cheese.
const SpreadCase kSpreadCases[] = {
    {"one ring in four directions", {"_____", "__c__", "_____"}, {"__c__", "_ccc_", "__c__"}},
    {"start of a row does not reach the end of the row above", {"___________________", "c"},
     {"c__________________", "c"}},
    {"end of a row does not reach the start of the next row", {"___________________c", "____"},
     {"__________________cc", "____"}},
    {"target, box, stack, barrier, void and Ka are left alone", {"xcb", "sc#", ".c.", "_k"},
     {"xcb", "sc#", ".c.", "_k"}},
    {"taken cells do not spread in the same spread", {"c____"}, {"cc___"}},
    {"a cell between two cheeses is taken once", {"c_c"}, {"ccc"}},
};

TEST(Cheese, SpreadTable) {
    GameFixture f;
    f.install();
    f.start();
    App& app = *f.app;
    for (const SpreadCase& c : kSpreadCases) {
        SCOPED_TRACE(c.name);
        app.LevelGrid = levelRows(c.before);
        // The game plays on PlayGrid, so the level codes are turned into play codes here, and the
        // expected board likewise below.
        for (int i = 0; i < kCells; ++i) app.PlayGrid[i] = static_cast<std::int16_t>(levelToPlay(app.LevelGrid[i]));
        // One game serves all the cases, so sounds from the start or an earlier case must go
        // before the exact comparison.
        f.sound.played.clear();
        SpreadCheese(app);
        Grid expected = levelRows(c.after);
        for (auto& code : expected) code = static_cast<std::int16_t>(levelToPlay(code));
        EXPECT_EQ(app.PlayGrid, expected);
        // One sound per spread, even in the case where no cell is taken.
        EXPECT_EQ(f.sound.played, std::vector<int>{kCheeseSound});
    }
}

TEST(Cheese, CountdownRunsInSecondsOfPlayAndIsRecorded) {
    GameFixture f;
    // The level's 15 gives a countdown of 30. The box at 21 stays off the target at 2, so the
    // level is unsolved and play goes on; the board holds no cheese, yet the spread is still
    // recorded and heard.
    startLevel(f, {{"k_x", "_b_"}, 0, 15});
    App& app = *f.app;
    EXPECT_EQ(app.cheeseCountdown, 30);
    // Five seconds before the first key do not count.
    tick(f, 5);
    EXPECT_EQ(app.cheeseCountdown, 30);
    press(f, key_code::kRight);
    tick(f, 0);
    // 29 seconds bring the countdown from 30 to 1; the next one spreads the cheese and starts
    // again at 30.
    for (int second = 1; second < 30; ++second) tick(f, 1);
    EXPECT_EQ(app.cheeseCountdown, 1);
    EXPECT_TRUE(f.sound.played.back() != kCheeseSound);
    tick(f, 1);
    EXPECT_EQ(app.cheeseCountdown, 30);
    EXPECT_EQ(f.sound.played.back(), kCheeseSound);
    const Bytes buffer = f.temp.readFile(kRecordingBuffer);
    // After the 401-byte header come the right arrow, 39, and the spread, 99, in the order they
    // happened.
    EXPECT_EQ(Bytes(buffer.begin() + 401, buffer.end()), (Bytes{39, 99}));
    // A tick in which no time passes neither counts down nor spreads again.
    tick(f, 0);
    EXPECT_EQ(app.cheeseCountdown, 30);
}

TEST(Cheese, NoIntervalNoCountdown) {
    GameFixture f;
    startLevel(f, {{"k_x", "_b_"}});
    press(f, key_code::kRight);
    for (int second = 0; second < 5; ++second) tick(f, 1);
    EXPECT_EQ(f.app->cheeseCountdown, 0);
    // The first eight characters are left out of the comparison; the rest must still read C: 00:00
    // after five seconds of play.
    EXPECT_EQ(f.app->Form1.caption.substr(8), "    F: 0    C: 00:00     Level: 01");
}

}  // namespace
}  // namespace talvenmoor
