/*
 * Turns drawing calls into a list of primitives, then paints and hit-tests them. Each primitive
 * goes through push, which raises the version, logs the added box for grownSince, widens the
 * bounds and, once enough have piled up, has them folded into a picture. From then on that picture
 * is item 0 and newer primitives follow it, so painting and hit tests must consider both. A
 * polygon enters the list only when its fill is closed, by endFill, a new beginFill, or a moveTo
 * after at least three points.
 */
#include "engine/display/Graphics.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {
double distanceToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // Clamping t keeps the nearest point on the segment: from (0,0) to (10,0), the point (13,4)
    // gives t = 1.3, clamped to 1, and distance 5. A segment of no length is measured from its
    // first end.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

bool insidePolygon(Point p, const std::vector<Point>& poly) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        // Each edge crossed to the right of the point flips the answer. The uneven comparison
        // counts a corner shared by two edges consistently and skips level edges, which would
        // divide by zero below.
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            inside = !inside;
    }
    return inside;
}
}  // namespace

void Graphics::lineStyle(double width, Color color, double alpha) {
    lineWidth_ = width;
    lineColor_ = color;
    lineAlpha_ = alpha;
}

void Graphics::beginFill(Color color, double alpha) {
    closeFill();
    fill_ = Fill{color, alpha, {}};
}

void Graphics::endFill() { closeFill(); }

void Graphics::closeFill() {
    // Fewer than three points enclose nothing and are dropped. A polygon is pushed only now, so it
    // lies over the segments lineTo pushed while it was open.
    if (fill_ && fill_->points.size() >= 3) {
        Primitive p{Primitive::Kind::Polygon, fill_->color, fill_->alpha, 0, {}, {}, fill_->points, {}};
        Rect r;
        for (auto pt : fill_->points) r = r.including(pt);
        p.bounds = r;
        push(std::move(p));
    }
    fill_.reset();
}

void Graphics::moveTo(double x, double y) {
    pen_ = {x, y};
    if (fill_) {
        if (fill_->points.size() >= 3) {
            // Copied first, because closeFill resets fill_; the next outline goes on with the same
            // colour and alpha.
            Fill next{fill_->color, fill_->alpha, {}};
            closeFill();
            fill_ = next;
        }
        fill_->points.assign(1, pen_);
    }
}

void Graphics::lineTo(double x, double y) {
    Point to{x, y};
    if (fill_) {
        // A fill begun after the last moveTo has no points yet, so its outline starts at the pen.
        if (fill_->points.empty()) fill_->points.push_back(pen_);
        fill_->points.push_back(to);
    }
    if (lineWidth_ > 0) {
        Primitive p{Primitive::Kind::Segment, lineColor_, lineAlpha_, lineWidth_, pen_, to, {}, {}};
        p.bounds = Rect::of(pen_.x, pen_.y, 0, 0).including(to).grown(lineWidth_ / 2);
        push(std::move(p));
    }
    pen_ = to;
}

void Graphics::drawCircle(double x, double y, double radius) {
    // With no open fill the disc is still filled, in the line's colour; with neither fill nor line
    // nothing is drawn.
    if (!fill_ && lineWidth_ <= 0) return;
    Color c = fill_ ? fill_->color : lineColor_;
    double alpha = fill_ ? fill_->alpha : lineAlpha_;
    Primitive p{Primitive::Kind::Circle, c, alpha, 0, {x, y}, {radius, 0}, {}, {}};
    p.bounds = Rect::of(x - radius, y - radius, 2 * radius, 2 * radius);
    push(std::move(p));
}

void Graphics::drawRect(double x, double y, double width, double height) {
    if (!fill_ && lineWidth_ <= 0) return;
    Color c = fill_ ? fill_->color : lineColor_;
    double alpha = fill_ ? fill_->alpha : lineAlpha_;
    Primitive p{Primitive::Kind::Rect, c, alpha, 0, {x, y}, {width, height}, {}, {}};
    // A negative size reaches left or up, so the box is turned round: x = 10 with width -4 gives a
    // box from 6, 4 wide.
    p.bounds = Rect::of(std::min(x, x + width), std::min(y, y + height), std::abs(width), std::abs(height));
    push(std::move(p));
}

void Graphics::clear() {
    // The version goes on rising instead of restarting, so a caller holding a version from before
    // the clear is told nothing by grownSince and must start over.
    ++version_;
    clearedAt_ = version_;
    recent_.clear();
    primitives_.clear();
    kept_.reset();
    keptArea_ = {};
    bounds_ = {};
    fill_.reset();
    lineWidth_ = 0;
    raster_.reset();
}

void Graphics::noteGrowth(const Rect& added) {
    constexpr size_t kept = 64;
    // Needs version_ raised just before: entries then carry consecutive versions, and the oldest
    // one shows how far back grownSince can answer.
    recent_.emplace_back(version_, added);
    if (recent_.size() > kept) recent_.pop_front();
}

std::optional<Rect> Graphics::grownSince(std::uint64_t version) const {
    if (version == version_) return Rect{};
    // The entry for version + 1 must still be there. At version 100 with 64 entries the oldest is
    // 37, so 36 can be answered but 35 cannot.
    if (version < clearedAt_ || version > version_ || recent_.empty() || recent_.front().first > version + 1)
        return std::nullopt;
    Rect grown;
    for (const auto& [v, box] : recent_)
        if (v > version) grown = grown.unite(box);
    return grown;
}

void Graphics::SurfaceDeleter::operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }

void Graphics::push(Primitive p) {
    ++version_;
    noteGrowth(p.bounds);
    bounds_ = bounds_.unite(p.bounds);
    primitives_.push_back(std::move(p));
    // If no picture can be made the primitives stay, and the next push tries again.
    if (primitives_.size() >= keptPrimitives) keepAsPicture();
}

void Graphics::keepAsPicture() {
    constexpr double maxPixels = 4096.0 * 4096.0;
    Rect area = bounds_.grown(1);
    area = Rect::of(std::floor(area.x), std::floor(area.y), std::ceil(area.right()) - std::floor(area.x),
                    std::ceil(area.bottom()) - std::floor(area.y));
    double scale = std::min(shownScale_, 2.0);
    // Shrinks the scale to hold the pixel limit: an area of 8192 by 8192 units at scale 1 comes
    // down to 0.5, giving 4096 by 4096 pixels.
    if (area.width * area.height * scale * scale > maxPixels)
        scale = std::sqrt(maxPixels / (area.width * area.height));
    const int w = std::max(1, static_cast<int>(std::ceil(area.width * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(area.height * scale)));
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) return;
    cairo_t* cr = cairo_create(picture.get());
    cairo_set_tolerance(cr, 0.25);  // as the growing raster draws them
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -area.x, -area.y);
    // Draws any earlier picture too, as item 0, so kept_, keptArea_ and keptScale_ must keep their
    // old values until this is done.
    drawItems(cr, 0, items());
    cairo_destroy(cr);
    cairo_surface_flush(picture.get());
    // Counted before the swap below, while the old picture and the primitives are still the items.
    const size_t merged = items();
    kept_ = std::move(picture);
    keptArea_ = area;
    keptScale_ = scale;
    raster_.merged(merged);
    primitives_.clear();
    ++version_;
    // The version changed but nothing was added, so an empty box is logged to keep the entries
    // consecutive.
    noteGrowth({});
}

void Graphics::paintKept(cairo_t* cr) const {
    cairo_save(cr);
    // Undoes the scale and shift keepAsPicture drew with, so pixels land on their local
    // coordinates.
    cairo_translate(cr, keptArea_.x, keptArea_.y);
    cairo_scale(cr, 1 / keptScale_, 1 / keptScale_);
    cairo_set_source_surface(cr, kept_.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void Graphics::drawItems(cairo_t* cr, size_t first, size_t last) const {
    const size_t offset = kept_ ? 1 : 0;
    for (size_t i = first; i < last; ++i) {
        if (i < offset) paintKept(cr);
        else paintPrimitive(cr, primitives_[i - offset]);
    }
}

Rect Graphics::itemBounds(size_t i) const {
    if (kept_) return i == 0 ? keptArea_ : primitives_[i - 1].bounds;
    return primitives_[i].bounds;
}

void Graphics::noteScale(const Matrix& device) const {
    // Only ever grows, from 1, so a later picture is not made coarser because the drawing was last
    // shown small.
    shownScale_ = std::max({shownScale_, std::hypot(device.a, device.b), std::hypot(device.c, device.d)});
}

bool Graphics::contains(Point q) const {
    if (!bounds_.contains(q)) return false;
    if (kept_ && keptArea_.contains(q)) {
        // Local point to picture pixel: with the area starting at -5 and scale 2, x = 1.5 falls in
        // column 13.
        const int px = static_cast<int>((q.x - keptArea_.x) * keptScale_);
        const int py = static_cast<int>((q.y - keptArea_.y) * keptScale_);
        if (px >= 0 && py >= 0 && px < cairo_image_surface_get_width(kept_.get()) &&
            py < cairo_image_surface_get_height(kept_.get())) {
            const unsigned char* row = cairo_image_surface_get_data(kept_.get()) +
                                       static_cast<ptrdiff_t>(py) * cairo_image_surface_get_stride(kept_.get());
            std::uint32_t argb;
            std::memcpy(&argb, row + 4 * px, 4);
            // The top byte of an ARGB32 pixel is its alpha, so any trace of paint counts as a hit.
            if (argb >> 24) return true;
        }
    }
    for (const auto& p : primitives_) {
        if (!p.bounds.contains(q)) continue;
        switch (p.kind) {
        case Primitive::Kind::Segment:
            if (distanceToSegment(q, p.a, p.b) <= p.width / 2) return true;
            break;
        case Primitive::Kind::Circle:
            if (std::hypot(q.x - p.a.x, q.y - p.a.y) <= p.b.x) return true;
            break;
        case Primitive::Kind::Rect: return true;
        case Primitive::Kind::Polygon:
            if (insidePolygon(q, p.points)) return true;
            break;
        }
    }
    return false;
}

void Graphics::paintPrimitive(cairo_t* cr, const Primitive& p) {
    cairo_set_source_rgba(cr, p.color.red(), p.color.green(), p.color.blue(), p.alpha);
    switch (p.kind) {
    case Primitive::Kind::Segment:
        cairo_set_line_width(cr, p.width);
        // Round ends match contains, which accepts points within half the width of the segment,
        // ends included.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, p.a.x, p.a.y);
        cairo_line_to(cr, p.b.x, p.b.y);
        cairo_stroke(cr);
        break;
    case Primitive::Kind::Circle:
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.a.x, p.a.y, p.b.x, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
    case Primitive::Kind::Rect:
        cairo_rectangle(cr, p.a.x, p.a.y, p.b.x, p.b.y);
        cairo_fill(cr);
        break;
    case Primitive::Kind::Polygon:
        // Relies on closeFill, which never pushes a polygon without points.
        cairo_move_to(cr, p.points[0].x, p.points[0].y);
        for (size_t i = 1; i < p.points.size(); ++i) cairo_line_to(cr, p.points[i].x, p.points[i].y);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    }
}

void Graphics::paint(cairo_t* cr, const Matrix& device) const {
    noteScale(device);
    raster_.paint(
        cr, device, bounds_, items(), [this](cairo_t* c, size_t first, size_t last) { drawItems(c, first, last); },
        [this](size_t i) { return itemBounds(i); });
}

cairo_surface_t* Graphics::raster(const Matrix& device, int& x, int& y) const {
    noteScale(device);
    return raster_.raster(
        device, bounds_, items(), [this](cairo_t* c, size_t first, size_t last) { drawItems(c, first, last); },
        [this](size_t i) { return itemBounds(i); }, x, y);
}

}  // namespace engine
