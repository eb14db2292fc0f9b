// Work on a thread of its own, for a search that must not hold the
// windows. The thread that started it collects the result by polling (the
// windows poll from a timer), so results arrive between events like any
// other input and never while a handler runs.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace talvenmoor {

template <typename Result>
class BackgroundJob {
public:
    // The work gets a stop token and should give up soon after a stop is
    // requested; what it returns then is dropped.
    using Work = std::function<Result(std::stop_token)>;

    // Starts the work; a job still running is stopped first.
    void start(Work work) {
        cancel();
        auto done = std::make_shared<Done>();
        done_ = done;
        thread_ = std::jthread([done, work = std::move(work)](std::stop_token stop) {
            Result result = work(stop);
            const std::lock_guard lock(done->mutex);
            done->result = std::move(result);
        });
    }

    // Stops the work and waits until its thread has ended; nothing arrives.
    void cancel() {
        thread_ = std::jthread();
        done_.reset();
    }

    bool running() const { return done_ != nullptr; }

    // The result once the work has finished, taken only once.
    std::optional<Result> poll() {
        if (!done_) return std::nullopt;
        std::optional<Result> result;
        {
            const std::lock_guard lock(done_->mutex);
            result = std::move(done_->result);
        }
        if (result) cancel();
        return result;
    }

private:
    struct Done {
        std::mutex mutex;
        std::optional<Result> result;
    };
    std::shared_ptr<Done> done_;
    std::jthread thread_;
};

}  // namespace talvenmoor
