/*
 * Turns path commands and paints into cairo calls, and derives from them a drawing's bounds, its
 * largest opaque rectangle, its hit test and its pixels. The constructor measures each path once;
 * contains() and the raster cache then rely on those boxes, so the paths must not change
 * afterwards. Painting through the cache hands it paintPaths as the way to draw. Paths are
 * replayed in list order, fill before stroke, and one helper sets the stroke style for measuring,
 * hit testing and painting, so that the three agree.
 */
#include "engine/raster/VectorArt.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/raster/ProbeContext.hpp"

namespace engine {

// Starts no new path of its own, so the callers here clear the old one first. Points go through
// the transformation cr has at the time of the call.
void appendPath(cairo_t* cr, const std::vector<PathCommand>& commands) {
    for (const auto& c : commands) {
        switch (c.op) {
        case PathCommand::Op::Move: cairo_move_to(cr, c.p[0].x, c.p[0].y); break;
        case PathCommand::Op::Line: cairo_line_to(cr, c.p[0].x, c.p[0].y); break;
        case PathCommand::Op::Cubic:
            cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
            break;
        case PathCommand::Op::Close: cairo_close_path(cr); break;
        }
    }
}

namespace {

void setPaint(cairo_t* cr, const Paint& p) {
    switch (p.kind) {
    // The source stays as it was, so callers check visible() before they paint.
    case Paint::Kind::None: break;
    case Paint::Kind::Solid:
        cairo_set_source_rgba(cr, p.color.red(), p.color.green(), p.color.blue(), p.opacity);
        break;
    case Paint::Kind::Linear:
    case Paint::Kind::Radial: {
        cairo_pattern_t* pat = p.kind == Paint::Kind::Linear
                                   ? cairo_pattern_create_linear(p.p0.x, p.p0.y, p.p1.x, p.p1.y)
                                   : cairo_pattern_create_radial(p.p0.x, p.p0.y, 0, p.p0.x, p.p0.y, p.radius);
        // The paint's opacity is folded into each stop: a stop of 0.5 in a paint of 0.5 becomes
        // 0.25.
        for (const auto& s : p.stops)
            cairo_pattern_add_color_stop_rgba(pat, s.offset, s.color.red(), s.color.green(), s.color.blue(),
                                              s.opacity * p.opacity);
        cairo_set_source(cr, pat);
        // The context holds its own reference to the pattern by now.
        cairo_pattern_destroy(pat);
        break;
    }
    }
}

// A radial gradient costs pixman some twenty times what a linear one does per
// pixel. Over a large area it is worked out on a grid a few pixels apart and
// interpolated between: it varies smoothly, so the two cannot be told apart.
constexpr double kGradientGrid = 4;
constexpr double kSmallGradientPixels = 128.0 * 128.0;

// The device box of a box of user space.
Rect deviceBox(cairo_t* cr, double x1, double y1, double x2, double y2) {
    Rect box;
    // All four corners are mapped, because under a rotation or skew the extremes can come from any
    // of them.
    for (auto [x, y] : {std::pair{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}}) {
        cairo_user_to_device(cr, &x, &y);
        box = box.empty ? Rect::of(x, y, 0, 0) : box.including({x, y});
    }
    return box;
}

// Sets the gradient worked out on a grid as the source for filling the
// current path; false when the area is small enough to fill exactly.
bool setSampledRadial(cairo_t* cr, const Paint& p) {
    double x1, y1, x2, y2;
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    Rect area = deviceBox(cr, x1, y1, x2, y2);
    // Only what the clip lets through counts, which keeps the grid small when much of a large path
    // is clipped away.
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    area = area.intersect(deviceBox(cr, x1, y1, x2, y2));
    if (area.empty || area.width * area.height < kSmallGradientPixels) return false;
    const double k = kGradientGrid;
    // The grid starts at least one cell before the area and ends past it, so that interpolation at
    // the border has neighbours to read. For an area from 10.5 to 210.5, gx is 10 - 4 = 6 and w is
    // ceil(204.5 / 4) + 2 = 54 cells.
    double gx = std::floor(area.x) - k, gy = std::floor(area.y) - k;
    int w = int(std::ceil((area.right() - gx) / k)) + 2, h = int(std::ceil((area.bottom() - gy) / k)) + 2;
    cairo_surface_t* grid = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // User space to grid cells, for drawing the grid and for reading it back.
    cairo_matrix_t toGrid;
    cairo_get_matrix(cr, &toGrid);
    cairo_matrix_t cells;
    cairo_matrix_init_scale(&cells, 1 / k, 1 / k);
    cairo_matrix_translate(&cells, -gx, -gy);
    // User space goes to device pixels first and then to cells: with gx = 6, device x 10.5 becomes
    // (10.5 - 6) / 4 = 1.125.
    cairo_matrix_multiply(&toGrid, &toGrid, &cells);
    cairo_t* g = cairo_create(grid);
    cairo_set_matrix(g, &toGrid);
    setPaint(g, p);
    cairo_paint(g);
    cairo_destroy(g);
    cairo_pattern_t* sampled = cairo_pattern_create_for_surface(grid);
    // A pattern matrix maps user space to the pattern, the same mapping the grid was drawn with,
    // so each cell is read back where it was worked out. This holds only while cr keeps its
    // transformation until the source is set.
    cairo_pattern_set_matrix(sampled, &toGrid);
    cairo_pattern_set_filter(sampled, CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(sampled, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, sampled);
    cairo_pattern_destroy(sampled);
    cairo_surface_destroy(grid);
    return true;
}

bool opaque(const Paint& p) {
    if (p.kind == Paint::Kind::None || p.opacity < 1) return false;
    // One translucent stop is enough to let what lies below show through.
    return std::all_of(p.stops.begin(), p.stops.end(), [](const GradientStop& s) { return s.opacity >= 1; });
}

// The box a path fills when it is a plain axis-aligned rectangle: one outline
// through its four corners, each side straight along an axis.
Rect rectangleOf(const VectorPath& path) {
    const auto& c = path.commands;
    if (c.size() < 4 || c.front().op != PathCommand::Op::Move) return {};
    std::vector<Point> corners;
    for (size_t i = 0; i < c.size(); ++i) {
        // A Close is accepted only as the last command; earlier it fails the next test. Without
        // one, the wrap to the first corner further down stands for the closing side, as filling
        // closes an open outline.
        if (c[i].op == PathCommand::Op::Close && i + 1 == c.size()) break;
        if (c[i].op != (i == 0 ? PathCommand::Op::Move : PathCommand::Op::Line)) return {};
        corners.push_back(c[i].p[0]);
    }
    double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const Point& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    if (right <= left || bottom <= top) return {};
    // Indexed 0 top left, 1 top right, 2 bottom left, 3 bottom right. Repeated corners pass, but a
    // point partway along a side does not. Comparisons are exact, so a side slightly off its axis
    // gives an empty box.
    bool seen[4] = {false, false, false, false};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point& p = corners[i];
        const Point& next = corners[(i + 1) % corners.size()];
        if (p.x != next.x && p.y != next.y) return {};
        if ((p.x != left && p.x != right) || (p.y != top && p.y != bottom)) return {};
        seen[(p.x == left ? 0 : 1) + (p.y == top ? 0 : 2)] = true;
    }
    if (!(seen[0] && seen[1] && seen[2] && seen[3])) return {};
    return Rect::of(left, top, right - left, bottom - top);
}

// Needs the path to be current already, since the sampled gradient is sized by its fill extents.
// Strokes go straight to setPaint.
void setFill(cairo_t* cr, const Paint& p) {
    if (p.kind != Paint::Kind::Radial || !setSampledRadial(cr, p)) setPaint(cr, p);
}

void setStrokeStyle(cairo_t* cr, const VectorPath& path) {
    cairo_set_line_width(cr, path.strokeWidth);
    cairo_set_line_cap(cr, path.cap == VectorPath::Cap::Round    ? CAIRO_LINE_CAP_ROUND
                           : path.cap == VectorPath::Cap::Square ? CAIRO_LINE_CAP_SQUARE
                                                                 : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, path.join == VectorPath::Join::Round   ? CAIRO_LINE_JOIN_ROUND
                            : path.join == VectorPath::Join::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                                   : CAIRO_LINE_JOIN_MITER);
}
}  // namespace

VectorArt::VectorArt(std::vector<VectorPath> paths) : paths_(std::move(paths)) {
    cairo_t* cr = probeContext();
    for (auto& p : paths_) {
        cairo_new_path(cr);
        appendPath(cr, p.commands);
        double x1, y1, x2, y2;
        if (p.stroke.visible()) {
            setStrokeStyle(cr, p);
            cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
        } else {
            cairo_path_extents(cr, &x1, &y1, &x2, &y2);
        }
        // One extent is enough: a horizontal or vertical line has no size along the other axis and
        // still has bounds.
        p.bounds = (x2 > x1 || y2 > y1) ? Rect::of(x1, y1, x2 - x1, y2 - y1) : Rect{};
        bounds_ = bounds_.unite(p.bounds);
        // What later paths paint over it stays opaque.
        const Rect r = rectangleOf(p);
        // The larger area wins, and on a tie the earlier path stays: 100 by 50 replaces 60 by 60,
        // 5000 against 3600.
        if (!r.empty && opaque(p.fill) && (opaque_.empty || r.width * r.height > opaque_.width * opaque_.height))
            opaque_ = r;
    }
    cairo_destroy(cr);
}

bool VectorArt::contains(Point local) const {
    if (!bounds_.contains(local)) return false;
    cairo_t* cr = probeContext();
    bool inside = false;
    for (const auto& p : paths_) {
        if (!p.bounds.contains(local)) continue;
        cairo_new_path(cr);
        appendPath(cr, p.commands);
        cairo_set_fill_rule(cr, p.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        // Opacity plays no part: a fill of opacity 0 still counts as hit. The test leaves the path
        // in place for the stroke test below.
        if (p.fill.visible() && cairo_in_fill(cr, local.x, local.y)) inside = true;
        if (!inside && p.stroke.visible()) {
            setStrokeStyle(cr, p);
            inside = cairo_in_stroke(cr, local.x, local.y);
        }
        if (inside) break;
    }
    cairo_destroy(cr);
    return inside;
}

void VectorArt::paintPaths(cairo_t* cr) const {
    for (const auto& p : paths_) {
        cairo_new_path(cr);
        appendPath(cr, p.commands);
        if (p.fill.visible()) {
            setFill(cr, p.fill);
            cairo_set_fill_rule(cr, p.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            // Keeps the path when a stroke is to follow, which is then drawn over the fill.
            if (p.stroke.visible()) cairo_fill_preserve(cr);
            else cairo_fill(cr);
        }
        if (p.stroke.visible()) {
            setPaint(cr, p.stroke);
            setStrokeStyle(cr, p);
            cairo_stroke(cr);
        }
    }
    // A path with neither fill nor stroke would otherwise leave its outline in cr.
    cairo_new_path(cr);
}

// The lambda carries a bare pointer to this drawing, so it must not run once the drawing is gone.
void VectorArt::paint(RasterBudget& budget, cairo_t* cr, const Matrix& device) const {
    cache_.paint(budget, cr, device, bounds_, [this](cairo_t* c) { paintPaths(c); });
}

bool VectorArt::prepare(RasterBudget& budget, const Matrix& device, AheadOf likelihood) const {
    return cache_.prepare(budget, device, bounds_, [this](cairo_t* c) { paintPaths(c); }, likelihood);
}

PlacedRaster VectorArt::raster(RasterBudget& budget, const Matrix& device) const {
    return cache_.raster(budget, device, bounds_, [this](cairo_t* c) { paintPaths(c); });
}

}  // namespace engine
