/*
 * Draws nails, tips, gems, stickers, rings and paint tiles as vectors, and registers them both as
 * layers of one nail symbol and as thumbnails in selection strips. The same drawing functions
 * serve both uses, called with a different centre, radius or scale, so a change to one shows in
 * both places. Shapes are picked by number: forms, tips and paints count from one, while gems,
 * stickers, tattoos and rings count from zero. The drawing functions share the line and fill state
 * of the Graphics passed in, so the order of lineStyle, beginFill and endFill calls matters
 * throughout.
 */
#include "art/NailArt.h"

#include <array>
#include <cmath>

#include "art/Draw.h"
#include "art/Palette.h"
#include "art/SparkleArt.h"
#include "runtime/display/Bitmap.h"
#include "runtime/graphics/BitmapData.h"

namespace art {

using namespace colour;

namespace {

// The bare nail where no paint has gone, the same as a fresh paint canvas.
constexpr std::uint32_t nailPink = 0xFFD1C1;
constexpr std::uint32_t nailLine = 0xD98A9A;
constexpr std::uint32_t gold = 0xF5C542;
constexpr std::uint32_t silver = 0xD8DEE9;
constexpr std::uint32_t roseGold = 0xF0A890;

// drawGem takes the colour from n modulo these twelve and the cut from n modulo six, so a cut
// comes back in a second colour: gem 1 is a sky heart and gem 7 a white one.
constexpr std::array<std::uint32_t, 12> gemColours{rose,   sky,   mint,    lilac,  lemon, raspberry,
                                                   lagoon, white, apricot, violet, leaf,  blush};
// The array's length is PaintCount, and a std::array fills missing entries with zero, which is
// black here. Raising the count therefore needs new colours in this table and in sparkleColours.
constexpr std::array<std::uint32_t, PaintCount> matColours{0xFF5C8A, raspberry, rose, lilac,    violet,
                                                           sky,      lagoon,    mint, 0xFFD04A, apricot};
constexpr std::array<std::uint32_t, PaintCount> sparkleColours{0xE04A7A, violet,   lagoon, 0x3FBF9A, 0xF2B33D,
                                                               rose,     0x9C6BFF, sky,    0xFF7A5C, 0x8A4FB0};
constexpr std::array<std::uint32_t, TipsCount> tipColours{white, blush,     lilac,  mint, gold,
                                                          sky,   raspberry, violet, rose, white};

// How high the glossy streak may reach: pointed forms are narrow near the tip.
double streakTop(int form) { return form == 4 ? -110 : form == 3 ? -140 : -175; }

// Shading, outline and the glossy highlight that make a nail look lacquered.
void nailGloss(rt::Graphics& g, int form) {
    // Cancels the thin white line that nailOutline leaves set, since callers draw the outline
    // first and the gloss over it.
    g.noLine();
    g.beginFill(white, 0.5);
    double top = streakTop(form);
    // The streak runs up the left side from y 130 to the form's top and back down a little further
    // in, which makes a thin crescent. The round glints on the right are placed from the same top,
    // so for the stiletto, with top at -110, the small dot sits at y -84.
    g.moveTo(-96, 130);
    g.curveTo(-112, top * 0.3, -82, top);
    g.curveTo(-70, top - 12, -62, top + 6);
    g.curveTo(-86, top * 0.3, -72, 130);
    g.closePath();
    g.endFill();
    shine(g, 64, top + 36, 16, 24, 0.75);
    g.beginFill(white, 0.9);
    g.drawCircle(60, top + 26, 6);
    g.endFill();
}

void nailOutline(rt::Graphics& g, int form) {
    // Must be called with no fill open, so that the form is only stroked. The second, fainter line
    // follows the curved base just inside the edge: its middle is at y 190 where the nail ends at
    // 215.
    g.lineStyle(7, nailLine);
    nailFormPath(g, form);
    g.lineStyle(3, white, 0.6);
    g.drawPath("M -110 175 Q 0 205 110 175");
}

// A nail of form `form` filled with `paint`, with its gloss: for thumbnails.
void paintedNail(rt::Graphics& g, int form, const rt::Paint& paint) {
    // The fill goes down without a line because nailOutline strokes the same path afterwards, on
    // top of the paint.
    g.noLine();
    g.beginFill(paint);
    nailFormPath(g, form);
    g.endFill();
    nailOutline(g, form);
    nailGloss(g, form);
}

// French tips on a soft square nail: the bare nail, the tip beyond a smile line.
void drawTips(rt::Graphics& g, int n) {
    const int form = 2;
    g.noLine();
    g.beginFill(vertical(tint(nailPink, 0.2), nailPink, -240, 215));
    nailFormPath(g, form);
    g.endFill();
    // Tips are numbered from one, so tip 5 reads entry 4, which is gold.
    std::uint32_t c = tipColours[(n - 1) % TipsCount];
    // Fills from a smile curve up to the free edge at -235. The curve's control point is 70 below
    // its ends, so its middle lies 35 below them: a band with lower at -110 dips to -75 in the
    // centre.
    auto band = [&](double lower, std::uint32_t colour) {
        g.beginFill(vertical(tint(colour, 0.35), colour, -240, lower));
        g.moveTo(-140, lower);
        g.curveTo(0, lower + 70, 140, lower);
        g.lineTo(140, -215);
        g.curveTo(140, -235, 120, -235);
        g.lineTo(-120, -235);
        g.curveTo(-140, -235, -140, -215);
        g.closePath();
        g.endFill();
    };
    if (n == 9) {
        // A rainbow tip in three bands.
        band(-100, sky);
        band(-145, lemon);
        band(-190, rose);
    } else {
        band(-110, c);
    }
    if (n == 10) {
        Scatter s(91);
        for (int i = 0; i < 26; ++i) {
            // One dot in three is lilac, starting with the first, and the rest are gold. Centres
            // stay within 120 of the middle, so even a dot of radius 9 keeps clear of the sides at
            // 140.
            g.beginFill(i % 3 ? gold : lilac);
            g.drawCircle(s.range(-120, 120), s.range(-225, -90), s.range(4, 9));
        }
        g.endFill();
    }
    // A fine line along the smile, in gold for the bright tips.
    g.lineStyle(5, n == 5 || n == 8 ? white : gold, 0.9);
    // Repeats the lower edge of the single band: ends at -110 and a control point 70 further down,
    // at -40. If that band moves, this line has to move with it.
    g.moveTo(-138, -110);
    g.curveTo(0, -40, 138, -110);
    g.noLine();
    nailOutline(g, form);
    nailGloss(g, form);
}

// Sets no line style of its own, so the caller's applies. drawSticker uses this to trace the same
// butterfly twice, first with a broad white line and then in ink. The body comes last because it
// hides the gap of 0.1 r between the left and right wings.
void butterfly(rt::Graphics& g, double cx, double cy, double r, std::uint32_t c) {
    g.beginFill(vertical(tint(c, 0.4), c, cy - r, cy + r));
    g.drawEllipse(cx - r * 0.95, cy - r * 0.8, r * 0.9, r * 0.85);
    g.drawEllipse(cx + r * 0.05, cy - r * 0.8, r * 0.9, r * 0.85);
    g.drawEllipse(cx - r * 0.75, cy - r * 0.05, r * 0.7, r * 0.7);
    g.drawEllipse(cx + r * 0.05, cy - r * 0.05, r * 0.7, r * 0.7);
    g.endFill();
    g.beginFill(plum);
    g.drawEllipse(cx - r * 0.1, cy - r * 0.6, r * 0.2, r * 1.2);
    g.endFill();
}

void flowerShape(rt::Graphics& g, double cx, double cy, double r, std::uint32_t petals, std::uint32_t heart) {
    g.beginFill(vertical(tint(petals, 0.4), petals, cy - r, cy + r));
    for (int i = 0; i < 5; ++i) {
        // Starting at -90 degrees puts the first petal straight up, and the others follow every 72
        // degrees. Petal centres lie 0.55 r out with a radius of 0.45 r, so the flower reaches
        // exactly r.
        double a = (i * 72 - 90) * M_PI / 180;
        g.drawCircle(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.45);
    }
    g.endFill();
    g.beginFill(heart);
    g.drawCircle(cx, cy, r * 0.3);
    g.endFill();
}

}  // namespace

// Only adds the path; the caller chooses line and fill beforehand, which lets one outline serve as
// mask, paint area and stroke. The forms share the base at y 215 and point their tips towards
// negative y, from -238 for the square to -292 for the stiletto. Form 1, like any number without a
// case, gives the round nail.
void nailFormPath(rt::Graphics& g, int form) {
    switch (form) {
        case 2:  // square
            g.drawPath(
                "M 140 130 Q 140 215 0 215 Q -140 215 -140 130 L -140 -212 Q -140 -238 -114 -238 "
                "L 114 -238 Q 140 -238 140 -212 Z");
            break;
        case 3:  // almond
            g.drawPath(
                "M 140 130 Q 140 215 0 215 Q -140 215 -140 130 L -140 -90 Q -128 -225 0 -275 "
                "Q 128 -225 140 -90 Z");
            break;
        case 4:  // stiletto
            g.drawPath(
                "M 140 130 Q 140 215 0 215 Q -140 215 -140 130 L -140 -80 Q -100 -190 0 -292 "
                "Q 100 -190 140 -80 Z");
            break;
        case 5:  // oval
            // This form is 256 wide at its broadest, where the others are 280, so artwork fitted
            // to the full width can pass its edge.
            g.drawPath("M 128 20 Q 128 215 0 215 Q -128 215 -128 20 Q -128 -252 0 -252 Q 128 -252 128 20 Z");
            break;
        case 6:  // heart: the tip in two round lobes
            g.drawPath(
                "M 140 130 Q 140 215 0 215 Q -140 215 -140 130 L -140 -150 Q -140 -262 -70 -262 "
                "Q -18 -262 0 -212 Q 18 -262 70 -262 Q 140 -262 140 -150 Z");
            break;
        default:  // round
            g.drawPath(
                "M 140 130 Q 140 215 0 215 Q -140 215 -140 130 L -140 -118 Q -140 -248 0 -248 "
                "Q 140 -248 140 -118 Z");
            break;
    }
}

void drawGem(rt::Graphics& g, int n, double cx, double cy, double r) {
    std::uint32_t c = gemColours[n % gemColours.size()];
    // White is swapped for lavender in the outline and the outer gradient colour, as the white
    // facets and sparkle would not show on a white stone.
    std::uint32_t line = shade(c == white ? lavender : c, 0.45);
    // The floor of 2 keeps the outline visible on small stones: a side stone of radius 10 would
    // get 1, while a gem of radius 46 gets 4.6.
    g.lineStyle(std::max(2.0, r * 0.1), line);
    g.beginFill(radial(tint(c, 0.65), c == white ? lavender : c, cx - r * 0.3, cy - r * 0.3, r * 1.4));
    switch (n % 6) {
        case 1: heartPath(g, cx, cy + r * 0.1, r * 2.1); break;
        case 2: starPath(g, cx, cy + r * 0.1, 5, r * 1.1, r * 0.5); break;
        case 3:  // teardrop
            g.moveTo(cx, cy - r * 1.15);
            g.curveTo(cx + r, cy, cx + r * 0.7, cy + r * 0.5);
            g.curveTo(cx, cy + r * 1.2, cx - r * 0.7, cy + r * 0.5);
            g.curveTo(cx - r, cy, cx, cy - r * 1.15);
            g.closePath();
            break;
        case 4:  // a square cut set on its point
            g.moveTo(cx, cy - r);
            g.lineTo(cx + r, cy);
            g.lineTo(cx, cy + r);
            g.lineTo(cx - r, cy);
            g.closePath();
            break;
        case 5:  // marquise
            g.moveTo(cx, cy - r * 1.2);
            // A quadratic curve goes only halfway to its control point here, so 1.1 r gives a half
            // width of 0.55 r against a half height of 1.2 r.
            g.curveTo(cx + r * 1.1, cy, cx, cy + r * 1.2);
            g.curveTo(cx - r * 1.1, cy, cx, cy - r * 1.2);
            g.closePath();
            break;
        default:  // round brilliant
            g.drawCircle(cx, cy, r);
            break;
    }
    g.endFill();
    // Facets and the sparkle that make it a jewel.
    g.lineStyle(std::max(1.5, r * 0.05), white, 0.7);
    // Two open strokes from the left point to the right one, over the top and under the bottom,
    // close into a kite. They come after endFill so that they stay lines and do not tint the
    // stone.
    g.moveTo(cx - r * 0.45, cy - r * 0.1);
    g.lineTo(cx, cy - r * 0.45);
    g.lineTo(cx + r * 0.45, cy - r * 0.1);
    g.moveTo(cx - r * 0.45, cy - r * 0.1);
    g.lineTo(cx, cy + r * 0.5);
    g.lineTo(cx + r * 0.45, cy - r * 0.1);
    g.noLine();
    g.beginFill(white, 0.95);
    twinklePath(g, cx - r * 0.35, cy - r * 0.4, r * 0.35);
    g.endFill();
}

// Picks one of twelve pictures by n modulo 12, so number 12 would repeat number 0. The picture is
// scaled by r about (cx, cy), and tattoo mode changes the ink, the line width and the tones but
// keeps the same shapes.
void drawSticker(rt::Graphics& g, int n, double cx, double cy, double r, bool tattoo) {
    // Stickers are bright with a white rim; tattoos are ink lines over a pale wash.
    double line = tattoo ? std::max(2.0, r * 0.05) : std::max(2.0, r * 0.07);
    std::uint32_t ink = tattoo ? violet : plum;
    auto rim = [&](auto&& path) {
        if (tattoo) return;
        // Half of this line falls outside the path and the ink drawn later covers the inner part.
        // At r 92 that is 7.4 outside against 3.2 for the ink, so about 4 of white remains
        // visible.
        g.lineStyle(r * 0.16, white);
        path();
        // The line is switched off again here, so a case that calls rim must set the ink line
        // before it draws the picture itself. Cases without a rim rely on the ink set just before
        // the switch.
        g.noLine();
    };
    auto tone = [&](std::uint32_t c) { return tattoo ? tint(c, 0.25) : c; };
    g.lineStyle(line, ink);
    switch (n % 12) {
        case 0:
            rim([&] { butterfly(g, cx, cy, r, white); });
            g.lineStyle(line, ink);
            butterfly(g, cx, cy, r, tone(lilac));
            break;
        case 1:
            rim([&] { heartPath(g, cx, cy, r * 2); });
            g.lineStyle(line, ink);
            g.beginFill(vertical(tint(tone(raspberry), 0.4), tone(raspberry), cy - r, cy + r));
            heartPath(g, cx, cy, r * 2);
            g.endFill();
            break;
        case 2:
            rim([&] { starPath(g, cx, cy, 5, r, r * 0.45); });
            g.lineStyle(line, ink);
            g.beginFill(vertical(tint(tone(lemon), 0.4), tone(lemon), cy - r, cy + r));
            starPath(g, cx, cy, 5, r, r * 0.45);
            g.endFill();
            break;
        case 3:
            rim([&] { flowerShape(g, cx, cy, r, white, white); });
            g.lineStyle(line, ink);
            flowerShape(g, cx, cy, r, tone(rose), tone(lemon));
            break;
        case 4: {  // rainbow
            std::array<std::uint32_t, 4> bands{rose, lemon, mint, sky};
            for (int i = 0; i < 4; ++i) {
                // The radii shrink by 0.2 r, the same as the line width, so the bands meet at
                // their feet without a gap: r, 0.8 r, 0.6 r and 0.4 r. These are strokes, so no
                // fill may be open yet.
                double rr = r * (1 - i * 0.2);
                g.lineStyle(r * 0.2, tone(bands[i]));
                g.moveTo(cx - rr, cy + r * 0.4);
                g.cubicTo(cx - rr, cy - rr * 1.1, cx + rr, cy - rr * 1.1, cx + rr, cy + r * 0.4);
            }
            g.lineStyle(line, ink);
            // The puffs come after the bands because they cover the ends of the outer ones.
            g.beginFill(white);
            g.drawCircle(cx - r * 0.8, cy + r * 0.45, r * 0.25);
            g.drawCircle(cx + r * 0.8, cy + r * 0.45, r * 0.25);
            g.endFill();
            break;
        }
        case 5:  // cherries
            // Stalks go first and start at 0.2 r, inside the cherries whose tops are at 0.05 r, so
            // the fruit painted afterwards hides where they begin.
            g.lineStyle(line * 1.2, tone(leaf));
            g.moveTo(cx - r * 0.45, cy + r * 0.2);
            g.curveTo(cx - r * 0.2, cy - r * 0.7, cx + r * 0.2, cy - r * 0.9);
            g.moveTo(cx + r * 0.45, cy + r * 0.2);
            g.curveTo(cx + r * 0.3, cy - r * 0.6, cx + r * 0.2, cy - r * 0.9);
            g.lineStyle(line, ink);
            g.beginFill(tone(raspberry));
            g.drawCircle(cx - r * 0.45, cy + r * 0.45, r * 0.4);
            g.drawCircle(cx + r * 0.45, cy + r * 0.45, r * 0.4);
            g.endFill();
            break;
        case 6:  // moon and star
            g.beginFill(tone(lemon));
            g.drawPath("M " + std::to_string(cx + r * 0.2) + " " + std::to_string(cy - r) + " A " + std::to_string(r) +
                       " " + std::to_string(r) + " 0 1 0 " + std::to_string(cx + r * 0.2) + " " +
                       std::to_string(cy + r) + " A " + std::to_string(r * 0.75) + " " + std::to_string(r * 0.75) +
                       " 0 1 1 " + std::to_string(cx + r * 0.2) + " " + std::to_string(cy - r) + " Z");
            starPath(g, cx + r * 0.55, cy - r * 0.35, 5, r * 0.3, r * 0.13);
            g.endFill();
            break;
        case 7:  // bow
            g.beginFill(vertical(tint(tone(rose), 0.4), tone(rose), cy - r, cy + r));
            // Each loop leaves the centre and returns to it, and the knot is painted last to cover
            // the point where they meet.
            g.moveTo(cx, cy);
            g.curveTo(cx - r * 0.9, cy - r * 1.0, cx - r, cy - r * 0.1);
            g.curveTo(cx - r * 0.9, cy + r * 0.9, cx, cy);
            g.curveTo(cx + r * 0.9, cy - r * 1.0, cx + r, cy - r * 0.1);
            g.curveTo(cx + r * 0.9, cy + r * 0.9, cx, cy);
            g.endFill();
            g.beginFill(tone(raspberry));
            g.drawCircle(cx, cy, r * 0.22);
            g.endFill();
            break;
        case 8:  // crown
            g.beginFill(vertical(tint(tone(gold), 0.5), tone(gold), cy - r, cy + r));
            g.moveTo(cx - r, cy + r * 0.55);
            g.lineTo(cx - r, cy - r * 0.5);
            g.lineTo(cx - r * 0.5, cy);
            g.lineTo(cx, cy - r * 0.8);
            g.lineTo(cx + r * 0.5, cy);
            g.lineTo(cx + r, cy - r * 0.5);
            g.lineTo(cx + r, cy + r * 0.55);
            g.closePath();
            g.endFill();
            g.beginFill(tone(raspberry));
            g.drawCircle(cx, cy + r * 0.2, r * 0.16);
            g.endFill();
            break;
        case 9:  // strawberry
            g.beginFill(vertical(tint(tone(raspberry), 0.3), tone(raspberry), cy - r, cy + r));
            g.moveTo(cx, cy + r);
            g.curveTo(cx - r * 1.1, cy, cx - r * 0.7, cy - r * 0.5);
            g.curveTo(cx, cy - r * 0.75, cx + r * 0.7, cy - r * 0.5);
            g.curveTo(cx + r * 1.1, cy, cx, cy + r);
            g.endFill();
            g.beginFill(tone(leaf));
            starPath(g, cx, cy - r * 0.6, 5, r * 0.4, r * 0.18);
            g.endFill();
            // The seeds are too small for an ink outline. Each offset names a seed's centre, so
            // half the ellipse's size is subtracted to get the corner that drawEllipse takes.
            g.noLine();
            g.beginFill(tone(lemon));
            for (auto [dx, dy] : {std::pair{-0.35, -0.1}, {0.3, -0.15}, {0.0, 0.2}, {-0.2, 0.5}, {0.25, 0.45}})
                g.drawEllipse(cx + r * dx - r * 0.05, cy + r * dy - r * 0.08, r * 0.1, r * 0.16);
            g.endFill();
            break;
        case 10:  // cloud with a sparkle
            g.beginFill(tone(sky));
            g.drawCircle(cx - r * 0.45, cy + r * 0.15, r * 0.45);
            g.drawCircle(cx + r * 0.1, cy - r * 0.15, r * 0.58);
            g.drawCircle(cx + r * 0.55, cy + r * 0.2, r * 0.4);
            g.endFill();
            g.beginFill(white);
            twinklePath(g, cx + r * 0.1, cy - r * 0.1, r * 0.35);
            g.endFill();
            break;
        default:  // mushroom
            g.beginFill(tone(cream));
            // The stem begins at -0.1 r and the cap, painted after it, comes down to 0.05 r, so
            // the join is hidden under the cap.
            g.drawRoundRect(cx - r * 0.25, cy - r * 0.1, r * 0.5, r * 0.9, r * 0.2);
            g.beginFill(vertical(tint(tone(raspberry), 0.3), tone(raspberry), cy - r, cy));
            g.moveTo(cx - r, cy + r * 0.05);
            g.curveTo(cx - r, cy - r, cx, cy - r);
            g.curveTo(cx + r, cy - r, cx + r, cy + r * 0.05);
            g.closePath();
            g.endFill();
            g.noLine();
            g.beginFill(white);
            g.drawCircle(cx - r * 0.45, cy - r * 0.35, r * 0.15);
            g.drawCircle(cx + r * 0.2, cy - r * 0.6, r * 0.13);
            g.drawCircle(cx + r * 0.55, cy - r * 0.2, r * 0.1);
            g.endFill();
            break;
    }
    // Clears whichever line the chosen case left, so that neither the shine nor the caller's next
    // shape is outlined in ink.
    g.noLine();
    if (!tattoo) shine(g, cx - r * 0.3, cy - r * 0.35, r * 0.22, r * 0.14, 0.6);
}

// Draws the ring about the origin for a finger of the given width, with the band standing out 6 on
// each side. The metal cycles through three by number, and from ring 1 on the stone is the gem of
// the same number, larger on odd rings.
void drawRing(rt::Graphics& g, int n, double width) {
    std::array<std::uint32_t, 3> metals{gold, silver, roseGold};
    std::uint32_t metal = metals[n % 3];
    double w = width + 12, h = 28;
    g.lineStyle(4, shade(metal, 0.5));
    g.beginFill(vertical(tint(metal, 0.6), metal, -h / 2, h / 2));
    g.drawRoundRect(-w / 2, -h / 2, w, h, h / 2);
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.6);
    g.drawRoundRect(-w / 2 + 8, -h / 2 + 4, w - 16, 6, 3);
    g.endFill();
    if (n == 0) {
        // The plain band: a row of tiny engraved dots.
        g.beginFill(shade(metal, 0.3));
        // Dots start 14 in from the left end and stop before the last 10. For a finger of width 44
        // the band is 56 wide, which gives dots at -14, 0 and 14.
        for (double x = -w / 2 + 14; x < w / 2 - 10; x += 14) g.drawCircle(x, 4, 2.5);
        g.endFill();
        return;
    }
    drawGem(g, n, 0, -4, n % 2 ? 26 : 22);
    if (n >= 7) {
        // Little side stones.
        drawGem(g, (n + 3) % 12, -30, 0, 10);
        drawGem(g, (n + 3) % 12, 30, 0, 10);
    }
}

namespace {

// Runs draw at once and does not keep it, which is what lets the paint strips below pass a lambda
// that refers to a local variable.
std::shared_ptr<rt::Shape> shapeOf(const std::function<void(rt::Graphics&)>& draw, double scale = 1) {
    auto s = makeShape();
    draw(s->graphics());
    s->setScale(scale);
    return s;
}

// A paint tile: a flat lacquer colour with a faint sheen, or glitter on a deep colour.
void paintTile(rt::Clip& c, bool sparkle, int n) {
    auto& g = addShape(c);
    g.noLine();
    double t = PaintTileSize;
    if (!sparkle) {
        std::uint32_t base = matColours[(n - 1) % PaintCount];
        // Pure colour: the nail's own gloss gives it its shine.
        g.beginFill(base);
        g.drawRect(0, 0, t, t);
        g.endFill();
        return;
    }
    std::uint32_t base = sparkleColours[(n - 1) % PaintCount];
    g.beginFill(base);
    g.drawRect(0, 0, t, t);
    g.endFill();
    // The seed depends on the tile's number, 42 for tile 1 and 79 for tile 2, so the tiles do not
    // share one scatter.
    Scatter s(static_cast<std::uint32_t>(n * 37 + 5));
    std::array<std::uint32_t, 3> glitter{white, lemon, tint(base, 0.6)};
    for (int i = 0; i < 22; ++i) {
        g.beginFill(glitter[i % 3], 0.9);
        // Centres keep 4 from the edge and the radius stays at 3.2 or less, so no flake is cut off
        // where the tile meets its neighbour in a repeated fill.
        g.drawCircle(s.range(4, t - 4), s.range(4, t - 4), s.range(1.2, 3.2));
    }
    g.endFill();
    g.beginFill(white);
    twinklePath(g, t * 0.3, t * 0.3, 7);
    twinklePath(g, t * 0.75, t * 0.7, 5);
    g.endFill();
}

// Renders the same drawing as the library's paint symbols into a bitmap, so that a thumbnail can
// be filled with it. The bitmap is opaque, and the tile's base colour covers the whole square,
// leaving none of the white it starts with.
std::shared_ptr<rt::BitmapData> tileBitmap(bool sparkle, int n) {
    auto tile = std::make_shared<rt::Clip>();
    paintTile(*tile, sparkle, n);
    auto data = std::make_shared<rt::BitmapData>(PaintTileSize, PaintTileSize, false, 0xFFFFFFFF);
    data->draw(*tile);
    return data;
}

// A strip element: a cream disc with its thumbnail; the element takes the tap itself.
std::shared_ptr<rt::Clip> element(const std::string& name, std::shared_ptr<rt::DisplayObject> thumbnail) {
    auto e = std::make_shared<rt::Clip>();
    e->setName(name);
    auto& g = addShape(*e);
    groundShadow(g, 0, 50, 100, 18, 0.18);
    g.lineStyle(4, shade(lilac, 0.35));
    g.beginFill(vertical(white, tint(lavender, 0.4), -54, 54));
    g.drawCircle(0, 0, 54);
    g.endFill();
    e->addChild(std::move(thumbnail));
    e->setMouseChildren(false);
    return e;
}

// A disc is 108 across plus its line, about 112, so a step of 124 leaves roughly 12 between
// neighbours.
constexpr double ElementStep = 124;
constexpr double ElementY = 70;

// Defines one symbol named after the category, such as gemSlider, holding elements gem0, gem1 and
// so on up to and including last. The builder copies the category and the thumbnail function,
// because strip's own parameters are gone once it returns.
void strip(rt::Library& lib, const std::string& category, int first, int last,
           std::function<std::shared_ptr<rt::DisplayObject>(int)> thumbnail) {
    lib.defineArt(category + "Slider", [=](rt::Clip& c) {
        int i = 0;
        for (int n = first; n <= last; ++n, ++i) {
            auto e = element(category + std::to_string(n), thumbnail(n));
            // The position counts from i and not n, so strips that start at 0 and at 1 both begin
            // at x 72. The third element sits at 320.
            e->setPosition(72 + i * ElementStep, ElementY);
            c.addChild(e);
        }
    });
}

}  // namespace

void registerNailArt(rt::Library& lib) {
    // Stacks all variants of a nail's layers on one origin and hides none of them here. Order
    // decides what covers what: masks lowest, then gloss and outline, tips, stickers and gems on
    // top. The names are a prefix plus the number, and for tips, stickers and gems they equal the
    // element names in the strips.
    lib.defineArt("manicureNail", [](rt::Clip& c) {
        // Shapes first (used as the paint's masks), then each form's gloss and outline.
        for (int j = 1; j <= NailFormCount; ++j) {
            auto mask = addClip(c, 0, 0, "masks" + std::to_string(j));
            auto& g = addShape(*mask);
            g.noLine();
            g.beginFill(nailPink);
            nailFormPath(g, j);
            g.endFill();
        }
        for (int j = 1; j <= NailFormCount; ++j) {
            auto over = addClip(c, 0, 0, "nailsOver" + std::to_string(j));
            auto& g = addShape(*over);
            nailOutline(g, j);
            nailGloss(g, j);
        }
        for (int n = 1; n <= TipsCount; ++n) {
            auto tips = addClip(c, 0, 0, "tips" + std::to_string(n));
            drawTips(addShape(*tips), n);
        }
        for (int n = 0; n < StickerCount; ++n) {
            auto sticker = addClip(c, 0, 0, "stickNail" + std::to_string(n));
            // A sticker centred at -40 with r 92 ends near y 52, while the gems below, centred at
            // 120 with r 46, begin at about 65, so the two can be worn together.
            drawSticker(addShape(*sticker), n, 0, -40, 92);
        }
        for (int n = 0; n < GemCount; ++n) {
            auto gem = addClip(c, 0, 0, "gem" + std::to_string(n));
            drawGem(addShape(*gem), n, 0, 120, 46);
        }
    });
    for (int n = 1; n <= PaintCount; ++n) {
        // The number is captured by value, since the loop variable no longer exists after the loop
        // ends.
        lib.defineArt("matPaint" + std::to_string(n), [n](rt::Clip& c) { paintTile(c, false, n); });
        lib.defineArt("sparklePaint" + std::to_string(n), [n](rt::Clip& c) { paintTile(c, true, n); });
    }

    strip(lib, "form", 1, NailFormCount, [](int n) {
        // At a scale of 0.17 a nail 280 wide becomes about 48, and the longest form, 507 high,
        // about 86, which fits the disc of 108.
        return shapeOf([n](rt::Graphics& g) { paintedNail(g, n, vertical(tint(nailPink, 0.3), nailPink, -250, 215)); },
                       0.17);
    });
    strip(lib, "tips", 1, TipsCount, [](int n) { return shapeOf([n](rt::Graphics& g) { drawTips(g, n); }, 0.17); });
    strip(lib, "gem", 0, GemCount - 1,
          [](int n) { return shapeOf([n](rt::Graphics& g) { drawGem(g, n, 0, 0, 30); }); });
    strip(lib, "stickNail", 0, StickerCount - 1,
          [](int n) { return shapeOf([n](rt::Graphics& g) { drawSticker(g, n, 0, 0, 36); }); });
    strip(lib, "tatoos", 0, TattooCount - 1, [](int n) {
        return shapeOf([n](rt::Graphics& g) {
            // A disc of skin colour goes under the tattoo, as its pale tones are meant to be seen
            // on a hand. Its radius of 44 leaves a rim of the cream disc showing.
            g.noLine();
            g.beginFill(peach, 0.6);
            g.drawCircle(0, 0, 44);
            g.endFill();
            drawSticker(g, n, 0, 0, 34, true);
        });
    });
    strip(lib, "ring", 0, RingCount - 1, [](int n) {
        return shapeOf([n](rt::Graphics& g) {
            g.noLine();
            g.beginFill(peach);
            // A piece of finger 44 wide, matching the width passed to drawRing, so the band
            // overlaps it by 6 on both sides.
            g.drawRoundRect(-22, -50, 44, 100, 22);
            g.endFill();
            drawRing(g, n, 44);
        });
    });
    for (bool sparkle : {false, true})
        strip(lib, sparkle ? "sparklePaint" : "matPaint", 1, PaintCount, [sparkle](int n) {
            // The tile is enlarged 1.6 times in the nail's units and then shrunk with the shape by
            // 0.17, so it shows at about 0.27 of its size. One bitmap is made for each element as
            // the strip is built.
            auto tile = tileBitmap(sparkle, n);
            rt::BitmapPaint paint{tile, rt::Matrix::scaling(1.6, 1.6), true, false};
            return shapeOf([&](rt::Graphics& g) { paintedNail(g, 1, paint); }, 0.17);
        });
}

}  // namespace art
