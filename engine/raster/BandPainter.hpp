#pragma once

#include <functional>

#include "engine/core/Geometry.hpp"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// Draws a large raster in horizontal bands, on as many threads as the
// machine spares, the calling one among them: a full-screen background
// that would hold up the first frame of a screen is drawn in a fraction of
// the time. Each band is a surface of its own over the raster's rows, so
// the threads never share a cairo object; `draw` must be safe to run on
// several threads at once (an authored drawing, which only reads itself).
class BandPainter {
public:
    // Rasters of fewer pixels are drawn on the calling thread alone.
    static constexpr long kMinPixels = 512L * 512L;

    // Paints `draw` into the image surface `target` through `matrix` (user
    // space to the target's pixels). `alone`: the same bands, one after the
    // other on the calling thread (a raster drawn ahead leaves the other
    // threads to the frame), so the pixels are the same either way.
    static void paint(cairo_surface_t* target, const Matrix& matrix, const std::function<void(cairo_t*)>& draw,
                      bool alone = false);

    // The bands a raster of this size is drawn in.
    static int bands(int width, int height);
};

}  // namespace engine
