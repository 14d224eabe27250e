/*
 * Collects drawing jobs, then runs them in two phases: banded ones in turn, as each may use the
 * whole pool, then the rest shared among the threads. Any job that fails marks the batch spoilt,
 * and nothing here resets that.
 */
#include "engine/raster/RasterBatch.hpp"

#include <algorithm>
#include <atomic>

#include "engine/raster/WorkerPool.hpp"

namespace engine {

void RasterBatch::add(long pixels, bool banded, Job job) { jobs_.push_back({pixels, banded, std::move(job)}); }

void RasterBatch::draw() {
    // Largest first, so that no thread is left with a large one at the end.
    std::stable_sort(jobs_.begin(), jobs_.end(), [](const Listed& a, const Listed& b) {
        return a.banded != b.banded ? a.banded : a.pixels > b.pixels;
    });
    auto rest = std::find_if(jobs_.begin(), jobs_.end(), [](const Listed& l) { return !l.banded; });
    std::atomic<bool> undrawn{false};
    for (auto it = jobs_.begin(); it != rest; ++it)
        if (!it->job(false)) undrawn = true;
    WorkerPool& pool = WorkerPool::spare();
    const auto first = size_t(rest - jobs_.begin());
    std::atomic<size_t> next{first};
    const int shares = int(std::min<size_t>(jobs_.size() - first, size_t(pool.helpers() + 1)));
    pool.forEach(shares, [&](int) {
        // Each thread claims the next index atomically, so a job runs once and a thread done early
        // takes more.
        for (size_t i = next++; i < jobs_.size(); i = next++)
            if (!jobs_[i].job(true)) undrawn = true;
    });
    jobs_.clear();
    if (undrawn) spoil();
}

}  // namespace engine
