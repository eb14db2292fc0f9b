// The keys and clicks that help a player, sent as real Qt events to the
// board window: Backspace and Ctrl+Z take back a key, H shows a hint and
// makes its push, a click on a box and one on a cell push the box there.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "app/picture_ids.h"
#include "qt/qt_binding.h"
#include "qt/window_shots.h"
#include "shell/startup.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {
namespace {

// Ticks the board's timer by hand inside the binding's event handling, so a test decides how many
// steps the game makes instead of waiting for a real timer.
void tickBoard(QtBinding& binding, App& app) {
    binding.dispatch([&app] { app.Form1.Timer1.tick(); });
}

void click(QWidget& board, int column, int row, int width) {
    // Aims at the middle of the cell, in the board's own pixels: column 4, row 3 with cells 24
    // wide gives (108, 84).
    const QPoint at(column * width + width / 2, row * width + width / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, board.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&board, &press);
    // Qt reports the buttons still held after the event, so the release carries NoButton where the
    // press carried LeftButton.
    QMouseEvent release(QEvent::MouseButtonRelease, at, board.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&board, &release);
}

// sendEvent delivers at once and returns when the handlers have run, so a test can read the game's
// state right after this call.
void sendKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(&widget, &release);
}

// The level started through the real windows; the board window's widget.
QWidget& startOnBoard(GameFixture& f, QtBinding& binding, const LevelSpec& level) {
    // The data file has to be in place before Main runs, because the level played below comes from
    // it.
    f.install(dataFileWith(level));
    App& app = *f.app;
    binding.dispatch([&app] {
        Main(app);
        app.Form4.Command1.click();
        app.Form2.Command1[0].click();
    });
    return *binding.widgetOf(app.Form1);
}

// Cells count from 0 in the top row: Ka on 0, the box on 2, the target on 4. The first key moves
// Ka to 1, the second moves him to 2 and the box to 3, so Backspace has both a step and a push to
// take back.
TEST(PlayInput, BackspaceAndCtrlZTakeBackAKey) {
    GameFixture f;
    QtBinding binding(*f.app);
    App& app = *f.app;
    QWidget& board = startOnBoard(f, binding, {{"k_b_x"}});
    sendKey(board, Qt::Key_Right);
    sendKey(board, Qt::Key_Right);
    ASSERT_EQ(app.playerCell, 2);
    sendKey(board, Qt::Key_Backspace);
    EXPECT_EQ(app.playerCell, 1);
    EXPECT_EQ(app.PlayGrid[2], 11) << "the box is back";
    sendKey(board, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(app.playerCell, 0);
    sendKey(board, Qt::Key_Z);
    EXPECT_EQ(app.playerCell, 0) << "Z alone does nothing";
}

TEST(PlayInput, HShowsTheNextPushAndHAgainMakesIt) {
    GameFixture f;
    QtBinding binding(*f.app);
    App& app = *f.app;
    QWidget& board = startOnBoard(f, binding, {{"k____", "__b__", "_____", "____x"}});
    sendKey(board, Qt::Key_H);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The hint does not come with the key press, so the loop alternates short sleeps with ticks
    // until an arrow is set. The limit is real time and turns a hint that never comes into a
    // failed assertion instead of a hang.
    while (app.hint.arrowBox == kNoBox && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        tickBoard(binding, app);
    }
    // The only box stands in row 1, column 2, and 1 * 20 + 2 = 22.
    ASSERT_EQ(app.hint.arrowBox, 22);
    QCoreApplication::processEvents();
    saveShot(board, "hint-arrow");
    sendKey(board, Qt::Key_H);
    // The second H does not push at once: the ticks carry it out. The loop stops as soon as the
    // box has left its cell, or after 20 ticks.
    for (int k = 0; k < 20 && occupant(app.PlayGrid[22]) == occupant_code::kBox; ++k) tickBoard(binding, app);
    EXPECT_NE(occupant(app.PlayGrid[22]), occupant_code::kBox) << "the box was pushed";
}

TEST(PlayInput, ClickOnABoxThenOnACellPushesItThere) {
    GameFixture f;
    QtBinding binding(*f.app);
    App& app = *f.app;
    startOnBoard(f, binding, {{"k____", "_b___", "_____", "____x"}});
    // The clicks go to the picture inside the window, since their coordinates count from the
    // picture's corner and not from the window's.
    auto* board = binding.widgetOf(app.Form1)->findChild<QWidget*>("Picture1");
    ASSERT_NE(board, nullptr);
    const int w = pixels(app.Form1.Image1[0].place.height);
    click(*board, 1, 1, w);
    QCoreApplication::processEvents();
    saveShot(*binding.widgetOf(app.Form1), "box-chosen");
    click(*board, 4, 3, w);
    // The second click leaves a list of keys to be played, and the ticks work it off. An empty
    // list means the push is finished.
    for (int k = 0; k < 40 && !app.boxPush.keys.empty(); ++k) tickBoard(binding, app);
    // The target is in row 3, column 4, which is cell 3 * 20 + 4 = 64. The code 21 is terrain 2
    // with occupant 1, a box.
    EXPECT_EQ(app.PlayGrid[64], 21) << "the box on the target field";
}

}  // namespace
}  // namespace talvenmoor::testing
