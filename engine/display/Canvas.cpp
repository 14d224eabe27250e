/*
 * Paints discs and rectangles straight into one ARGB32 image whose pixel (0, 0) is the area's
 * top-left corner. Paint calls draw through context(), which maps local units to pixels, and
 * finish in painted(), which raises the version and widens the painted box. Hit tests and drawing
 * look at that box first and read pixels only when it leaves something to find. The version also
 * tells masked() when its kept result is stale.
 */
#include "engine/display/Canvas.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// The sizes use scale_, so it must stay declared before width_ and height_. Part pixels round up,
// and an empty area still gets one pixel: 100.5 units at scale 1 give 101.
Canvas::Canvas(Rect area, double pixelsPerUnit)
    : area_(area),
      scale_(pixelsPerUnit > 0 ? pixelsPerUnit : 1),
      width_(std::max(1, static_cast<int>(std::ceil(area.width * scale_)))),
      height_(std::max(1, static_cast<int>(std::ceil(area.height * scale_)))),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)) {}

Canvas::~Canvas() {
    cairo_surface_destroy(surface_);
    if (masked_) cairo_surface_destroy(masked_);
}

void Canvas::beginFill(Color color, double alpha) {
    color_ = color;
    alpha_ = alpha;
}

// The caller destroys the returned context. Cairo applies the later translate first, so with
// area.x 10 and scale 2 a local x of 30 lands on pixel column (30 - 10) * 2 = 40.
cairo_t* Canvas::context() const {
    cairo_t* cr = cairo_create(surface_);
    cairo_scale(cr, scale_, scale_);
    cairo_translate(cr, -area_.x, -area_.y);
    cairo_set_source_rgba(cr, color_.red(), color_.green(), color_.blue(), alpha_);
    return cr;
}

void Canvas::painted(Rect r) {
    cairo_surface_mark_dirty(surface_);
    ++version_;
    painted_ = painted_.unite(r.intersect(area_));
}

void Canvas::drawCircle(double x, double y, double radius) {
    if (radius <= 0) return;
    cairo_t* cr = context();
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_destroy(cr);
    painted(Rect::of(x - radius, y - radius, 2 * radius, 2 * radius));
}

void Canvas::drawRect(double x, double y, double width, double height) {
    // Negative sizes are turned round so painted() gets a proper box: x 10 with width -4 covers 6
    // to 10.
    Rect r = Rect::of(std::min(x, x + width), std::min(y, y + height), std::abs(width), std::abs(height));
    cairo_t* cr = context();
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_fill(cr);
    cairo_destroy(cr);
    painted(r);
}

void Canvas::clear() {
    cairo_t* cr = cairo_create(surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(surface_);
    ++version_;
    painted_ = {};
}

bool Canvas::hitContent(Point local) const {
    if (!painted_.contains(local)) return false;
    int px = static_cast<int>((local.x - area_.x) * scale_);
    int py = static_cast<int>((local.y - area_.y) * scale_);
    // An area 100 units wide at scale 1 has columns 0 to 99, so an offset of exactly 100 is
    // refused here rather than read past the row.
    if (px < 0 || py < 0 || px >= width_ || py >= height_) return false;
    cairo_surface_flush(surface_);
    const unsigned char* row = cairo_image_surface_get_data(surface_) + py * cairo_image_surface_get_stride(surface_);
    std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[px];
    // ARGB32 pixels are native-endian words with alpha in the top byte, so even faint paint counts
    // as a hit.
    return (argb >> 24) != 0;
}

cairo_surface_t* Canvas::raster(const Matrix& device, int& x, int& y) const {
    if (painted_.empty) return nullptr;
    constexpr double e = 1e-9;
    // A plain blit is right only at the canvas's own scale, unturned, with the corner on a whole
    // pixel. At scale 2, area.x 10 and tx 5 give 25; tx 5.5 gives 25.5 and nullptr.
    if (std::abs(device.a - scale_) > e || std::abs(device.d - scale_) > e || std::abs(device.b) > e ||
        std::abs(device.c) > e)
        return nullptr;
    Point corner = device.apply(Point{area_.x, area_.y});
    if (std::abs(corner.x - std::round(corner.x)) > e || std::abs(corner.y - std::round(corner.y)) > e)
        return nullptr;
    x = static_cast<int>(std::round(corner.x));
    y = static_cast<int>(std::round(corner.y));
    cairo_surface_flush(surface_);
    return surface_;
}

cairo_surface_t* Canvas::masked(cairo_surface_t* source, const Masking& how) const {
    // The version counts this canvas's paint alone, so a caller must pass a different `how` when
    // the source's pixels change. The result stays owned by the canvas, and a later call may
    // redraw or destroy it.
    if (masked_ && maskedHow_ == how && maskedVersion_ == version_) return masked_;
    if (!masked_ || maskedHow_.box[2] != how.box[2] || maskedHow_.box[3] != how.box[3]) {
        if (masked_) cairo_surface_destroy(masked_);
        masked_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, how.box[2], how.box[3]);
    }
    cairo_t* cr = cairo_create(masked_);
    // SOURCE replaces the old pixels with transparent ones; with OVER, a reused surface would keep
    // its last picture.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // Device positions become offsets in the box: sx 120 with a box at x 100 draws at 20.
    cairo_set_source_surface(cr, source, how.sx - how.box[0], how.sy - how.box[1]);
    cairo_surface_flush(surface_);
    cairo_mask_surface(cr, surface_, how.mx - how.box[0], how.my - how.box[1]);
    cairo_destroy(cr);
    maskedHow_ = how;
    maskedVersion_ = version_;
    return masked_;
}

void Canvas::paintContent(cairo_t* cr, const Matrix& device, RasterBudget&) const {
    if (painted_.empty) return;
    cairo_save(cr);
    cairo_matrix_t m{device.a, device.b, device.c, device.d, device.tx, device.ty};
    // This replaces whatever matrix the context had, so `device` must be the whole map from local
    // units to device pixels.
    cairo_set_matrix(cr, &m);
    // Only the painted box is read, so an area mostly empty costs little.
    cairo_rectangle(cr, painted_.x, painted_.y, painted_.width, painted_.height);
    cairo_clip(cr);
    // From here one unit is one kept pixel, undoing the mapping of context().
    cairo_translate(cr, area_.x, area_.y);
    cairo_scale(cr, 1 / scale_, 1 / scale_);
    cairo_set_source_surface(cr, surface_, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace engine
