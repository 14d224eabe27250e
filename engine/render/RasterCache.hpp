#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.hpp"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// Rasters of one drawing at the scales and rotations it is shown at. A
// drawing that only moves is blitted at whole-pixel offsets; one that scales
// or turns is drawn again for its new matrix. The oldest raster goes first.
class RasterCache {
public:
    using Draw = std::function<void(cairo_t*)>;

    explicit RasterCache(size_t capacity = 3) : capacity_(capacity) {}
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    // Paints the drawing onto `cr` (whose matrix is the identity, in device
    // pixels). `draw` paints in local coordinates; `bounds` is its local box.
    void paint(cairo_t* cr, const Matrix& device, const Rect& bounds, const Draw& draw);
    void clear();

private:
    struct Entry {
        Matrix linear;
        cairo_surface_t* surface = nullptr;
        int originX = 0, originY = 0;
    };
    std::vector<Entry> entries_;
    size_t capacity_;
};

}  // namespace engine
