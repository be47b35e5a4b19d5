/*
 * Draws a numbered set of paper-cut stickers and registers each as a symbol of its own. A table
 * pairs every outline with two colours and the picture details; drawStickerPicture picks an entry
 * by number and drawSticker paints it in layers, running the same outline twice. The table is
 * built on the first drawing and then shared, and its order fixes the sticker numbers. The
 * registered symbols show the picture enlarged, while direct callers of drawStickerPicture get it
 * at its drawn size.
 */
#include "art/StickerArt.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/Draw.h"
#include "art/Palette.h"
#include "art/Scenery.h"

namespace art {

using namespace colour;

namespace {

// Formats a number for a path string. std::to_string writes plain decimals, never an exponent:
// 50.4 becomes "50.400000".
std::string num(double v) { return std::to_string(v); }

constexpr std::uint32_t gold = mix(lemon, apricot, 0.35);
// Drawn small and shown large: a sticker must be easy to grab with a small finger.
constexpr double stickerScale = 1.5;

// A sticker is its silhouette cut out of white paper with a narrow margin, then the
// picture on it: the margin is drawn first as the same outline, thick and white.
struct Sticker {
    // Adds only path geometry and sets no fill or line, because drawSticker runs it twice under
    // different styles.
    std::function<void(rt::Graphics&)> silhouette;
    // The body gradient runs from a tint of light at y -50 to base at y 50; the outline colour is
    // derived from base.
    std::uint32_t light, base;
    // May be empty, in which case the sticker is just its coloured outline. It is called with no
    // line set and no fill open.
    std::function<void(rt::Graphics&)> details;
};

void drawSticker(rt::Graphics& g, const Sticker& s) {
    g.noLine();
    g.beginFill(plum, 0.18);
    g.drawEllipse(-44, 50, 88, 16);
    g.endFill();
    // Half of a line lies outside the edge, so this one reaches 8 units out. The coloured outline
    // below covers 2 of them, which leaves a white margin of 6.
    g.lineStyle(16, white);
    g.beginFill(white);
    s.silhouette(g);
    g.endFill();
    g.lineStyle(4, shade(s.base, 0.45));
    g.beginFill(vertical(tint(s.light, 0.2), s.base, -50, 50));
    s.silhouette(g);
    g.endFill();
    // Details such as the spots set only a fill, so without this they would inherit the dark
    // outline.
    g.noLine();
    if (s.details) s.details(g);
}

// Draws eyes, smile and cheeks around the eye line y, with the eyes at -spread and +spread. For
// face(g, 4, 13) the eyes sit at (-13, 4) and (13, 4), and the smile starts at y 14 and dips to
// 17. It leaves no line and no fill set, so details can go on drawing after it.
void face(rt::Graphics& g, double y, double spread = 14) {
    g.noLine();
    g.beginFill(plum);
    g.drawCircle(-spread, y, 5);
    g.drawCircle(spread, y, 5);
    g.endFill();
    g.beginFill(white);
    // Both highlights shift the same way, not mirrored, so the eyes seem lit from one side.
    g.drawCircle(-spread + 2, y - 2, 1.8);
    g.drawCircle(spread + 2, y - 2, 1.8);
    g.endFill();
    g.lineStyle(3, plum);
    g.drawPath("M -7 " + num(y + 10) + " Q 0 " + num(y + 16) + " 7 " + num(y + 10));
    g.noLine();
    g.beginFill(rose, 0.5);
    // An ellipse is given by the corner and size of its box, so the left cheek starts a full
    // width, 12, beyond the eye to mirror the right one.
    g.drawEllipse(-spread - 12, y + 6, 12, 7);
    g.drawEllipse(spread, y + 6, 12, 7);
    g.endFill();
}

// Returns a silhouette that holds its own copy of r, so it stays valid in the table after this
// call ends. The inner radius follows the outer: 54 gives 25.92.
auto star(double r) {
    return [r](rt::Graphics& g) { starPath(g, 0, 0, 5, r, r * 0.48); };
}
auto heart(double w) {
    return [w](rt::Graphics& g) { heartPath(g, 0, 2, w); };
}
void crownShape(rt::Graphics& g) { g.drawPath("M -46 34 L -54 -26 L -24 2 L 0 -40 L 24 2 L 54 -26 L 46 34 Z"); }
void butterflyShape(rt::Graphics& g) {
    // The second half retraces the first with x negated, so a change to one wing needs the
    // mirrored change in the other.
    g.drawPath(
        "M 0 -6 C -20 -52 -62 -50 -56 -14 C -52 6 -30 10 -6 4 C -40 16 -44 46 -20 46 C -6 46 0 24 0 8 "
        "C 0 24 6 46 20 46 C 44 46 40 16 6 4 C 30 10 52 6 56 -14 C 62 -50 20 -52 0 -6 Z");
}
void flowerShape(rt::Graphics& g) {
    // Six round petals around the centre.
    g.drawCircle(0, 0, 20);
    // Petal centres lie 30 from the middle and so 30 from each other, less than two radii of 20.
    // Neighbours therefore overlap and leave no gaps, and the flower reaches 50 from the origin.
    for (int i = 0; i < 6; ++i) g.drawCircle(30 * std::cos(i * M_PI / 3), 30 * std::sin(i * M_PI / 3), 20);
}
void lollipopShape(rt::Graphics& g) {
    g.drawCircle(0, -12, 36);
    // The stick starts at y 20, inside the disc that ends at 24, so the two parts join without a
    // gap.
    g.drawRoundRect(-5, 20, 10, 36, 5);
}
void cupcakeShape(rt::Graphics& g) {
    g.drawPath("M -40 4 Q -46 -30 -16 -34 Q -6 -56 14 -44 Q 44 -44 40 4 L 30 46 L -30 46 Z");
}
void catShape(rt::Graphics& g) {
    g.drawPath("M -46 -8 L -40 -52 L -14 -30 Q 0 -34 14 -30 L 40 -52 L 46 -8 Q 50 40 0 44 Q -50 40 -46 -8 Z");
}
void bunnyShape(rt::Graphics& g) {
    g.drawEllipse(-34, -62, 22, 58);
    g.drawEllipse(12, -62, 22, 58);
    g.drawEllipse(-44, -20, 88, 70);
}
// A half ring around (0, 30): out along radius 56 and back along radius 28 with the opposite
// sweep. The coloured bands in the table rely on this centre and both radii.
void rainbowShape(rt::Graphics& g) { g.drawPath("M -56 30 A 56 56 0 0 1 56 30 L 28 30 A 28 28 0 0 0 -28 30 Z"); }
void moonShape(rt::Graphics& g) { g.drawPath("M 10 -48 A 48 48 0 1 0 40 28 A 38 38 0 1 1 10 -48 Z"); }
void mushroomShape(rt::Graphics& g) {
    g.drawPath("M -50 4 Q -50 -46 0 -46 Q 50 -46 50 4 Z");
    g.drawRoundRect(-16, 0, 32, 44, 12);
}
void candyShape(rt::Graphics& g) {
    g.drawCircle(0, 0, 26);
    // The wrapper ends start at x 24, inside the disc of radius 26, so they stay attached to it.
    g.drawPath("M -24 -6 L -56 -24 L -50 24 L -24 6 Z");
    g.drawPath("M 24 -6 L 56 -24 L 50 24 L 24 6 Z");
}
void iceCreamShape(rt::Graphics& g) {
    g.drawCircle(0, -22, 30);
    g.drawPath("M -28 -6 L 28 -6 L 0 54 Z");
}
void puppyShape(rt::Graphics& g) {
    g.drawEllipse(-40, -30, 80, 74);
    g.drawEllipse(-58, -34, 28, 54);
    g.drawEllipse(30, -34, 28, 54);
}
void ladybugShape(rt::Graphics& g) { g.drawEllipse(-44, -40, 88, 84); }
void diamondShape(rt::Graphics& g) { g.drawPath("M -44 -16 L -24 -40 L 24 -40 L 44 -16 L 0 44 Z"); }
void shootingStarShape(rt::Graphics& g) {
    g.drawPath("M -56 36 Q -20 0 4 -6 L 10 10 Q -20 20 -46 46 Z");
    starPath(g, 18, -16, 5, 34, 15);
}

// Builds the table in sticker order: entry 0 is sticker 1. Inserting or moving an entry renumbers
// those after it, and the length must agree with stickerCount().
std::vector<Sticker> stickers() {
    auto spots = [](std::vector<std::pair<double, double>> at, std::uint32_t c, double r) {
        // The positions, colour and radius are captured by copy, because the returned function
        // outlives this call.
        return [at, c, r](rt::Graphics& g) {
            g.beginFill(c);
            for (auto [x, y] : at) g.drawCircle(x, y, r);
            g.endFill();
        };
    };
    auto glossy = [](double x, double y, double w, double h) {
        return [=](rt::Graphics& g) { shine(g, x, y, w, h, 0.7); };
    };
    return {
        {star(54), lemon, gold, [](rt::Graphics& g) { face(g, 4, 13); }},
        {heart(100), blush, raspberry, glossy(-18, -16, 18, 12)},
        {crownShape, lemon, gold, spots({{-30, 20}, {0, 16}, {30, 20}}, raspberry, 7)},
        {butterflyShape, lavender, lilac, spots({{-36, -22}, {36, -22}, {-18, 30}, {18, 30}}, white, 6)},
        {flowerShape, blush, rose,
         [](rt::Graphics& g) {
             g.beginFill(radial(white, lemon, -4, -4, 18));
             g.drawCircle(0, 0, 16);
             g.endFill();
         }},
        {lollipopShape, tint(mint, 0.3), lagoon,
         [](rt::Graphics& g) {
             g.lineStyle(7, white, 0.9);
             g.drawPath("M 0 -12 m -24 0 a 24 24 0 1 1 24 24 a 14 14 0 1 1 -14 -14");
             g.noLine();
         }},
        {cupcakeShape, blush, rose,
         [](rt::Graphics& g) {
             g.lineStyle(3, shade(apricot, 0.4));
             g.beginFill(vertical(peach, apricot, 4, 46));
             // Repeats the lower corners of cupcakeShape so that the wrapper covers exactly that
             // part of the silhouette; change both together. The ice cream cone below is matched
             // to its shape in the same way.
             g.drawPath("M -40 4 L 40 4 L 30 46 L -30 46 Z");
             g.endFill();
             g.noLine();
             g.beginFill(raspberry);
             g.drawCircle(2, -48, 9);
             g.endFill();
         }},
        {catShape, cream, peach,
         [](rt::Graphics& g) {
             face(g, 0, 16);
             g.lineStyle(2, plum, 0.7);
             g.drawPath("M -28 12 L -50 8 M -28 18 L -50 22 M 28 12 L 50 8 M 28 18 L 50 22");
             g.noLine();
         }},
        {bunnyShape, white, lavender,
         [](rt::Graphics& g) {
             g.beginFill(blush);
             g.drawEllipse(-28, -56, 10, 40);
             g.drawEllipse(18, -56, 10, 40);
             g.endFill();
             face(g, 10, 16);
         }},
        {rainbowShape, sky, violet,
         [](rt::Graphics& g) {
             g.noLine();
             std::uint32_t bands[] = {raspberry, apricot, lemon, leaf, lagoon};
             for (int i = 0; i < 5; ++i) {
                 // Five bands of 5.6 fill the ring's width of 28: the first runs from 56 to 50.4,
                 // the last from 33.6 to 28, the inner edge of rainbowShape.
                 double r0 = 56 - i * 5.6, r1 = r0 - 5.6;
                 g.beginFill(bands[i]);
                 g.drawPath("M " + num(-r0) + " 30 A " + num(r0) + " " + num(r0) + " 0 0 1 " + num(r0) + " 30 L " +
                            num(r1) + " 30 A " + num(r1) + " " + num(r1) + " 0 0 0 " + num(-r1) + " 30 Z");
                 g.endFill();
             }
             // The clouds come after the bands so that they lie over the feet of the arch, which
             // span 28 to 56 on either side.
             cloud(g, -44, 34, 44);
             cloud(g, 44, 34, 44);
         }},
        {shootingStarShape, lemon, apricot, glossy(10, -26, 14, 10)},
        {[](rt::Graphics& g) {
             heartPath(g, 0, 8, 70);
             g.drawEllipse(-66, -24, 40, 26);
             g.drawEllipse(26, -24, 40, 26);
         },
         blush, rose, glossy(-10, -6, 12, 8)},
        {diamondShape, tint(sky, 0.4), lagoon,
         [](rt::Graphics& g) {
             g.lineStyle(2, white, 0.8);
             g.drawPath("M -44 -16 L 44 -16 M -24 -40 L -10 -16 L 0 44 M 24 -40 L 10 -16 L 0 44");
             g.noLine();
         }},
        {butterflyShape, tint(mint, 0.3), 0x3E9C8C, spots({{-34, -20}, {34, -20}}, lemon, 9)},
        {[](rt::Graphics& g) {
             g.drawPath("M -30 -10 Q -36 -50 -16 -40 L 0 -56 L 16 -40 Q 36 -50 30 -10 Q 30 22 0 24 Q -30 22 -30 -10 Z");
             g.drawRoundRect(-4, 20, 8, 36, 4);
         },
         tint(raspberry, 0.3), raspberry, glossy(-10, -24, 10, 8)},
        {candyShape, lemon, apricot,
         [](rt::Graphics& g) {
             g.lineStyle(5, white, 0.9);
             g.drawPath("M -16 -18 Q 0 0 -12 20 M 4 -24 Q 18 0 8 24");
             g.noLine();
         }},
        {iceCreamShape, blush, rose,
         [](rt::Graphics& g) {
             g.lineStyle(3, shade(apricot, 0.4));
             g.beginFill(vertical(lemon, apricot, -6, 54));
             g.drawPath("M -28 -6 L 28 -6 L 0 54 Z");
             g.endFill();
             g.lineStyle(2, shade(apricot, 0.4), 0.7);
             g.drawPath("M -18 4 L 8 36 M 18 4 L -8 36");
             g.noLine();
             g.beginFill(raspberry);
             g.drawCircle(0, -50, 7);
             g.endFill();
         }},
        {puppyShape, peach, apricot,
         [](rt::Graphics& g) {
             face(g, 4, 15);
             g.beginFill(plum);
             g.drawEllipse(-8, 10, 16, 10);
             g.endFill();
         }},
        {ladybugShape, tint(raspberry, 0.2), raspberry,
         [](rt::Graphics& g) {
             g.beginFill(plum);
             g.drawPath("M -30 -30 Q 0 -56 30 -30 Q 0 -18 -30 -30 Z");
             // The first entry names its type because the bare braces after it give the compiler
             // nothing to deduce from.
             for (auto [x, y] : {std::pair{-22.0, 0.0}, {22.0, 0.0}, {-14.0, 24.0}, {14.0, 24.0}})
                 g.drawCircle(x, y, 8);
             g.endFill();
             g.lineStyle(3, plum);
             g.drawPath("M 0 -36 L 0 40");
             g.noLine();
             shine(g, -20, -24, 12, 8, 0.7);
         }},
        {moonShape, lemon, gold,
         [](rt::Graphics& g) {
             g.beginFill(plum);
             g.drawCircle(-12, -6, 4);
             g.endFill();
             g.lineStyle(3, plum);
             g.drawPath("M -18 12 Q -10 18 -2 12");
             g.noLine();
         }},
        {mushroomShape, tint(raspberry, 0.2), raspberry,
         [](rt::Graphics& g) {
             g.beginFill(white);
             for (auto [x, y, r] : {std::tuple{-24.0, -20.0, 8.0}, {8.0, -32.0, 7.0}, {28.0, -12.0, 6.0}})
                 g.drawCircle(x, y, r);
             g.endFill();
             g.lineStyle(3, shade(cream, 0.3));
             g.beginFill(cream);
             // The same rectangle as the stem in mushroomShape, painted again in cream because the
             // body gradient has coloured the stem like the cap.
             g.drawRoundRect(-16, 0, 32, 44, 12);
             g.endFill();
             g.noLine();
         }},
    };
}

}  // namespace

// Must equal the number of entries in stickers(): a larger value would register symbols that draw
// nothing, a smaller one would leave the last pictures without a symbol.
int stickerCount() { return 21; }

void drawStickerPicture(rt::Graphics& g, int n) {
    static const std::vector<Sticker> all = stickers();
    // Numbers start at 1, so 0 and 22 draw nothing, while 21 takes the last entry, at index 20.
    if (n < 1 || n > int(all.size())) return;
    drawSticker(g, all[n - 1]);
}

void registerStickerArt(rt::Library& lib) {
    for (int n = 1; n <= stickerCount(); ++n)
        lib.defineArt("stiker_" + std::to_string(n), [n](rt::Clip& c) {
            // The builder holds its own copy of n, so each symbol keeps its number after the loop
            // has moved on. The enlargement is set on the inner shape, not on the clip, so the
            // clip's own scale stays free for whoever places it.
            auto s = makeShape();
            drawStickerPicture(s->graphics(), n);
            s->setScale(stickerScale);
            c.addChild(s);
        });
}

}  // namespace art
