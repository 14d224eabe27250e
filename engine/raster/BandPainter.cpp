/*
 * Splits the rows of an image surface into bands and runs the same drawing over each, in a loop or
 * as shares of the WorkerPool. Each band asks for its memory pages on the thread that draws it,
 * then wraps its rows in a surface and context of its own. The target is flushed before and marked
 * dirty after, because its pixels are written without going through it.
 */
#include "engine/raster/BandPainter.hpp"

#include <cairo.h>

#include <algorithm>

#include "engine/raster/KeptSurface.hpp"
#include "engine/raster/WorkerPool.hpp"

namespace engine {

namespace {

constexpr int kMinRows = 64;

void paintBand(cairo_surface_t* target, int top, int rows, const Matrix& m,
               const std::function<void(cairo_t*)>& draw) {
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    cairo_surface_t* band = cairo_image_surface_create_for_data(data + long(top) * stride, CAIRO_FORMAT_ARGB32,
                                                                cairo_image_surface_get_width(target), rows, stride);
    cairo_t* cr = cairo_create(band);
    // Moves row `top` of the target onto row 0 of the band.
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty - top};
    cairo_set_matrix(cr, &cm);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(band);
    cairo_surface_destroy(band);
}

}  // namespace

int BandPainter::bands(int width, int height) {
    if (long(width) * height < kMinPixels) return 1;
    // With two helpers, 1024x300 gives 300 / 64 = 4, clamped to 3 bands.
    return std::clamp(height / kMinRows, 1, WorkerPool::spare().helpers() + 1);
}

void BandPainter::paint(cairo_surface_t* target, const Matrix& m, const std::function<void(cairo_t*)>& draw,
                        bool alone) {
    const int height = cairo_image_surface_get_height(target);
    const int n = bands(cairo_image_surface_get_width(target), height);
    cairo_surface_flush(target);
    auto band = [&](int i) {
        // Ending where the next band begins leaves no gap or overlap: 100 rows in 3 bands start at
        // 0, 33 and 66.
        const int top = height * i / n, rows = height * (i + 1) / n - top;
        populateKeptSurface(target, top, rows);
        paintBand(target, top, rows, m, draw);
    };
    if (alone) {
        for (int i = 0; i < n; ++i) band(i);
    } else {
        WorkerPool::spare().forEach(n, band);
    }
    cairo_surface_mark_dirty(target);
}

}  // namespace engine
