// Watching a window for its first paint.
#include "qt/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace talvenmoor {

namespace {
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::vector<std::function<void()>> steps)
        : QObject(&window), steps_(std::move(steps)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        watched->removeEventFilter(this);
        // Queued, so that the paint and its flush to the screen finish first;
        // one at a time, so that input can come in between.
        for (auto& step : steps_) QTimer::singleShot(0, watched, std::move(step));
        deleteLater();
        return false;
    }

private:
    std::vector<std::function<void()>> steps_;
};
}  // namespace

void afterFirstPaint(QWidget& window, std::vector<std::function<void()>> steps) {
    new FirstPaintWatch(window, std::move(steps));
}

}  // namespace talvenmoor
