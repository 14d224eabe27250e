/*
 * Paints a picture through a raster cache, which is emptied first when the picture's version or
 * the smoothing setting differs from the one last painted.
 */
#include "engine/display/Bitmap.hpp"

#include <cairo.h>

namespace engine {

void Bitmap::paintContent(cairo_t* cr, const Matrix& device, RasterBudget& budget) const {
    if (!data_) return;
    if (data_->version() != cachedVersion_ || smoothing != cachedSmoothing_) {
        cache_.clear();
        cachedVersion_ = data_->version();
        cachedSmoothing_ = smoothing;
    }
    // Draws in the picture's own coordinates, one unit to a pixel; the device matrix goes to the
    // cache separately.
    cache_.paint(budget, cr, device, contentBounds(), [this](cairo_t* c) {
        cairo_set_source_surface(c, data_->surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(c), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        cairo_rectangle(c, 0, 0, data_->width(), data_->height());
        cairo_fill(c);
    });
}

}  // namespace engine
