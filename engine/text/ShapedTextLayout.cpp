/*
 * Turns a string into positioned glyph outlines in stages that share one array of characters. The
 * text is decoded into characters, each gets a font face, runs of one face are shaped into glyphs
 * and advances, and the advances decide where lines end. All of this happens in the constructor;
 * afterwards the height is summed from the finished lines, and drawing walks them from top to
 * bottom, sending each glyph's outline to cairo through harfbuzz draw callbacks.
 */
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Utf8.hpp"
#include "engine/text/FontBook.hpp"
#include "engine/text/TextLayout.hpp"

namespace engine {

namespace {

// Bytes that are not UTF-8 show as replacement characters, one a byte.
std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t at = 0; at < text.size();) {
        const Utf8Char c = readUtf8(text, at);
        out.push_back(c.length ? c.code : U'\uFFFD');
        // A length of 0 marks a byte that could not be decoded; stepping over it by one keeps the
        // loop moving.
        at += c.length ? c.length : 1;
    }
    return out;
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

// Han, kana and their punctuation wrap between any two characters, as a
// word-wrapping layout breaks them.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Marks that never begin a line: closing brackets, stops, small kana.
bool neverStartsALine(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"!),.:;?]}\u00BB\u3001\u3002\u300D\u300F\u3011\u3009\u300B\u301F\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F"
        U"\u30FC\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3"
        U"\u30E5\u30E7\u2026";
    return kClosing.find(c) != std::u32string_view::npos;
}

// The face is borrowed from the font book, which holds each face by pointer, so adding fonts later
// does not move it.
struct Glyph {
    const FontBook::Face* face;
    hb_codepoint_t id;
    double x, y;  // pen position and offset inside the character, in the field's units
};

// The advance is the sum over the glyphs shaped for this character. When several characters merge
// into one glyph, as in an "fi" ligature, the first holds the glyph and the whole advance, and the
// others stay empty with advance 0.
struct Character {
    char32_t code;
    const FontBook::Face* face = nullptr;
    double advance = 0;
    std::vector<Glyph> glyphs;
};

// The range is half-open. Ascent and descent are both distances from the baseline, so their sum is
// the line's height.
struct Line {
    size_t begin, end;  // characters, trailing spaces left out
    double width = 0, ascent = 0, descent = 0;
};

// What the draw callbacks get through their void pointer: the glyph's origin in cairo's
// coordinates and the factor from font units to field units.
struct DrawTarget {
    cairo_t* cr;
    double x, y, scale;
};

// Font outlines have y growing upwards and cairo has it growing downwards, so this callback and
// the others subtract y.
void moveTo(hb_draw_funcs_t*, void* d, hb_draw_state_t*, float x, float y, void*) {
    auto* t = static_cast<DrawTarget*>(d);
    cairo_move_to(t->cr, t->x + x * t->scale, t->y - y * t->scale);
}
void lineTo(hb_draw_funcs_t*, void* d, hb_draw_state_t*, float x, float y, void*) {
    auto* t = static_cast<DrawTarget*>(d);
    cairo_line_to(t->cr, t->x + x * t->scale, t->y - y * t->scale);
}
// Cairo has only cubic curves. The same curve results when each cubic control point lies two
// thirds of the way from an end point to the quadratic one: with x going from 0 to 60 and the
// control at 30, they fall at 20 and 40.
void quadraticTo(hb_draw_funcs_t*, void* d, hb_draw_state_t* st, float cx, float cy, float x, float y, void*) {
    auto* t = static_cast<DrawTarget*>(d);
    auto px = [t](double v) { return t->x + v * t->scale; };
    auto py = [t](double v) { return t->y - v * t->scale; };
    const double x0 = st->current_x, y0 = st->current_y;
    cairo_curve_to(t->cr, px(x0 + 2.0 / 3 * (cx - x0)), py(y0 + 2.0 / 3 * (cy - y0)), px(x + 2.0 / 3 * (cx - x)),
                   py(y + 2.0 / 3 * (cy - y)), px(x), py(y));
}
void cubicTo(hb_draw_funcs_t*, void* d, hb_draw_state_t*, float c1x, float c1y, float c2x, float c2y, float x, float y,
             void*) {
    auto* t = static_cast<DrawTarget*>(d);
    cairo_curve_to(t->cr, t->x + c1x * t->scale, t->y - c1y * t->scale, t->x + c2x * t->scale,
                   t->y - c2y * t->scale, t->x + x * t->scale, t->y - y * t->scale);
}
void closePath(hb_draw_funcs_t*, void* d, hb_draw_state_t*, void*) { cairo_close_path(static_cast<DrawTarget*>(d)->cr); }

// Built on first use, then immutable and kept for the life of the process, so every glyph shares
// one table.
hb_draw_funcs_t* cairoDrawFuncs() {
    static hb_draw_funcs_t* funcs = [] {
        hb_draw_funcs_t* f = hb_draw_funcs_create();
        hb_draw_funcs_set_move_to_func(f, moveTo, nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(f, lineTo, nullptr, nullptr);
        hb_draw_funcs_set_quadratic_to_func(f, quadraticTo, nullptr, nullptr);
        hb_draw_funcs_set_cubic_to_func(f, cubicTo, nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(f, closePath, nullptr, nullptr);
        hb_draw_funcs_make_immutable(f);
        return f;
    }();
    return funcs;
}

// Lays text out with harfbuzz alone: each character takes the first face of
// the style's families, then of all the book's fonts, that has it; runs of
// one face are shaped together; lines break after spaces and around Han and
// kana, and inside a word only when it is wider than the line.
class ShapedTextLayout final : public TextLayout {
public:
    ShapedTextLayout(const std::string& text, const TextStyle& style, const std::string& language)
        : style_(style) {
        for (char32_t c : decodeUtf8(text)) chars_.push_back(Character{c, nullptr, 0, {}});
        // The order matters: shaping groups characters by the face picked for them, and line
        // breaking needs the advances that shaping gives.
        pickFaces();
        shape(language);
        breakLines();
    }

    double height() const override {
        double h = 0;
        for (size_t i = 0; i < lines_.size(); ++i) h += lineHeight(i);
        return h;
    }
    int unknownGlyphs() const override { return unknown_; }
    // The font book takes only fonts harfbuzz can read.
    std::vector<DamagedFont> damagedFonts() const override { return {}; }
    void addOutlines(cairo_t* cr, double top) const override {
        double y = top;
        for (size_t i = 0; i < lines_.size(); ++i) {
            const Line& line = lines_[i];
            const double baseline = y + line.ascent;
            // In a field 200 wide, a line of width 150 starts at 25 when centred and at 50 when
            // aligned right.
            double x = style_.align == "center"  ? (style_.width - line.width) / 2
                       : style_.align == "right" ? style_.width - line.width
                                                 : 0;
            for (size_t c = line.begin; c < line.end; ++c) {
                for (const Glyph& g : chars_[c].glyphs) {
                    DrawTarget target{cr, x + g.x, baseline - g.y, style_.size / g.face->unitsPerEm};
                    hb_font_get_glyph_shape(g.face->font, g.id, cairoDrawFuncs(), &target);
                }
                x += chars_[c].advance;
            }
            y += lineHeight(i);
        }
    }

private:
    // The last line is as high as its letters; the others stand apart by the
    // style's line spacing.
    double lineHeight(size_t i) const {
        // With three lines of height 20 and a spacing of 1.5, the total is 30 + 30 + 20 = 80.
        const double h = lines_[i].ascent + lines_[i].descent;
        return i + 1 < lines_.size() ? h * style_.lineSpacing : h;
    }

    // Candidates are listed by preference: the style's comma-separated families, then the book's
    // faces of the wanted weight, then all its faces. A face may be listed more than once without
    // effect, as the first one that has the character wins.
    void pickFaces() {
        const FontBook& book = FontBook::shared();
        std::vector<const FontBook::Face*> faces;
        std::string_view families = style_.font;
        while (!families.empty()) {
            size_t comma = families.find(',');
            std::string_view name = families.substr(0, comma);
            while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
            while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
            if (const auto* face = book.find(name, style_.bold)) faces.push_back(face);
            families = comma == std::string_view::npos ? std::string_view{} : families.substr(comma + 1);
        }
        for (const auto& face : book.faces())
            if (face->bold == style_.bold) faces.push_back(face.get());
        for (const auto& face : book.faces()) faces.push_back(face.get());
        const FontBook::Face* previous = faces.empty() ? nullptr : faces.front();
        for (Character& ch : chars_) {
            // Newlines keep a null face and are not shaped; they only end lines.
            if (ch.code == '\n') continue;
            hb_codepoint_t glyph = 0;
            const FontBook::Face* found = nullptr;
            for (const auto* face : faces)
                if (hb_font_get_nominal_glyph(face->font, ch.code, &glyph)) {
                    found = face;
                    break;
                }
            // A space or mark no font has goes with its neighbours.
            if (!found && !isSpace(ch.code) && ch.code >= 0x20) ++unknown_;
            // A character no font has joins the run of the last face found, or of the first
            // candidate at the start of the text.
            ch.face = found ? found : previous;
            if (found) previous = found;
        }
    }

    void shape(const std::string& language) {
        hb_buffer_t* buffer = hb_buffer_create();
        for (size_t begin = 0; begin < chars_.size();) {
            size_t end = begin;
            while (end < chars_.size() && chars_[end].face == chars_[begin].face && chars_[end].code != '\n') ++end;
            // Only a newline gives an empty run, since any other character at least matches its
            // own face.
            if (end == begin) {
                ++begin;
                continue;
            }
            const FontBook::Face* face = chars_[begin].face;
            // No face means the book is empty; the characters then keep no glyphs and no advance.
            if (!face) {
                begin = end;
                continue;
            }
            hb_buffer_clear_contents(buffer);
            // The index into the character array goes in as the cluster value, which is how each
            // glyph is matched to its character after shaping.
            for (size_t i = begin; i < end; ++i) hb_buffer_add(buffer, chars_[i].code, unsigned(i));
            hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
            // Clearing the buffer also drops its language, so it is set again for each run. It
            // comes before the guess, which fills in only what is still unset.
            if (!language.empty()) hb_buffer_set_language(buffer, hb_language_from_string(language.c_str(), -1));
            hb_buffer_guess_segment_properties(buffer);
            hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
            hb_shape(face->font, buffer, nullptr, 0);
            unsigned count = 0;
            const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
            const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, nullptr);
            // At size 24 with 1000 units per em the scale is 0.024, so an advance of 500 becomes
            // 12.
            const double scale = style_.size / face->unitsPerEm;
            for (unsigned g = 0; g < count; ++g) {
                Character& ch = chars_[info[g].cluster];
                // The advance gathered so far is the pen position inside the character: if its
                // first glyph advances 10, the second is placed from 10.
                ch.glyphs.push_back({face, info[g].codepoint, ch.advance + pos[g].x_offset * scale,
                                     pos[g].y_offset * scale});
                ch.advance += pos[g].x_advance * scale;
            }
            begin = end;
        }
        hb_buffer_destroy(buffer);
    }

    // Fills lines greedily. With characters 10 wide and a width of 50, "ab cdef" overflows at "e",
    // goes back to the break before "c" and gives "ab" and "cdef"; "abcdefg" has no break to go
    // back to and splits into "abcde" and "fg".
    void breakLines() {
        size_t begin = 0;
        // The bound is inclusive so that empty text still gets one empty line.
        while (begin <= chars_.size()) {
            size_t end = begin;
            size_t lastBreak = begin;  // where the line may end, with what follows on the next
            double width = 0;
            while (end < chars_.size() && chars_[end].code != '\n') {
                const Character& ch = chars_[end];
                if (end > begin && !neverStartsALine(ch.code) &&
                    (isSpace(chars_[end - 1].code) || breaksAnywhere(ch.code) || breaksAnywhere(chars_[end - 1].code)))
                    lastBreak = end;
                // Spaces never overflow; they hang past the edge and are trimmed later. Requiring
                // one character already on the line keeps the loop advancing even when a single
                // character is wider than the field.
                if (!isSpace(ch.code) && width + ch.advance > style_.width && end > begin) {
                    if (lastBreak > begin) end = lastBreak;
                    break;
                }
                width += ch.advance;
                ++end;
            }
            addLine(begin, end);
            if (end >= chars_.size()) break;
            // A newline is consumed, while a wrapped line continues with the character that did
            // not fit.
            begin = chars_[end].code == '\n' ? end + 1 : end;
            // Text ending in a newline gets a last empty line, so "a" and a newline make two
            // lines.
            if (begin == chars_.size() && chars_[end].code == '\n') {
                addLine(begin, begin);
                break;
            }
        }
    }

    void addLine(size_t begin, size_t end) {
        Line line{begin, end, 0, 0, 0};
        while (line.end > line.begin && isSpace(chars_[line.end - 1].code)) --line.end;
        for (size_t c = line.begin; c < line.end; ++c) line.width += chars_[c].advance;
        // A line's height is that of its faces; an empty one takes the first
        // face the style asks for.
        auto measure = [&line, this](const FontBook::Face* face) {
            if (!face) return;
            hb_font_extents_t ext{};
            hb_font_get_h_extents(face->font, &ext);
            const double scale = style_.size / face->unitsPerEm;
            line.ascent = std::max(line.ascent, ext.ascender * scale);
            // Harfbuzz gives the descender as a negative number. Values of 800 and -200 at 1000
            // units per em and size 20 make an ascent of 16 and a descent of 4.
            line.descent = std::max(line.descent, -ext.descender * scale);
        };
        // Trimmed spaces count towards the height, though not towards the width.
        for (size_t c = begin; c < end; ++c) measure(chars_[c].face);
        if (line.ascent + line.descent == 0) measure(firstFace());
        lines_.push_back(line);
    }

    // Takes the face of the first character that has one; text made only of newlines has none and
    // falls back to the book's first font.
    const FontBook::Face* firstFace() const {
        for (const auto& ch : chars_)
            if (ch.face) return ch.face;
        const auto& faces = FontBook::shared().faces();
        return faces.empty() ? nullptr : faces.front().get();
    }

    // A copy, because height and drawing still read the style after construction.
    TextStyle style_;
    std::vector<Character> chars_;
    std::vector<Line> lines_;
    int unknown_ = 0;
};

}  // namespace

std::unique_ptr<TextLayout> layOutText(const std::string& text, const TextStyle& style, const std::string& language) {
    return std::make_unique<ShapedTextLayout>(text, style, language);
}

}  // namespace engine
