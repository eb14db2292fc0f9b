// A solved level: the four messages, the best-time bytes and where they go,
// and the save dialog in its solved form.
#include <gtest/gtest.h>

#include "app/app.h"
#include "core/keys.h"
#include "storage/data_file.h"
#include "support/play_helpers.h"

namespace talvenmoor {
namespace {

using namespace testing;
using key_code::kRight;

struct BestTimeCase {
    Bytes best;
    int solvedAfter;  // seconds
    std::string message;
    Bytes stored;
};

// Own level 7 of a 45010-byte file: record start 25210, time at 25257..25259.
TEST(Completion, BestTimeMessagesAndBytes) {
    const BestTimeCase cases[] = {
        {{0, 0, 0}, 83, "Gratulation!", {0, 1, 23}},
        {{0, 2, 0}, 119, "Großartig! Das war besser als letztes Mal!", {0, 1, 59}},
        {{0, 2, 0}, 120, "Sehr gut. Exakt die gleiche Zeit wie zuvor!", {0, 2, 0}},
        {{0, 2, 0}, 121, "Gut gemacht. Aber Sie waren schonmal schneller!", {0, 2, 0}},
        {{10, 0, 0}, 41400, "Gut gemacht. Aber Sie waren schonmal schneller!", {10, 0, 0}},
    };
    for (const BestTimeCase& c : cases) {
        SCOPED_TRACE(c.message);
        GameFixture f;
        const LevelSpec level{{"k_bx"}, 0, 0, c.best, 7, true};
        ASSERT_EQ(recordStartOf(level), 25210);
        startLevel(f, level);
        const Bytes before = f.temp.readFile(kDataFileName);
        press(f, kRight);
        tick(f, c.solvedAfter);
        press(f, kRight);
        EXPECT_EQ(f.messages.texts(), std::vector<std::string>{c.message});
        Bytes expected = before;
        std::copy(c.stored.begin(), c.stored.end(), expected.begin() + 25256);
        EXPECT_EQ(f.temp.readFile(kDataFileName), expected);
    }
}

TEST(Completion, SaveDialogInItsSolvedForm) {
    for (bool recorder : {true, false}) {
        GameFixture f;
        startLevel(f, {{"k_bx"}}, recorder);
        App& app = *f.app;
        app.Form7.Text1.visible = true;  // as an earlier escape left it
        pressAll(f, {kRight, kRight});
        const SaveDialogWindow& dialog = app.Form7;
        EXPECT_TRUE(dialog.visible);
        EXPECT_EQ(app.appMode, kModeStopped);
        EXPECT_FALSE(app.Form1.enabled);
        EXPECT_FALSE(dialog.Text1.visible);
        EXPECT_FALSE(dialog.Check1.visible);
        EXPECT_EQ(dialog.Check1.value(), 0);
        for (const auto& slot : dialog.Command1) EXPECT_FALSE(slot.enabled);
        // Solved by the first arrow key: no clock was shown, so no name either.
        EXPECT_FALSE(dialog.Text2.visible);
        EXPECT_EQ(app.playState, recorder ? kRecording : kNoRecording);
    }
}

TEST(Completion, NameOfferedWhenARecordedGameIsSolvedLater) {
    GameFixture f;
    startLevel(f, {{"k_bx"}});
    press(f, kRight);
    tick(f, 1);
    press(f, kRight);
    EXPECT_TRUE(f.app->Form7.Text2.visible);
    EXPECT_EQ(f.app->Form1.Label1[0].caption.substr(0, 8), "00:00:01");
}

// A continued game has no level of its own; read-only media are told but
// never written to.
TEST(Completion, CongratulatedWithoutWritingABestTime) {
    for (bool continued : {true, false}) {
        SCOPED_TRACE(continued ? "continued game" : "read-only media");
        GameFixture f({1600 * 15, 1200 * 15}, continued ? WorkFolder::Access::ReadWrite : WorkFolder::Access::ReadOnly);
        startLevel(f, {{"k_bx"}, 0, 0, {0, 2, 0}});
        const Bytes before = f.temp.readFile(kDataFileName);
        f.messages.shown.clear();
        if (continued) f.app->carriedTime = "      (00:05:00)";
        press(f, kRight);
        tick(f, 30);
        press(f, kRight);
        const std::string expected = continued ? "Gratulation!" : "Großartig! Das war besser als letztes Mal!";
        EXPECT_EQ(f.messages.texts(), std::vector<std::string>{expected});
        EXPECT_EQ(f.temp.readFile(kDataFileName), before);
    }
}

TEST(Completion, SlideAfterTheSolvingStepEndsTheGameOnce) {
    GameFixture f;
    startLevel(f, {{"k~~_", "B"}});
    press(f, kRight);
    EXPECT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.app->PlayGrid[3], 12);
}

}  // namespace
}  // namespace talvenmoor
