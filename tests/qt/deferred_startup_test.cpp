// What the first window does not need stays out of the start-up: a hidden
// window's pictures are drawn when it is first shown, and the sound module
// is opened once the first window has been painted (or by an effect played
// before that).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QWidget>

#include "app/picture_ids.h"
#include "qt/after_first_paint.h"
#include "qt/qt_binding.h"
#include "qt/qt_sound_device.h"
#include "shell/startup.h"
#include "support/game_fixture.h"

namespace talvenmoor::testing {
namespace {

const QLabel& labelOf(const QtBinding& binding, const Form& form, const std::string& name) {
    const auto* label = binding.widgetOf(form)->findChild<QLabel*>(QString::fromStdString(name));
    if (label == nullptr) throw std::runtime_error("no label " + name);
    return *label;
}

void processEventsUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(DeferredStartUp, AWindowDrawsItsPicturesWhenFirstShown) {
    GameFixture f;
    f.install(blankDataFile({1, 1, 0, 1, 1, 1, 0, 0, 0, 0}));
    QtBinding binding(*f.app);
    binding.dispatch([&f] { Main(*f.app); });
    ASSERT_TRUE(f.app->Form4.visible);
    EXPECT_TRUE(labelOf(binding, f.app->Form2, "sizeSample(2)").pixmap().isNull());
    EXPECT_TRUE(labelOf(binding, f.app->Form1, "Image1(0)").pixmap().isNull());

    binding.dispatch([&f] { f.app->Form4.Command1.click(); });
    ASSERT_TRUE(f.app->Form2.visible);
    for (const char* sample : {"sizeSample(0)", "sizeSample(1)", "sizeSample(2)"}) {
        EXPECT_FALSE(labelOf(binding, f.app->Form2, sample).pixmap().isNull()) << sample;
    }
    EXPECT_EQ(labelOf(binding, f.app->Form2, "sizeSample(2)").pixmap().height(), pixels(kSmallTwips));
    EXPECT_TRUE(labelOf(binding, f.app->Form1, "Image1(0)").pixmap().isNull());

    binding.dispatch([&f] { f.app->Form2.Command1[1].click(); });  // the editor, palette beside the board
    ASSERT_TRUE(f.app->Form1.visible);
    EXPECT_EQ(labelOf(binding, f.app->Form1, "Image1(0)").pixmap().height(), pixels(kLargeTwips));
}

TEST(DeferredStartUp, WorkRunsOnceTheWindowIsPaintedAndOnlyOnce) {
    QWidget window;
    window.resize(120, 80);
    int ran = 0;
    afterFirstPaint(window, [&ran] { ++ran; });
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 0);
    window.show();
    processEventsUntil([&ran] { return ran > 0; });
    EXPECT_EQ(ran, 1);
    window.hide();
    window.show();
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 1);
}

// No sound is loaded here: Qt Multimedia loads a sample on a thread of its
// own, and a test that ends while it is at work leaves the sample behind.
TEST(DeferredStartUp, TheSoundModuleOpensOnce) {
    QtSoundDevice sound(SOUND_MODULE_DIR);
    EXPECT_TRUE(sound.open());
    EXPECT_TRUE(sound.open());
    sound.play(1);
    sound.play(7);
}

TEST(DeferredStartUp, SoundsLoadWithoutTheModuleAndThenStaySilent) {
    TempFolder empty;
    QtSoundDevice sound(QString::fromStdString(empty.path().string()));
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(sound.load(slot, tinyWav())) << slot;
    EXPECT_FALSE(sound.load(3, tinyWav()));
    sound.play(0);
    EXPECT_FALSE(sound.open());
}

}  // namespace
}  // namespace talvenmoor::testing
