// SIGTERM and SIGHUP shut the game down as a closed window does: the
// changed settings and the play count are written, and the next start finds
// them. A signal that comes while a message box waits is answered once the
// box's handler has returned.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "qt/qt_binding.h"
#include "qt/termination_signals.h"
#include "shell/startup.h"
#include "sound/effects.h"
#include "storage/data_file.h"
#include "support/game_fixture.h"

namespace talvenmoor::testing {
namespace {

void processEventsUntil(const std::function<bool()>& done, int milliseconds = 5000) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A game started in the folder, with the signals handled as the program does.
struct Started {
    GameOn game;
    QtBinding binding{*game.app};
    TerminationSignals termination{[this] { binding.interrupt([this] { ShutDown(*game.app); }); }};

    explicit Started(const TempFolder& temp) : game(temp.path()) {
        temp.writeFile(kDataFileName, blankDataFile({1, 1, 1, 0, 1, 1, 0, 0, 0, 4}));
        for (const char* sound : kSoundFiles) temp.writeFile(sound, tinyWav());
        binding.dispatch([this] { Main(*game.app); });
        binding.dispatch([this] { game.app->Form4.Command1.click(); });
    }

    void changeSettings() {
        binding.dispatch([this] {
            game.app->Form2.Check1.setValue(0);
            game.app->Form2.HScroll1.setValue(7);
        });
    }
};

void expectKeptOnRestart(const std::filesystem::path& folder) {
    GameOn again(folder);
    again.start();
    EXPECT_EQ(again.app->Form2.Check1.value(), 0);
    EXPECT_EQ(again.app->Form2.HScroll1.value(), 7);
    EXPECT_EQ(again.app->Form4.Label5[3].caption, "  5");
}

TEST(TerminationSignals, SettingsChangedThenSignalledAreKeptOnRestart) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        TempFolder temp;
        {
            Started started(temp);
            started.changeSettings();
            ASSERT_EQ(raise(signal), 0);
            processEventsUntil([&started] { return started.game.app->ended(); });
            EXPECT_TRUE(started.game.app->ended());
        }
        expectKeptOnRestart(temp.path());
    }
}

TEST(TerminationSignals, ASignalDuringAMessageBoxWaitsForItsHandler) {
    TempFolder temp;
    {
        Started started(temp);
        started.changeSettings();
        bool endedWhileOpen = true;
        started.game.messages.whileOpen = [&started, &endedWhileOpen](const Message&) {
            raise(SIGTERM);
            processEventsUntil([] { return false; }, 300);
            endedWhileOpen = started.game.app->ended();
        };
        started.game.messages.answers = {Answer::No};
        started.binding.dispatch([&started] { started.game.app->Form2.Command6[5].click(); });  // "ENDE" asks first
        EXPECT_FALSE(endedWhileOpen);
        EXPECT_TRUE(started.game.app->ended());
    }
    expectKeptOnRestart(temp.path());
}

}  // namespace
}  // namespace talvenmoor::testing
