// The real windows, offscreen: every caption fits its control, every
// control a player can reach has a name for screen readers, and PNGs of the
// windows are written for looking at.
#include <gtest/gtest.h>

#include <chrono>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QThread>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "qt/qt_binding.h"
#include "qt/window_shots.h"
#include "shell/startup.h"
#include "storage/data_file.h"
#include "support/game_fixture.h"

namespace talvenmoor::testing {
namespace {

// Text that does not fit the control it stands on.
std::vector<std::string> clippedTexts(QWidget& window) {
    // One widget can add several entries: a label may be too low, end beyond the window and be too
    // narrow all at once.
    std::vector<std::string> clipped;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Controls parked beyond the window's edge are out of sight on purpose.
        if (!widget->isVisibleTo(&window) || !window.rect().contains(widget->mapTo(&window, QPoint(0, 0)))) continue;
        const QFontMetrics metrics(widget->font());
        int needed = 0;
        QString text;
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            text = button->text();
            // The 6 px leave room for the button's edges, so a caption 50 px wide needs a button
            // of at least 56 px.
            needed = metrics.horizontalAdvance(text) + 6;
        } else if (qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr) {
            text = static_cast<QAbstractButton*>(widget)->text();
            // The size hint counts the box or circle and its gap as well as the text, which the
            // bare text width would miss.
            needed = widget->sizeHint().width();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A wrapping label breaks its own lines, so a one-line width says nothing about it.
            // Such labels skip the window edge check too.
            if (label->wordWrap() || label->text().isEmpty()) continue;
            text = label->text();
            // A framed label indents its text by half an "x".
            const int indent = label->frameWidth() > 0 ? metrics.horizontalAdvance('x') / 2 : 0;
            for (QString line : text.split('\n')) {
                // Trailing blanks (a comment filled to its length) show nothing.
                while (line.endsWith(' ')) line.chop(1);
                // The widest line decides. With a line of 100 px, a frame of 1 px and an "x" of 6
                // px, the label needs 100 + 2 + 3 = 105 px.
                needed = std::max(needed, metrics.horizontalAdvance(line) + 2 * label->frameWidth() + indent);
            }
            // Two pixels of overhang are let through: two lines at a spacing of 15 px need 30,
            // which passes in a label 28 px high and fails at 27.
            if (metrics.lineSpacing() * static_cast<int>(text.count('\n') + 1) > label->height() + 2) {
                clipped.push_back(text.toStdString() + " (height)");
            }
        }
        // The filter at the top of the loop looks only at the top left corner, so a control may
        // start inside the window and still run out on the right.
        const int right = widget->mapTo(&window, QPoint(widget->width(), 0)).x();
        if (!text.isEmpty() && right > window.width()) {
            clipped.push_back(widget->objectName().toStdString() + " ends beyond the window");
        }
        // Widgets of other kinds keep a need of 0 and an empty text, so neither width check
        // reports them.
        if (needed > widget->width()) {
            clipped.push_back(widget->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
                              std::to_string(needed) + " px of " + std::to_string(widget->width()));
        }
    }
    return clipped;
}

// Returns the object names of visible controls that can take the focus but have no accessible
// name. Unlike clippedTexts, it does not pass over controls parked beyond the window's edge.
std::vector<std::string> unnamedControls(QWidget& window) {
    std::vector<std::string> unnamed;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus && qobject_cast<QLabel*>(widget) == nullptr) continue;
        if (qobject_cast<QLabel*>(widget) != nullptr) continue;
        if (widget->isVisibleTo(&window) && widget->accessibleName().isEmpty()) {
            unnamed.push_back(widget->objectName().toStdString());
        }
    }
    return unnamed;
}

// Each test gets a freshly started game with its windows bound. Input goes through the binding's
// dispatch, and the results are read from the forms or from the real widgets.
class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        f.install(shippedDataFile());
        binding = std::make_unique<QtBinding>(*f.app);
        binding->dispatch([this] { Main(*f.app); });
        // A start-up that ended the program would leave no windows to test; a fatal failure here
        // keeps the test body from running.
        ASSERT_FALSE(f.app->ended());
    }

    // The shot is saved even when the text or name checks fail, so the faulty window can be looked
    // at. An invisible window returns early without a shot, but only from this helper: the calling
    // test goes on.
    void expectReadable(const Form& form, const std::string& shot) {
        QWidget& window = *binding->widgetOf(form);
        ASSERT_TRUE(window.isVisible()) << shot;
        // Comparing with an empty list, rather than asking for emptiness, makes a failure print
        // every offending text.
        EXPECT_EQ(clippedTexts(window), std::vector<std::string>{}) << shot;
        EXPECT_EQ(unnamedControls(window), std::vector<std::string>{}) << shot;
        saveShot(window, shot);
    }

    // Callers check the outcome on the next line, so they count on the click having been handled
    // when dispatch returns.
    void click(CommandButton& button) {
        binding->dispatch([&button] { button.click(); });
    }

    GameFixture f;
    // Declared after the fixture and so destroyed before it, because the binding is built on the
    // fixture's app.
    std::unique_ptr<QtBinding> binding;
};

TEST_F(Windows, InfoWindowAndMenuPages) {
    expectReadable(f.app->Form4, "info");
    EXPECT_EQ(binding->widgetOf(f.app->Form4)->windowTitle(), "Talvenmoor - Info");
    click(f.app->Form4.Command1);
    EXPECT_FALSE(binding->widgetOf(f.app->Form4)->isVisible());
    expectReadable(f.app->Form2, "menu-levels");
    click(f.app->Form2.Command6[0]);
    expectReadable(f.app->Form2, "menu-settings");
    click(f.app->Form2.Command6[3]);
    expectReadable(f.app->Form2, "menu-rules");
    click(f.app->Form2.Command5);
    expectReadable(f.app->Form2, "menu-rules-keys");
    click(f.app->Form2.Command6[1]);
    expectReadable(f.app->Form2, "menu-saved-games");
}

TEST_F(Windows, BoardInEverySizeFromThePlayButton) {
    click(f.app->Form4.Command1);
    binding->dispatch([this] {
        f.app->Form2.Option1[1].click();  // own level 1 uses every sprite
        f.app->Form2.HScroll1.setValue(1);
    });
    const char* names[] = {"board-large", "board-medium", "board-small"};
    for (std::size_t size = 0; size < 3; ++size) {
        binding->dispatch([this, size] {
            f.app->Form2.Command6[2].click();
            f.app->Form2.Option2[size].click();
            f.app->Form2.Command1[0].click();
        });
        // One entry for each cell of the 20 by 20 board.
        EXPECT_EQ(f.app->Form1.Picture1.drawing().size(), 400u);
        expectReadable(f.app->Form1, names[size]);
        for (int key : {37, 38, 38}) {
            binding->dispatch([this, key] {
                f.app->Form1.keyDown(key);
                f.app->Form1.keyUp(key);
            });
        }
        f.clock.advance(2);
        // The clock and the timer are both moved by hand, so the caption shows exactly two seconds
        // however long the test really takes.
        binding->dispatch([this] { f.app->Form1.Timer1.tick(); });
        EXPECT_EQ(f.app->Form1.caption.substr(0, 8), "00:00:02");
        // "Level: 01" is nine characters long. A caption shorter than that would make the unsigned
        // subtraction wrap and substr throw.
        EXPECT_EQ(f.app->Form1.caption.substr(f.app->Form1.caption.size() - 9), "Level: 01");
        expectReadable(f.app->Form1, std::string(names[size]) + "-playing");
        // The window is exactly 20 sprites wide: sprites of 32 px would make it 640 px.
        EXPECT_EQ(binding->widgetOf(f.app->Form1)->width(), 20 * pixels(f.app->Form1.Image1[0].place.height));
        binding->dispatch([this] { f.app->Form1.keyDown(27); });
        if (size == 0) expectReadable(f.app->Form7, "save-dialog");
        binding->dispatch([this] { f.app->Form7.Command2.click(); });
    }
}

TEST_F(Windows, ClassicLevelsOnTheBoard) {
    // The compact puzzle rooms after the lessons, as a player meets them.
    click(f.app->Form4.Command1);
    for (int level = 9; level <= 50; ++level) {
        binding->dispatch([this, level] {
            f.app->Form2.Option1[0].click();
            f.app->Form2.HScroll1.setValue(level);
            f.app->Form2.Command6[2].click();
            f.app->Form2.Option2[1].click();
            f.app->Form2.Command1[0].click();
        });
        // Pads to two digits, so 9 becomes "09" while 10 stays as it is; the number also names the
        // shot.
        const std::string number = (level < 10 ? "0" : "") + std::to_string(level);
        EXPECT_EQ(f.app->Form2.Label3.caption, " " + number);
        EXPECT_EQ(f.app->Form1.Picture1.drawing().size(), 400u);
        expectReadable(f.app->Form1, "classic-" + number);
        binding->dispatch([this] {
            f.app->Form1.keyDown(27);
            f.app->Form7.Command2.click();
        });
    }
}

TEST_F(Windows, EditorBoardAndMenu) {
    click(f.app->Form4.Command1);
    binding->dispatch([this] {
        f.app->Form2.Option1[1].click();
        f.app->Form2.HScroll1.setValue(1);
        f.app->Form2.Option2[1].click();
        // A game first, whose time stays behind in the board window.
        f.app->Form2.Command1[0].click();
        f.app->Form1.keyDown(37);
        f.clock.advance(5);
        f.app->Form1.Timer1.tick();
        f.app->Form1.keyDown(27);
        f.app->Form7.Command2.click();
        f.app->Form2.Command1[1].click();
    });
    EXPECT_EQ(f.app->Form1.Label1[0].caption, "") << "no cell under the mouse yet";
    binding->dispatch([this] {
        // The last unit inside the board. Divided by the sprite height it gives column 19 and row
        // 19, so the cell is 19 * 20 + 19 = 399.
        const int far = 20 * f.app->Form1.Image1[0].place.height - 1;
        f.app->Form1.Picture1.mouseMove({0, far, far});
    });
    EXPECT_EQ(f.app->Form1.Label1[0].caption, " 399");
    expectReadable(f.app->Form1, "editor-board");
    click(f.app->Form1.Command2[0]);
    expectReadable(f.app->Form3, "editor-menu");

    // A fourth box, then "speichern": the verdict and the warning line.
    binding->dispatch([this] {
        // Stands in for the real search and answers at once with a fixed result, so the verdict
        // depends on neither the level nor the machine's speed. It must be in place before the
        // click that starts the solving.
        f.app->solveLevel = [](const LevelToSolve&, std::stop_token) {
            return SolveOutcome{SolveOutcome::Verdict::Solvable, 128, std::vector<std::uint8_t>(128, 39)};
        };
        f.app->Form1.Image1[3].click();
        f.app->Form1.Picture1.mouseDown({1, 0, 0});
    });
    click(f.app->Form3.Command1[1]);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // No event loop runs in a test, so events are pumped here until the form switches its timer
    // off. After ten seconds the loop gives up and the checks below fail instead of hanging.
    while (f.app->Form3.Timer1.enabled && std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_EQ(f.app->Form3.Label6.caption, "lösbar in 128 Zügen");
    EXPECT_EQ(f.app->Form3.Label7.caption, "Achtung: weniger Zielfelder (3) als Kisten (4)!");
    EXPECT_TRUE(f.app->Form3.Command3.enabled) << "Lösung zeigen";
    expectReadable(f.app->Form3, "editor-menu-verdict");
    // The narrow shape, for a strip beside a large board on a small screen.
    binding->dispatch([this] { f.app->Form3.layOut(EditorMenuWindow::Shape::Narrow); });
    // The same verdict and warning must also fit the narrow layout, so this comes after both texts
    // are filled in.
    expectReadable(f.app->Form3, "editor-menu-narrow-verdict");
}

}  // namespace
}  // namespace talvenmoor::testing
