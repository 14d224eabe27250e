// A drawing whose scale and rotation are animated is not filled again for
// every pose: kept rasters are mapped onto the poses passing by, and what
// shows stays within antialiasing of the exact drawing.
#include <gtest/gtest.h>
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>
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


// A pose painted onto white through the cache, and drawn exactly.
struct BothWays {
    cairo_surface_t* cached = white();
    cairo_surface_t* exact = white();

    BothWays(RasterCache& cache, RasterBudget& budget, const Matrix& pose, const Rect& bounds,
             const RasterCache::Draw& draw, const RasterCache::Draw& drawExactly) {
        cairo_t* cr = cairo_create(cached);
        cache.paint(budget, cr, pose, bounds, draw);
        cairo_destroy(cr);
        cr = cairo_create(exact);
        cairo_matrix_t m{pose.a, pose.b, pose.c, pose.d, pose.tx, pose.ty};
        cairo_set_matrix(cr, &m);
        drawExactly(cr);
        cairo_destroy(cr);
    }
    ~BothWays() {
        cairo_surface_destroy(cached);
        cairo_surface_destroy(exact);
    }
    BothWays(const BothWays&) = delete;
    BothWays& operator=(const BothWays&) = delete;
};

// A cache of the ring that counts the times the ring is drawn.
class RingCache : public ::testing::Test {
protected:
    RasterBudget budget;
    RasterCache cache{32};
    int drawn = 0;
    RasterCache::Draw draw = [this](cairo_t* cr) {
        ++drawn;
        ring(cr);
    };
};

}  // namespace

TEST_F(RingCache, AnAnimatedPoseIsMappedFromAKeptRasterNotDrawnAgain) {
    int mostApart = 0;
    double worstShare = 0;
    // A swing and a bounce: a new scale and rotation every frame, 90 frames.
    for (int frame = 0; frame < 90; ++frame) {
        budget.nextFrame();
        double t = frame / 90.0;
        Matrix pose = Matrix::compose(100, 100, 1 + 0.15 * std::sin(t * 9), 1 + 0.15 * std::sin(t * 9), 25 * std::sin(t * 7));
        BothWays shown(cache, budget, pose, kBounds, draw, ring);
        mostApart = std::max(mostApart, largestDifference(shown.cached, shown.exact));
        worstShare = std::max(worstShare, shareApart(shown.cached, shown.exact, 96));
    }
    EXPECT_LE(drawn, 12) << "poses drawn in 90 frames";
    // Edges may shift by a fraction of a pixel; nothing more.
    EXPECT_LT(worstShare, 0.002) << "largest difference " << mostApart;
}

// A soft glow swelling (a new scale every frame) is mapped from a kept
// raster at the nearest pixel, at half the cost of smooth sampling, and shows
// within a few levels of the glow drawn exactly; a sharp drawing keeps the
// smooth sampling.
TEST(RasterCache, ASwellingGlowIsSampledAtTheNearestPixelAndLooksTheSame) {
    auto glow = [](cairo_t* cr) {
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 300);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 0.84, 0.96, 0.7);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.84, 0.96, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, 0, 0, 300, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    };
    const Rect bounds = Rect::of(-300, -300, 600, 600);
    RasterBudget budget;
    RasterCache soft(32), sharp(32);
    int mostApart = 0, mappedSoft = 0, mappedSharp = 0;
    for (int frame = 0; frame < 20; ++frame) {
        budget.nextFrame();
        const double scale = 0.92 + 0.007 * frame;
        const Matrix pose = Matrix::compose(100, 100, scale, scale, 0);
        PlacedRaster placed = soft.raster(budget, pose, bounds, glow);
        ASSERT_TRUE(placed);
        if (!placed.aligned()) mappedSoft += placed.soft;
        PlacedRaster ringPlaced = sharp.raster(budget, pose, kBounds, [](cairo_t* cr) { ring(cr); });
        if (!ringPlaced.aligned()) mappedSharp += ringPlaced.soft ? 100 : 1;
        BothWays shown(soft, budget, pose, bounds, glow, glow);
        mostApart = std::max(mostApart, largestDifference(shown.cached, shown.exact));
    }
    EXPECT_GT(mappedSoft, 10);
    EXPECT_GT(mappedSharp, 0);
    EXPECT_LT(mappedSharp, 100) << "a sharp drawing is sampled smoothly";
    EXPECT_LE(mostApart, 4);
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

// A branch that sways, rests, and sways again passes through its rest pose
// for one frame: that pose is mapped like the swing's others, not drawn.
TEST_F(RingCache, APosePassedThroughBetweenSwingsIsMapped) {
    auto show = [&](const Matrix& pose) {
        budget.nextFrame();
        EXPECT_TRUE(cache.raster(budget, pose, kBounds, draw));
    };
    for (int frame = 0; frame < 10; ++frame) show(Matrix::compose(100, 100, 1, 1, 2 * frame));
    const Matrix rest = Matrix::compose(100, 100, 1, 1, 20);
    for (int frame = 0; frame < 10; ++frame) show(rest);
    ASSERT_TRUE(cache.holds(rest)) << "a pose held is drawn exactly";
    const int before = drawn;
    show(Matrix::compose(100, 100, 1, 1, 12));
    EXPECT_EQ(drawn, before);
}

// On a screen stretched more one way than the other, a drawing turned a
// little from a pose it holds a raster of is mapped from that raster, which
// it enlarges by a fraction of a percent, instead of drawing another.
TEST_F(RingCache, ATurnOnAStretchedScreenIsMappedFromTheRasterOfTheNextTurn) {
    const Matrix screen = Matrix::scaling(1.5, 1.35);
    auto pose = [&](double degrees) { return screen * Matrix::compose(60, 70, 1, 1, degrees); };
    for (int frame = 0; frame < 5; ++frame) {
        budget.nextFrame();
        cache.raster(budget, pose(1.5), kBounds, draw);
    }
    ASSERT_TRUE(cache.holds(pose(1.5)));
    const int before = drawn;
    for (int frame = 0; frame < 6; ++frame) {
        budget.nextFrame();
        EXPECT_TRUE(cache.raster(budget, pose(1.2 - 0.5 * frame), kBounds, draw));
    }
    // The first pose after the rest is one of a drawing not animated, drawn
    // exactly; the swing after it needs no raster of its own.
    EXPECT_EQ(drawn, before + 1);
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
    // Ten drawings of a million pixels in every frame, under the budget of
    // a 1280x800 target (some 6.8 million): six stay kept, the others are
    // painted without a raster, and none is drawn into one again.
    const Rect box = Rect::of(0, 0, 998, 998);  // a million pixels with its edge
    RasterBudget budget;
    std::vector<std::unique_ptr<RasterCache>> drawings;
    for (int i = 0; i < 10; ++i) drawings.push_back(std::make_unique<RasterCache>());
    int drawn = 0, kept = 0;
    auto draw = [&drawn](cairo_t*) { ++drawn; };
    for (int frame = 0; frame < 3; ++frame) {
        budget.nextFrame();
        drawn = kept = 0;
        for (auto& d : drawings) kept += d->raster(budget, Matrix{}, box, draw) ? 1 : 0;
        EXPECT_EQ(kept, 6) << "frame " << frame;
        EXPECT_EQ(drawn, frame == 0 ? 6 : 0) << "frame " << frame;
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

TEST(RasterCache, APictureDrawnOnceKeepsNothingAndTakesNothingFromTheWindow) {
    RasterCache cache;
    int drawn = 0;
    auto draw = [&drawn](cairo_t* cr) {
        ++drawn;
        ring(cr);
    };
    RasterBudget window, once(false);
    cache.raster(window, Matrix{}, kBounds, draw);
    EXPECT_FALSE(cache.raster(once, Matrix::scaling(2, 2), kBounds, draw)) << "painted straight, not kept";
    EXPECT_FALSE(cache.prepare(once, Matrix::scaling(2, 2), kBounds, draw));
    cache.raster(window, Matrix{}, kBounds, draw);
    EXPECT_EQ(drawn, 1) << "the window's raster stayed";
}

// Drawn ahead, a raster is drawn on a spare thread while the caller goes on;
// the frame that shows it gets the same pixels as one drawn on the spot, and
// a drawing dropped before or while it is drawn ahead leaves nothing behind.
TEST(RasterCache, ARasterDrawnAheadIsTheRasterDrawnOnTheSpot) {
    const Matrix pose = Matrix::compose(0, 0, 1.7, 1.3, 20);
    RasterBudget budget;
    RasterCache ahead, onTheSpot;
    ASSERT_TRUE(ahead.prepare(budget, pose, kBounds, ring));
    EXPECT_TRUE(ahead.holds(pose));
    EXPECT_FALSE(ahead.prepare(budget, pose, kBounds, ring)) << "begun once";
    cairo_surface_t* a = white();
    cairo_surface_t* b = white();
    for (auto [cache, target] : {std::pair{&ahead, a}, std::pair{&onTheSpot, b}}) {
        cairo_t* cr = cairo_create(target);
        cache->paint(budget, cr, Matrix::translation(100, 100) * pose, kBounds, ring);
        cairo_destroy(cr);
    }
    EXPECT_EQ(largestDifference(a, b), 0);
    cairo_surface_destroy(a);
    cairo_surface_destroy(b);
    for (int i = 0; i < 50; ++i) {
        RasterCache dropped;
        dropped.prepare(budget, Matrix::scaling(3 + i % 5, 3), kBounds, ring);
    }
}

namespace {

// Drawings of 10 000 pixels under the budget of a 100x100 target: what is
// drawn ahead may fill 5.8 of them.
struct AheadRoom {
    static constexpr int kDrawings = 9;
    const Rect box = Rect::of(0, 0, 98, 98);
    RasterBudget budget;
    std::vector<std::unique_ptr<RasterCache>> drawings;
    std::atomic<int> drawn{0};

    AheadRoom() {
        for (int i = 0; i < kDrawings; ++i) drawings.push_back(std::make_unique<RasterCache>());
    }
    void frame() { budget.nextFrame(100, 100); }
    // Drawn ahead, waiting for the spare thread so that the next one has room to begin.
    bool prepare(int i, AheadOf likelihood = AheadOf::Guess) {
        const int before = drawn;
        if (!drawings[size_t(i)]->prepare(budget, Matrix{}, box, [this](cairo_t*) { ++drawn; }, likelihood))
            return false;
        while (drawn == before) std::this_thread::yield();
        return true;
    }
    void show(int i) {
        drawings[size_t(i)]->raster(budget, Matrix{}, box, [this](cairo_t*) { ++drawn; });
    }
    bool kept(int i) const { return drawings[size_t(i)]->holds(Matrix{}); }
};

}  // namespace

TEST(RasterCache, WhatIsExpectedIsNotPushedOutByAGuess) {
    // Five expected where five fit, asked for every frame for longer than a
    // raster takes to go stale: a guess finds no room among them, and none
    // is drawn twice.
    AheadRoom r;
    for (int frame = 0; frame < 40; ++frame) {
        r.frame();
        for (int i = 0; i < 5; ++i) r.prepare(i, AheadOf::Expected);
        r.prepare(5);
    }
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(r.kept(i)) << i;
    EXPECT_FALSE(r.kept(5));
    EXPECT_EQ(r.drawn, 5);
}

TEST(RasterCache, WhatIsExpectedPushesOutGuessesThatNeverShowedAndNothingShown) {
    AheadRoom r;
    r.frame();
    for (int i = 0; i < 3; ++i) r.show(i);
    EXPECT_TRUE(r.prepare(3));
    EXPECT_TRUE(r.prepare(4));
    r.frame();
    EXPECT_FALSE(r.prepare(5)) << "no room for another guess";
    EXPECT_TRUE(r.prepare(6, AheadOf::Expected));
    EXPECT_FALSE(r.kept(3)) << "the oldest guess made room";
    EXPECT_TRUE(r.kept(4));
    EXPECT_TRUE(r.prepare(7, AheadOf::Expected));
    EXPECT_FALSE(r.kept(4));
    EXPECT_FALSE(r.prepare(8, AheadOf::Expected)) << "what was shown, and what is expected now, stay";
    for (int i : {0, 1, 2, 6, 7}) EXPECT_TRUE(r.kept(i)) << i;
}
