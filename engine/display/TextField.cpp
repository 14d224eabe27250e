#include "engine/display/TextField.hpp"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>

#include <set>
#include <string>

#include "engine/core/Printable.hpp"
#include "engine/services/Platform.hpp"

namespace engine {

namespace {
std::weak_ptr<DebugLog> fontLog;  // weakly: silent once its platform is gone

// Text that no installed font can show is drawn blank, or as boxes: the
// debug log says so, once for each font and language.
void reportUnshownCharacters(PangoLayout* layout, const TextStyle& style, const std::string& language) {
    const int unknown = pango_layout_get_unknown_glyphs_count(layout);
    if (unknown == 0) return;
    static std::set<std::string> reported;
    if (!reported.insert(style.font + "\n" + language).second) return;
    if (auto log = fontLog.lock())
        log->line(printable("no installed font can show " + std::to_string(unknown) + " character(s) of a text in \"" +
                     style.font + "\" (language \"" + language + "\"): they are drawn blank"));
}

// A font file damaged after it was installed is still offered by the font
// cache, and draws nothing or boxes: the debug log names the file, once.
void reportDamagedFonts(PangoLayout* layout) {
    static std::set<std::string> reported;
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next)
        for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next) {
            PangoFont* font = static_cast<PangoGlyphItem*>(run->data)->item->analysis.font;
            if (!font || !PANGO_IS_CAIRO_FONT(font)) continue;
            cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
            const cairo_status_t status = scaled ? cairo_scaled_font_status(scaled) : CAIRO_STATUS_NULL_POINTER;
            if (status == CAIRO_STATUS_SUCCESS) continue;
            std::string file = "a font";
            if (PANGO_IS_FC_FONT(font)) {
                FcChar8* path = nullptr;
                if (FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_FILE, 0, &path) ==
                        FcResultMatch && path)
                    file = reinterpret_cast<const char*>(path);
            }
            if (!reported.insert(file).second) continue;
            if (auto log = fontLog.lock())
                log->line(printable("the font file " + file + " cannot be drawn (" + cairo_status_to_string(status) +
                                    "): its text shows blank or as boxes"));
        }
}

}  // namespace

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    measured_ = false;
    cache_.clear();
}

void TextField::setStyle(TextStyle style) {
    style_ = std::move(style);
    measured_ = false;
    cache_.clear();
}

void TextField::reportFontsTo(const std::shared_ptr<DebugLog>& log) { fontLog = log; }

void TextField::setLanguage(std::string code) {
    language_ = std::move(code);
    measured_ = false;
    cache_.clear();
}

void TextField::layoutInto(cairo_t* cr) const {
    // The layout lives in the field's own coordinates, on a context that
    // never sees the target's matrix: at any stretch of the stage, uniform
    // or not, lines break and letters stand where they do on the authored
    // stage, and drawing only maps that one picture onto the pixels.
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    if (!language_.empty()) pango_context_set_language(context, pango_language_from_string(language_.c_str()));
    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);
    PangoFontDescription* font = pango_font_description_from_string(style_.font.c_str());
    pango_font_description_set_absolute_size(font, style_.size * PANGO_SCALE);
    pango_font_description_set_weight(font, style_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_width(layout, static_cast<int>(style_.width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, style_.align == "center"  ? PANGO_ALIGN_CENTER
                                       : style_.align == "right" ? PANGO_ALIGN_RIGHT
                                                                 : PANGO_ALIGN_LEFT);
    if (style_.lineSpacing != 1.0) pango_layout_set_line_spacing(layout, static_cast<float>(style_.lineSpacing));
    pango_layout_set_text(layout, text_.c_str(), static_cast<int>(text_.size()));

    int w = 0, h = 0;
    pango_layout_get_size(layout, &w, &h);
    const double linesHeight = double(h) / PANGO_SCALE;
    // Centred by the lines' logical height, from the first line's ascent to
    // the last one's descent: each face's ascent and descent frame its
    // letters about evenly, so a Japanese face whose line is a bare em and a
    // Latin one with a roomier line both sit in the middle, and a line does
    // not move with the letters it happens to hold.
    const double top = style_.height > 0 ? (style_.height - linesHeight) / 2 : 0;
    bounds_ = text_.empty() ? Rect{} : Rect::of(0, top, style_.width, linesHeight);
    reportUnshownCharacters(layout, style_, language_);
    reportDamagedFonts(layout);
    measured_ = true;
    if (cr) {
        cairo_set_source_rgb(cr, style_.color.red(), style_.color.green(), style_.color.blue());
        // As outlines under the target's matrix, so the letters stretch with it.
        cairo_move_to(cr, 0, top);
        pango_cairo_layout_path(cr, layout);
        cairo_fill(cr);
    }
    g_object_unref(layout);
}

void TextField::measure() const {
    if (!measured_) layoutInto(nullptr);
}

Rect TextField::contentBounds() const {
    measure();
    return bounds_;
}

void TextField::paintContent(cairo_t* cr, const Matrix& device, RasterBudget& budget) const {
    if (text_.empty()) return;
    measure();
    cache_.paint(budget, cr, device, bounds_, [this](cairo_t* c) { layoutInto(c); });
}

}  // namespace engine
