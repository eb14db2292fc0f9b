// Pictures without automatic redraw on the real windows: a change of focus
// or any other repaint keeps what the game drew, while the window coming
// back after the window system had taken it off the screen wipes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "core/keys.h"
#include "qt/qt_binding.h"
#include "shell/startup.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {
namespace {

class AutoRedraw : public ::testing::Test {
protected:
    void SetUp() override {
        f.install(dataFileWith({{"k___x", "____b"}}));
        binding = std::make_unique<QtBinding>(*f.app);
        act([this] {
            Main(*f.app);
            f.app->Form4.Command1.click();
        });
    }

    void act(const std::function<void()>& input) {
        binding->dispatch(input);
        QCoreApplication::processEvents();
    }

    QWidget& window(const Form& form) { return *binding->widgetOf(form); }

    // On a desktop whose active and inactive colours differ, another window
    // takes the focus and gives it back, and the pictures are painted again.
    void changeFocus(QWidget& shown) {
        QPalette colours = shown.palette();
        colours.setColor(QPalette::Inactive, QPalette::Window, Qt::darkGray);
        shown.setPalette(colours);
        QWidget other;
        other.show();
        other.activateWindow();
        QCoreApplication::processEvents();
        shown.activateWindow();
        QCoreApplication::processEvents();
        for (QWidget* picture : shown.findChildren<QWidget*>("Picture1")) picture->repaint();
    }

    // The window system takes the window off the screen and brings it back,
    // as when it is minimised and restored.
    void uncover(QWidget& shown) {
        shown.windowHandle()->hide();
        shown.windowHandle()->show();
        QCoreApplication::processEvents();
    }

    GameFixture f;
    std::unique_ptr<QtBinding> binding;
};

TEST_F(AutoRedraw, MenuMapSurvivesAFocusChange) {
    PictureBox& map = f.app->Form2.Picture1;
    ASSERT_FALSE(map.autoRedraw());
    const std::size_t drawn = map.drawing().size();
    ASSERT_GT(drawn, 0u);
    changeFocus(window(f.app->Form2));
    EXPECT_EQ(map.drawing().size(), drawn);
    uncover(window(f.app->Form2));
    EXPECT_TRUE(map.drawing().empty());
}

TEST_F(AutoRedraw, BoardIsWipedOnlyByAnUncovering) {
    for (int autoRedraw : {0, 1}) {
        SCOPED_TRACE(autoRedraw);
        act([this, autoRedraw] {
            f.app->Form2.Command6[0].click();
            f.app->Form2.Check1.setValue(autoRedraw);
            f.app->Form2.Command1[0].click();
        });
        QWidget& board = window(f.app->Form1);
        PictureBox& picture = f.app->Form1.Picture1;
        ASSERT_TRUE(board.isVisible());
        EXPECT_EQ(picture.drawing().size(), 400u) << "shown by the game, the board keeps its drawing";
        changeFocus(board);
        EXPECT_EQ(picture.drawing().size(), 400u);
        uncover(board);
        EXPECT_EQ(picture.drawing().size(), autoRedraw != 0 ? 400u : 0u);
        act([this] { f.app->Form1.keyDown(key_code::kR); });
        EXPECT_EQ(picture.drawing().size(), 400u);
        act([this] {
            f.app->Form1.keyDown(key_code::kEscape);
            f.app->Form7.Command2.click();
        });
    }
}

}  // namespace
}  // namespace talvenmoor::testing
