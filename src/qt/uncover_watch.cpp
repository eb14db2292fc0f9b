// Watching a window's exposure. Only the change from off the screen to on
// it counts: the window system may expose a window several times as it maps
// it, and a window whose content Qt keeps needs no repaint from the game.
#include "qt/uncover_watch.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace talvenmoor {

UncoverWatch::UncoverWatch(QWidget& window, std::function<void()> onUncovered)
    : window_(window), onUncovered_(std::move(onUncovered)) {}

void UncoverWatch::gameShows() {
    if (!watching_) {
        window_.winId();
        window_.windowHandle()->installEventFilter(this);
        watching_ = true;
    }
    gameShowing_ = true;
}

bool UncoverWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == window_.windowHandle()) {
        const bool exposed = window_.windowHandle()->isExposed();
        if (exposed && !exposed_) {
            if (gameShowing_) {
                gameShowing_ = false;
            } else if (onUncovered_) {
                onUncovered_();
            }
        }
        exposed_ = exposed;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace talvenmoor
