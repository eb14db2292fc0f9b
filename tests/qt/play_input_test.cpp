// The keys and clicks that help a player, sent as real Qt events to the
// board window: Backspace and Ctrl+Z take back a key.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "qt/qt_binding.h"
#include "shell/startup.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {
namespace {

void sendKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(&widget, &release);
}

// The level started through the real windows; the board window's widget.
QWidget& startOnBoard(GameFixture& f, QtBinding& binding, const LevelSpec& level) {
    f.install(dataFileWith(level));
    App& app = *f.app;
    binding.dispatch([&app] {
        Main(app);
        app.Form4.Command1.click();
        app.Form2.Command1[0].click();
    });
    return *binding.widgetOf(app.Form1);
}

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

}  // namespace
}  // namespace talvenmoor::testing
