#include "engine/raster/WorkerPool.hpp"

#include <algorithm>
#include <atomic>
#include <memory>

namespace engine {

namespace {
constexpr int kMaxThreads = 3;

// One call of forEach: the workers and the caller take the next index until
// none is left.
struct Batch {
    const std::function<void(int)>* task = nullptr;
    int n = 0;
    std::atomic<int> next{0};
    std::atomic<int> finished{0};

    void runSome() {
        for (int i = next++; i < n; i = next++) {
            (*task)(i);
            if (++finished == n) finished.notify_all();
        }
    }
};
}  // namespace

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this](std::stop_token stop) { work(stop); });
}

WorkerPool::~WorkerPool() {
    for (auto& t : threads_) t.request_stop();
    wake_.notify_all();
    threads_.clear();
}

WorkerPool& WorkerPool::spare() {
    static WorkerPool pool(std::clamp(int(std::thread::hardware_concurrency()) - 2, 0, kMaxThreads));
    return pool;
}

void WorkerPool::work(std::stop_token stop) {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !tasks_.empty(); })) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}

void WorkerPool::post(std::function<void()> task) {
    if (threads_.empty()) {
        task();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void WorkerPool::forEach(int n, const std::function<void(int)>& task) {
    if (n <= 0) return;
    auto batch = std::make_shared<Batch>();
    batch->task = &task;
    batch->n = n;
    const int helpers = std::min(n - 1, threads());
    if (helpers > 0) {
        {
            std::lock_guard lock(mutex_);
            // Ahead of posted work: the caller is waiting for these.
            for (int i = 0; i < helpers; ++i) tasks_.push_front([batch] { batch->runSome(); });
        }
        helpers == 1 ? wake_.notify_one() : wake_.notify_all();
    }
    batch->runSome();
    for (int done = batch->finished; done < n; done = batch->finished) batch->finished.wait(done);
}

}  // namespace engine
