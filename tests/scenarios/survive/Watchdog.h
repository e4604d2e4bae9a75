#pragma once
// A guard thread for a long run of play: it aborts the test program, naming the last input that ended,
// when no input has ended for a while of real time.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace survive {

/// Real seconds one input may take before the run counts as hung.
constexpr int HANG_SECONDS = 120;

/// Aborts the test program when no input has ended for HANG_SECONDS of real time, naming the input.
class Watchdog {
public:
    Watchdog() : thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void progress(const std::string& where) {
        std::lock_guard lock(mutex_);
        where_ = where;
        ++count_;
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        long seen = -1;
        while (!done_) {
            if (seen == count_) {
                std::fprintf(stderr, "hang: no input ended in %d s after %s\n", HANG_SECONDS, where_.c_str());
                std::abort();
            }
            seen = count_;
            wake_.wait_for(lock, std::chrono::seconds(HANG_SECONDS), [this] { return done_; });
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    long count_ = 0;
    std::string where_ = "the start";
    std::thread thread_;
};

}  // namespace survive
