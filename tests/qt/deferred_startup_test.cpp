// What the first window does not need waits until it has been painted: the
// pictures of the hidden windows and the sound module. Nothing is lost by
// the wait: a window shown draws its pictures at once, and an effect played
// early opens the sound module itself.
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

TEST(DeferredStartUp, HiddenWindowsGetTheirPicturesAfterTheFirstWindow) {
    GameFixture f;
    f.install();
    QtBinding binding(*f.app);
    binding.dispatch([&f] { Main(*f.app); });
    ASSERT_TRUE(f.app->Form4.visible);
    EXPECT_TRUE(labelOf(binding, f.app->Form1, "Image1(0)").pixmap().isNull());
    EXPECT_TRUE(labelOf(binding, f.app->Form2, "sizeSample(2)").pixmap().isNull());

    binding.drawHiddenArtwork();
    EXPECT_EQ(labelOf(binding, f.app->Form1, "Image1(0)").pixmap().height(), pixels(kLargeTwips));
    EXPECT_EQ(labelOf(binding, f.app->Form2, "sizeSample(2)").pixmap().height(), pixels(kSmallTwips));
}

TEST(DeferredStartUp, AWindowShownBeforeThenDrawsItsPicturesAtOnce) {
    GameFixture f;
    f.install();
    QtBinding binding(*f.app);
    binding.dispatch([&f] {
        Main(*f.app);
        f.app->Form4.Command1.click();
    });
    ASSERT_TRUE(f.app->Form2.visible);
    for (const char* sample : {"sizeSample(0)", "sizeSample(1)", "sizeSample(2)"}) {
        EXPECT_FALSE(labelOf(binding, f.app->Form2, sample).pixmap().isNull()) << sample;
    }
    EXPECT_TRUE(labelOf(binding, f.app->Form1, "Image1(0)").pixmap().isNull());
}

TEST(DeferredStartUp, StepsRunInTurnOnlyOnceTheWindowIsPainted) {
    QWidget window;
    window.resize(120, 80);
    std::vector<int> ran;
    afterFirstPaint(window, {[&ran] { ran.push_back(1); }, [&ran] { ran.push_back(2); }});
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.empty());
    window.show();
    processEventsUntil([&ran] { return ran.size() == 2; });
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    window.hide();
    window.show();
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.size(), 2u);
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
