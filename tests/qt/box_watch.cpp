// The watch looks every few milliseconds from the event loop that runs
// while the box waits.
#include "qt/box_watch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace talvenmoor::testing {

namespace {
// A repeating timer looks for an active message box and hands the first one it finds to the
// answer, or fails the test when the wait runs out.
constexpr int kLookEvery = 10;  // milliseconds
}  // namespace

BoxWatch::BoxWatch(std::function<void(QMessageBox&)> answer, int notBefore, int patience)
    : answer_(std::move(answer)), notBefore_(notBefore), patience_(patience) {
    waited_.start();
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start(kLookEvery);
}

BoxWatch::~BoxWatch() { timer_.stop(); }

void BoxWatch::look() {
    if (waited_.elapsed() < notBefore_) return;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        // The timer stops first, so a tick delivered while the answer runs cannot hand over the
        // same box twice.
        timer_.stop();
        answer_(*box);
        return;
    }
    // Patience counts from notBefore: with 800 and 10000 the watch gives up at 10800 ms.
    if (waited_.elapsed() < notBefore_ + patience_) return;
    timer_.stop();
    ADD_FAILURE() << "no message box came up as the active modal window within " << patience_ << " ms";
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog != nullptr && dialog->isVisible()) dialog->reject();
    }
}

}  // namespace talvenmoor::testing
