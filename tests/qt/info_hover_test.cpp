// The info window's OK button on the real window: the mouse on the button
// makes it bold, on a label or the picture it stays bold, and only the bare
// window surface makes it regular again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "qt/qt_binding.h"
#include "shell/startup.h"
#include "support/game_fixture.h"

namespace talvenmoor::testing {
namespace {

void moveOver(QWidget& widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

TEST(InfoWindow, OkTurnsBoldOnHoverInTheRealWindow) {
    GameFixture f;
    f.install();
    QtBinding binding(*f.app);
    binding.dispatch([&f] { Main(*f.app); });
    QWidget& info = *binding.widgetOf(f.app->Form4);
    auto* ok = info.findChild<QPushButton*>("Command1");
    auto* label = info.findChild<QLabel*>("Label2");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(label, nullptr);
    const CommandButton& model = f.app->Form4.Command1;

    moveOver(*ok, {5, 5});
    EXPECT_TRUE(model.font.bold);
    EXPECT_TRUE(ok->font().bold());
    moveOver(*label, {5, 5});
    EXPECT_TRUE(ok->font().bold()) << "a label is no bare window surface";
    moveOver(info, {info.width() - 3, 3});
    ASSERT_EQ(info.childAt(info.width() - 3, 3), nullptr);
    EXPECT_FALSE(model.font.bold);
    EXPECT_FALSE(ok->font().bold());
}

}  // namespace
}  // namespace talvenmoor::testing
