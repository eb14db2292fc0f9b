// Backspace and Ctrl+Z take back the last key that changed the position:
// the board is then the one the recording, cut back the same way, replays
// to, with the cheese spreads made after the key replayed as well.
#include <gtest/gtest.h>

#include "app/app.h"
#include "core/keys.h"
#include "core/replay.h"
#include "display/sprite_size.h"
#include "storage/data_file.h"
#include "storage/video_files.h"
#include "support/play_helpers.h"

namespace talvenmoor {
namespace {

using namespace testing;
using key_code::kBackspace;
using key_code::kDown;
using key_code::kLeft;
using key_code::kRight;

// A tick of this many seconds spreads the cheese of a level with cheese
// unit 1 once the clock runs.
constexpr int kSpread = -1;

struct TakeBackCase {
    const char* what;
    LevelSpec level;
    std::vector<int> before;  // keys, or kSpread for two seconds of play
    int taken;                // the key taken back
    std::vector<int> after;   // what happens between the key and Backspace
};

void play(GameFixture& f, const std::vector<int>& steps) {
    for (int step : steps) {
        if (step == kSpread) {
            tick(f, 1);
            tick(f, 1);
        } else {
            press(f, step);
        }
    }
}

rules::Position shown(const App& app) { return static_cast<const rules::Position&>(app); }

Grid replayedBuffer(const GameFixture& f) {
    const auto outcome = replayVideo(f.temp.readFile(kRecordingBuffer));
    return std::get<ReplayOutcome>(outcome).board;
}

const TakeBackCase kCases[] = {
    {"a push", {{"k_b_x"}}, {kRight}, kRight, {}},
    {"a push onto a target", {{"k_bx_b_x"}}, {kRight}, kRight, {}},
    {"a tile laid", {{"k.__bx"}, 2}, {}, kRight, {}},
    {"a stack taken", {{"ks__bx"}}, {}, kRight, {}},
    {"a crumbling floor worn", {{"k1__bx"}}, {kRight, kLeft}, kRight, {}},
    {"a crumbling floor given way", {{"k4__bx"}, 1}, {}, kRight, {}},
    {"an ice slide", {{"k~~~_bx"}}, {}, kRight, {}},
    {"an ice slide ending in a push", {{"k~~b_x"}}, {}, kRight, {}},
    {"a key before a cheese spread", {{"k__c__", "bx"}, 0, 1}, {kRight}, kRight, {kSpread}},
    {"a key after a cheese spread", {{"k___c_", "bx"}, 0, 1}, {kRight, kSpread}, kRight, {}},
};

// The position after taking back is the one a game gets that never
// pressed the key; the recording replays to it.
TEST(TakeBack, LeavesThePositionOfTheGameWithoutTheKey) {
    for (const TakeBackCase& c : kCases) {
        for (bool recorder : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (recorder ? ", recorded" : ", not recorded"));
            GameFixture without;
            startLevel(without, c.level, recorder);
            play(without, c.before);
            // A key that changes nothing, so that the other game's clock runs too.
            if (c.before.empty()) press(without, key_code::kUp);
            play(without, c.after);

            GameFixture f;
            startLevel(f, c.level, recorder);
            App& app = *f.app;
            play(f, c.before);
            const rules::Position before = shown(app);
            press(f, c.taken);
            ASSERT_NE(shown(app), before) << "the key changes the position";
            play(f, c.after);
            const Moment clockStart = app.startTime;
            press(f, kBackspace);

            EXPECT_EQ(shown(app), shown(*without.app));
            EXPECT_EQ(app.startTime, clockStart) << "the clock runs on";
            for (int cell = 0; cell < kCells; ++cell) {
                ASSERT_EQ(app.Form1.Picture1.at(columnOf(cell) * spriteHeight(app), rowOf(cell) * spriteHeight(app)),
                          app.Form1.Image1[static_cast<std::size_t>(playToSprite(app.PlayGrid[cell]))].picture())
                    << "cell " << cell << " is painted as it is";
            }
            if (recorder) {
                EXPECT_EQ(f.temp.readFile(kRecordingBuffer), without.temp.readFile(kRecordingBuffer));
                EXPECT_EQ(replayedBuffer(f), app.PlayGrid);
            }
        }
    }
}

TEST(TakeBack, BackToTheStartAndNoFurther) {
    GameFixture f;
    const LevelSpec level{{"k.~~_b_x", "_s1"}, 1};
    startLevel(f, level);
    App& app = *f.app;
    const std::string title = app.Form1.caption;
    press(f, kBackspace);
    EXPECT_EQ(app.startTime, kClockNotStarted) << "nothing to take back before the first key";
    EXPECT_EQ(app.Form1.caption, title);

    rules::findKa(app);
    const rules::Position start = shown(app);
    pressAll(f, {kRight, kRight, kDown, kLeft, kRight, kRight});
    tick(f, 3);
    for (int k = 0; k < 6; ++k) press(f, kBackspace);
    EXPECT_EQ(shown(app), start);
    EXPECT_EQ(f.temp.readFile(kRecordingBuffer).size(), static_cast<std::size_t>(kVideoHeaderLength));
    press(f, kBackspace);
    EXPECT_EQ(shown(app), start);
    tick(f, 2);
    EXPECT_EQ(app.Form1.caption.substr(0, 8), "00:00:05") << "the clock counts on";

    press(f, kRight);
    EXPECT_EQ(f.temp.readFile(kRecordingBuffer).size(), static_cast<std::size_t>(kVideoHeaderLength) + 1);
}

TEST(TakeBack, CtrlZIsBackspaceInPlay) {
    GameFixture f;
    startLevel(f, {{"k_b_x"}});
    App& app = *f.app;
    press(f, kRight);
    app.Form1.controlKeyDown(key_code::kZ);
    app.Form1.keyUp(key_code::kZ);
    EXPECT_EQ(app.playerCell, 0);
    EXPECT_EQ(app.PlayGrid[2], 11);
}

// A key held down takes back one key per tick, as an arrow moves once.
TEST(TakeBack, HeldBackspaceTakesBackOncePerTick) {
    GameFixture f;
    startLevel(f, {{"k____bx"}});
    App& app = *f.app;
    pressAll(f, {kRight, kRight, kRight});
    app.Form1.keyDown(kBackspace);
    app.Form1.keyDown(kBackspace);
    EXPECT_EQ(app.playerCell, 2);
    tick(f, 0);
    app.Form1.keyDown(kBackspace);
    EXPECT_EQ(app.playerCell, 1);
}

TEST(TakeBack, NamedVideoAndSavedGameShowTheBoardLeft) {
    for (bool open : {false, true}) {
        GameFixture f;
        startLevel(f, {{"k_.b_x", "__c"}, 1, 1});
        App& app = *f.app;
        pressAll(f, {kRight, kRight});
        tick(f, 1);
        tick(f, 1);
        pressAll(f, {kRight, kBackspace, kBackspace, kDown});
        const Grid board = app.PlayGrid;
        press(f, key_code::kEscape);
        app.Form7.Command1[0].click();
        app.Form7.Check1.setValue(open ? 1 : 0);
        app.Form7.Text2.text = "ZURUECK";
        app.Form7.Command2.click();
        const auto outcome = replayVideo(f.temp.readFile("ZURUECK.KAV"));
        EXPECT_EQ(std::get<ReplayOutcome>(outcome).board, board) << (open ? "open" : "plain");
        const Bytes slot = f.temp.readFile("KA-SAVE1.KAS");
        for (int cell = 0; cell < kCells; ++cell) {
            ASSERT_EQ(slot[static_cast<std::size_t>(cell)], board[cell]) << "saved cell " << cell;
        }
        if (open) continue;
        // The game's own playback, run to the end by SPACE, shows it too.
        app.Form2.File1.doubleClick(0);
        ASSERT_EQ(app.playState, kPlayback);
        press(f, key_code::kSpace);
        EXPECT_EQ(app.PlayGrid, board) << "played back in the game";
    }
}

// A continued open video takes back only its own keys; its video goes on
// from the old one's steps and replays to the board left.
TEST(TakeBack, ContinuedVideoKeepsTheOldSteps) {
    GameFixture f;
    startLevel(f, {{"k___b_x"}});
    App& app = *f.app;
    pressAll(f, {kRight, kRight});
    press(f, key_code::kEscape);
    app.Form7.Text2.text = "ALT";
    app.Form7.Command2.click();
    app.Form2.File1.doubleClick(0);
    ASSERT_EQ(app.playState, kRecording);
    const rules::Position continued = shown(app);
    pressAll(f, {kRight, kBackspace, kBackspace, kBackspace});
    EXPECT_EQ(shown(app), continued);
    press(f, kRight);
    press(f, key_code::kEscape);
    app.Form7.Check1.setValue(0);
    app.Form7.Text2.text = "NEU";
    app.Form7.Command2.click();
    const auto outcome = replayVideo(f.temp.readFile("NEU.KAV"));
    EXPECT_EQ(std::get<ReplayOutcome>(outcome).board, app.PlayGrid);
    EXPECT_EQ(f.temp.readFile("NEU.KAV").size(), static_cast<std::size_t>(kVideoHeaderLength) + 3);
}

TEST(TakeBack, BestTimeStillCounts) {
    GameFixture f;
    const LevelSpec level{{"k_bx"}};
    startLevel(f, level);
    pressAll(f, {kRight, kBackspace, kDown, kBackspace});
    tick(f, 83);
    pressAll(f, {kRight, kRight});
    EXPECT_EQ(f.messages.texts(), std::vector<std::string>{"Gratulation!"});
    const Bytes data = f.temp.readFile(kDataFileName);
    const auto at = static_cast<std::size_t>(recordStartOf(level) + record_byte::kBestHours - 1);
    EXPECT_EQ(Bytes(data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at) + 3),
              (Bytes{0, 1, 23}));
}

TEST(TakeBack, NotInAStoppedGameOrThePlayback) {
    GameFixture f;
    startLevel(f, {{"k_b_x"}});
    App& app = *f.app;
    pressAll(f, {kRight, kRight});
    press(f, key_code::kEscape);
    app.Form1.enabled = true;  // as if the key reached the board all the same
    press(f, kBackspace);
    EXPECT_EQ(app.playerCell, 2);
    app.Form7.Check1.setValue(0);
    app.Form7.Text2.text = "FILM";
    app.Form7.Command2.click();

    app.Form2.File1.doubleClick(0);
    ASSERT_EQ(app.playState, kPlayback);
    pressAll(f, {kBackspace, kBackspace});
    EXPECT_EQ(app.playerCell, 2) << "Backspace steps the playback like any key";
    press(f, kBackspace);
    EXPECT_EQ(app.playerCell, 2);
}

}  // namespace
}  // namespace talvenmoor
