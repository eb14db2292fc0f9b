// talvenmoor-tool replay on videos the game recorded: the same final board.
#include <gtest/gtest.h>

#include <sstream>

#include "support/play_helpers.h"
#include "tool_run.h"

namespace talvenmoor::testing {
namespace {

ToolRun runReplay(const std::filesystem::path& video) { return runTool({"replay", video.string()}); }

std::string expectedReport(const App& app, bool solved) {
    std::ostringstream report;
    for (int row = 0; row < kBoardSide; ++row) {
        for (int column = 0; column < kBoardSide; ++column) {
            report << (column > 0 ? " " : "") << app.PlayGrid[row * kBoardSide + column];
        }
        report << '\n';
    }
    report << "tiles: " << app.carriedTiles << '\n' << (solved ? "solved\n" : "not solved\n");
    return report.str();
}

// A game with a laid tile, an ice slide, a crumbling floor and a cheese
// spread, left by ESC and named as a plain or an open video. Keys taken
// back with Backspace (8) after the spread cut the recording back and
// leave the spread in it.
TEST(ReplayCommand, GivesTheBoardTheGameEndedWith) {
    const std::vector<int> afterSpread[] = {{37, 38}, {8, 8, 37, 40, 8}};
    for (const std::vector<int>& keys : afterSpread) {
        for (bool open : {false, true}) {
            GameFixture f;
            startLevel(f, {{"k_.~~~_1_x", "__b_c___b_", "__________"}, 2, 1});
            pressAll(f, {39, 39, 39, 40});
            tick(f, 1);
            tick(f, 1);
            pressAll(f, keys);
            const std::string expected = expectedReport(*f.app, false);
            leaveWithVideo(f, "FILM", open);
            ASSERT_TRUE(f.temp.has("FILM.KAV"));
            const ToolRun run = runReplay(f.temp.path() / "FILM.KAV");
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.output, expected) << (open ? "open" : "plain") << ", " << keys.size() << " keys";
        }
    }
}

TEST(ReplayCommand, SolvedGameIsReportedSolved) {
    GameFixture f;
    startLevel(f, {{"kbx"}});
    press(f, 39);
    const std::string expected = expectedReport(*f.app, true);
    f.app->Form7.Text2.text = "SIEG";
    f.app->Form7.Command2.click();
    EXPECT_EQ(runReplay(f.temp.path() / "SIEG.KAV").output, expected);
}

// Ka steps onto an up arrow, takes the tile stack beside it although the
// arrow refuses the move, and walks over the void on those tiles. The key
// that only took the tiles is recorded too, so the video plays that game.
TEST(ReplayCommand, KeyThatOnlyTookTilesIsReplayed) {
    GameFixture f;
    startLevel(f, {{"....", "^s", "k", "", "x"}});
    pressAll(f, {38, 39, 38, 39, 39});
    App& app = *f.app;
    ASSERT_EQ(app.carriedTiles, 1);
    const Grid seen = app.PlayGrid;
    const std::string expected = expectedReport(app, false);
    leaveWithVideo(f, "KACHEL");
    ASSERT_TRUE(f.temp.has("KACHEL.KAV"));
    EXPECT_EQ(runReplay(f.temp.path() / "KACHEL.KAV").output, expected);

    app.Form2.File1.doubleClick(0);
    ASSERT_EQ(app.playState, kPlayback);
    press(f, 32);
    EXPECT_EQ(app.PlayGrid, seen);
    EXPECT_EQ(app.carriedTiles, 1);
}

// Ka walked by mouse clicks over an arrow and ice: the video holds the
// walk's keys and replays to the board the game ended with.
TEST(ReplayCommand, GameWalkedByClicksReplays) {
    GameFixture f;
    startLevel(f, {{"k>~~~_b_x", "___.__"}, 1});
    clickCell(f, 5);
    for (int k = 0; k < 5; ++k) tick(f, 0);
    clickCell(f, 20);
    for (int k = 0; k < 10; ++k) tick(f, 0);
    ASSERT_EQ(f.app->playerCell, 20);
    const std::string expected = expectedReport(*f.app, false);
    leaveWithVideo(f, "KLICK");
    const ToolRun run = runReplay(f.temp.path() / "KLICK.KAV");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, expected);
}

TEST(ReplayCommand, RefusesAShortOrMissingFile) {
    TempFolder temp;
    temp.writeFile("KURZ.KAV", Bytes(300, 1));
    EXPECT_EQ(runReplay(temp.path() / "KURZ.KAV").status, 1);
    EXPECT_EQ(runReplay(temp.path() / "FEHLT.KAV").status, 1);
}

}  // namespace
}  // namespace talvenmoor::testing
