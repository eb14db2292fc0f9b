// A message box answered by a test once it comes up. A box that never
// comes up, or that the watch cannot see, fails the test instead of
// leaving it waiting in the box's event loop for ever.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

class QMessageBox;

namespace talvenmoor::testing {

class BoxWatch {
public:
    // Hands the box to `answer`, which closes it, once it is the active modal
    // window and `notBefore` milliseconds have passed. After `patience`
    // milliseconds without one the test fails and every dialog still shown
    // is closed.
    explicit BoxWatch(std::function<void(QMessageBox&)> answer, int notBefore = 0, int patience = 10000);
    ~BoxWatch();
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;

private:
    void look();

    std::function<void(QMessageBox&)> answer_;
    int notBefore_;
    int patience_;
    QElapsedTimer waited_;
    QTimer timer_;
};

}  // namespace talvenmoor::testing
