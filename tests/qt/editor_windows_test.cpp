// The editor on the real windows of a 1280 × 1024 screen: the editor menu
// opens beside the board and never over the palette or the frame with
// "Disk", at every sprite size; palette pieces name themselves in tool
// tips; the question before work is lost has "Nein" as its default.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

#include "qt/box_watch.h"
#include "qt/qt_binding.h"
#include "qt/qt_message_boxes.h"
#include "qt/window_shots.h"
#include "shell/startup.h"
#include "support/game_fixture.h"

namespace talvenmoor::testing {
namespace {

// Clicks its way into the level editor and checks where the windows and controls end up, in global
// screen pixels. The fixture is given the screen size in twips, and the binding supplies the
// widget that stands for each form. Form4 leads to Form2, Form2 opens the board in Form1, and
// Form1 opens the editor menu in Form3, so the clicks have to come in that order. The tests for
// small screens build a fixture of their own for each size, and the last test needs only the
// message boxes.
constexpr QSize kScreen(1280, 1024);

class EditorWindows : public ::testing::Test {
protected:
    void SetUp() override {
        f.install(shippedDataFile());
        binding = std::make_unique<QtBinding>(*f.app);
        binding->dispatch([this] {
            Main(app);
            app.Form4.Command1.click();
            app.Form2.Option1[1].click();  // own level 1 shows every piece
            app.Form2.HScroll1.setValue(1);
        });
    }

    QWidget& window(const Form& form) { return *binding->widgetOf(form); }
    // Looks the widget up by the control's name among the children of Form1 only, so the control
    // has to belong to that form. The result is in global pixels like frameGeometry(), which lets
    // the two be compared directly.
    QRect onScreen(const Control& control) {
        auto* widget = window(app.Form1).findChild<QWidget*>(QString::fromStdString(control.name));
        return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
    }

    // The order of these members matters: app refers into f, and binding, declared last, is
    // destroyed first, while the App it was built on still exists.
    GameFixture f{{kScreen.width() * kTwipsPerPixel, kScreen.height() * kTwipsPerPixel}};
    App& app = *f.app;
    std::unique_ptr<QtBinding> binding;
};

TEST_F(EditorWindows, MenuOpensBesideTheBoardAtEverySize) {
    const char* names[] = {"large", "medium", "small"};
    for (std::size_t size = 0; size < 3; ++size) {
        SCOPED_TRACE(names[size]);
        binding->dispatch([this, size] {
            app.Form2.Option2[size].click();
            app.Form2.Command1[1].click();
            app.Form1.Command2[0].click();
        });
        QWidget& board = window(app.Form1);
        QWidget& menu = window(app.Form3);
        ASSERT_TRUE(menu.isVisible());
        const QRect menuPlace = menu.frameGeometry();
        EXPECT_TRUE(QRect(QPoint(0, 0), kScreen).contains(menuPlace));
        EXPECT_FALSE(menuPlace.intersects(board.frameGeometry()));
        // Compares against single controls as well as the whole window: the frame, the picture box
        // and the first and last palette pieces, 0 and 19, so a failure names the control that got
        // covered.
        for (const Control* covered : std::initializer_list<const Control*>{
                 &app.Form1.Frame2, &app.Form1.Picture2, &app.Form1.Image1[0], &app.Form1.Image1[19]}) {
            EXPECT_FALSE(menuPlace.intersects(onScreen(*covered))) << covered->name;
        }
        saveScreenShot({&board, &menu}, kScreen, std::string("editor-with-menu-") + names[size]);
        // This click has to lead back to Form2, because the next round picks its sprite size
        // there; the assertion after it stops the test if the way back fails.
        binding->dispatch([this] { app.Form3.Command1[5].click(); });
        ASSERT_TRUE(app.Form2.visible);
    }
}

TEST_F(EditorWindows, MenuFollowsTheBoardThePlayerMoved) {
    binding->dispatch([this] {
        app.Form2.Option2[2].click();
        app.Form2.Command1[1].click();
    });
    // The move falls between opening the board and opening the menu, so the menu can only stay
    // clear by using the board's present place, not the one where it first opened.
    window(app.Form1).move(600, 300);  // as the player drags it
    QCoreApplication::processEvents();
    binding->dispatch([this] { app.Form1.Command2[0].click(); });
    const QRect board = window(app.Form1).frameGeometry();
    const QRect menu = window(app.Form3).frameGeometry();
    EXPECT_EQ(board.topLeft(), QPoint(600, 300));
    EXPECT_FALSE(menu.intersects(board));
    EXPECT_TRUE(QRect(QPoint(0, 0), kScreen).contains(menu));
}

TEST_F(EditorWindows, PalettePiecesShowTheirNames) {
    binding->dispatch([this] { app.Form2.Command1[1].click(); });
    for (const Image& piece : app.Form1.Image1) {
        auto* widget = window(app.Form1).findChild<QWidget*>(QString::fromStdString(piece.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(widget->toolTip().isEmpty()) << piece.name;
        // The name shown by the tool tip is also the one given to accessibility tools, and the two
        // must not drift apart.
        EXPECT_EQ(widget->toolTip(), widget->accessibleName());
    }
    EXPECT_EQ(window(app.Form1).findChild<QWidget*>("Image1(5)")->toolTip(), "Ka");
}

// Screens too small for the wide editor menu beside the large board: the
// menu takes its narrow shape in the strip right of the board window and
// covers no cell, so that strokes at the lowest rows reach the board.
TEST(EditorOnSmallScreens, MenuLeavesTheLargeBoardFree) {
    for (const QSize screen : {QSize(1152, 864), QSize(1200, 900)}) {
        const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
        SCOPED_TRACE(size);
        GameFixture f({screen.width() * kTwipsPerPixel, screen.height() * kTwipsPerPixel});
        f.install(shippedDataFile());
        App& app = *f.app;
        QtBinding binding(app);
        binding.dispatch([&app] {
            Main(app);
            app.Form4.Command1.click();
            app.Form2.Option1[1].click();
            app.Form2.HScroll1.setValue(1);
            app.Form2.Option2[0].click();  // large
            app.Form2.Command1[1].click();
            app.Form1.Command2[0].click();
        });
        // The large size must still be selected on these screens; otherwise the checks below would
        // pass for a smaller board and prove nothing.
        ASSERT_TRUE(app.Form2.Option2[0].value());
        QWidget& boardWindow = *binding.widgetOf(app.Form1);
        QWidget& menu = *binding.widgetOf(app.Form3);
        auto* board = boardWindow.findChild<QWidget*>("Picture1");
        // Here the menu is measured against the board picture and not against the window frame, as
        // the larger screen allows. The controls checked in the loop below cover the rest of what
        // must stay free.
        const QRect boardOnScreen(board->mapToGlobal(QPoint(0, 0)), board->size());
        const QRect menuPlace = menu.frameGeometry();
        EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(menuPlace));
        EXPECT_FALSE(menuPlace.intersects(boardOnScreen));
        for (const char* control : {"Frame2", "Image1(19)", "Picture2"}) {
            auto* widget = boardWindow.findChild<QWidget*>(control);
            EXPECT_FALSE(menuPlace.intersects(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()))) << control;
        }
        // A stroke along the lowest row, where the menu once stood.
        binding.dispatch([&app] { app.Form1.Image1[1].click(); });
        // The board is 20 cells wide, so this is the side of one cell in pixels.
        const int w = board->width() / 20;
        // Both points are cell centres in row 19, at columns 0 and 19. With a cell of 20 pixels
        // they would be (10, 390) and (390, 390), and they belong to grid cells 19 * 20 + 0 = 380
        // and 19 * 20 + 19 = 399.
        const QPoint from(w / 2, 19 * w + w / 2), to(19 * w + w / 2, 19 * w + w / 2);
        QMouseEvent press(QEvent::MouseButtonPress, from, board->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(board, &press);
        // A move reports no button of its own; the left button in the held set is what marks it as
        // a drag.
        QMouseEvent drag(QEvent::MouseMove, to, board->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(board, &drag);
        EXPECT_FALSE(menuPlace.contains(board->mapToGlobal(from)));
        EXPECT_EQ(app.LevelGrid[380], 1);
        EXPECT_EQ(app.LevelGrid[399], 1);
        saveScreenShot({&boardWindow, &menu}, screen, "editor-with-menu-" + size + "-large");
    }
}

TEST(EditorQuestion, DefaultsToNein) {
    QtMessageBoxes messages;
    QString defaultButton;
    // The watch has to exist before the question is asked, since confirmLoss returns only once the
    // box is closed and the watch's timer does the closing. The button's text is read before the
    // click, while the box is certainly still there.
    const BoxWatch watch([&defaultButton](QMessageBox& box) {
        defaultButton = box.defaultButton()->text();
        box.defaultButton()->click();
    });
    EXPECT_FALSE(messages.confirmLoss("Änderungen verwerfen?"));
    EXPECT_EQ(defaultButton, "Nein");
}

}  // namespace
}  // namespace talvenmoor::testing
