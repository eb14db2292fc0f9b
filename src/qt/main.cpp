// The program: the game on the real screen, working folder, clock, message
// boxes and sound.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QScreen>
#include <cstdlib>
#include <iostream>

#include "app/picture_ids.h"
#include "qt/after_first_paint.h"
#include "qt/fonts.h"
#include "qt/platform_choice.h"
#include "qt/qt_binding.h"
#include "qt/qt_message_boxes.h"
#include "qt/qt_sound_device.h"
#include "qt/sprite_pixmaps.h"
#include "qt/termination_signals.h"
#include "shell/command_line.h"
#include "shell/startup.h"

using namespace talvenmoor;

// The locals are declared in order of dependence, since they are destroyed in reverse: the signal
// watch goes before the binding it calls, and the binding before the game, whose onEnd its
// destructor still clears.
int main(int argc, char* argv[]) {
    const CommandLineAnswer answer = answerCommandLine({argv + 1, argv + argc});
    std::cout << answer.output;
    std::cerr << answer.errors;
    if (!answer.startGame) return answer.status;
    const std::string platform = preferredPlatform(
        {std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE"),
         std::getenv("DISPLAY")});
    // Must come before QApplication is constructed, which reads the variable to pick its platform
    // plugin. An empty answer leaves the environment untouched.
    if (!platform.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    QApplication application(argc, argv);
    QApplication::setApplicationName("Talvenmoor");
    QApplication::setFont(gameFont({}));
    QApplication::setWindowIcon(QIcon(pixmapFor(kInfoPictureId)));
    WorkFolder folder(QDir::currentPath().toStdString());
    SystemClock clock;
    QtMessageBoxes messages;
    QtSoundDevice sound(QCoreApplication::applicationDirPath());
    const QSize screen = QGuiApplication::primaryScreen()->size();
    auto app = createGame({folder, clock, messages, sound,
                           {screen.width() * kTwipsPerPixel, screen.height() * kTwipsPerPixel}});
    QtBinding binding(*app);
    // A box opens in the middle of a handler, before dispatch() has reached its own syncAll(), so
    // the windows are brought up to date here.
    messages.beforeShowing = [&binding] { binding.syncAll(); };
    // A signal during the start-up is answered once the start-up is done,
    // with the settings read.
    const TerminationSignals termination([&binding, &app] { binding.interrupt([&app] { ShutDown(*app); }); });
    binding.dispatch([&app] { Main(*app); });
    // An exit asked for before exec() runs has no effect, so a game that ended within Main would
    // otherwise sit in the event loop.
    if (app->ended()) return 0;
    afterFirstPaint(*binding.widgetOf(app->Form4), [&sound] { sound.open(); });
    return QApplication::exec();
}
