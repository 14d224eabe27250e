#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <set>

namespace engine {

class RasterBatch;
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
    // `keeps` false: a budget under which nothing is kept, for a picture
    // drawn once; its drawings are painted straight from what they are made
    // of, and the rasters other targets keep of them stay as they are.
    explicit RasterBudget(bool keeps) : keeps_(keeps) {}
    ~RasterBudget();
    RasterBudget(const RasterBudget&) = delete;
    RasterBudget& operator=(const RasterBudget&) = delete;

    // A new frame is being drawn, onto a target of this size: poses asked
    // for in the previous one are still poses, and the caches together keep
    // what a few screens of it hold.
    void nextFrame(int width = 0, int height = 0);
    bool keeps() const { return keeps_; }
    // While a frame gathers the rasters it is about to show (the renderer
    // walks it once without painting), the batch that the rasters it lacks
    // join, to be drawn together before it paints; null otherwise.
    RasterBatch* gathering() const { return gathering_; }
    void gatherInto(RasterBatch* batch) { gathering_ = batch; }
    // The frame has gathered its rasters, and their uses are counted: the
    // paint that follows asks for them again without counting.
    bool gathered() const { return gathered_; }
    void setGathered(bool gathered) { gathered_ = gathered; }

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
    // Pixels being drawn ahead and not done yet: at most about a screen's
    // worth is begun at once, so that drawing ahead does not run far before
    // what it draws for (on a screen whose rasters do not all fit, it would
    // push out those shown).
    std::atomic<long> aheadPixels_{0};
    // The fewest pixels drawing ahead found no room for in this frame, for
    // a guess and for what is expected: a raster as large is refused at
    // once.
    unsigned long refusedFrame_[2] = {~0UL, ~0UL};
    long refusedPixels_[2] = {0, 0};
    bool keeps_ = true;
    RasterBatch* gathering_ = nullptr;
    bool gathered_ = false;
};

}  // namespace engine
