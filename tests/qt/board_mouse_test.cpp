// The mouse on the real board widget reaches the editor and the game: in
// the editor a press paints and a drag with a button held paints on, in
// play a left click walks Ka; positions arrive in twips.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "qt/qt_binding.h"
#include "shell/startup.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {
namespace {

void send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

TEST(BoardMouse, PressAndDragPaintInTheEditor) {
    GameFixture f;
    f.install(blankDataFile({1, 1, 0, 1, 1, 1, 0, 0, 0, 0}));
    QtBinding binding(*f.app);
    App& app = *f.app;
    binding.dispatch([&app] {
        Main(app);
        app.Form4.Command1.click();
        app.Form2.Command1[1].click();  // "Level bearbeiten" on an empty own level
        app.Form1.Image1[3].click();
    });
    auto* board = binding.widgetOf(app.Form1)->findChild<QWidget*>("Picture1");
    ASSERT_NE(board, nullptr);
    const int w = pixels(app.Form1.Image1[0].place.height);

    send(*board, QEvent::MouseButtonPress, {2 * w + 1, w + 1}, Qt::LeftButton, Qt::LeftButton);
    send(*board, QEvent::MouseMove, {3 * w + 1, w + 1}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(app.LevelGrid[22], 3);
    EXPECT_EQ(app.LevelGrid[23], 3);
    send(*board, QEvent::MouseButtonPress, {2 * w + 1, w + 1}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(app.LevelGrid[22], 0);
    send(*board, QEvent::MouseMove, {5 * w + 1, 0}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(app.Form1.Label1[0].caption, " 5");
    EXPECT_EQ(app.LevelGrid[5], 0);
}

TEST(BoardMouse, ClickInPlayWalksKa) {
    GameFixture f;
    f.install(dataFileWith({{"k__", "__x", "_b_"}}));
    QtBinding binding(*f.app);
    App& app = *f.app;
    binding.dispatch([&app] {
        Main(app);
        app.Form4.Command1.click();
        app.Form2.Command1[0].click();
    });
    auto* board = binding.widgetOf(app.Form1)->findChild<QWidget*>("Picture1");
    ASSERT_NE(board, nullptr);
    const int w = pixels(app.Form1.Image1[0].place.height);

    send(*board, QEvent::MouseButtonPress, {2 * w + w / 2, w / 2}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(app.playerCell, 1);
    binding.dispatch([&app] { app.Form1.Timer1.tick(); });
    EXPECT_EQ(app.playerCell, 2);
}

}  // namespace
}  // namespace talvenmoor::testing
