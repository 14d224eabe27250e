#pragma once

#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/raster/RasterCache.hpp"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// What a frame composites, listed while the renderer walks it once without
// painting: a colour or a picture under everything, then the rasters of
// its drawings in order. Painted in horizontal bands on the WorkerPool's
// threads, the frame's own among them, a full repaint takes a share of the
// time. Each band is a cairo context of its own over the target's rows, and
// reads each raster through a surface of its own over its pixels, so no
// cairo object is used by two threads; the pixels are those of the rasters
// composited on one thread. Only rasters blitted at whole pixels are
// listed (one mapped smoothly, a pose passing by, would be sampled from
// each band's first row and round otherwise): a frame with anything else to
// paint (a group, a canvas, a drawing painted from its paths) is painted on
// its own thread, as it was walked.
class BandComposite {
public:
    // Fills the target (inside its clip) with an opaque colour.
    void fill(Color colour);
    // Copies a picture of the target's size.
    void copy(cairo_surface_t* picture);
    // Composites a raster over what is there, as RasterCache::paint does;
    // one not blitted at whole pixels is refused.
    void composite(const PlacedRaster& raster);
    // Something that is not a raster is to be painted: the list is not used.
    void refuse() { refused_ = true; }
    bool refused() const { return refused_; }

    // Paints the list into `cr`'s target, inside `cr`'s clip (its matrix the
    // identity); false, painting nothing, when it cannot be painted in bands
    // (refused, a target that is not an image or too small to share out, a
    // clip that is not a set of boxes).
    bool paint(cairo_t* cr) const;

private:
    struct Step {
        enum class Kind { Fill, Copy, Composite } kind;
        Color colour;
        PlacedRaster raster;  // the picture copied, or the raster composited
        Rect box;             // the device pixels it may change
    };
    void paintBand(cairo_surface_t* target, int top, int rows, const std::vector<Rect>& clip) const;

    std::vector<Step> steps_;
    bool refused_ = false;
};

}  // namespace engine
