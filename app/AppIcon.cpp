/*
 * Paints a picture with cairo as fixed shapes on a 256-unit square: the rounded tile, then the sun
 * with its rays, then two pages. The order matters, since later shapes cover earlier ones. The
 * helpers only lay down a path; drawAppIcon() sets the colours and fills or strokes it.
 */
#include "app/AppIcon.hpp"

#include <cmath>
#include <initializer_list>

namespace app {

namespace {

// Four clockwise quarter circles; cairo adds the straight edges between them. With size 256 and
// radius 48 the first arc runs from (208, 0) to (256, 48).
void roundedSquare(cairo_t* cr, double size, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, size - radius, radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, size - radius, size - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, radius, size - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, radius, radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// A `side` of -1 or 1 mirrors the page about the spine: its outer edge falls at x = 28 or 228.
void page(cairo_t* cr, double side) {
    // One page of the open book, bending up from the spine at x = 128.
    cairo_move_to(cr, 128, 196);
    cairo_curve_to(cr, 128 + side * 40, 176, 128 + side * 80, 180, 128 + side * 100, 196);
    cairo_line_to(cr, 128 + side * 100, 104);
    cairo_curve_to(cr, 128 + side * 80, 88, 128 + side * 40, 84, 128, 108);
    cairo_close_path(cr);
}

}  // namespace

cairo_surface_t* drawAppIcon(int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    // Drawn on a grid of 256 units, at any size.
    cairo_scale(cr, size / 256.0, size / 256.0);

    roundedSquare(cr, 256, 48);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 256);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.36, 0.70, 0.95);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.62, 0.88, 0.98);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);

    cairo_set_source_rgb(cr, 1.0, 0.82, 0.25);
    cairo_arc(cr, 128, 74, 34, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 8; ++i) {
        // y grows downwards, so i = 2 is the ray below the sun, from (128, 118) to (128, 132).
        double a = i * M_PI / 4;
        cairo_move_to(cr, 128 + 44 * std::cos(a), 74 + 44 * std::sin(a));
        cairo_line_to(cr, 128 + 58 * std::cos(a), 74 + 58 * std::sin(a));
    }
    cairo_stroke(cr);

    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (double side : {-1.0, 1.0}) {
        page(cr, side);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // Keeps the path for the outline stroked next.
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.85, 0.33, 0.25);
        cairo_stroke(cr);
    }

    // Only the context goes; the caller owns the surface and must destroy it.
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

}  // namespace app
