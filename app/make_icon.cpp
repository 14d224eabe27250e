// Draws the book's application icon into a PNG file.
#include <cairo.h>

#include <cstdio>
#include <cstdlib>

#include "app/AppIcon.hpp"

int main(int argc, char** argv) {
    // atoi() gives 0 for text that is no number, so the range check below turns that away too.
    int size = argc == 3 ? std::atoi(argv[2]) : 0;
    if (argc != 3 || size < 1 || size > 4096) {
        std::fprintf(stderr, "usage: make_icon OUT.png SIZE\n");
        return 2;
    }
    cairo_surface_t* surface = app::drawAppIcon(size);
    bool ok = cairo_surface_write_to_png(surface, argv[1]) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    // Frees cairo's own caches, which is allowed only once no cairo object is left, hence after
    // the surface is destroyed.
    cairo_debug_reset_static_data();
    if (!ok) std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
    return ok ? 0 : 1;
}
