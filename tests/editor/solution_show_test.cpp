// "Lösung zeigen": after a "lösbar" verdict the solution plays on the
// board, a key every other tick of the board's clock, with the cheese
// spreading where the search let it; any key brings the editor's board
// back as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/app.h"
#include "core/keys.h"
#include "editor/editor_fixture.h"
#include "editor/solution_show.h"

namespace talvenmoor {
namespace {

using namespace testing;
using Verdict = SolveOutcome::Verdict;

constexpr int kStore = 1;

struct Show : ::testing::Test {
    Show() {
        app.solveLevel = [this](const LevelToSolve&, std::stop_token) { return outcome; };
        e.openMenu();
    }

    void storeAndAwaitVerdict() {
        e.clickMenu(kStore);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (menu.Timer1.enabled && std::chrono::steady_clock::now() < end) {
            menu.Timer1.tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(menu.Timer1.enabled) << "no verdict";
    }
    void ticks(int count) {
        for (int k = 0; k < count; ++k) app.Form1.Timer1.tick();
    }

    SolveOutcome outcome{Verdict::Solvable, 2, {39, 40, 99}};
    EditorFixture e{ownLevels({recordOf("", {"k___", "_b__", "_x_c"}), recordOf("", {"kbx"})})};
    App& app = e.app();
    EditorMenuWindow& menu = app.Form3;
};

TEST_F(Show, PlaysTheSolutionAndAnyKeyBringsTheBoardBack) {
    EXPECT_FALSE(menu.Command3.enabled);
    storeAndAwaitVerdict();
    ASSERT_EQ(menu.Label6.caption, "lösbar in 2 Zügen");
    ASSERT_TRUE(menu.Command3.enabled);
    const Grid board = app.LevelGrid;
    const std::string title = app.Form1.caption;

    menu.Command3.click();
    EXPECT_FALSE(menu.visible);
    EXPECT_EQ(app.Form1.caption, "Lösung - noch 2 Züge - eine Taste beendet");
    ticks(1);
    EXPECT_EQ(app.playerCell, 0) << "not yet: a key every other tick";
    ticks(1);
    EXPECT_EQ(app.playerCell, 1);
    EXPECT_EQ(app.Form1.caption, "Lösung - noch 1 Zug - eine Taste beendet");
    ticks(2);
    EXPECT_EQ(app.PlayGrid[41], levelToPlay(level_code::kBoxOnTarget)) << "pushed down onto the target";
    EXPECT_EQ(app.PlayGrid[42], levelToPlay(level_code::kCheese)) << "the spread after the last key";
    EXPECT_EQ(app.Form1.caption, "Lösung gezeigt - eine Taste führt zurück zum Editor");
    EXPECT_FALSE(app.Form7.visible) << "no completion, as in a video";
    EXPECT_TRUE(e.game.messages.shown.empty());
    app.Form1.Picture1.mouseDown({1, 0, 0});
    EXPECT_EQ(app.LevelGrid, board) << "the mouse does not paint meanwhile";

    // Ctrl+Z, once no key is held, ends the show like any key, and neither
    // takes back a board change nor reaches the play control.
    app.Form1.keyUp(key_code::kSpace);
    app.Form1.controlKeyDown(90);
    EXPECT_FALSE(app.Form2.visible);
    EXPECT_TRUE(menu.visible);
    EXPECT_EQ(app.appMode, kModeStopped);
    EXPECT_EQ(app.playState, kNoRecording);
    EXPECT_EQ(app.LevelGrid, board);
    EXPECT_EQ(app.Form1.caption, title);
    EXPECT_EQ(app.Form1.Picture1.at(0, 0), app.Form1.Image1[5].picture());
    EXPECT_TRUE(app.Form1.Image1[19].visible);
    EXPECT_EQ(menu.Label6.caption, "lösbar in 2 Zügen");
    EXPECT_TRUE(menu.Command3.enabled) << "to be shown again";
}

TEST_F(Show, StopsHalfWay) {
    storeAndAwaitVerdict();
    menu.Command3.click();
    ticks(2);
    ASSERT_EQ(app.playerCell, 1);
    app.Form1.keyDown(key_code::kLeft);
    EXPECT_EQ(app.appMode, kModeStopped);
    ticks(4);
    EXPECT_EQ(app.LevelGrid, levelRows({"k___", "_b__", "_x_c"}));
    EXPECT_EQ(app.Form1.Picture1.at(0, 0), app.Form1.Image1[5].picture());
}

// Only a "lösbar" verdict for the board as it stands has a solution to show.
TEST_F(Show, OnlyAfterASolvableVerdict) {
    for (const Verdict verdict : {Verdict::Unsolvable, Verdict::NotFound}) {
        outcome = {verdict, 0, {}};
        storeAndAwaitVerdict();
        EXPECT_FALSE(menu.Command3.enabled);
    }
    outcome = {Verdict::Solvable, 2, {39, 40}};
    storeAndAwaitVerdict();
    ASSERT_TRUE(menu.Command3.enabled);
    menu.vscroll1.setValue(2);
    EXPECT_FALSE(menu.Command3.enabled);
    menu.Command3.click();
    EXPECT_TRUE(menu.visible);
    EXPECT_EQ(app.appMode, kModeStopped);
}

}  // namespace
}  // namespace talvenmoor
