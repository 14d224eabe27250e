#include "engine/render/RasterCache.hpp"

#include <cairo.h>

#include <cmath>

namespace engine {

namespace {
constexpr double kMaxPixels = 4096.0 * 4096.0;
// Pixels one drawing may keep in more than its first three rasters.
constexpr long kPixelBudget = 512L * 512L;
}

RasterCache::~RasterCache() { clear(); }

void RasterCache::clear() {
    for (auto& e : entries_) cairo_surface_destroy(e.surface);
    entries_.clear();
    pixels_ = 0;
}

void RasterCache::makeRoom(long pixels) {
    while (!entries_.empty() && (entries_.size() >= capacity_ ||
                                 (entries_.size() >= 3 && pixels_ + pixels > kPixelBudget))) {
        auto victim = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            bool once = it->uses <= 1, victimOnce = victim->uses <= 1;
            if (once != victimOnce ? once : it->lastUse < victim->lastUse) victim = it;
        }
        pixels_ -= victim->pixels;
        cairo_surface_destroy(victim->surface);
        entries_.erase(victim);
    }
}

cairo_surface_t* RasterCache::raster(const Matrix& device, const Rect& bounds, const Draw& draw, int& x, int& y) {
    if (bounds.empty) return nullptr;
    Matrix linear = device;
    linear.tx = linear.ty = 0;
    Rect box = linear.apply(bounds).grown(1);
    double w = std::ceil(box.right()) - std::floor(box.x), h = std::ceil(box.bottom()) - std::floor(box.y);
    if (w <= 0 || h <= 0 || w * h > kMaxPixels) return nullptr;
    Entry* hit = nullptr;
    for (auto& e : entries_)
        if (e.linear.sameLinearPart(linear)) hit = &e;
    if (!hit) {
        makeRoom(static_cast<long>(w * h));
        Entry e;
        e.linear = linear;
        e.originX = static_cast<int>(std::floor(box.x));
        e.originY = static_cast<int>(std::floor(box.y));
        e.pixels = static_cast<long>(w * h);
        e.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
        cairo_t* c = cairo_create(e.surface);
        cairo_matrix_t m{linear.a, linear.b, linear.c, linear.d, -double(e.originX), -double(e.originY)};
        cairo_set_matrix(c, &m);
        draw(c);
        cairo_destroy(c);
        pixels_ += e.pixels;
        entries_.push_back(e);
        hit = &entries_.back();
    }
    hit->lastUse = ++clock_;
    hit->uses++;
    x = static_cast<int>(std::round(device.tx)) + hit->originX;
    y = static_cast<int>(std::round(device.ty)) + hit->originY;
    return hit->surface;
}

void RasterCache::paint(cairo_t* cr, const Matrix& device, const Rect& bounds, const Draw& draw) {
    int x = 0, y = 0;
    cairo_surface_t* surface = raster(device, bounds, draw, x, y);
    cairo_save(cr);
    if (surface) {
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, surface, x, y);
        cairo_paint(cr);
    } else if (!bounds.empty) {
        cairo_matrix_t m{device.a, device.b, device.c, device.d, device.tx, device.ty};
        cairo_set_matrix(cr, &m);
        draw(cr);
    }
    cairo_restore(cr);
}

}  // namespace engine
