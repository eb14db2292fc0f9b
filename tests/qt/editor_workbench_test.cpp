// The designer's actions through the real windows: Ctrl+Z, Ctrl+Y and
// Ctrl+Shift+Z as Qt key events, "Testen" and ESC, and the solution found
// by the real solver shown on the board after "speichern".
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "editor/level_solving.h"
#include "qt/qt_binding.h"
#include "qt/window_shots.h"
#include "shell/startup.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {
namespace {

// Drives the editor as a designer would, with key events sent to the board or menu window and
// clicks on the real buttons, then compares the level grid, the window titles and which windows
// are visible. The fixture leaves own level 1 open with the menu showing, and each test starts
// from there. Key and mouse events are delivered at once, so their effect can be checked on the
// next line. Solving and showing a solution depend on timers and need wait(), which keeps the
// event loop running.
void sendKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(&widget, &release);
}

// Own level 1 in the editor, with its menu open, on the real windows.
class Workbench : public ::testing::Test {
protected:
    void SetUp() override {
        f.install(dataFileWith({{"k__x", "_b__", "____", "___c"}, 2, 20, {0, 0, 0}, 1, true}));
        // Set before the first dispatch, so that the real solver is in place by the time a test
        // saves the level.
        app.solveLevel = solveStoredLevel;
        binding = std::make_unique<QtBinding>(app);
        binding->dispatch([this] {
            Main(app);
            app.Form4.Command1.click();
            app.Form2.Command1[1].click();
            app.Form1.Command2[0].click();
        });
    }

    QWidget& boardWindow() { return *binding->widgetOf(app.Form1); }
    QWidget& menuWindow() { return *binding->widgetOf(app.Form3); }
    void press(const char* button) {
        auto* widget = menuWindow().findChild<QPushButton*>(button);
        // A failed assertion here leaves only this helper, not the calling test. The enabled check
        // matters because click() does nothing on a disabled button.
        ASSERT_NE(widget, nullptr) << button;
        ASSERT_TRUE(widget->isEnabled()) << button;
        widget->click();
    }
    // Lets the real timers run for a while.
    static void wait(int milliseconds, const std::function<bool()>& done = [] { return false; }) {
        // Returns as soon as done() holds, or when the time is up without reporting a failure, so
        // the caller has to check the outcome itself. Without a condition it is a plain pause.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < milliseconds && !done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    GameFixture f;
    App& app = *f.app;
    std::unique_ptr<QtBinding> binding;
};

TEST_F(Workbench, UndoAndRedoKeys) {
    binding->dispatch([this] { app.Form1.Image1[16].click(); });
    auto* board = boardWindow().findChild<QWidget*>("Picture1");
    const int w = board->width() / 20;
    // The centre of column 1 in row 2, which is grid cell 2 * 20 + 1 = 41 and empty in the
    // starting level.
    const QPoint at(w + w / 2, 2 * w + w / 2);
    QMouseEvent down(QEvent::MouseButtonPress, at, board->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(board, &down);
    const Grid start = levelRows({"k__x", "_b__", "____", "___c"});
    ASSERT_EQ(app.LevelGrid[41], 16);
    sendKey(boardWindow(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(app.LevelGrid, start);
    // Undo went to the board window and redo goes to the menu window: both must act on the same
    // history.
    sendKey(menuWindow(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(app.LevelGrid[41], 16);
    sendKey(boardWindow(), Qt::Key_Z, Qt::ControlModifier);
    sendKey(boardWindow(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(app.LevelGrid[41], 16);
    sendKey(boardWindow(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(app.LevelGrid[41], 16) << "nothing more to make again, and nothing taken back";
}

TEST_F(Workbench, TestenAndEscape) {
    // Kept to show that the test play, which moves Ka from cell 0 to 1, leaves the edited level as
    // it was.
    const Grid board = app.LevelGrid;
    press("Command2");
    EXPECT_FALSE(menuWindow().isVisible());
    EXPECT_EQ(boardWindow().windowTitle(), "Talvenmoor          ");
    sendKey(boardWindow(), Qt::Key_Right);
    EXPECT_EQ(app.playerCell, 1);
    sendKey(boardWindow(), Qt::Key_Escape);
    EXPECT_TRUE(menuWindow().isVisible());
    EXPECT_EQ(boardWindow().windowTitle(), "Talvenmoor - Editor - Level 01");
    EXPECT_EQ(app.LevelGrid, board);
}

TEST_F(Workbench, TheSolutionShownOnTheBoard) {
    press("Command1(1)");  // "speichern"
    // rfind with position 0 tests for a prefix. The wait ends at the first caption starting with
    // "lösbar"; the assertion then demands the longer "lösbar in".
    wait(15000, [this] { return app.Form3.Label6.caption.rfind("lösbar", 0) == 0; });
    ASSERT_EQ(app.Form3.Label6.caption.rfind("lösbar in", 0), 0u) << app.Form3.Label6.caption;
    const Grid board = app.LevelGrid;
    press("Command3");
    EXPECT_FALSE(menuWindow().isVisible());
    // Four keys at a readable pace, about a second.
    wait(1350);
    EXPECT_NE(app.playerCell, 0);
    // Only the first 13 characters are compared, exactly the length of "Lösung - noch", because
    // the rest of the title is not fixed here.
    EXPECT_EQ(boardWindow().windowTitle().left(13), "Lösung - noch");
    saveShot(boardWindow(), "editor-solution-shown");
    // A key press during the showing ends it: the menu returns and the grid is again the one saved
    // before.
    sendKey(boardWindow(), Qt::Key_A);
    EXPECT_TRUE(menuWindow().isVisible());
    EXPECT_EQ(app.LevelGrid, board);
    EXPECT_EQ(boardWindow().windowTitle(), "Talvenmoor - Editor - Level 01");
}

}  // namespace
}  // namespace talvenmoor::testing
