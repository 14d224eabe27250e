// A frame's rasters composited in bands on several threads are the rasters
// composited on one, to the bit: over a colour or a copied picture, inside
// a clip of several boxes. A raster mapped smoothly (a pose passing by) is
// left to one thread.
#include <gtest/gtest.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/raster/BandPainter.hpp"
#include "engine/render/BandComposite.hpp"

using namespace engine;

namespace {

// The size of the targets painted in this file's first test, and the range largestDifference
// reads. It must be large enough for BandPainter::bands to answer more than one, which that test
// asserts before anything else.
constexpr int kWidth = 900, kHeight = 700;

// A raster with a soft disc and a hard edge, so that sampling shows.
cairo_surface_t* raster(int w, int h, double r, double g, double b) {
    // A new ARGB32 surface starts transparent, so what lies outside the disc and the rectangle
    // stays clear and lets the ground through. The caller owns the surface returned.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, h / 2.0, 1, w / 2.0, h / 2.0, w / 2.0);
    cairo_pattern_add_color_stop_rgba(p, 0, r, g, b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, b, r, g, 0.2);
    cairo_set_source(cr, p);
    // The radius comes from the width alone: in a raster lower than it is wide, the surface cuts
    // the disc off above and below.
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Laid over the disc with alpha 0.7, so where the two overlap the pixels hold a blend of both.
    cairo_set_source_rgba(cr, g, b, r, 0.7);
    cairo_rectangle(cr, 0, 0, w / 3.0, h / 4.0);
    cairo_fill(cr);
    cairo_destroy(cr);
    return s;
}

// As RasterCache::paint composites a raster on the frame's thread.
void compositeAlone(cairo_t* cr, const PlacedRaster& r) {
    // The pattern handed out is the caller's to release. The context takes its own reference in
    // cairo_set_source, so ours is dropped at the end.
    cairo_pattern_t* p = r.pattern();
    cairo_set_source(cr, p);
    if (r.aligned()) {
        cairo_paint(cr);
    } else {
        // The box is widened to whole pixels, left and top down, right and bottom up: 10.5 to
        // 130.5 becomes 10 to 131. The filled rectangle then adds no half-covered edge of its own,
        // and only the pattern's sampling decides the border pixels.
        Rect box = r.deviceBox();
        double x = std::floor(box.x), y = std::floor(box.y);
        cairo_rectangle(cr, x, y, std::ceil(box.right()) - x, std::ceil(box.bottom()) - y);
        cairo_fill(cr);
    }
    cairo_pattern_destroy(p);
}

// The boxes go into one path that is clipped once, which gives their union. A cairo_clip after
// each box would intersect them instead, and boxes that lie apart would leave nothing. The caller
// destroys the context.
cairo_t* clipped(cairo_surface_t* target, const std::vector<Rect>& boxes) {
    cairo_t* cr = cairo_create(target);
    for (const Rect& b : boxes) cairo_rectangle(cr, b.x, b.y, b.width, b.height);
    cairo_clip(cr);
    return cr;
}

// Returns the greatest difference of a single colour or alpha byte, 0 when the surfaces are equal
// to the bit. Both must be ARGB32 of kWidth by kHeight, as only the first one's stride is read and
// used for the two.
int largestDifference(cairo_surface_t* a, cairo_surface_t* b) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int stride = cairo_image_surface_get_stride(a);
    const unsigned char* p = cairo_image_surface_get_data(a);
    const unsigned char* q = cairo_image_surface_get_data(b);
    int most = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth * 4; ++x) most = std::max(most, std::abs(p[y * stride + x] - q[y * stride + x]));
    return most;
}

}  // namespace

TEST(BandComposite, BandsOnSeveralThreadsPaintWhatOneThreadPaints) {
    // With a single band the comparison below would prove nothing, so the test stops here, before
    // a surface exists that would need destroying.
    ASSERT_GT(BandPainter::bands(kWidth, kHeight), 1) << "this machine spares no thread: nothing is painted in bands";
    cairo_surface_t* picture = raster(kWidth, kHeight, 0.2, 0.5, 0.8);
    std::vector<cairo_surface_t*> rasters;
    // The remainder binds before the sum, so the height is 40 plus (23 * i) % 300: 339 for i = 13,
    // then 62 for i = 14. The widths grow steadily from 60 to 451.
    for (int i = 0; i < 24; ++i) rasters.push_back(raster(60 + 17 * i, 40 + 23 * i % 300, 0.9, 0.1 * (i % 10), 0.3));
    // Across the bands' edges and past the target's.
    auto at = [](int i) { return Point{-40 + 53.0 * i, -30 + 37.0 * i}; };

    // The first clip is the whole target. The second is three boxes that lie apart, the last a
    // strip along the bottom edge. With the offsets above, raster 0 shows only its last 20 by 10
    // pixels, and from i = 18 on (x = 914) the rasters lie wholly past the right edge.
    const std::vector<std::vector<Rect>> clips = {
        {Rect::of(0, 0, kWidth, kHeight)},
        {Rect::of(10, 20, 300, 170), Rect::of(400, 160, 333, 420), Rect::of(0, 650, kWidth, 50)},
    };
    for (bool overPicture : {false, true})
        for (const auto& clip : clips) {
            SCOPED_TRACE(overPicture ? "over a picture" : "over a colour");
            // The list records the same steps, in the same order, that the context named one
            // carries out at once. The order matters, since each raster is blended over what is
            // already there.
            BandComposite list;
            cairo_surface_t* banded = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
            cairo_surface_t* alone = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
            cairo_t* one = clipped(alone, clip);
            if (overPicture) {
                list.copy(picture);
                // SOURCE replaces the pixels, alpha included, which is what a copy means for a
                // picture with clear parts. OVER must come back afterwards, or the rasters would
                // replace the ground instead of blending with it.
                cairo_set_operator(one, CAIRO_OPERATOR_SOURCE);
                cairo_set_source_surface(one, picture, 0, 0);
                cairo_paint(one);
                cairo_set_operator(one, CAIRO_OPERATOR_OVER);
            } else {
                list.fill(Color{0x336699});
                // The same colour taken apart by hand: 0x33 / 255 is 0.2, 0x66 / 255 is 0.4 and
                // 0x99 / 255 is 0.6.
                cairo_set_source_rgb(one, 0x33 / 255.0, 0x66 / 255.0, 0x99 / 255.0);
                cairo_paint(one);
            }
            for (size_t i = 0; i < rasters.size(); ++i) {
                PlacedRaster r;
                r.surface = rasters[i];
                r.place = Matrix::translation(at(int(i)).x, at(int(i)).y);
                list.composite(r);
                compositeAlone(one, r);
            }
            cairo_destroy(one);
            cairo_t* cr = clipped(banded, clip);
            // True says that the list was painted in bands; the next test holds the cases that
            // answer false.
            EXPECT_TRUE(list.paint(cr));
            cairo_destroy(cr);
            // The pixels outside the clip are compared too. Both surfaces began transparent, so a
            // band that painted past the clip would show here.
            EXPECT_EQ(largestDifference(banded, alone), 0);
            cairo_surface_destroy(banded);
            cairo_surface_destroy(alone);
        }
    // The rasters and the picture serve the four runs, two grounds by two clips, and are released
    // only after the last list is gone.
    for (auto* r : rasters) cairo_surface_destroy(r);
    cairo_surface_destroy(picture);
}

TEST(BandComposite, WhatItCannotPaintInBandsItLeavesUnpainted) {
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    // Scaled by 1.2 and set on half a pixel, so its pixels do not fall on the target's.
    PlacedRaster mapped;
    mapped.surface = small;
    mapped.place = Matrix::compose(10.5, 20, 1.2, 1.2, 0);
    // One reason to refuse. The add step runs after a plain fill, and does nothing where the
    // target or the clip is itself the reason.
    struct Case {
        const char* what;
        cairo_surface_t* target;
        std::function<void(BandComposite&)> add;
        Rect clip;
    };
    const Case cases[] = {
        {"something else to paint", target, [](BandComposite& l) { l.refuse(); }, Rect::of(0, 0, kWidth, kHeight)},
        {"a raster mapped smoothly", target, [&](BandComposite& l) { l.composite(mapped); },
         Rect::of(0, 0, kWidth, kHeight)},
        {"a target too small to share out", small, [](BandComposite&) {}, Rect::of(0, 0, 100, 100)},
        {"a clip that is not whole pixels", target, [](BandComposite&) {}, Rect::of(0.5, 0, 300, 300)},
    };
    // Three of the cases share one target. That works because a refused list must leave it as it
    // was, so each case finds it still blank.
    for (const auto& c : cases) {
        BandComposite list;
        list.fill(Color{0xFF0000});
        c.add(list);
        cairo_t* cr = clipped(c.target, {c.clip});
        EXPECT_FALSE(list.paint(cr)) << c.what;
        cairo_destroy(cr);
        cairo_surface_flush(c.target);
        EXPECT_EQ(cairo_image_surface_get_data(c.target)[0], 0) << c.what;
    }
    cairo_surface_destroy(small);
    cairo_surface_destroy(target);
}
