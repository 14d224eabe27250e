#include "engine/raster/GrowingRaster.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kMaxPixels = 4096.0 * 4096.0;
constexpr int kTile = 16;
}

GrowingRaster::~GrowingRaster() { reset(); }

void GrowingRaster::reset() {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    painted_ = 0;
    area_ = {};
    used_.clear();
    tileColumns_ = 0;
}

void GrowingRaster::merged(size_t count) {
    if (count == 0) return;
    if (painted_ < count) reset();
    else painted_ -= count - 1;
}

cairo_surface_t* GrowingRaster::raster(const Matrix& device, const Rect& bounds, size_t count, const DrawRange& draw,
                                       const BoundsOf& boundsOf, int& x, int& y) {
    if (count == 0 || bounds.empty) {
        reset();
        return nullptr;
    }
    Matrix linear = device;
    linear.tx = linear.ty = 0;
    Rect need = linear.apply(bounds).grown(1);
    if (need.width * need.height > kMaxPixels) {
        reset();
        return nullptr;
    }
    bool fits = surface_ && linear_.sameLinearPart(linear) && count >= painted_ &&
                need.x >= area_.x && need.y >= area_.y && need.right() <= area_.right() &&
                need.bottom() <= area_.bottom();
    if (!fits) {
        Rect area = need;
        if (surface_ && linear_.sameLinearPart(linear) && count >= painted_) {
            // Outgrown: room for half as much again around what it needs now,
            // so that it is outgrown again only once it has grown by as much.
            // The room is around the drawing, not around the raster it had:
            // that would grow by half at every stroke past its edge, however
            // little the drawing grew.
            area = Rect::of(need.x - need.width / 4, need.y - need.height / 4, need.width * 1.5, need.height * 1.5);
            if (area.width * area.height > kMaxPixels) area = need;
        }
        reset();
        area_ = Rect::of(std::floor(area.x), std::floor(area.y), std::ceil(area.width) + 1,
                         std::ceil(area.height) + 1);
        linear_ = linear;
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area_.width),
                                              static_cast<int>(area_.height));
        tileColumns_ = (static_cast<int>(area_.width) + kTile - 1) / kTile;
        used_.assign(size_t(tileColumns_) * size_t((static_cast<int>(area_.height) + kTile - 1) / kTile), false);
    }
    if (painted_ < count) {
        cairo_t* c = cairo_create(surface_);
        // A quarter pixel is as exact as the eye sees, and a finger's new
        // stroke each frame, round caps and all, costs half as much.
        cairo_set_tolerance(c, 0.25);
        cairo_matrix_t m{linear.a, linear.b, linear.c, linear.d, -area_.x, -area_.y};
        cairo_set_matrix(c, &m);
        draw(c, painted_, count);
        cairo_destroy(c);
        const int rows = int(used_.size()) / std::max(tileColumns_, 1);
        for (size_t i = painted_; i < count; ++i) {
            Rect box = linear.apply(boundsOf(i)).grown(1);
            int c0 = std::max(0, int(std::floor((box.x - area_.x) / kTile)));
            int c1 = std::min(tileColumns_ - 1, int(std::floor((box.right() - area_.x) / kTile)));
            int r0 = std::max(0, int(std::floor((box.y - area_.y) / kTile)));
            int r1 = std::min(rows - 1, int(std::floor((box.bottom() - area_.y) / kTile)));
            for (int r = r0; r <= r1; ++r)
                for (int col = c0; col <= c1; ++col) used_[size_t(r * tileColumns_ + col)] = true;
        }
        painted_ = count;
    }
    x = static_cast<int>(std::round(device.tx) + area_.x);
    y = static_cast<int>(std::round(device.ty) + area_.y);
    return surface_;
}

void GrowingRaster::paint(cairo_t* cr, const Matrix& device, const Rect& bounds, size_t count,
                          const DrawRange& draw, const BoundsOf& boundsOf) {
    int x = 0, y = 0;
    cairo_surface_t* surface = raster(device, bounds, count, draw, boundsOf, x, y);
    cairo_save(cr);
    if (surface) {
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, surface, x, y);
        // The used tiles, a run of them in a row as one box.
        const int rows = int(used_.size()) / std::max(tileColumns_, 1);
        for (int r = 0; r < rows; ++r)
            for (int col = 0; col < tileColumns_;) {
                if (!used_[size_t(r * tileColumns_ + col)]) {
                    ++col;
                    continue;
                }
                int run = col;
                while (run < tileColumns_ && used_[size_t(r * tileColumns_ + run)]) ++run;
                cairo_rectangle(cr, x + col * kTile, y + r * kTile, (run - col) * kTile, kTile);
                col = run;
            }
        cairo_fill(cr);
    } else if (count > 0 && !bounds.empty) {
        cairo_matrix_t m{device.a, device.b, device.c, device.d, device.tx, device.ty};
        cairo_set_matrix(cr, &m);
        draw(cr, 0, count);
    }
    cairo_restore(cr);
}

}  // namespace engine
