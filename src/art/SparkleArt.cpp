#include "art/SparkleArt.h"

#include "art/Draw.h"
#include "art/Palette.h"

namespace art {

using namespace colour;

void twinkleSparkle(rt::Graphics& g, double x, double y, double r, std::uint32_t glowColour) {
    glow(g, x, y, r * 1.2, glowColour, 0.75);
    g.noLine();
    g.beginFill(radial(white, lemon, x, y, r));
    twinklePath(g, x, y, r);
    g.endFill();
    g.beginFill(white);
    g.drawCircle(x, y, r * 0.16);
    g.endFill();
}

void starSparkle(rt::Graphics& g, double x, double y, double r, std::uint32_t fill, std::uint32_t glowColour) {
    glow(g, x, y, r * 1.35, glowColour, 0.7);
    g.lineStyle(r * 0.12, shade(fill, 0.35), 0.8);
    g.beginFill(radial(white, fill, x, y - r * 0.1, r));
    starPath(g, x, y + r * 0.08, 5, r, r * 0.48);
    g.endFill();
}

void registerSparkleArt(rt::Library& lib) {
    lib.defineArt("bat1", [](rt::Clip& c) {
        auto& g = addShape(c);
        twinkleSparkle(g, 0, 0, 14, lemon);
        // A fine golden rim keeps the white star visible on light skies.
        g.lineStyle(1.5, apricot, 0.7);
        twinklePath(g, 0, 0, 14);
        g.noLine();
    });
    lib.defineArt("bat2", [](rt::Clip& c) {
        auto& g = addShape(c);
        starSparkle(g, 0, 0, 13, blush, lavender);
    });
}

}  // namespace art
