// H during play asks the solver in the background and shows the next push
// as an arrow on the box; H again makes that push. A game that had a hint,
// or was told that its position cannot be solved any more, earns no best
// time, and the congratulation says so.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "app/app.h"
#include "app/picture_ids.h"
#include "core/keys.h"
#include "core/play_control.h"
#include "display/sprite_size.h"
#include "storage/data_file.h"
#include "storage/level_sources.h"
#include "support/play_helpers.h"

namespace talvenmoor {
namespace {

using namespace testing;
using key_code::kH;

constexpr const char* kHintCongratulation = "Gratulation! Mit Hinweis gibt es keine Bestzeit.";

// The board timer ticks, without time passing, until the search is over.
void awaitSearch(GameFixture& f) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        tick(f, 0);
    } while (f.app->hintSearch.running() && std::chrono::steady_clock::now() < end);
    ASSERT_FALSE(f.app->hintSearch.running()) << "the search did not end";
}

void tickUntilStill(GameFixture& f) {
    for (int k = 0; k < 100 && !f.app->boxPush.keys.empty(); ++k) tick(f, 0);
}

Picture shownAt(const App& app, int cell) {
    const int h = spriteHeight(app);
    return app.Form1.Picture1.at(columnOf(cell) * h, rowOf(cell) * h).value_or(Picture{});
}

bool arrowShownAt(const App& app, int cell) {
    const Picture box = app.Form1.Image1[level_code::kBox].picture();
    for (int mark = 1; mark < kMarksPerBox; ++mark) {
        for (bool onTarget : {false, true}) {
            if (shownAt(app, cell) == boxMarkPicture(box, onTarget, mark)) return true;
        }
    }
    return false;
}

TEST(Hint, PressingHUntilSolvedSolvesAShippedLevelWithoutABestTime) {
    GameFixture f;
    const auto data = readFileBytes(CONTENT_DIR "/TALVMOOR.DAT");
    ASSERT_TRUE(std::holds_alternative<Bytes>(data));
    f.install(std::get<Bytes>(data));
    f.start();
    App& app = *f.app;
    app.Form2.HScroll1.setValue(1);
    app.Form2.Command1[0].click();
    const Bytes before = f.temp.readFile(kDataFileName);

    int pushes = 0;
    while (!app.Form7.visible && pushes < 50) {
        press(f, kH);
        awaitSearch(f);
        ASSERT_NE(app.hint.arrowBox, kNoBox) << "no push shown after " << pushes;
        ASSERT_TRUE(arrowShownAt(app, app.hint.arrowBox));
        press(f, kH);
        tickUntilStill(f);
        ++pushes;
    }
    EXPECT_TRUE(app.Form7.visible);
    EXPECT_FALSE(app.Form7.Text1.visible) << "the save dialog of a solved level";
    EXPECT_EQ(f.messages.texts(), std::vector<std::string>{kHintCongratulation});
    EXPECT_EQ(f.temp.readFile(kDataFileName), before) << "no best time written";
}

// Box at 22 pushed right lies against the void: it can never reach the
// target field below its start.
const LevelSpec kDeadEnd{{"____", "_kb_", "__x_", "____"}};

TEST(Hint, APositionThatCannotBeSolvedIsTold) {
    GameFixture f;
    startLevel(f, kDeadEnd);
    App& app = *f.app;
    press(f, key_code::kRight);
    press(f, kH);
    awaitSearch(f);
    EXPECT_EQ(f.messages.texts(), std::vector<std::string>{"Diese Stellung ist nicht mehr lösbar."});

    // Taken back and solved by hand, the game still earns no best time.
    const Bytes before = f.temp.readFile(kDataFileName);
    pressAll(f, {key_code::kBackspace, key_code::kUp, key_code::kRight, key_code::kDown});
    ASSERT_TRUE(app.Form7.visible);
    EXPECT_EQ(f.messages.texts().back(), kHintCongratulation);
    EXPECT_EQ(f.temp.readFile(kDataFileName), before);
}

TEST(Hint, TheArrowGoesWhenThePlayerMoves) {
    GameFixture f;
    startLevel(f, {{"k____", "__b__", "_____", "____x"}});
    App& app = *f.app;
    press(f, kH);
    awaitSearch(f);
    const int box = app.hint.arrowBox;
    ASSERT_EQ(box, 22);
    ASSERT_TRUE(arrowShownAt(app, box));
    press(f, key_code::kDown);
    tick(f, 0);
    EXPECT_EQ(shownAt(app, box), app.Form1.Image1[level_code::kBox].picture());
    EXPECT_EQ(app.hint.arrowBox, kNoBox);
}

// The search runs beside the game: keys move Ka meanwhile, and a result
// for a position the player has left is not shown.
TEST(Hint, TheGameGoesOnWhileTheSolverSearches) {
    GameFixture f;
    startLevel(f, {{"k_b_x"}});
    App& app = *f.app;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    app.solvePosition = [released](const rules::Position&, int, std::stop_token) {
        released.wait();
        return SearchOutcome{SearchOutcome::Verdict::Unsolvable, {}, true};
    };
    const std::string searching = "     Hinweis wird gesucht ...";
    press(f, kH);
    ASSERT_TRUE(app.hintSearch.running());
    EXPECT_EQ(app.Form1.caption, kIdleTitle + searching);
    press(f, key_code::kRight);
    EXPECT_EQ(app.playerCell, 1);
    tick(f, 1);
    EXPECT_TRUE(app.Form1.caption.ends_with("Level: 01" + searching)) << app.Form1.caption;
    release.set_value();
    awaitSearch(f);
    EXPECT_TRUE(f.messages.texts().empty()) << "the position was left";
    EXPECT_FALSE(app.hint.given);
    tick(f, 0);
    EXPECT_TRUE(app.Form1.caption.ends_with("Level: 01")) << app.Form1.caption;
}

}  // namespace
}  // namespace talvenmoor
