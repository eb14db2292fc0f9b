// Videos replayed: the playback on the board window, and the headless
// replay that gives the same final board as the game that was recorded.
#include <gtest/gtest.h>

#include "app/app.h"
#include "core/keys.h"
#include "core/replay.h"
#include "storage/video_files.h"
#include "support/play_helpers.h"

namespace talvenmoor {
namespace {

using namespace testing;
using namespace key_code;

// A slide, a crumbling floor, a tile laid and a push, with cheese growing.
const LevelSpec kTour{{"k~~_1__", "c__.__x", "___b___"}, 1, 1};

// Plays the tour with the recorder on and names its video; the board and
// tiles as the game left them.
ReplayOutcome recordTour(GameFixture& f, const std::string& name) {
    // The first Right takes Ka from cell 0 over two ice cells to the floor in cell 3. Down then
    // lays the only tile on the void below.
    startLevel(f, kTour);
    press(f, kRight);  // slides over the ice
    tick(f, 1);
    press(f, kDown);
    tick(f, 1);  // the countdown of 2 runs out: a spread, recorded as 99
    pressAll(f, {kRight, kRight, kUp, kRight, kDown, kLeft, kDown, kRight});
    tick(f, 1);
    // Copied before the video is named, because that leaves the game. The false only says that the
    // tour does not solve the level.
    const ReplayOutcome left{f.app->PlayGrid, f.app->carriedTiles, false};
    leaveWithVideo(f, name);
    return left;
}

TEST(Replay, HeadlessReplayGivesTheGamesBoard) {
    GameFixture f;
    const ReplayOutcome played = recordTour(f, "TOUR");
    const Bytes video = f.temp.readFile("TOUR.KAV");
    // Without a 99 behind the 401-byte header the tour would hold no cheese spread, and equal
    // boards would say nothing about replaying one.
    ASSERT_NE(std::find(video.begin() + 401, video.end(), 99), video.end());
    const auto outcome = replayVideo(video);
    // The result is either an outcome or an error text. The text is fetched only when the
    // assertion fails, which is the one case where the variant holds it.
    ASSERT_TRUE(std::holds_alternative<ReplayOutcome>(outcome)) << std::get<std::string>(outcome);
    EXPECT_EQ(std::get<ReplayOutcome>(outcome).board, played.board);
    EXPECT_EQ(std::get<ReplayOutcome>(outcome).tiles, played.tiles);
}

TEST(Replay, ReportLines) {
    ReplayOutcome outcome;
    outcome.board[0] = 12;
    outcome.board[399] = 21;
    outcome.tiles = 3;
    outcome.solved = true;
    const std::string report = replayReport(outcome);
    const std::string zeros = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    // The first row is "12", nineteen times " 0" and a line break: 2 + 38 + 1 = 41 characters. The
    // last row is looked for with the lines that follow it, which fixes their order as well.
    EXPECT_EQ(report.substr(0, 41), "12 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");
    EXPECT_NE(report.find("\n" + zeros + " 21\ntiles: 3\nsolved\n"), std::string::npos);
}

// The undamaged video, a header with Ka as code 5 in cell 0 and no steps, is checked first. The
// cases made from it differ in one byte, so that byte has to be the reason for the refusal.
TEST(Replay, DamagedFilesAreRefused) {
    Bytes video(401, 1);
    video[0] = 5;
    EXPECT_TRUE(std::holds_alternative<ReplayOutcome>(replayVideo(video)));
    const std::pair<const char*, Bytes> damaged[] = {
        {"short", Bytes(400, 1)},
        {"no Ka", Bytes(401, 1)},
        {"unknown step", [&] { Bytes b = video; b.push_back(41); return b; }()},
        {"unknown level code", [&] { Bytes b = video; b[7] = 20; return b; }()},
    };
    for (const auto& [name, bytes] : damaged) {
        EXPECT_TRUE(std::holds_alternative<std::string>(replayVideo(bytes))) << name;
    }
}

// A finished video is its 401-byte header and one byte per step. A recorded spread is such a byte,
// so it counts in the title and takes a key press of its own.
TEST(Playback, StepsOneKeyAtATimeThenEnds) {
    GameFixture f;
    const Grid played = recordTour(f, "TOUR").board;
    App& app = *f.app;
    const auto steps = static_cast<int>(f.temp.readFile("TOUR.KAV").size()) - 401;
    app.Form2.File1.doubleClick(0);
    EXPECT_EQ(app.playState, kPlayback);
    tick(f, 0);
    EXPECT_EQ(app.Form1.caption, "Videoaufzeichnung - Schritte: " + numberText(steps) + "    F: 1");
    f.messages.shown.clear();
    // Which key is pressed does not matter: Right steps through recorded keys of all directions.
    for (int k = 0; k < steps; ++k) press(f, kRight);
    EXPECT_EQ(app.PlayGrid, played);
    EXPECT_TRUE(f.messages.shown.empty());
    tick(f, 0);
    EXPECT_EQ(app.Form1.caption.substr(0, 32), "Videoaufzeichnung - Schritte:  0");
    // With no steps left the redraw key still only redraws; the next Right brings the closing
    // message and the way back to Form2.
    press(f, kR);
    EXPECT_TRUE(f.messages.shown.empty());
    press(f, kRight);
    EXPECT_EQ(f.messages.texts(), std::vector<std::string>{"Ende des Videoaufzeichnung!"});
    EXPECT_EQ(app.playState, kNoRecording);
    EXPECT_TRUE(app.Form2.visible);
    EXPECT_FALSE(app.Form1.visible);
}

// Left replays one step and Space all that remain. Escape then leaves without the closing message
// that a further step would bring.
TEST(Playback, SpaceReplaysTheRestAndEscapeLeaves) {
    GameFixture f;
    const Grid played = recordTour(f, "TOUR").board;
    App& app = *f.app;
    app.Form2.File1.doubleClick(0);
    press(f, kLeft);
    press(f, kSpace);
    EXPECT_EQ(app.PlayGrid, played);
    press(f, kEscape);
    EXPECT_TRUE(f.messages.shown.empty());
    EXPECT_EQ(app.playState, kNoRecording);
    EXPECT_TRUE(app.Form2.visible);
}

// Only the recorded 99s spread the cheese in a playback, however long it
// runs: before the first replayed key, and after it, when the game's
// clock has started.
TEST(Playback, CheeseCountdownStandsStill) {
    GameFixture f;
    recordTour(f, "TOUR");
    App& app = *f.app;
    app.Form2.File1.doubleClick(0);
    // The level must have growing cheese, or a countdown that stands still would prove nothing.
    ASSERT_GT(app.cheeseInterval, 0);
    // Both passes use the same playback, so the order matters: the clock is not started in the
    // first pass and is started by the replayed key in the second.
    for (const bool replayedAKey : {false, true}) {
        SCOPED_TRACE(replayedAKey ? "after a replayed key" : "before any key");
        if (replayedAKey) press(f, kRight);
        ASSERT_EQ(app.startTime > kClockNotStarted, replayedAKey);
        const std::int16_t countdown = app.cheeseCountdown;
        const Grid board = app.PlayGrid;
        f.sound.played.clear();
        // In play two ticks are enough for a spread at this cheese unit, so ten would show a
        // countdown that still ran.
        for (int second = 0; second < 10; ++second) tick(f, 1);
        EXPECT_EQ(app.cheeseCountdown, countdown);
        EXPECT_EQ(app.PlayGrid, board);
        EXPECT_TRUE(f.sound.played.empty());
    }
}

// The 187 seconds played come back as a carried 00:03:07, while the new clock counts from zero. It
// runs at the first tick, without waiting for an arrow key as a fresh level does.
TEST(Playback, OpenVideoIsContinuedWithItsTimeAndRecording) {
    GameFixture f;
    startLevel(f, kTour);
    pressAll(f, {kRight, kDown});
    tick(f, 3 * 60 + 7);
    const Grid left = f.app->PlayGrid;
    const std::int16_t countdown = f.app->cheeseCountdown;
    leaveWithVideo(f, "WEITER", true);
    const Bytes video = f.temp.readFile("WEITER.KAV");
    App& app = *f.app;
    app.Form2.File1.doubleClick(0);
    EXPECT_EQ(app.PlayGrid, left);
    EXPECT_EQ(app.cheeseCountdown, countdown + 1);
    EXPECT_EQ(app.playState, kRecording);
    EXPECT_EQ(app.carriedTime, "      (00:03:07)");
    const Bytes buffer = f.temp.readFile(kRecordingBuffer);
    // An open video ends in 408 bytes that are not steps. They must not get into the buffer, or
    // the next key would be appended behind them.
    EXPECT_EQ(buffer, Bytes(video.begin(), video.end() - 408));
    tick(f, 1);
    EXPECT_EQ(app.Form1.caption.substr(0, 24), "00:00:01      (00:03:07)");
    press(f, kRight);
    EXPECT_EQ(f.temp.readFile(kRecordingBuffer).size(), buffer.size() + 1);
}

// Ka is left standing on the right arrow in cell 1. The ground under him has to survive the way
// through the file: after the next Right the cell must read 130, a bare arrow, and not plain
// floor.
TEST(Playback, OpenVideoLeftWithKaOnAnArrowGoesOnFromThere) {
    GameFixture f;
    startLevel(f, {{"k>__x", "__b__"}});
    press(f, kRight);
    leaveWithVideo(f, "PFEIL", true);
    App& app = *f.app;
    app.Form2.File1.doubleClick(0);
    EXPECT_EQ(app.playerCell, 1);
    press(f, kRight);
    EXPECT_EQ(app.PlayGrid[1], 130);
    EXPECT_EQ(app.PlayGrid[2], 12);
}

}  // namespace
}  // namespace talvenmoor
