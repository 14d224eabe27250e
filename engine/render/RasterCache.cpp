#include "engine/render/RasterCache.hpp"

#include <cairo.h>

#include <cmath>

namespace engine {

namespace {
constexpr double kMaxPixels = 4096.0 * 4096.0;
}

RasterCache::~RasterCache() { clear(); }

void RasterCache::clear() {
    for (auto& e : entries_) cairo_surface_destroy(e.surface);
    entries_.clear();
}

void RasterCache::paint(cairo_t* cr, const Matrix& device, const Rect& bounds, const Draw& draw) {
    if (bounds.empty) return;
    Matrix linear = device;
    linear.tx = linear.ty = 0;
    Rect box = linear.apply(bounds).grown(1);
    double w = std::ceil(box.right()) - std::floor(box.x), h = std::ceil(box.bottom()) - std::floor(box.y);
    if (w <= 0 || h <= 0) return;
    if (w * h > kMaxPixels) {
        cairo_save(cr);
        cairo_matrix_t m{device.a, device.b, device.c, device.d, device.tx, device.ty};
        cairo_set_matrix(cr, &m);
        draw(cr);
        cairo_restore(cr);
        return;
    }
    Entry* hit = nullptr;
    for (auto& e : entries_)
        if (e.linear.sameLinearPart(linear)) hit = &e;
    if (!hit) {
        if (entries_.size() >= capacity_) {
            cairo_surface_destroy(entries_.front().surface);
            entries_.erase(entries_.begin());
        }
        Entry e;
        e.linear = linear;
        e.originX = static_cast<int>(std::floor(box.x));
        e.originY = static_cast<int>(std::floor(box.y));
        e.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
        cairo_t* c = cairo_create(e.surface);
        cairo_matrix_t m{linear.a, linear.b, linear.c, linear.d, -double(e.originX), -double(e.originY)};
        cairo_set_matrix(c, &m);
        draw(c);
        cairo_destroy(c);
        entries_.push_back(e);
        hit = &entries_.back();
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, hit->surface, std::round(device.tx) + hit->originX,
                             std::round(device.ty) + hit->originY);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace engine
