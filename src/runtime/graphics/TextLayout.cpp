/*
 * Measures and paints multi-line text with cairo, using one shared font face. layoutText splits a
 * string at newlines and places each line on a baseline, measuring on a private one-pixel context;
 * drawText runs the same layout and paints its lines on the caller's context. Both go through
 * setFont, so measured and painted widths rest on the same face and size.
 */
#include "runtime/graphics/TextLayout.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <sstream>
#include <stdexcept>

#include "runtime/core/Assets.h"

namespace rt {

namespace {
cairo_t* measuringContext() {
    static cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(s);
    return cr;
}

void setFont(cairo_t* cr, double size) {
    cairo_set_font_face(cr, gameFontFace());
    cairo_set_font_size(cr, size);
}

// Scales one byte of a packed colour to cairo's range of 0 to 1: 0xFF8000 with shift 8 gives 128 /
// 255, about 0.5.
double channel(std::uint32_t c, int shift) { return ((c >> shift) & 0xFF) / 255.0; }
}  // namespace

cairo_font_face_t* gameFontFace() {
    static cairo_font_face_t* face = [] {
        // Static because the face needs its FreeType library for as long as it lives.
        static FT_Library library;
        FT_Face ftFace;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
        std::string path = assetPath("fonts/Comfortaa-Bold.ttf");
        if (FT_New_Face(library, path.c_str(), 0, &ftFace) != 0)
            throw std::runtime_error("the game font is missing: " + path);
        return cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    }();
    return face;
}

TextLayout layoutText(const std::string& text, const TextFormat& format, double boxWidth) {
    cairo_t* cr = measuringContext();
    setFont(cr, format.size);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    TextLayout out;
    std::istringstream in(text);
    std::string line;
    double lineHeight = format.size * format.lineSpacing;
    double baseline = fe.ascent;
    BoundsAccumulator acc;
    int index = 0;
    // Empty text gives no lines and a final newline adds none, but a blank line in between still
    // moves the baseline on.
    while (std::getline(in, line)) {
        cairo_text_extents_t te;
        cairo_text_extents(cr, line.c_str(), &te);
        double w = te.x_advance;
        double x = 0;
        if (boxWidth > 0) {
            if (format.align == TextAlign::Centre) x = (boxWidth - w) / 2;
            if (format.align == TextAlign::Right) x = boxWidth - w;
        } else {
            if (format.align == TextAlign::Centre) x = -w / 2;
            if (format.align == TextAlign::Right) x = -w;
        }
        out.lines.push_back({line, x, baseline, w});
        double pad = format.outlineWidth;
        acc.add(x - pad, baseline - fe.ascent - pad);
        acc.add(x + w + pad, baseline + fe.descent + pad);
        baseline += lineHeight;
        ++index;
    }
    out.bounds = acc.rect();
    return out;
}

void drawText(cairo_t* cr, const Text& text, bool coverage) {
    const auto& f = text.format();
    auto layout = layoutText(text.text(), f, text.boxWidth());
    setFont(cr, f.size);
    auto source = [&](std::uint32_t c) {
        if (coverage)
            cairo_set_source_rgb(cr, 0, 0, 0);
        else
            cairo_set_source_rgb(cr, channel(c, 16), channel(c, 8), channel(c, 0));
    };
    for (const auto& line : layout.lines) {
        cairo_new_path(cr);
        cairo_move_to(cr, line.x, line.baseline);
        if (f.outlineWidth <= 0) {
            // Plain glyphs come from cairo's glyph cache, far quicker than outlines.
            source(f.color);
            cairo_show_text(cr, line.text.c_str());
            continue;
        }
        cairo_text_path(cr, line.text.c_str());
        source(f.outlineColor);
        // The stroke is centred on the glyph edge and the fill then covers its inner half, so
        // double width leaves outlineWidth showing outside, matching the padding in layoutText.
        cairo_set_line_width(cr, f.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        source(f.color);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
}

}  // namespace rt
