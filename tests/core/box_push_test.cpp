// A click on a box chooses it and a click on a cell pushes it there: one
// ordinary key a tick, by the fewest pushes, recorded as keys; any key
// stops it, and a cell the box cannot reach changes nothing.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/picture_ids.h"
#include "core/keys.h"
#include "display/sprite_size.h"
#include "storage/video_files.h"
#include "support/play_helpers.h"

namespace talvenmoor {
namespace {

using namespace testing;

// The box at 21 goes to 43 round the corner: right, then down from above.
// Ka cannot stop on the ice at 1 and 2 to push it down first; the ice
// carries Ka along the top to 3.
const LevelSpec kCorner{{"k~~_____", "_b______", "___x____", "________"}};
constexpr int kBox = 21;
constexpr int kGoal = 43;

Bytes recordedSteps(const GameFixture& f) {
    const Bytes buffer = f.temp.readFile(kRecordingBuffer);
    return {buffer.begin() + kVideoHeaderLength, buffer.end()};
}

Picture shownAt(const App& app, int cell) {
    const int h = spriteHeight(app);
    return app.Form1.Picture1.at(columnOf(cell) * h, rowOf(cell) * h).value_or(Picture{});
}

void tickUntilStill(GameFixture& f) {
    for (int k = 0; k < 40 && !f.app->boxPush.keys.empty(); ++k) tick(f, 0);
}

TEST(BoxPush, PushesTheChosenBoxOneKeyPerTick) {
    GameFixture f;
    startLevel(f, kCorner);
    App& app = *f.app;
    const rules::Position start = rules::levelStartPosition(levelRows(kCorner.rows), 0);
    const auto planned = rules::boxPath(start, kBox, kGoal);
    ASSERT_TRUE(planned);

    clickCell(f, kBox);
    EXPECT_EQ(shownAt(app, kBox), boxMarkPicture(app.Form1.Image1[level_code::kBox].picture(), false, kChosenMark))
        << "the chosen box is marked";
    EXPECT_EQ(app.startTime, kClockNotStarted) << "choosing is no key";
    clickCell(f, kGoal);
    EXPECT_EQ(recordedSteps(f).size(), 1u) << "the first key at once";
    tick(f, 0);
    EXPECT_EQ(recordedSteps(f).size(), 2u) << "one key a tick";
    tickUntilStill(f);

    Bytes expected;
    for (const rules::BoxPathKey& step : *planned) expected.push_back(static_cast<std::uint8_t>(step.key));
    EXPECT_EQ(recordedSteps(f), expected);
    EXPECT_EQ(app.PlayGrid[kGoal], 21) << "the box on the target field";
    EXPECT_EQ(shownAt(app, kGoal), app.Form1.Image1[level_code::kBoxOnTarget].picture()) << "no mark is left";
    EXPECT_EQ(f.messages.texts(), std::vector<std::string>{"Gratulation!"}) << "the push solved the level";
}

TEST(BoxPush, AKeyStopsIt) {
    GameFixture f;
    startLevel(f, kCorner);
    App& app = *f.app;
    clickCell(f, kBox);
    clickCell(f, kGoal);
    tick(f, 0);
    const std::size_t keys = recordedSteps(f).size();
    app.Form1.keyDown('A');
    app.Form1.keyUp('A');
    for (int k = 0; k < 10; ++k) tick(f, 0);
    EXPECT_EQ(recordedSteps(f).size(), keys);
    EXPECT_EQ(app.boxPush.box, kNoBox) << "and lets the box go";
}

TEST(BoxPush, UnreachableCellsChangeNothing) {
    GameFixture f;
    startLevel(f, {{"b___", "k_x_", "____"}});
    App& app = *f.app;
    const Grid start = app.PlayGrid;
    for (int cell : {22, 1, 399}) {
        clickCell(f, 0);
        clickCell(f, cell);
        tick(f, 0);
        EXPECT_EQ(app.PlayGrid, start) << cell;
        EXPECT_EQ(app.startTime, kClockNotStarted) << cell;
        EXPECT_EQ(shownAt(app, 0), app.Form1.Image1[level_code::kBox].picture()) << "the box is let go";
    }
    EXPECT_EQ(recordedSteps(f), Bytes{});
}

TEST(BoxPush, ASecondClickOnTheBoxLetsItGo) {
    GameFixture f;
    startLevel(f, kCorner);
    App& app = *f.app;
    clickCell(f, kBox);
    clickCell(f, kBox);
    EXPECT_EQ(shownAt(app, kBox), app.Form1.Image1[level_code::kBox].picture());
    clickCell(f, 3);
    tick(f, 0);
    EXPECT_EQ(app.PlayGrid[kBox], 11) << "the click walks Ka instead";
    EXPECT_EQ(app.playerCell, 3);
}

}  // namespace
}  // namespace talvenmoor
