#include "engine/raster/ProbeContext.hpp"

#include <cairo.h>

namespace engine {

cairo_t* probeContext() {
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(probe);
    cairo_surface_destroy(probe);  // the context holds it
    return cr;
}

}  // namespace engine
