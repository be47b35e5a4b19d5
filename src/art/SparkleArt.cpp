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
    // Bursts fly over pale skies and bright clothes alike: each star has a warm rim
    // and a white heart, so it reads on light and dark ground.
    lib.defineArt("bat1", [](rt::Clip& c) {
        auto& g = addShape(c);
        constexpr double r = 15;
        glow(g, 0, 0, r * 1.2, lemon, 0.8);
        g.lineStyle(2.5, apricot, 0.95);
        g.beginFill(radial(white, mix(lemon, apricot, 0.25), 0, 0, r));
        twinklePath(g, 0, 0, r);
        g.endFill();
        g.noLine();
        g.beginFill(white);
        g.drawCircle(0, 0, r * 0.18);
        g.endFill();
    });
    lib.defineArt("bat2", [](rt::Clip& c) {
        auto& g = addShape(c);
        constexpr double r = 14;
        glow(g, 0, 0, r * 1.3, blush, 0.8);
        g.lineStyle(2.5, raspberry, 0.9);
        g.beginFill(radial(white, rose, 0, -r * 0.1, r));
        starPath(g, 0, r * 0.08, 5, r, r * 0.5);
        g.endFill();
        g.noLine();
        g.beginFill(white, 0.85);
        g.drawCircle(-r * 0.18, -r * 0.2, r * 0.16);
        g.endFill();
    });
    // The burst draws nothing of its own: its particles are its only children.
    lib.defineArt("StarOn", [](rt::Clip&) {});
}

}  // namespace art
