// After "speichern" the editor menu shows whether the stored level can be
// solved. The solver here is a stand-in that waits on the test, so the
// tests see the editor while the search runs, and what stops it.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/app.h"
#include "editor/editor_fixture.h"

namespace talvenmoor {
namespace {

using namespace testing;
using Verdict = SolveOutcome::Verdict;

enum Button { kLoad = 0, kStore = 1, kDelete = 2, kClose = 4, kMenu = 5 };
constexpr const char* kSearching = "Lösbarkeit wird geprüft ...";

// Answers once the test lets it, or gives up when asked to stop.
class WaitingSolver {
public:
    LevelSolver solver() {
        return [this](const LevelToSolve& level, std::stop_token stop) {
            std::unique_lock lock(mutex_);
            asked_.push_back(level);
            changed_.wait(lock, stop, [this] { return released_; });
            if (stop.stop_requested()) {
                ++stopped_;
                return SolveOutcome{};
            }
            released_ = false;
            return answer_;
        };
    }
    void answer(SolveOutcome outcome) {
        {
            const std::lock_guard lock(mutex_);
            answer_ = outcome;
            released_ = true;
        }
        changed_.notify_all();
    }
    std::vector<LevelToSolve> asked() {
        const std::lock_guard lock(mutex_);
        return asked_;
    }
    int stopped() {
        const std::lock_guard lock(mutex_);
        return stopped_;
    }

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<LevelToSolve> asked_;
    SolveOutcome answer_;
    bool released_ = false;
    int stopped_ = 0;
};

LevelRecord cheeseLevel() {
    LevelRecord record = recordOf("Käse", {"kb_x", "___c"});
    record.tileCount = 3;
    record.cheeseUnit = 7;
    return record;
}

// The editor on own level 1 with the editor menu open and the stand-in
// solver plugged in.
struct Editing {
    Editing() {
        app.solveLevel = solver.solver();
        e.openMenu();
    }
    // The menu's timer ticks until the verdict is in.
    void awaitVerdict() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (menu.Timer1.enabled && std::chrono::steady_clock::now() < end) {
            menu.Timer1.tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(menu.Timer1.enabled) << "no verdict";
    }
    void paint(int cell, int code) {
        const int w = app.Form1.Image1[0].place.height;
        app.Form1.Image1[static_cast<std::size_t>(code)].click();
        app.Form1.Picture1.mouseDown({1, cell % 20 * w, cell / 20 * w});
    }

    // Declared first, so that it outlives the application, which waits for
    // the search's thread when it ends.
    WaitingSolver solver;
    EditorFixture e{ownLevels({cheeseLevel(), recordOf("zwei", {"k_bx"})})};
    App& app = e.app();
    EditorMenuWindow& menu = app.Form3;
};

struct Check : ::testing::Test, Editing {};

TEST_F(Check, ShowsTheVerdictForTheStoredLevel) {
    const struct {
        SolveOutcome outcome;
        const char* text;
    } cases[] = {
        {{Verdict::Solvable, 12}, "lösbar in 12 Zügen"},
        {{Verdict::Solvable, 1}, "lösbar in 1 Zug"},
        {{Verdict::NotFound, 0}, "keine Lösung gefunden"},
        {{Verdict::Unsolvable, 0}, "unlösbar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        e.clickMenu(kStore);
        EXPECT_EQ(menu.Label6.caption, kSearching);
        EXPECT_TRUE(menu.Timer1.enabled);
        menu.Timer1.tick();
        solver.answer(c.outcome);
        awaitVerdict();
        EXPECT_EQ(menu.Label6.caption, c.text);
        EXPECT_EQ(menu.Label7.caption, "");
    }
    const LevelToSolve asked = solver.asked().back();
    EXPECT_EQ(asked.cells, levelRows({"kb_x", "___c"}));
    EXPECT_EQ(asked.tiles, 3);
    EXPECT_EQ(asked.cheeseUnit, 7);
}

TEST(LevelCheck, TheEditorStaysInUseAndABoardChangeStopsTheSearch) {
    // The level was just stored, so only "löschen" asks anything.
    const std::vector<std::string> none;
    const std::vector<std::string> sure = {"Sind Sie sicher?"};
    const struct {
        const char* name;
        std::function<void(Editing&)> change;
        const std::vector<std::string>& questions;
    } cases[] = {
        {"painting", [](Editing& t) { t.paint(3, 1); }, none},
        {"Fill", [](Editing& t) { t.app.Form1.Command2[1].click(); }, none},
        {"laden", [](Editing& t) { t.e.clickMenu(kLoad); }, none},
        {"Ctrl+Z", [](Editing& t) { t.app.Form1.controlKeyDown(90); }, none},
        {"another level", [](Editing& t) { t.menu.HScroll1.setValue(2); }, none},
        {"tiles", [](Editing& t) { t.menu.vscroll1.setValue(t.menu.vscroll1.value() + 1); }, none},
        {"time unit", [](Editing& t) { t.menu.VScroll2.setValue(t.menu.VScroll2.value() - 1); }, none},
        {"löschen", [](Editing& t) { t.e.clickMenu(kDelete); }, sure},
        {"Menü", [](Editing& t) { t.e.clickMenu(kMenu); }, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Editing t;
        t.paint(2, 2);  // "kbxx": a change that Ctrl+Z can take back
        t.e.clickMenu(kStore);
        ASSERT_TRUE(t.menu.Timer1.enabled);
        EXPECT_EQ(t.menu.Label6.caption, kSearching);
        c.change(t);
        EXPECT_EQ(t.e.game.messages.texts(), c.questions);
        EXPECT_EQ(t.solver.stopped(), 1);
        EXPECT_FALSE(t.menu.Timer1.enabled);
        EXPECT_EQ(t.menu.Label6.caption, "");
    }
}

TEST_F(Check, TheVerdictStaysWhileTheMenuIsClosedAndOpenedAgain) {
    e.clickMenu(kStore);
    solver.answer({Verdict::Solvable, 4});
    awaitVerdict();
    e.clickMenu(kClose);
    e.openMenu();
    app.Form3.Picture1.onClick();
    EXPECT_EQ(menu.Label6.caption, "lösbar in 4 Zügen");
}

// A verdict speaks of the tiles and the time unit it was found for; when
// either changes, it goes.
TEST_F(Check, ChangedTilesOrTimeUnitClearTheVerdict) {
    for (ScrollBar* field : {&menu.vscroll1, &menu.VScroll2}) {
        SCOPED_TRACE(field->name);
        e.clickMenu(kStore);
        solver.answer({Verdict::Unsolvable, 0});
        awaitVerdict();
        ASSERT_EQ(menu.Label6.caption, "unlösbar");
        field->setValue(field->value() + 10);
        EXPECT_EQ(menu.Label6.caption, "");
        EXPECT_EQ(menu.Label7.caption, "");
        menu.Timer1.tick();
        EXPECT_EQ(menu.Label6.caption, "");
    }
}

TEST_F(Check, WarnsOfFewerTargetsThanBoxesAtOnce) {
    paint(2, 3);  // "kbbx"
    e.clickMenu(kStore);
    EXPECT_EQ(menu.Label7.caption, "Achtung: weniger Zielfelder (1) als Kisten (2)!");
    EXPECT_EQ(menu.Label6.caption, kSearching);
    solver.answer({Verdict::Solvable, 9});
    awaitVerdict();
    EXPECT_EQ(menu.Label7.caption, "Achtung: weniger Zielfelder (1) als Kisten (2)!");

    // Without a solver the warning is all there is.
    app.solveLevel = nullptr;
    paint(3, 4);  // "kbbB"
    e.clickMenu(kStore);
    EXPECT_EQ(menu.Label7.caption, "Achtung: weniger Zielfelder (1) als Kisten (3)!");
    EXPECT_EQ(menu.Label6.caption, "");
    EXPECT_FALSE(menu.Timer1.enabled);
}

TEST_F(Check, ARefusedStoreChecksNothing) {
    paint(5, 5);
    e.clickMenu(kStore);
    EXPECT_FALSE(menu.Timer1.enabled);
    EXPECT_EQ(menu.Label6.caption, "");
    EXPECT_TRUE(solver.asked().empty());
}

}  // namespace
}  // namespace talvenmoor
