// A text given a box height stands centred in it by its own face's line
// height: a Japanese face whose line is a bare em and a Latin one with a
// roomier line put their letters at the same middle, one line or two.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "DrawnShapes.hpp"
#include "engine/display/TextField.hpp"
#include "engine/raster/BitmapData.hpp"

using namespace engine;

namespace {

constexpr int kStageWidth = 1100, kStageHeight = 300;
constexpr double kBoxTop = 60, kBoxHeight = 138, kBoxLeft = 80, kBoxWidth = 940;

struct InkRows {
    int top = -1, bottom = -1;
    double middle() const { return (top + bottom + 1) / 2.0; }
};

// The first and last rows holding a dark pixel: the letters on white.
InkRows inkRows(const BitmapData& picture) {
    InkRows ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint32_t rgb = picture.pixel(x, y);
            if (((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF) >= 3 * 128) continue;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
            break;
        }
    return ink;
}

struct Sample {
    const char* what;
    const char* font;
    const char* language;
    std::string text;
};

}  // namespace

TEST(TextBox, EveryFaceCentresItsLinesInTheBox) {
    // Latin samples without descenders: those hang below the band the
    // letters are centred on, as in print.
    const Sample samples[] = {
        {"Latin", "Comic Neue", "en", "The little fox finds"},
        {"Latin, two lines", "Comic Neue", "en", "The little fox finds\nthe red ball"},
        {"Japanese", "MotoyaLMaru, Comic Neue, Noto Sans CJK JP", "ja", "ちいさな きつねが みつけた"},
        {"Japanese, two lines", "MotoyaLMaru, Comic Neue, Noto Sans CJK JP", "ja", "ちいさな きつねが\nみつけた"},
        {"Korean", "NanumSquareRound, Comic Neue, Noto Sans CJK KR", "ko", "작은 여우가 찾았어요"},
        {"Korean, two lines", "NanumSquareRound, Comic Neue, Noto Sans CJK KR", "ko", "작은 여우가\n찾았어요"},
        {"Chinese", "LXGW WenKai, Comic Neue, Noto Sans CJK SC", "zh-CN", "小狐狸找到了"},
        {"Chinese, two lines", "LXGW WenKai, Comic Neue, Noto Sans CJK SC", "zh-CN", "小狐狸\n找到了"},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.what);
        headless::HeadlessBackend backend{enginetest::stageOf(kStageWidth, kStageHeight)};
        backend.stage().addChild(enginetest::filledRect(kStageWidth, kStageHeight, 0xFFFFFF));
        auto field = make<TextField>();
        TextStyle style;
        style.font = s.font;
        style.size = 34;
        style.bold = true;
        style.color = Color{0x4A3426};
        style.align = "center";
        style.width = kBoxWidth;
        style.lineSpacing = std::string(s.language) == "ja" ? 1.25 : 1.0;
        style.height = kBoxHeight;
        field->setStyle(style);
        field->setLanguage(s.language);
        field->setText(s.text);
        field->setPosition({kBoxLeft, kBoxTop});
        backend.stage().addChild(field);

        const InkRows ink = inkRows(*backend.render(kStageWidth, kStageHeight));
        ASSERT_GE(ink.top, 0) << "nothing drawn";
        EXPECT_NEAR(ink.middle(), kBoxTop + kBoxHeight / 2, 2.0) << "ink from row " << ink.top << " to " << ink.bottom;
    }
}
