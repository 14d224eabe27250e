#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.hpp"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// A raster of a drawing made of primitives that are only ever appended.
// Each paint draws the primitives added since the last one onto the kept
// raster; it starts again only when the drawing is cleared, turns or
// scales, or outgrows the raster (which then grows by half again, so
// growing costs little over time).
//
// Painted directly, only the tiles of the raster that something was drawn
// into are composited: a trail across a board leaves most of its box empty,
// and compositing empty pixels would cost a frame as much as the board.
class GrowingRaster {
public:
    using DrawRange = std::function<void(cairo_t*, size_t first, size_t last)>;
    // The local box of one primitive.
    using BoundsOf = std::function<Rect(size_t)>;

    GrowingRaster() = default;
    ~GrowingRaster();
    GrowingRaster(const GrowingRaster&) = delete;
    GrowingRaster& operator=(const GrowingRaster&) = delete;

    // `cr` is in device pixels; `bounds` is the local box of all `count` primitives.
    void paint(cairo_t* cr, const Matrix& device, const Rect& bounds, size_t count, const DrawRange& draw,
               const BoundsOf& boundsOf);
    // The raster brought up to date for `device`, and the device pixel its
    // top-left corner goes to; nullptr when the drawing is empty or too big
    // to keep, so it is painted directly instead.
    cairo_surface_t* raster(const Matrix& device, const Rect& bounds, size_t count, const DrawRange& draw,
                            const BoundsOf& boundsOf, int& x, int& y);
    void reset();
    // The drawing's first `count` primitives have become one: the pixels
    // and the tiles they used stay as they are.
    void merged(size_t count);

private:
    cairo_surface_t* surface_ = nullptr;
    Matrix linear_;
    Rect area_;  // device-space box of the surface, before translation
    size_t painted_ = 0;
    // Which tiles of the surface hold something, row by row.
    std::vector<bool> used_;
    int tileColumns_ = 0;
};

}  // namespace engine
