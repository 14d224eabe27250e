#pragma once

#include <functional>
#include <vector>

namespace engine {

// The rasters a frame lacks, listed before it paints and then drawn
// together: each on one of the WorkerPool's threads, the frame's own among
// them, while a raster large enough to be drawn in bands takes them all in
// turn. A screen that first shows fifty drawings waits for the longest
// share of them instead of for all.
class RasterBatch {
public:
    // Draws one raster, or waits for the thread drawing it; `alone`: on the
    // calling thread only (it is inside a share of the pool, which must not
    // hand out shares of its own). False when it is left undrawn (a copy of
    // the process made while another thread drew it): the frame then
    // paints as it would without the batch.
    using Job = std::function<bool(bool alone)>;

    // `banded`: the raster is large enough to be drawn in bands.
    void add(long pixels, bool banded, Job job);
    bool empty() const { return jobs_.empty(); }
    size_t size() const { return jobs_.size(); }
    // Draws every raster listed, and returns once all are drawn or spoilt.
    void draw();
    // A raster the frame has asked for was dropped again while it gathered
    // (its cache had to make room): what it listed is no longer whole.
    void spoil() { spoilt_ = true; }
    bool spoilt() const { return spoilt_; }

private:
    struct Listed {
        long pixels;
        bool banded;
        Job job;
    };
    std::vector<Listed> jobs_;
    bool spoilt_ = false;
};

}  // namespace engine
