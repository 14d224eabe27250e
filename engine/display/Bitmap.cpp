#include "engine/display/Bitmap.hpp"

#include <cairo.h>

namespace engine {

void Bitmap::paintContent(cairo_t* cr, const Matrix& device, RasterBudget&) const {
    if (!data_) return;
    cairo_save(cr);
    cairo_matrix_t m{device.a, device.b, device.c, device.d, device.tx, device.ty};
    cairo_set_matrix(cr, &m);
    cairo_set_source_surface(cr, data_->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, data_->width(), data_->height());
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace engine
