#pragma once

#include <map>
#include <mutex>
#include <set>

namespace engine {

class RasterCache;

// What the kept rasters of every drawing shown on one target may hold
// together, and the frames drawn onto it. Whoever draws frames onto the
// target owns one and counts them (nextFrame); a cache keeps its rasters
// under the budget it was last painted with. Rasters still kept when the
// budget goes are dropped.
class RasterBudget {
public:
    // Some six and a half screens of the target's pixels.
    RasterBudget() = default;
    // A fixed number of pixels, whatever the target.
    explicit RasterBudget(long pixels) : fixed_(pixels) {}
    ~RasterBudget();
    RasterBudget(const RasterBudget&) = delete;
    RasterBudget& operator=(const RasterBudget&) = delete;

    // A new frame is being drawn, onto a target of this size: poses asked
    // for in the previous one are still poses, and the caches together keep
    // what a few screens of it hold.
    void nextFrame(int width = 0, int height = 0);

private:
    friend class RasterCache;

    // Pixels the caches may keep together.
    long limit() const;

    std::mutex mutex_;
    std::set<RasterCache*> caches_;
    // Every kept raster by its last use, oldest first, with the cache that
    // holds it: making room looks only at the rasters it drops.
    std::map<unsigned long, RasterCache*> byUse_;
    long pixels_ = 0;
    unsigned long clock_ = 0;
    unsigned long frame_ = 0;
    long screenPixels_ = 1280L * 800L;
    long fixed_ = 0;
};

}  // namespace engine
