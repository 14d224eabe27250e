// A large raster drawn in bands on several threads is the raster drawn in
// one go: shapes crossing the bands' edges, strokes, a transform, and a
// radial gradient that is worked out on a grid.
#include <gtest/gtest.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/raster/BandPainter.hpp"
#include "engine/raster/VectorArt.hpp"

using namespace engine;

namespace {

// The size of both rasters compared, large enough to be split into bands; pixels() counts on this
// height.
constexpr int kWidth = 900, kHeight = 700;

// A closed circle of four cubic curves, beginning at its rightmost point. The bounds are filled in
// by hand, as the path is put together here without a parser: centre (450, 350) and radius 330
// give a box from (120, 20), 660 wide and high.
VectorPath circle(Point c, double r, Paint fill) {
    VectorPath p;
    // The distance of the control points from the ends of each quarter, the usual factor for a
    // cubic that comes close to a circular arc: 55.23 for a radius of 100.
    const double k = 0.5523 * r;
    p.commands = {{PathCommand::Op::Move, {{c.x + r, c.y}}},
                  {PathCommand::Op::Cubic, {{c.x + r, c.y + k}, {c.x + k, c.y + r}, {c.x, c.y + r}}},
                  {PathCommand::Op::Cubic, {{c.x - k, c.y + r}, {c.x - r, c.y + k}, {c.x - r, c.y}}},
                  {PathCommand::Op::Cubic, {{c.x - r, c.y - k}, {c.x - k, c.y - r}, {c.x, c.y - r}}},
                  {PathCommand::Op::Cubic, {{c.x + k, c.y - r}, {c.x + r, c.y - k}, {c.x + r, c.y}}},
                  {PathCommand::Op::Close, {}}};
    p.fill = fill;
    p.bounds = Rect::of(c.x - r, c.y - r, 2 * r, 2 * r);
    return p;
}

Paint solid(unsigned rgb) {
    Paint p;
    p.kind = Paint::Kind::Solid;
    p.color = Color{rgb};
    return p;
}

// Opaque at both stops, offset 0 at the centre and offset 1 at the radius, so a difference between
// two drawings comes from the colours and not from transparency.
Paint radial(Point centre, double radius) {
    Paint p;
    p.kind = Paint::Kind::Radial;
    p.p0 = centre;
    p.radius = radius;
    p.stops = {{0, Color{0xFFEE88}, 1}, {1, Color{0x3355AA}, 1}};
    return p;
}

// Copies the whole rows, padding included, after a flush so that finished drawing is in memory.
// The copy does not depend on the surface living on.
std::vector<unsigned char> pixels(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    return {d, d + size_t(cairo_image_surface_get_stride(s)) * kHeight};
}

// Runs over the first one's length, so the second must be at least as long. Here both come from
// surfaces of one size and format.
int largestDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    int most = 0;
    for (size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(a[i] - b[i]));
    return most;
}

}  // namespace

TEST(BandPainter, ALargeRasterInBandsIsTheRasterDrawnWhole) {
    ASSERT_GT(BandPainter::bands(kWidth, kHeight), 1) << "this machine spares no thread: nothing is drawn in bands";
    // A small raster stays in one piece, even on a machine with threads to spare.
    EXPECT_EQ(BandPainter::bands(100, 100), 1);
    // Before the matrix the circle reaches from 50 to 550 in height, and the stroke adds 4.5 on
    // either side of the line.
    VectorPath ring = circle({400, 300}, 250, Paint{});
    ring.stroke = solid(0x224411);
    ring.strokeWidth = 9;
    struct Case {
        std::string name;
        std::vector<VectorPath> paths;
        Matrix matrix;
        int tolerance;  // a gradient's grid starts where each band does
    };
    // The large shapes reach nearly from top to bottom, 20 to 680 for the first circle, so they
    // cross the bands' edges however many bands there are. Solid paint must match exactly; the
    // gradient may be off by 2 in a byte.
    const std::vector<Case> cases = {
        {"solid shapes across the edges", {circle({450, 350}, 330, solid(0x884422)), circle({200, 180}, 90, solid(0x1188CC))},
         Matrix::scaling(1, 1), 0},
        {"a stroke, scaled and turned", {ring}, Matrix::compose(460, 20, 1.1, 0.9, 12), 0},
        {"a radial gradient", {circle({450, 350}, 340, radial({450, 350}, 340))}, Matrix::scaling(1, 1), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VectorArt art(c.paths);
        // Draws both rasters and sets no matrix itself. The whole one gets the matrix through its
        // context, the banded one through BandPainter::paint.
        auto draw = [&](cairo_t* cr) { art.paintPaths(cr); };
        cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
        cairo_t* cr = cairo_create(whole);
        // Cairo's fields are ordered xx, yx, xy, yy, x0, y0, so a, b, c, d, tx, ty go in as they
        // stand.
        cairo_matrix_t m{c.matrix.a, c.matrix.b, c.matrix.c, c.matrix.d, c.matrix.tx, c.matrix.ty};
        cairo_set_matrix(cr, &m);
        draw(cr);
        cairo_destroy(cr);
        cairo_surface_t* banded = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
        BandPainter::paint(banded, c.matrix, draw);
        EXPECT_LE(largestDifference(pixels(whole), pixels(banded)), c.tolerance);
        cairo_surface_destroy(banded);
        cairo_surface_destroy(whole);
    }
}
