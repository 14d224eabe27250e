// Under exact fit the whole stage is one picture stretched to the screen:
// text keeps its lines, its breaks and its letters' places, and only
// widens or narrows with everything else.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "DrawnShapes.hpp"
#include "engine/display/TextField.hpp"
#include "engine/raster/BitmapData.hpp"

using namespace engine;

namespace {

constexpr int kStageWidth = 1280, kStageHeight = 800;

// `picture` scaled to width x height as a picture, smoothly.
std::shared_ptr<BitmapData> stretched(const BitmapData& picture, int width, int height) {
    auto out = std::make_shared<BitmapData>(width, height);
    cairo_t* cr = cairo_create(out->surface());
    cairo_scale(cr, double(width) / picture.width(), double(height) / picture.height());
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(out->surface());
    return out;
}

// The largest difference of mean brightness between the two pictures over
// cells of `cell` pixels: small where both show the same shapes at the same
// places, large where a word has moved, a line has broken elsewhere or been
// cut off.
double largestCellDifference(const BitmapData& a, const BitmapData& b, int cell) {
    double largest = 0;
    for (int cy = 0; cy + cell <= a.height(); cy += cell)
        for (int cx = 0; cx + cell <= a.width(); cx += cell) {
            double sum = 0;
            for (int y = cy; y < cy + cell; ++y)
                for (int x = cx; x < cx + cell; ++x) {
                    auto grey = [](std::uint32_t rgb) {
                        return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF);
                    };
                    sum += double(grey(a.pixel(x, y))) - double(grey(b.pixel(x, y)));
                }
            largest = std::max(largest, std::abs(sum) / (3.0 * cell * cell));
        }
    return largest;
}

struct Text {
    const char* what;
    const char* font;
    const char* language;
    std::string text;
};

}  // namespace

TEST(Stretch, TextUnderExactFitIsThePictureStretched) {
    const Text texts[] = {
        {"Latin", "Comic Neue", "en",
         "Five little stories to read and play, with Lumo and friends. Tap the rabbit to wake him up!"},
        {"Japanese", "Comic Neue, Noto Sans CJK JP", "ja",
         "もう ねる じかん。でも ルモは ちっとも ねむくないよ！ルモに さわって おこしてね。"},
    };
    struct Screen {
        int width, height;
    };
    const Screen screens[] = {{1734, 800}, {1600, 800}, {1067, 800}, {800, 1280}};
    for (const auto& t : texts) {
        headless::HeadlessBackend backend{enginetest::stageOf(kStageWidth, kStageHeight)};
        Stage& stage = backend.stage();
        stage.setScaleMode(Stage::ScaleMode::ExactFit);
        auto bubble = enginetest::filledRect(1000, 160, 0xFFF6DC);
        bubble->setPosition({140, 20});
        stage.addChild(bubble);
        auto field = make<TextField>();
        TextStyle style;
        style.font = t.font;
        style.size = 34;
        style.bold = true;
        style.color = Color{0x4A3728};
        style.align = "center";
        style.width = 960;
        field->setStyle(style);
        field->setLanguage(t.language);
        field->setText(t.text);
        field->setPosition({160, 40});
        stage.addChild(field);

        auto authored = backend.render(kStageWidth, kStageHeight);
        for (const auto& s : screens) {
            SCOPED_TRACE(testing::Message() << t.what << " at " << s.width << "x" << s.height);
            auto onScreen = backend.render(s.width, s.height);
            auto expected = stretched(*authored, s.width, s.height);
            // Cells of about half a letter: the same picture differs only in
            // how its edges are smoothed (under 20), text laid out again for
            // the screen by far more (70 and up).
            EXPECT_LT(largestCellDifference(*onScreen, *expected, 16), 32.0);
        }
    }
}
