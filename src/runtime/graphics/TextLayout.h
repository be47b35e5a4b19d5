#pragma once
#include <string>
#include <vector>

#include <cairo.h>

#include "runtime/display/Text.h"

namespace rt {

struct TextLine {
    std::string text;
    double x;         // left end of the line
    double baseline;  // y of the baseline
    double width;
};

struct TextLayout {
    std::vector<TextLine> lines;
    Rect bounds;
};

// The bundled font (loaded once through FreeType).
cairo_font_face_t* gameFontFace();
TextLayout layoutText(const std::string& text, const TextFormat& format, double boxWidth);
// Draws a laid-out text with the context's current transform; as coverage, the
// glyphs and their outline paint opaque (for masks).
void drawText(cairo_t* cr, const Text& text, bool coverage = false);

}  // namespace rt
