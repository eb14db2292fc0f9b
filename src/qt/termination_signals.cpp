// The signal handler writes one byte into a pipe, the one thing a handler
// may safely do; the pipe's reading end wakes the event loop.
#include "qt/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace talvenmoor {

namespace {
constexpr std::array kSignals = {SIGTERM, SIGHUP};
int writeEnd = -1;

void wake(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

void handleWith(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) sigaction(signal, &action, nullptr);
}
}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    readEnd_ = ends[0];
    writeEnd = ends[1];
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        while (::read(readEnd_, &byte, 1) == 1) onSignal_();
    });
    handleWith(wake);
}

TerminationSignals::~TerminationSignals() {
    if (readEnd_ < 0) return;
    handleWith(SIG_DFL);
    notifier_.reset();
    ::close(writeEnd);
    ::close(readEnd_);
    writeEnd = -1;
}

}  // namespace talvenmoor
