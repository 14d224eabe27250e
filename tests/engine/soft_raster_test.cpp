// A raster with no edge anywhere (a glow fading out) is told from one with
// edges, so that it may be sampled at the nearest pixel when mapped.
#include <gtest/gtest.h>
#include <cairo.h>

#include <cmath>
#include <functional>

#include "engine/raster/SoftRaster.hpp"

using namespace engine;

namespace {

// Hands `draw` half the size, which serves as both centre and radius. The context is destroyed
// before isSoft looks at the surface, and the surface is freed only once the answer is held.
bool softWhenDrawn(int size, const std::function<void(cairo_t*, double)>& draw) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    draw(cr, size / 2.0);
    cairo_destroy(cr);
    const bool soft = isSoft(s);
    cairo_surface_destroy(s);
    return soft;
}

// The gradient ends at r - 1, the same radius as the arc, so `fadeTo` is the alpha right at the
// rim: 0 melts into the transparent surround, 0.3 leaves a step. At size 600 the fall from 0.9 to
// 0.5 is spread over 0.6 * 299, about 179 pixels; at size 40 it takes about 11, too steep to be
// soft.
void glow(cairo_t* cr, double r, double fadeTo) {
    cairo_pattern_t* p = cairo_pattern_create_radial(r, r, 0, r, r, r - 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.95, 0.77, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.77, fadeTo);
    cairo_set_source(cr, p);
    cairo_arc(cr, r, r, r - 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

TEST(SoftRaster, AGlowIsSoftAndAnythingWithAnEdgeIsNot) {
    struct Case {
        const char* what;
        int size;
        std::function<void(cairo_t*, double)> draw;
        bool soft;
    };
    const Case cases[] = {
        {"a glow fading out", 600, [](cairo_t* cr, double r) { glow(cr, r, 0); }, true},
        {"nothing", 40, [](cairo_t*, double) {}, true},
        {"a small glow, too steep", 40, [](cairo_t* cr, double r) { glow(cr, r, 0); }, false},
        {"a glow cut off at its rim", 600, [](cairo_t* cr, double r) { glow(cr, r, 0.3); }, false},
        {"a smooth fill up to the raster's border",
         600,
         [](cairo_t* cr, double) {
             cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 0.5);
             cairo_paint(cr);
         },
         false},
        {"a glow with a dot on it",
         600,
         [](cairo_t* cr, double r) {
             // The glow alone would pass, so the dot of radius 3 shows that one small edge is
             // enough to lose softness.
             glow(cr, r, 0);
             cairo_set_source_rgb(cr, 0, 0, 0);
             cairo_arc(cr, r, r, 3, 0, 2 * M_PI);
             cairo_fill(cr);
         },
         false},
    };
    for (const auto& c : cases) EXPECT_EQ(softWhenDrawn(c.size, c.draw), c.soft) << c.what;
}
