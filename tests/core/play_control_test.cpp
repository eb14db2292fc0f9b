// The board window's keys and clock: title line, pause, restart, the way
// into the save dialog, and keys while an arrow key is held.
#include <gtest/gtest.h>

#include "app/app.h"
#include "core/keys.h"
#include "core/play_control.h"
#include "storage/video_files.h"
#include "support/play_helpers.h"

namespace talvenmoor {
namespace {

using namespace key_code;
using namespace testing;

// Ka starts in cell 0 with floor to the right, 12 tiles, no cheese, and level number 22. The box
// in the second row is off its target, so walking the first row cannot solve the level.
const LevelSpec kCorridor{{"k___x", "____b"}, 12, 0, {0, 0, 0}, 22};

// The texts bring their own spacing: carried starts with six blanks and follows the clock
// directly, and level starts with one blank.
struct TitleCase {
    std::string carried;
    int countdown;
    std::string level;
    std::string title;
};

// The countdown is split into minutes and seconds, so 75 reads 01:15. Each case sets startTime
// again to two seconds ago, which makes the clock part the same throughout.
TEST(PlayControl, TitleLinePieceByPiece) {
    const TitleCase cases[] = {
        {"", 4, " 22", "00:00:02    F: 12    C: 00:04     Level: 22"},
        {"      (00:05:00)", 4, " -", "00:00:02      (00:05:00)    F: 12    C: 00:04     Level: -"},
        {"", 75, " 22", "00:00:02    F: 12    C: 01:15     Level: 22"},
        {"", 0, " 22", "00:00:02    F: 12    C: 00:00     Level: 22"},
    };
    GameFixture f;
    startLevel(f, kCorridor);
    App& app = *f.app;
    press(f, kRight);
    for (const TitleCase& c : cases) {
        app.carriedTime = c.carried;
        app.cheeseCountdown = static_cast<std::int16_t>(c.countdown);
        app.Form2.Label3.caption = c.level;
        app.startTime = f.clock.now() - 2;
        EXPECT_EQ(titleLine(app), c.title);
    }
    // The timer writes the same line to the caption from the fields of the last case: two seconds
    // already gone plus two more give 00:00:04, and the countdown stays at 0 instead of going
    // below it.
    tick(f, 2);
    EXPECT_EQ(app.Form1.caption, "00:00:04    F: 12    C: 00:00     Level: 22");
}

// Until an arrow key is pressed, ticks leave the idle title alone and Space opens no pause
// message. The arrow need not move Ka: Up from row 0 has no cell to go to.
TEST(PlayControl, ClockWaitsForTheFirstArrowKey) {
    GameFixture f;
    startLevel(f, kCorridor);
    tick(f, 5);
    press(f, kSpace);
    EXPECT_EQ(f.app->Form1.caption, kIdleTitle);
    EXPECT_TRUE(f.messages.shown.empty());
    press(f, kUp);  // refused by the void, and still the clock starts
    tick(f, 1);
    EXPECT_EQ(f.app->Form1.caption.substr(0, 8), "00:00:01");
}

TEST(PlayControl, PauseHoldsClockAndCheese) {
    GameFixture f;
    startLevel(f, {{"k___x", "____b"}, 0, 15});
    App& app = *f.app;
    press(f, kRight);
    tick(f, 10);
    bool boardHiddenDuringPause = false;
    // Runs while the message is open, the only time the hidden board and the stopped timer can be
    // seen, so it has to be set before Space is pressed. It also lets 300 seconds go by inside the
    // pause.
    f.messages.whileOpen = [&](const Message&) {
        boardHiddenDuringPause = !app.Form1.visible && !app.Form1.Timer1.enabled;
        f.clock.advance(300);
    };
    press(f, kSpace);
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].text, "Ka legt eine Pause ein.\r\rWann geht es weiter?...");
    EXPECT_EQ(f.messages.shown[0].icon, Icon::Information);
    EXPECT_EQ(f.messages.shown[0].title, " Talvenmoor");
    EXPECT_TRUE(boardHiddenDuringPause);
    EXPECT_EQ(app.pauseStart, 0);
    // A tick of 0 seconds refreshes the title without moving the clock. It still shows 10 seconds,
    // so the 300 seconds of the pause have been left out of the elapsed time.
    tick(f, 0);
    EXPECT_EQ(app.Form1.caption.substr(0, 8), "00:00:10");
    EXPECT_EQ(app.cheeseCountdown, 29);
    tick(f, 1);
    EXPECT_EQ(app.Form1.caption.substr(0, 8), "00:00:11");
    EXPECT_EQ(app.cheeseCountdown, 28);
}

// Uses keyDown alone, since no key may go up here. Ka in cell 1 rules out both a second step and a
// restart, which would put him back in cell 0. The tick then frees the keys, and the next Right
// reaches cell 2.
TEST(PlayControl, KeysWaitForTheHeldArrowKeysRelease) {
    GameFixture f;
    startLevel(f, kCorridor);
    App& app = *f.app;
    app.Form1.keyDown(kRight);
    for (int key : {kEscape, kU, kR, kSpace, kRight}) app.Form1.keyDown(key);
    EXPECT_EQ(app.PlayGrid[1], 12);
    EXPECT_FALSE(app.Form7.visible);
    tick(f, 0);
    app.Form1.keyDown(kRight);
    EXPECT_EQ(app.PlayGrid[2], 12);
}

// The key that solves a level goes up in the save dialog; the next board
// takes its first key at once, before any tick.
TEST(PlayControl, FirstKeyOnANewBoardAfterASolvedGameCounts) {
    GameFixture f;
    startLevel(f, {{"kbx"}});
    App& app = *f.app;
    // One push solves this level and opens the dialog. The board window gets no keyUp for the key,
    // so a held state carried over to the next board would swallow its first key.
    app.Form1.keyDown(kRight);
    ASSERT_TRUE(app.Form7.visible);
    app.Form7.Command2.click();
    app.Form2.Command1[0].click();
    // A copy of the new board, taken before the key, so that the comparison below shows whether
    // the key did anything.
    const Grid start = app.PlayGrid;
    app.Form1.keyDown(kRight);
    EXPECT_NE(app.PlayGrid, start);
}

// With no key recorded there is no video to name, so its fields stay hidden while the save slots
// are offered. The recording is suspended, not ended, and the board window is disabled behind the
// dialog.
TEST(PlayControl, EscapeBeforeTheFirstArrowKey) {
    GameFixture f;
    startLevel(f, kCorridor);
    App& app = *f.app;
    press(f, kEscape);
    const SaveDialogWindow& dialog = app.Form7;
    EXPECT_TRUE(dialog.visible);
    EXPECT_FALSE(app.Form1.enabled);
    EXPECT_EQ(app.appMode, kModeStopped);
    EXPECT_EQ(app.Form1.caption, "00:00:00");
    EXPECT_EQ(app.Form1.Label1[0].caption, "00:00:00");
    EXPECT_FALSE(dialog.Text2.visible);
    EXPECT_FALSE(dialog.Label1.visible);
    EXPECT_FALSE(dialog.Check1.visible);
    EXPECT_TRUE(dialog.Text1.visible);
    for (const auto& slot : dialog.Command1) EXPECT_TRUE(slot.enabled);
    EXPECT_EQ(app.playState, kRecordingSuspended);
}

// The video fields follow the recorder, not the moves alone. Label1[0] takes over the title line,
// whose first eight characters are the time played; the elapsed time to store is later worked out
// from that text.
TEST(PlayControl, EscapeAfterMovesWithAndWithoutTheRecorder) {
    for (bool recorder : {true, false}) {
        GameFixture f;
        startLevel(f, kCorridor, recorder);
        App& app = *f.app;
        press(f, kRight);
        tick(f, 3);
        press(f, kEscape);
        const SaveDialogWindow& dialog = app.Form7;
        EXPECT_EQ(dialog.Text2.visible, recorder);
        EXPECT_EQ(dialog.Check1.visible, recorder);
        EXPECT_EQ(dialog.Check1.value(), recorder ? 1 : 0);
        EXPECT_EQ(app.playState, recorder ? kRecordingSuspended : kNoRecording);
        EXPECT_EQ(app.Form1.Label1[0].caption.substr(0, 8), "00:00:03");
    }
}

// The stopped game waits for the save dialog: no clock, no cheese, no byte.
TEST(PlayControl, TickAfterEscapeDoesNothing) {
    // Cheese unit 1 gives a countdown of 2, and one tick brings it to 1. In a running game the
    // next tick would spread the cheese and record it, so ten ticks without a change show that the
    // stop holds.
    GameFixture f;
    startLevel(f, {{"k___x", "c___b"}, 0, 1});
    App& app = *f.app;
    press(f, kRight);
    tick(f, 1);
    press(f, kEscape);
    const std::string title = app.Form1.caption;
    const Grid board = app.PlayGrid;
    for (int second = 0; second < 10; ++second) tick(f, 1);
    EXPECT_EQ(app.Form1.caption, title);
    EXPECT_EQ(app.cheeseCountdown, 1);
    EXPECT_EQ(app.PlayGrid, board);
    // 401 bytes of header and one for the Right pressed; a spread would have added another.
    EXPECT_EQ(f.temp.readFile(kRecordingBuffer).size(), 402u);
}

// The restart cuts the recording back to its 401-byte header along with the board. Otherwise the
// two old steps would be replayed ahead of the new ones. The clock waits for an arrow key again.
TEST(PlayControl, RestartReloadsTheLevelAndTheRecording) {
    GameFixture f;
    startLevel(f, kCorridor);
    App& app = *f.app;
    pressAll(f, {kRight, kRight});
    tick(f, 4);
    press(f, kU);
    EXPECT_EQ(app.Form1.caption, kIdleTitle);
    EXPECT_EQ(app.startTime, kClockNotStarted);
    EXPECT_EQ(app.PlayGrid[0], 12);
    EXPECT_EQ(app.PlayGrid[2], 10);
    EXPECT_EQ(f.temp.readFile(kRecordingBuffer).size(), 401u);
    press(f, kRight);
    tick(f, 1);
    EXPECT_EQ(app.Form1.caption.substr(0, 8), "00:00:01");
    EXPECT_EQ(f.temp.readFile(kRecordingBuffer).size(), 402u);
}

// The redraw covers the void cells too, so the cleared picture gets one drawing for each cell of
// the board.
TEST(PlayControl, RedrawKeyPaintsThePlayGrid) {
    GameFixture f;
    startLevel(f, kCorridor);
    App& app = *f.app;
    app.Form1.Picture1.clear();
    press(f, kR);
    EXPECT_EQ(app.Form1.Picture1.drawing().size(), static_cast<std::size_t>(kCells));
}

// In the editor the keys that would move, restart, leave or pause in play change neither the level
// nor the windows.
TEST(PlayControl, EditorKeepsTheBoardKeys) {
    GameFixture f;
    startLevel(f, {{"k___x", "____b"}, 0, 0, {0, 0, 0}, 1, true});
    App& app = *f.app;
    // The second button on Form2 opens the editor and must be enabled before it is clicked; the
    // level is set up with its last value true for this.
    ASSERT_TRUE(app.Form2.Command1[1].enabled);
    app.Form1.hide();
    app.Form2.show();
    app.Form2.Command1[1].click();
    const Grid level = app.LevelGrid;
    EXPECT_EQ(app.Form1.caption, "Talvenmoor - Editor - Level 01");
    pressAll(f, {kRight, kU, kEscape, kSpace});
    EXPECT_EQ(app.LevelGrid, level);
    EXPECT_FALSE(app.Form7.visible);
    EXPECT_TRUE(f.messages.shown.empty());
}

}  // namespace
}  // namespace talvenmoor
