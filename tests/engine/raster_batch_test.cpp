// The rasters a frame lacks are drawn together on the pool's threads
// before it paints: each is drawn once, and the frame shows what a picture
// painted straight from the paths shows.
#include <gtest/gtest.h>
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "DrawnShapes.hpp"
#include "engine/display/ArtShape.hpp"
#include "engine/raster/BandPainter.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/raster/RasterBatch.hpp"

using namespace engine;

namespace {

constexpr int kWidth = 640, kHeight = 480;

std::shared_ptr<const VectorArt> disc(double r, Paint fill) {
    VectorPath p;
    const double k = 0.5523 * r;
    p.commands = {{PathCommand::Op::Move, {{r, 0}}},
                  {PathCommand::Op::Cubic, {{r, k}, {k, r}, {0, r}}},
                  {PathCommand::Op::Cubic, {{-k, r}, {-r, k}, {-r, 0}}},
                  {PathCommand::Op::Cubic, {{-r, -k}, {-k, -r}, {0, -r}}},
                  {PathCommand::Op::Cubic, {{k, -r}, {r, -k}, {r, 0}}},
                  {PathCommand::Op::Close, {}}};
    p.fill = fill;
    p.bounds = Rect::of(-r, -r, 2 * r, 2 * r);
    return std::make_shared<const VectorArt>(std::vector<VectorPath>{p});
}

Paint solid(unsigned rgb) {
    Paint p;
    p.kind = Paint::Kind::Solid;
    p.color = Color{rgb};
    return p;
}

Paint radial(double r) {
    Paint p;
    p.kind = Paint::Kind::Radial;
    p.radius = r;
    p.stops = {{0, Color{0xFFEE88}, 1}, {1, Color{0x3355AA}, 1}};
    return p;
}

// A screen of many drawings none of which has a raster yet: some share a
// drawing at other scales, some are faded or masked (painted as groups), and
// one covers the whole stage (a raster large enough to be drawn in bands).
struct Screen {
    headless::HeadlessBackend backend{enginetest::stageOf(kWidth, kHeight)};

    Screen() {
        auto& stage = backend.stage();
        stage.addChild(make<ArtShape>(disc(420, radial(420))));
        auto shared = disc(14, solid(0xCC3311));
        for (int i = 0; i < 60; ++i) {
            const bool own = i % 3 != 0;
            auto shape = make<ArtShape>(own ? disc(6 + i % 17, solid(0x102030u * unsigned(i % 7 + 1))) : shared);
            const Point at{double(40 + (i % 10) * 60), double(40 + (i / 10) * 75)};
            shape->setPosition(at);
            if (!own) shape->setScale(1 + 0.25 * (i % 4));
            if (i % 7 == 0) shape->setAlpha(0.6);
            if (i % 11 == 0) {
                auto mask = make<ArtShape>(disc(8, solid(0xFFFFFF)));
                mask->setPosition(at);
                stage.addChild(mask);
                shape->setMask(mask);
            }
            stage.addChild(shape);
        }
    }
};

int largestDifference(const BitmapData& a, const BitmapData& b) {
    int most = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t p = a.pixel32(x, y), q = b.pixel32(x, y);
            for (int shift = 0; shift < 32; shift += 8)
                most = std::max(most, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
        }
    return most;
}

}  // namespace

TEST(RasterBatch, AFirstFrameShowsWhatThePathsPaintedStraightShow) {
    Screen screen;
    auto first = screen.backend.render();
    BitmapData straight(kWidth, kHeight, 0xFF000000 | screen.backend.stage().background().rgb);
    Renderer::draw(straight, screen.backend.stage(), Matrix{});
    // A raster is drawn at the drawing's whole-pixel place, so only the
    // rounding of compositing it differs; one left undrawn would be far off.
    EXPECT_LE(largestDifference(*first, straight), 2);
    // The next frame paints from the same rasters, drawn by then.
    EXPECT_EQ(largestDifference(*screen.backend.render(), *first), 0);
}

TEST(RasterBatch, DrawsEachRasterOnceTheLargeOnesInBandsTheRestOnePerThread) {
    RasterBatch batch;
    std::vector<int> runs(40, 0);
    std::mutex mutex;
    std::vector<bool> alone(40, false);
    for (int i = 0; i < 40; ++i) {
        const bool banded = i % 13 == 0;
        batch.add(banded ? BandPainter::kMinPixels : 100 + i, banded, [&, i](bool a) {
            std::lock_guard lock(mutex);
            runs[size_t(i)]++;
            alone[size_t(i)] = a;
            return true;
        });
    }
    EXPECT_EQ(batch.size(), 40u);
    batch.draw();
    EXPECT_TRUE(batch.empty());
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(runs[size_t(i)], 1) << i;
        // Within a share of the pool a raster may not hand out shares of its own.
        EXPECT_EQ(alone[size_t(i)], i % 13 != 0) << i;
    }
}
