/*
 * Hands out offscreen surfaces from a stack kept per thread and kind, indexed by how many layers
 * are open. Making a layer takes the slot at the current depth, enlarges its surface if needed and
 * clears just the box asked for; destroying it steps the depth back. Layers must therefore end in
 * reverse order, on the thread that made them.
 */
#include "engine/raster/Layer.hpp"

#include <cairo.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Layers larger than a big screen are not kept: they would hold their memory for good.
constexpr long kMaxKeptPixels = 2560L * 1600L;

// Surfaces by nesting depth, one list per kind.
struct Pool {
    std::vector<cairo_surface_t*> surfaces;
    size_t depth = 0;

    ~Pool() {
        for (auto* s : surfaces) cairo_surface_destroy(s);
    }
};

thread_local Pool t_pools[2];

Pool& poolOf(Layer::Kind kind) { return t_pools[kind == Layer::Kind::Colour ? 0 : 1]; }

cairo_format_t formatOf(Layer::Kind kind) {
    return kind == Layer::Kind::Colour ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_A8;
}

}  // namespace

Layer::Layer(Kind kind, int x, int y, int width, int height) : kind_(kind) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    Pool& pool = poolOf(kind);
    if (pool.surfaces.size() <= pool.depth) pool.surfaces.push_back(nullptr);
    cairo_surface_t*& kept = pool.surfaces[pool.depth++];
    int w = width, h = height;
    // Grows to the larger of each side, so alternating shapes settle: 800x600 kept and 600x700
    // asked for gives 800x700.
    if (kept && (cairo_image_surface_get_width(kept) < w || cairo_image_surface_get_height(kept) < h)) {
        w = std::max(w, cairo_image_surface_get_width(kept));
        h = std::max(h, cairo_image_surface_get_height(kept));
        cairo_surface_destroy(kept);
        kept = nullptr;
    }
    if (!kept) kept = cairo_image_surface_create(formatOf(kind), w, h);
    // The layer holds a reference of its own, so an oversized surface dropped from the pool below
    // lives until the layer ends.
    surface_ = cairo_surface_reference(kept);
    if (long(cairo_image_surface_get_width(kept)) * cairo_image_surface_get_height(kept) > kMaxKeptPixels) {
        cairo_surface_destroy(kept);
        kept = nullptr;
    }
    // Puts device pixel (x, y) at the surface's corner; set on every use, as a kept surface still
    // has its last offset.
    cairo_surface_set_device_offset(surface_, -x, -y);
    cr_ = cairo_create(surface_);
    cairo_rectangle(cr_, x, y, width, height);
    cairo_clip(cr_);
    // A reused surface holds old pixels. Outside the clip they stay.
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

Layer::~Layer() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
    poolOf(kind_).depth--;
}

}  // namespace engine
