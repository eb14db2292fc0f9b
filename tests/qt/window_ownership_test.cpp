// The game has one task-bar entry: the info window, the menu or the board,
// whichever is open, while the save dialog and the editor menu are tool
// windows owned by the board. Keyboard input reaches every window, and a
// window shown again comes to the front.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>

#include "core/keys.h"
#include "qt/qt_binding.h"
#include "shell/startup.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {
namespace {

using namespace key_code;

class WindowOwnership : public ::testing::Test {
protected:
    void SetUp() override {
        // The file is written first and the binding made second, so that Main finds its data and
        // opens its windows through the binding.
        f.install(dataFileWith({{"k___x", "____b"}, 0, 0, {0, 0, 0}, 1, true}));
        binding = std::make_unique<QtBinding>(*f.app);
        binding->dispatch([this] { Main(*f.app); });
    }

    QWidget& window(const Form& form) { return *binding->widgetOf(form); }

    // The titles of the open windows that a task bar lists: ordinary
    // windows that belong to no other.
    std::vector<std::string> taskBarEntries() {
        std::vector<std::string> entries;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Tool windows have a type other than Qt::Window, so an open save dialog or editor
            // menu drops out here.
            if (!widget->isVisible() || widget->windowType() != Qt::Window) continue;
            // A widget has no window handle until its native window exists; without one there is
            // no owner to ask for, and the window counts as an entry.
            if (widget->windowHandle() != nullptr && widget->windowHandle()->transientParent() != nullptr) continue;
            entries.push_back(widget->windowTitle().toStdString());
        }
        return entries;
    }

    // Showing and activating windows takes effect through Qt's event queue, so the queue is worked
    // off before a test looks at the result.
    void act(const std::function<void()>& input) {
        binding->dispatch(input);
        QCoreApplication::processEvents();
    }

    void expectOwnedByTheBoard(const Form& form) {
        QWidget& owned = window(form);
        EXPECT_EQ(owned.windowType(), Qt::Tool) << form.name;
        // The handle is dereferenced below. A failed ASSERT leaves only this helper, and the
        // calling test goes on.
        ASSERT_NE(owned.windowHandle(), nullptr) << form.name;
        EXPECT_EQ(owned.windowHandle()->transientParent(), window(f.app->Form1).windowHandle()) << form.name;
    }

    GameFixture f;
    // Declared after the fixture so that it is destroyed first, while the App it refers to still
    // exists.
    std::unique_ptr<QtBinding> binding;
};

// Walks from the info window to the menu, the board, the save dialog, back to the menu and on to
// the editor. Each step relies on the window the one before left open, so the order cannot be
// changed.
TEST_F(WindowOwnership, OneTaskBarEntryThroughAGame) {
    App& app = *f.app;
    EXPECT_EQ(taskBarEntries(), std::vector<std::string>{"Talvenmoor - Info"});
    act([&app] { app.Form4.Command1.click(); });
    EXPECT_EQ(taskBarEntries(), std::vector<std::string>{"Talvenmoor - Menü"});
    act([&app] { app.Form2.Command1[0].click(); });
    EXPECT_EQ(taskBarEntries(), std::vector<std::string>{app.Form1.caption});
    act([&app] { app.Form1.keyDown(kEscape); });
    EXPECT_TRUE(window(app.Form7).isVisible());
    // This is the board's title: the save dialog is visible too, but as a tool window it is not
    // listed.
    EXPECT_EQ(taskBarEntries(), std::vector<std::string>{"00:00:00"});
    expectOwnedByTheBoard(app.Form7);
    act([&app] { app.Form7.Command2.click(); });
    act([&app] { app.Form2.Command1[1].click(); });
    act([&app] { app.Form1.Command2[0].click(); });
    EXPECT_TRUE(window(app.Form3).isVisible());
    EXPECT_EQ(taskBarEntries(), std::vector<std::string>{"Talvenmoor - Editor - Level 01"});
    expectOwnedByTheBoard(app.Form3);
}

// The save dialog takes keys while the board behind it is disabled.
TEST_F(WindowOwnership, OwnedWindowTakesTheKeyboard) {
    App& app = *f.app;
    act([&app] {
        app.Form4.Command1.click();
        app.Form2.Command1[0].click();
    });
    // One step to the right and one second of play come before Escape, so the dialog opens on a
    // game that has begun. The typing below needs its name field visible.
    act([this, &app] {
        app.Form1.keyDown(kRight);
        app.Form1.keyUp(kRight);
        f.clock.advance(1);
        app.Form1.Timer1.tick();
    });
    act([&app] { app.Form1.keyDown(kEscape); });
    ASSERT_TRUE(app.Form7.Text2.visible);
    QWidget& dialog = window(app.Form7);
    EXPECT_EQ(QApplication::activeWindow(), &dialog);
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_FALSE(window(app.Form1).isEnabled());
    auto* name = dialog.findChild<QLineEdit*>("Text2");
    ASSERT_NE(name, nullptr);
    // The key events are sent to whichever widget has the focus, so the field must take it first.
    name->setFocus();
    for (const char* letter : {"A", "B"}) {
        // Both events carry the code of the A key. QLineEdit inserts the text of the event and not
        // its key code, which is how the second one types a B.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, letter);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    EXPECT_EQ(app.Form7.Text2.text, "AB");
}

// The same button is clicked twice. The first click opens the editor menu, the second finds it
// already open behind the active board and has to activate it again.
TEST_F(WindowOwnership, DiskBringsTheOpenEditorMenuToTheFront) {
    App& app = *f.app;
    act([&app] {
        app.Form4.Command1.click();
        app.Form2.Command1[1].click();
        app.Form1.Command2[0].click();
    });
    EXPECT_EQ(QApplication::activeWindow(), &window(app.Form3));
    window(app.Form1).activateWindow();
    QCoreApplication::processEvents();
    // Without this check the test could pass although the editor menu had never lost its place in
    // front.
    ASSERT_EQ(QApplication::activeWindow(), &window(app.Form1));
    act([&app] { app.Form1.Command2[0].click(); });
    EXPECT_EQ(QApplication::activeWindow(), &window(app.Form3));
}

}  // namespace
}  // namespace talvenmoor::testing
