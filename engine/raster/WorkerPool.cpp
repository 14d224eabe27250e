#include "engine/raster/WorkerPool.hpp"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace engine {

namespace {
constexpr int kMaxHelpers = 3;

// One call of forEach, each index run by one thread.
struct Batch {
    const std::function<void(int)>* task = nullptr;
    int n = 0;
    int finished = 0;
    std::mutex mutex;
    std::condition_variable done;

    void run(int i) {
        (*task)(i);
        std::lock_guard lock(mutex);
        if (++finished == n) done.notify_all();
    }

    void wait() {
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return finished == n; });
    }
};
}  // namespace

WorkerPool::WorkerPool(int helpers) {
    for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { work(shares_); });
    if (helpers > 0) ahead_ = std::thread([this] { work(posted_); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : helpers_) t.join();
    if (ahead_.joinable()) ahead_.join();
}

WorkerPool& WorkerPool::spare() {
    // A copy of the process made by fork (a benchmark measuring in a copy)
    // has none of the threads: it starts its own pool, and leaves the one it
    // inherited as it is (its locks may be held by threads that are gone).
    static pid_t owner = 0;
    static WorkerPool* pool = nullptr;
    if (owner != getpid()) {
        owner = getpid();
        pool = new WorkerPool(std::clamp(int(std::thread::hardware_concurrency()) - 2, 0, kMaxHelpers));
    }
    return *pool;
}

void WorkerPool::work(Queue& queue) {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue.empty(); });
            if (queue.empty()) return;
            task = std::move(queue.front());
            queue.pop_front();
        }
        task();
    }
}

void WorkerPool::post(std::function<void()> task) {
    if (!ahead_.joinable()) {
        task();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(task));
    }
    wake_.notify_all();
}

void WorkerPool::forEach(int n, const std::function<void(int)>& task) {
    if (n <= 0) return;
    auto batch = std::make_shared<Batch>();
    batch->task = &task;
    batch->n = n;
    if (helpers_.empty()) {
        for (int i = 0; i < n; ++i) task(i);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        for (int i = 1; i < n; ++i) shares_.push_back([batch, i] { batch->run(i); });
    }
    wake_.notify_all();
    batch->run(0);
    batch->wait();
}

}  // namespace engine
