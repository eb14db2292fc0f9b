// A desktop ends a program by a signal: SIGTERM at logout or from `kill`,
// SIGHUP when its terminal goes. The game then shuts down as when a window
// is closed, writing the settings and the play count. The signal itself
// only wakes the event loop, which does the work between two events.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace talvenmoor {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // `onSignal` runs in the event loop, once per signal.
    explicit TerminationSignals(std::function<void()> onSignal);
    // The signals end the program again as the system does.
    ~TerminationSignals() override;

private:
    std::function<void()> onSignal_;
    int readEnd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace talvenmoor
