// Text laid out by harfbuzz with the book's own fonts: every language shows
// its own script, lines wrap inside their width and align in it.
#include <gtest/gtest.h>

#include <cairo.h>

#include "engine/text/FontBook.hpp"
#include "engine/text/TextLayout.hpp"

using engine::FontBook;
using engine::TextStyle;

namespace {

// The Debian packages of the book's fonts (tools/debian-packages.txt).
void addBookFonts() {
    // A static's initializer runs once per process, so each test can call this first while the
    // fonts go into the shared book a single time.
    static const bool added = [] {
        struct {
            const char* family;
            bool bold;
            const char* path;
        } fonts[] = {
            {"Comic Neue", false, "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf"},
            {"Comic Neue", true, "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"},
            {"MotoyaLMaru", false, "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"},
            {"NanumSquareRound", false, "/usr/share/fonts/truetype/nanum/NanumSquareRoundR.ttf"},
            {"NanumSquareRound", true, "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf"},
            {"LXGW WenKai", false, "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf"},
        };
        // EXPECT rather than ASSERT lets the loop go on after a font that can't be added, so one
        // run names each missing file.
        for (const auto& f : fonts) EXPECT_TRUE(FontBook::shared().add(f.family, f.bold, f.path)) << f.path;
        return true;
    }();
    (void)added;
}

// The pixels found by draw() and the box around them, with its edges inclusive.
struct Ink {
    int pixels = 0;
    int left = 0, right = 0, top = 0, bottom = 0;
};

// Fills the laid out text on a surface with one byte of coverage per pixel, then scans the bytes
// for ink. Anything beyond `w` x `h` is clipped and goes uncounted, so the surface must be at
// least as wide as what a test wants to see.
Ink draw(const std::string& text, const TextStyle& style, const std::string& language, int w = 400, int h = 300) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(s);
    engine::layOutText(text, style, language)->addOutlines(cr, 0);
    cairo_fill(cr);
    cairo_destroy(cr);
    // Cairo must finish its drawing before the bytes are read directly.
    cairo_surface_flush(s);
    // The box starts inside out, so the first inked pixel sets all four edges. A blank drawing
    // keeps left at `w` and right at 0.
    Ink ink{0, w, 0, h, 0};
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Rows are a stride apart, which may be more than `w` bytes. The threshold drops the faint rim
    // of antialiased edges.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (data[y * cairo_image_surface_get_stride(s) + x] > 128) {
                ++ink.pixels;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    // The surface owns `data`, so it can go only after the scan.
    cairo_surface_destroy(s);
    return ink;
}

// The size is fixed at 32, and the heights and widths expected in the tests are worked out from
// it.
TextStyle style(const char* font, double width = 400, const char* align = "left") {
    TextStyle s;
    s.font = font;
    s.size = 32;
    s.width = width;
    s.align = align;
    return s;
}

}  // namespace

TEST(ShapedText, EveryLanguageShowsItsScript) {
    addBookFonts();
    struct Case {
        const char* language;
        const char* font;
        const char* text;
    } cases[] = {
        {"fr", "Comic Neue", "Aide Lumo à réveiller l'écureuil !"},
        {"de", "Comic Neue", "Hilf Lumo, das Eichhörnchen zu wecken. Süß!"},
        {"es", "Comic Neue", "¡Ayuda a Lumo a despertar a la ardilla!"},
        {"ja", "MotoyaLMaru, Comic Neue, Noto Sans CJK JP", "リスをおこしてあげてね。"},
        {"ko", "NanumSquareRound, Comic Neue, Noto Sans CJK KR", "다람쥐를 깨워 주세요!"},
        {"zh-CN", "LXGW WenKai, Comic Neue, Noto Sans CJK SC", "帮助卢莫叫醒松鼠！"},
    };
    for (const auto& c : cases) {
        const TextStyle wide = style(c.font, 800);
        auto layout = engine::layOutText(c.text, wide, c.language);
        EXPECT_EQ(layout->unknownGlyphs(), 0) << c.language;
        // One line, framed by its face's ascent and descent.
        EXPECT_GE(layout->height(), 32) << c.language;
        // The limit is 41.6, too low for two lines of at least 32 each.
        EXPECT_LT(layout->height(), 32 * 1.3) << c.language;
        // The surface is as wide as the style's 800; the default of 400 would clip the longer
        // sentences.
        EXPECT_GT(draw(c.text, wide, c.language, 800).pixels, 300) << c.language;
    }
}

TEST(ShapedText, CountsWhatNoFontHas) {
    addBookFonts();
    // Linear B is in none of the book's fonts; the spaces around it are.
    auto layout = engine::layOutText("a \U00010000\U00010001 b", style("Comic Neue"), "en");
    // One for each of the two Linear B characters; the letters and spaces add nothing.
    EXPECT_EQ(layout->unknownGlyphs(), 2);
}

TEST(ShapedText, WrapsInsideTheWidth) {
    addBookFonts();
    struct Case {
        const char* language;
        const char* font;
        const char* text;
        int lines;
    } cases[] = {
        {"fr", "Comic Neue", "Un deux trois quatre cinq six sept huit", 3},
        {"ja", "MotoyaLMaru", "あいうえおかきくけこさしすせそ", 3},
        {"fr", "Comic Neue", "Anticonstitutionnellement", 2},  // a word wider than its line is cut
        {"fr", "Comic Neue", "Un\ndeux", 2},
    };
    for (const auto& c : cases) {
        const TextStyle narrow = style(c.font, 200);
        // The height of a single line in the same style turns a height into a number of lines. At
        // 200 wide, six kana of 32 fit (192), so the fifteen kana break as 6, 6 and 3, which makes
        // 3 lines.
        const double oneLine = engine::layOutText("x", narrow, c.language)->height();
        auto layout = engine::layOutText(c.text, narrow, c.language);
        EXPECT_NEAR(layout->height() / oneLine, c.lines, 0.01) << c.text;
        // The surface is 400 wide and the text 200, so ink running over the width is drawn and
        // seen instead of clipped.
        Ink ink = draw(c.text, narrow, c.language);
        EXPECT_LE(ink.right, 200) << c.text;
    }
}

TEST(ShapedText, KeepsClosingMarksOnTheirLine) {
    addBookFonts();
    // Six kana fill the line exactly; the stop after them goes along rather
    // than begin the next line alone.
    const TextStyle s = style("MotoyaLMaru", 6 * 32);
    const double oneLine = engine::layOutText("あ", s, "ja")->height();
    EXPECT_NEAR(engine::layOutText("あいうえおか。きく", s, "ja")->height() / oneLine, 2, 0.01);
}

TEST(ShapedText, AlignsInsideTheWidth) {
    addBookFonts();
    struct Case {
        const char* align;
        double centre;
    } cases[] = {{"left", 0}, {"center", 200}, {"right", 400}};
    const Ink wide = draw("Lumo", style("Comic Neue"), "en");
    // Half the ink's width tells where its middle lies when it touches an edge. With ink from 2 to
    // 82 it is 40, so the middles expected are 40, 200 and 360.
    const double half = (wide.right - wide.left) / 2.0;
    for (const auto& c : cases) {
        Ink ink = draw("Lumo", style("Comic Neue", 400, c.align), "en");
        // The std::string makes these comparisons go by content; two `const char*` would compare
        // addresses.
        const double expected = c.align == std::string("left") ? half : c.align == std::string("right") ? 400 - half : 200;
        // The 6 pixels of play leave room for the blank space a glyph carries at its sides.
        EXPECT_NEAR((ink.left + ink.right) / 2.0, expected, 6) << c.align;
    }
}
