#include "art/SparkleArt.h"

#include <cmath>

#include "art/Draw.h"
#include "art/Palette.h"
#include "runtime/display/Bitmap.h"
#include "runtime/graphics/BitmapData.h"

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

namespace {
// Every press and burst sends out a handful of sparkles at once, each at a turn of its
// own: drawn from their vectors (a glow, a gradient, an outline), each would cost a
// picture of its own at its turn before it shows, the frame of the press. Painted once
// into a bitmap shared by all, a little finer than the biggest screen shows it, each
// is a small turned copy of it, and one turn's copy serves every sparkle that has it.
constexpr double kSparklePixelsPerUnit = 2, kSparkleReach = 19.5;

std::shared_ptr<rt::BitmapData> paintSparkle(const rt::Graphics& g) {
    int side = int(std::ceil(2 * kSparkleReach * kSparklePixelsPerUnit));
    auto made = std::make_shared<rt::BitmapData>(side, side, true, 0);
    made->draw(g, rt::Matrix::translation(side / 2.0, side / 2.0) *
                      rt::Matrix::scaling(kSparklePixelsPerUnit, kSparklePixelsPerUnit));
    return made;
}

void showSparkle(rt::Clip& c, const std::shared_ptr<rt::BitmapData>& pixels) {
    auto bitmap = std::make_shared<rt::Bitmap>(pixels, true);
    bitmap->setScale(1 / kSparklePixelsPerUnit);
    double half = pixels->width() / 2.0 / kSparklePixelsPerUnit;
    bitmap->setPosition(-half, -half);
    c.addChild(bitmap);
}
}  // namespace

void registerSparkleArt(rt::Library& lib) {
    // Bursts fly over pale skies and bright clothes alike: each star has a warm rim
    // and a white heart, so it reads on light and dark ground.
    lib.defineArt("bat1", [](rt::Clip& c) {
        static const std::shared_ptr<rt::BitmapData> pixels = [] {
            rt::Graphics g;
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
            return paintSparkle(g);
        }();
        showSparkle(c, pixels);
    });
    lib.defineArt("bat2", [](rt::Clip& c) {
        static const std::shared_ptr<rt::BitmapData> pixels = [] {
            rt::Graphics g;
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
            return paintSparkle(g);
        }();
        showSparkle(c, pixels);
    });
    // The burst draws nothing of its own: its particles are its only children.
    lib.defineArt("StarOn", [](rt::Clip&) {});
}

}  // namespace art
