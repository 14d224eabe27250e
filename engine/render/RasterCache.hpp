#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.hpp"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// Rasters of one drawing at the scales and rotations it is shown at. A
// drawing that only moves is blitted at whole-pixel offsets; one that scales
// or turns is drawn again for its new matrix. When full, a raster used only
// once (a tween passing through) goes before one that keeps coming back (the
// poses of a looping animation), and then the one unused for longest.
class RasterCache {
public:
    using Draw = std::function<void(cairo_t*)>;

    // At most `capacity` rasters, and beyond three no more than a budget of
    // pixels; all caches together keep no more than a budget of their own.
    explicit RasterCache(size_t capacity = 3);
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    // Paints the drawing onto `cr` (whose matrix is the identity, in device
    // pixels). `draw` paints in local coordinates; `bounds` is its local box.
    void paint(cairo_t* cr, const Matrix& device, const Rect& bounds, const Draw& draw);
    // The raster for `device`, drawn if need be, and the device pixel its
    // top-left corner goes to; nullptr when there is no raster for it (empty,
    // or too big to keep), so the drawing is painted directly instead.
    cairo_surface_t* raster(const Matrix& device, const Rect& bounds, const Draw& draw, int& x, int& y);
    void clear();

private:
    struct Entry {
        Matrix linear;
        cairo_surface_t* surface = nullptr;
        int originX = 0, originY = 0;
        long pixels = 0;
        unsigned long lastUse = 0;
        unsigned long uses = 0;
    };
    void makeRoom(long pixels);
    // Drops the rasters unused for longest in any cache until `pixels` more fit.
    static void makeRoomEverywhere(long pixels);
    void dropEntry(std::vector<Entry>::iterator victim);

    std::vector<Entry> entries_;
    size_t capacity_;
    long pixels_ = 0;
};

}  // namespace engine
