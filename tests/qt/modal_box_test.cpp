// A real modal message box holds the game: while it waits, the board
// timer keeps firing in the box's event loop, yet neither the clock nor the
// cheese may move on.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "core/keys.h"
#include "qt/box_watch.h"
#include "qt/real_windows_game.h"
#include "storage/video_files.h"

namespace talvenmoor::testing {
namespace {

using namespace key_code;

class ModalBox : public RealWindowsGame {
protected:
    void start(const LevelSpec& level) {
        open(level, [this] {
            app->Form4.Command1.click();
            app->Form2.Command1[0].click();
        });
    }

    void key(int code) {
        binding->dispatch([this, code] {
            app->Form1.keyDown(code);
            app->Form1.keyUp(code);
        });
    }

    void tick(int seconds) {
        clock.advance(seconds);
        binding->dispatch([this] { app->Form1.Timer1.tick(); });
    }

    // Presses the key that solves the level. While "Gratulation!" waits, 30
    // seconds pass and the board timer fires several times in the box's own
    // event loop; then the box is answered.
    void solveWith(int code) {
        QTimer::singleShot(50, [this] { clock.advance(30); });
        const BoxWatch watch(
            [this](QMessageBox& box) {
                shownText = box.text();
                boxOwner = box.windowHandle()->transientParent();
                box.buttons().first()->click();
            },
            800);
        key(code);
    }

    Bytes recordedSteps() const {
        const Bytes buffer = temp.readFile(kRecordingBuffer);
        return Bytes(buffer.begin() + kVideoHeaderLength, buffer.end());
    }

    QString shownText;
    QWindow* boxOwner = nullptr;
};

TEST_F(ModalBox, StopsTheClockAndTheCheese) {
    // The cheese spreads with the countdown's next second.
    start({{"k_bx", "c___"}, 0, 1});
    key(kRight);
    tick(1);
    ASSERT_EQ(app->Form1.caption.substr(0, 8), "00:00:01");
    ASSERT_EQ(app->cheeseCountdown, 1);
    solveWith(kRight);
    EXPECT_EQ(shownText, "Gratulation!");
    EXPECT_EQ(boxOwner, binding->widgetOf(app->Form1)->windowHandle()) << "the box belongs to the board";
    EXPECT_EQ(app->Form1.Label1[0].caption.substr(0, 8), "00:00:01");
    EXPECT_EQ(app->cheeseCountdown, 1);
    EXPECT_EQ(app->PlayGrid[21], 10) << "the cheese spread behind the box";
    EXPECT_EQ(recordedSteps(), (Bytes{39, 39}));
    EXPECT_TRUE(app->Form7.visible);
    EXPECT_TRUE(app->Form7.Text2.visible);
}

TEST_F(ModalBox, FirstKeySolvesWithoutARunningClock) {
    start({{"kbx"}});
    solveWith(kRight);
    EXPECT_EQ(shownText, "Gratulation!");
    EXPECT_EQ(app->Form1.Label1[0].caption, "00:00:00");
    EXPECT_FALSE(app->Form7.Text2.visible);
    EXPECT_EQ(recordedSteps(), Bytes{39});
}

}  // namespace
}  // namespace talvenmoor::testing
