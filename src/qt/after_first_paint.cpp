// Watching a window for its first paint.
#include "qt/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace talvenmoor {

namespace {
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> work) : QObject(&window), work_(std::move(work)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        watched->removeEventFilter(this);
        // Queued, so that the paint and its flush to the screen finish first.
        QTimer::singleShot(0, watched, std::move(work_));
        deleteLater();
        return false;
    }

private:
    std::function<void()> work_;
};
}  // namespace

void afterFirstPaint(QWidget& window, std::function<void()> work) { new FirstPaintWatch(window, std::move(work)); }

}  // namespace talvenmoor
