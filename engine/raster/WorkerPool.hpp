#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The threads the machine spares for drawing, started once and kept: large
// rasters drawn in bands, and rasters drawn ahead of their showing while the
// frame's thread goes on. A phone has a few cores, and the book leaves one
// to the rest of the device, so there are at most three.
//
//     WorkerPool& pool = WorkerPool::spare();
//     pool.forEach(4, [&](int band) { paintBand(band); });  // returns when all four are done
//     pool.post([job] { job->run(); });                     // runs later, on a worker
class WorkerPool {
public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The pool of this process, of the cores it spares (none on a machine
    // of two).
    static WorkerPool& spare();

    int threads() const { return int(threads_.size()); }
    // Runs `task(0)` ... `task(n - 1)` on the workers and the calling
    // thread, which takes its share and returns once all have run. Safe to
    // call from a worker: a task nobody has begun is never waited for.
    void forEach(int n, const std::function<void(int)>& task);
    // Runs `task` later on a worker; at once on the calling thread when the
    // pool has none.
    void post(std::function<void()> task);

private:
    void work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::jthread> threads_;
};

}  // namespace engine
