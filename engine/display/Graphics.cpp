#include "engine/display/Graphics.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
double distanceToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

bool insidePolygon(Point p, const std::vector<Point>& poly) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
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
    p.bounds = Rect::of(std::min(x, x + width), std::min(y, y + height), std::abs(width), std::abs(height));
    push(std::move(p));
}

void Graphics::clear() {
    ++version_;
    primitives_.clear();
    bounds_ = {};
    fill_.reset();
    lineWidth_ = 0;
    raster_.reset();
}

void Graphics::push(Primitive p) {
    ++version_;
    bounds_ = bounds_.unite(p.bounds);
    primitives_.push_back(std::move(p));
}

bool Graphics::contains(Point q) const {
    if (!bounds_.contains(q)) return false;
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
        cairo_move_to(cr, p.points[0].x, p.points[0].y);
        for (size_t i = 1; i < p.points.size(); ++i) cairo_line_to(cr, p.points[i].x, p.points[i].y);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    }
}

void Graphics::paint(cairo_t* cr, const Matrix& device) const {
    raster_.paint(
        cr, device, bounds_, primitives_.size(),
        [this](cairo_t* c, size_t first, size_t last) {
            for (size_t i = first; i < last; ++i) paintPrimitive(c, primitives_[i]);
        },
        [this](size_t i) { return primitives_[i].bounds; });
}

cairo_surface_t* Graphics::raster(const Matrix& device, int& x, int& y) const {
    return raster_.raster(
        device, bounds_, primitives_.size(),
        [this](cairo_t* c, size_t first, size_t last) {
            for (size_t i = first; i < last; ++i) paintPrimitive(c, primitives_[i]);
        },
        [this](size_t i) { return primitives_[i].bounds; }, x, y);
}

}  // namespace engine
