#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The threads the machine spares for drawing, started once and kept: a few
// that take shares of a large raster drawn in bands, and one that draws
// rasters ahead of their showing while the frame's thread goes on, so that
// work ahead never takes a thread from a frame. A phone has a few cores,
// and the book leaves one to the rest of the device, so there are at most
// three helpers.
//
//     WorkerPool& pool = WorkerPool::spare();
//     pool.forEach(4, [&](int band) { paintBand(band); });  // returns when all four are done
//     pool.post([job] { job->run(); });                     // runs later, on the thread for work ahead
class WorkerPool {
public:
    // `helpers` threads take shares; with any, one more runs posted work.
    explicit WorkerPool(int helpers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The pool of this process, of the cores it spares (none on a machine
    // of two).
    static WorkerPool& spare();

    int helpers() const { return int(helpers_.size()); }
    // Runs `task(0)` on the calling thread and `task(1)` ... `task(n - 1)`
    // on the helpers, and returns once all have run. Not from inside such a
    // task: the helpers never wait for one another.
    void forEach(int n, const std::function<void(int)>& task);
    // Runs `task` later, after the tasks posted before it; at once on the
    // calling thread when the pool has no threads.
    void post(std::function<void()> task);

private:
    using Queue = std::deque<std::function<void()>>;
    void work(Queue& queue);

    std::mutex mutex_;
    std::condition_variable wake_;
    Queue shares_;  // of forEach calls
    Queue posted_;
    bool stopping_ = false;
    // Plain threads: the libc++ of older toolchains (the web build's) has no
    // std::jthread.
    std::vector<std::thread> helpers_;
    std::thread ahead_;
};

}  // namespace engine
