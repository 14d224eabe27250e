// A drawing whose scale and rotation are animated is not filled again for
// every pose: kept rasters are mapped onto the poses passing by, and what
// shows stays within antialiasing of the exact drawing.
#include <gtest/gtest.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/raster/RasterCache.hpp"

using namespace engine;

namespace {

// A ring with a dot: sharp edges, so blur would show.
void ring(cairo_t* cr) {
    cairo_set_source_rgb(cr, 0.2, 0.1, 0.05);
    cairo_set_line_width(cr, 6);
    cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_arc(cr, 15, 0, 6, 0, 2 * M_PI);
    cairo_fill(cr);
}

const Rect kBounds = Rect::of(-34, -34, 68, 68);

cairo_surface_t* white() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    return s;
}

int largestDifference(cairo_surface_t* a, cairo_surface_t* b) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    int most = 0;
    for (int i = 0; i < cairo_image_surface_get_stride(a) * 200; ++i) most = std::max(most, std::abs(pa[i] - pb[i]));
    return most;
}

// The share of pixels further apart than antialiasing noise.
double shareApart(cairo_surface_t* a, cairo_surface_t* b, int by) {
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    int apart = 0, n = cairo_image_surface_get_stride(a) * 200;
    for (int i = 0; i < n; ++i) apart += std::abs(pa[i] - pb[i]) > by;
    return double(apart) / n;
}

}  // namespace

TEST(RasterCache, AnAnimatedPoseIsMappedFromAKeptRasterNotDrawnAgain) {
    RasterBudget budget;
    RasterCache cache(32);
    int drawn = 0;
    auto draw = [&](cairo_t* cr) {
        ++drawn;
        ring(cr);
    };
    int mostApart = 0;
    double worstShare = 0;
    // A swing and a bounce: a new scale and rotation every frame, 90 frames.
    for (int frame = 0; frame < 90; ++frame) {
        budget.nextFrame();
        double t = frame / 90.0;
        Matrix pose = Matrix::compose(100, 100, 1 + 0.15 * std::sin(t * 9), 1 + 0.15 * std::sin(t * 9), 25 * std::sin(t * 7));
        cairo_surface_t* cached = white();
        cairo_t* cr = cairo_create(cached);
        cache.paint(budget, cr, pose, kBounds, draw);
        cairo_destroy(cr);
        cairo_surface_t* exact = white();
        cr = cairo_create(exact);
        cairo_matrix_t m{pose.a, pose.b, pose.c, pose.d, pose.tx, pose.ty};
        cairo_set_matrix(cr, &m);
        ring(cr);
        cairo_destroy(cr);
        mostApart = std::max(mostApart, largestDifference(cached, exact));
        worstShare = std::max(worstShare, shareApart(cached, exact, 96));
        cairo_surface_destroy(cached);
        cairo_surface_destroy(exact);
    }
    EXPECT_LE(drawn, 12) << "poses drawn in 90 frames";
    // Edges may shift by a fraction of a pixel; nothing more.
    EXPECT_LT(worstShare, 0.002) << "largest difference " << mostApart;
}

TEST(RasterCache, AHeldPoseIsDrawnExactly) {
    RasterBudget budget;
    RasterCache cache(32);
    auto draw = [](cairo_t* cr) { ring(cr); };
    Matrix held = Matrix::compose(100, 100, 1.07, 1.07, 13);
    cairo_surface_t* shown = nullptr;
    // Animated first, then held: from the third frame held it is exact.
    for (int frame = 0; frame < 8; ++frame) {
        budget.nextFrame();
        Matrix pose = frame < 4 ? Matrix::compose(100, 100, 1, 1, frame * 3) : held;
        if (shown) cairo_surface_destroy(shown);
        shown = white();
        cairo_t* cr = cairo_create(shown);
        cache.paint(budget, cr, pose, kBounds, draw);
        cairo_destroy(cr);
    }
    cairo_surface_t* exact = white();
    cairo_t* cr = cairo_create(exact);
    cairo_matrix_t m{held.a, held.b, held.c, held.d, held.tx, held.ty};
    cairo_set_matrix(cr, &m);
    ring(cr);
    cairo_destroy(cr);
    // Blitted at a whole-pixel offset, so within rounding of the exact drawing.
    EXPECT_LE(largestDifference(shown, exact), 1);
    cairo_surface_destroy(shown);
    cairo_surface_destroy(exact);
}

TEST(RasterCache, AWindowTwiceAsLargeKeepsTwiceAsMany) {
    // Forty drawings of a quarter of a million pixels each, one a frame:
    // more than a 1280x800 window keeps, fewer than a window four times its
    // size does.
    const Rect box = Rect::of(0, 0, 500, 500);
    struct Case {
        int width, height;
        bool firstKept;
    };
    for (const Case& c : {Case{1280, 800, false}, Case{2560, 1600, true}}) {
        RasterBudget budget;
        std::vector<std::unique_ptr<RasterCache>> drawings;
        int drawn = 0;
        auto draw = [&drawn](cairo_t*) { ++drawn; };
        for (int i = 0; i < 40; ++i) {
            budget.nextFrame(c.width, c.height);
            drawings.push_back(std::make_unique<RasterCache>());
            drawings.back()->raster(budget, Matrix{}, box, draw);
        }
        drawn = 0;
        budget.nextFrame(c.width, c.height);
        drawings.front()->raster(budget, Matrix{}, box, draw);
        EXPECT_EQ(drawn == 0, c.firstKept) << c.width << "x" << c.height;
    }
}

TEST(RasterCache, AFrameShowingMoreThanTheBudgetKeepsWhatFits) {
    // Ten drawings of a million pixels in every frame, under a budget of
    // four million: four stay kept, the others are painted without a
    // raster, and none is drawn into one again.
    const Rect box = Rect::of(0, 0, 998, 998);  // a million pixels with its edge
    RasterBudget budget(4'000'000);
    std::vector<std::unique_ptr<RasterCache>> drawings;
    for (int i = 0; i < 10; ++i) drawings.push_back(std::make_unique<RasterCache>());
    int drawn = 0, kept = 0;
    auto draw = [&drawn](cairo_t*) { ++drawn; };
    for (int frame = 0; frame < 3; ++frame) {
        budget.nextFrame();
        drawn = kept = 0;
        for (auto& d : drawings) kept += d->raster(budget, Matrix{}, box, draw) ? 1 : 0;
        EXPECT_EQ(kept, 4) << "frame " << frame;
        EXPECT_EQ(drawn, frame == 0 ? 4 : 0) << "frame " << frame;
    }
}

TEST(RasterCache, ARasterIsKeptForTheTargetItWasLastPaintedFor) {
    RasterCache cache;
    int drawn = 0;
    auto draw = [&drawn](cairo_t*) { ++drawn; };
    {
        RasterBudget gone;
        cache.raster(gone, Matrix{}, kBounds, draw);
    }
    RasterBudget window, picture;
    cache.raster(window, Matrix{}, kBounds, draw);
    cache.raster(window, Matrix{}, kBounds, draw);
    EXPECT_EQ(drawn, 2) << "drawn again once its budget went, then kept";
    cache.raster(picture, Matrix{}, kBounds, draw);
    cache.raster(window, Matrix{}, kBounds, draw);
    EXPECT_EQ(drawn, 4) << "drawn again for each target it moves to";
}
