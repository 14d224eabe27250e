/*
 * Lays text out with Pango and hands it to cairo as outlines. The constructor does all the setup:
 * a context with hinting and rounding off, a font from the style, then width, wrapping, alignment
 * and text on one layout object. Pango computes the lines when first asked and keeps them, so the
 * height, the missing-glyph count, the damaged-font list and the outlines all describe the same
 * lines.
 */
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>

#include "engine/text/TextLayout.hpp"

namespace engine {

namespace {

class PangoTextLayout final : public TextLayout {
public:
    PangoTextLayout(const std::string& text, const TextStyle& style, const std::string& language) {
        // The layout lives in the field's own coordinates, on a context that
        // never sees the target's matrix: at any stretch of the stage, uniform
        // or not, lines break and letters stand where they do on the authored
        // stage, and drawing only maps that one picture onto the pixels.
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting fits metrics and shapes to a pixel grid, which would tie the line breaks to one
        // pixel size.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, FALSE);
        if (!language.empty()) pango_context_set_language(context, pango_language_from_string(language.c_str()));
        layout_ = pango_layout_new(context);
        // The layout holds its own reference to the context.
        g_object_unref(context);
        PangoFontDescription* font = pango_font_description_from_string(style.font.c_str());
        // An absolute size is in the field's units rather than points; Pango counts 1024 to a
        // unit, so size 20 is passed as 20480.
        pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
        pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(layout_, font);
        pango_font_description_free(font);
        pango_layout_set_width(layout_, static_cast<int>(style.width * PANGO_SCALE));
        // Lines break between words, and inside a word only when it does not fit on a line by
        // itself.
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout_, style.align == "center"  ? PANGO_ALIGN_CENTER
                                            : style.align == "right" ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_LEFT);
        // At 1.0 the factor is left unset, and Pango stacks the lines by their own heights.
        if (style.lineSpacing != 1.0) pango_layout_set_line_spacing(layout_, static_cast<float>(style.lineSpacing));
        pango_layout_set_text(layout_, text.c_str(), static_cast<int>(text.size()));
    }
    ~PangoTextLayout() override { g_object_unref(layout_); }
    PangoTextLayout(const PangoTextLayout&) = delete;
    PangoTextLayout& operator=(const PangoTextLayout&) = delete;

    double height() const override {
        int w = 0, h = 0;
        pango_layout_get_size(layout_, &w, &h);
        return double(h) / PANGO_SCALE;
    }
    int unknownGlyphs() const override { return pango_layout_get_unknown_glyphs_count(layout_); }
    // The font cache still offers a font file damaged after it was
    // installed; cairo finds it out when it makes the face.
    std::vector<DamagedFont> damagedFonts() const override {
        std::vector<DamagedFont> damaged;
        // The walk goes over runs, so a damaged font used by three runs is listed three times.
        for (GSList* line = pango_layout_get_lines_readonly(layout_); line; line = line->next)
            for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next) {
                PangoFont* font = static_cast<PangoGlyphItem*>(run->data)->item->analysis.font;
                if (!font || !PANGO_IS_CAIRO_FONT(font)) continue;
                cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
                const cairo_status_t status = scaled ? cairo_scaled_font_status(scaled) : CAIRO_STATUS_NULL_POINTER;
                if (status == CAIRO_STATUS_SUCCESS) continue;
                // This name stays when the font does not come from fontconfig or its pattern names
                // no file.
                std::string file = "a font";
                if (PANGO_IS_FC_FONT(font)) {
                    FcChar8* path = nullptr;
                    if (FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_FILE, 0, &path) ==
                            FcResultMatch && path)
                        file = reinterpret_cast<const char*>(path);
                }
                damaged.push_back({file, cairo_status_to_string(status)});
            }
        return damaged;
    }
    void addOutlines(cairo_t* cr, double top) const override {
        // The current point becomes the top left corner of the layout. The outlines are only added
        // to the path; painting them is left to the caller.
        cairo_move_to(cr, 0, top);
        pango_cairo_layout_path(cr, layout_);
    }

private:
    // One owned reference, released by the destructor, which is why copying is disabled.
    PangoLayout* layout_;
};

}  // namespace

std::unique_ptr<TextLayout> layOutText(const std::string& text, const TextStyle& style, const std::string& language) {
    return std::make_unique<PangoTextLayout>(text, style, language);
}

}  // namespace engine
