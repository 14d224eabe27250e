#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "backends/common/CurlHttpClient.hpp"

// Stands in for the application thread: collects posted tasks and runs them
// on the test's own thread.
class PostedQueue {
public:
    backends::Poster poster() {
        return [this](std::function<void()> task) {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
            arrived_.notify_all();
        };
    }

    // Runs posted tasks until `done` holds; false when `limit` passes first.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            runPending();
            if (done()) return true;
            if (std::chrono::steady_clock::now() >= end) return false;
            // Also wakes now and then: `done` may hang on other threads.
            std::unique_lock lock(mutex_);
            arrived_.wait_for(lock, std::chrono::milliseconds(10), [this] { return !tasks_.empty(); });
        }
    }

    void runPending() {
        std::deque<std::function<void()>> now;
        {
            std::lock_guard lock(mutex_);
            now.swap(tasks_);
        }
        for (auto& task : now) task();
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> tasks_;
};
