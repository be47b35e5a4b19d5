/*
 * Paints the fairy landscape from code: sky, moon, clouds, hills, trees, a cottage and the small
 * things on the ground. Functions that take a Container add a shape or clip of their own, so the
 * order of the calls is the order of depth; those that take a Graphics draw into a shape the
 * caller already has, which lets many trees or flowers share one. The larger pieces are put
 * together from the smaller ones, such as forestEdge from the two trees. Scattered pieces draw
 * their numbers from a seeded Scatter in sequence, so an added or removed draw shifts what follows
 * it. Only the fireflies move.
 */
#include "art/Scenery.h"

#include <cmath>
#include <memory>
#include <vector>

#include "art/Draw.h"
#include "art/Landscape.h"
#include "art/Palette.h"
#include "art/SparkleArt.h"

namespace art {

using namespace colour;

namespace {
constexpr std::uint32_t wood = 0xB0785A;  // apricot shaded towards plum: trunks, doors, posts
}

// Makes overlapping circles look like one outlined shape. The first pass strokes and fills each
// circle; the second fills them again without a line, which covers the strokes inside the union
// and the inner half of those at its edge. That is why the line is drawn at double width: a
// thickness of 2 is stroked at 4, and 2 remain visible outside. The fill must be opaque, or the
// covered lines would show through.
void blob(rt::Graphics& g, const std::vector<Circle>& parts, const rt::Paint& fill, std::uint32_t outline,
          double thickness) {
    g.lineStyle(thickness * 2, outline);
    for (const auto& p : parts) {
        // A fill for each circle, since overlapping circles in one even-odd fill would leave holes
        // where they cross.
        g.beginFill(fill);
        g.drawCircle(p.x, p.y, p.r);
    }
    g.noLine();
    for (const auto& p : parts) {
        g.beginFill(fill);
        g.drawCircle(p.x, p.y, p.r);
    }
    g.endFill();
}

// The horizon must lie below y -320, where the gradient starts, and the stars stop 260 units above
// it. Among the 34 stars every fourth is a twinkle, which makes nine, and the rest are dots.
void duskSky(rt::Container& c, double horizon, std::uint32_t seed) {
    auto& g = addShape(c);
    g.noLine();
    // Gradients cost far more to draw than flat colour: the sky above the gradient's
    // start is flat, and only the band that changes is shaded.
    constexpr double from = -320;
    const std::uint32_t zenith = mix(violet, lilac, 0.35);
    g.beginFill(zenith);
    // One unit taller than needed, so it overlaps the gradient band and no seam shows. The
    // gradient's first stop is the same zenith colour, so the join has no step either.
    g.drawRect(deviceLeft, deviceTop, deviceRight - deviceLeft, from - deviceTop + 1);
    g.beginFill(rt::LinearGradient{
        {{0, zenith, 1}, {0.4, lilac, 1}, {0.72, mix(lavender, blush, 0.6), 1}, {1, mix(peach, blush, 0.35), 1}},
        {0, from},
        {0, horizon}});
    // The band continues 200 units past the horizon, so there is still sky behind ground whose
    // skyline dips below it.
    g.drawRect(deviceLeft, from, deviceRight - deviceLeft, horizon + 200 - from);
    g.endFill();
    Scatter s(seed);
    auto& stars = addShape(c);
    for (int i = 0; i < 34; ++i) {
        // x and y are drawn in separate initialisers, which run in order. Two draws inside one
        // call's arguments would have no fixed order, and the layout could then differ between
        // compilers.
        double x = s.range(-620, 1340), y = s.range(-640, horizon - 260);
        if (i % 4 == 0) {
            twinkleSparkle(stars, x, y, s.range(7, 12), white);
        } else {
            stars.noLine();
            stars.beginFill(white, s.range(0.5, 0.9));
            stars.drawCircle(x, y, s.range(1.8, 3.2));
            stars.endFill();
        }
    }
}

void moon(rt::Container& c, double x, double y, double r) {
    // The shape sits at (x, y) and is drawn around zero. For r = 50 the outer arc takes the long
    // way round from (0, -50), by the left, to (46, 20), a point 50.2 from the centre and so
    // practically on the same circle; the inner arc then returns to the top. The thick side is at
    // the lower left, which is where the shine goes.
    auto& g = addShape(c, x, y);
    glow(g, 0, 0, r * 2.6, tint(lemon, 0.5), 0.55);
    g.lineStyle(4, shade(lemon, 0.35));
    g.beginFill(vertical(tint(lemon, 0.7), lemon, -r, r));
    // A fat crescent: the outer circle bitten by an offset inner one.
    g.drawPath("M 0 " + std::to_string(-r) + " A " + std::to_string(r) + " " + std::to_string(r) + " 0 1 0 " +
               std::to_string(r * 0.92) + " " + std::to_string(r * 0.4) + " A " + std::to_string(r * 0.82) + " " +
               std::to_string(r * 0.82) + " 0 0 1 0 " + std::to_string(-r) + " Z");
    g.endFill();
    shine(g, -r * 0.55, -r * 0.1, r * 0.3, r * 0.8, 0.5);
}

// The offsets are for a cloud of nominal width 100 and scale with u. The puffs reach a little past
// w: for w = 200 they run from x - 120 to x + 112. The gradient covers the whole cloud, from 40 u
// above y to 26 u below, instead of each puff, so the puffs blend without steps.
void cloud(rt::Graphics& g, double x, double y, double w) {
    double u = w / 100;
    blob(g,
         {{x - 30 * u, y + 4 * u, 22 * u},
          {x - 6 * u, y - 12 * u, 28 * u},
          {x + 24 * u, y - 2 * u, 24 * u},
          {x + 42 * u, y + 10 * u, 14 * u},
          {x - 48 * u, y + 12 * u, 12 * u}},
         vertical(white, tint(lavender, 0.35), y - 40 * u, y + 26 * u), tint(lilac, 0.15), 2);
}

void hills(rt::Container& c, double y, double amplitude, std::uint32_t top, std::uint32_t bottom, std::uint32_t seed) {
    auto& g = addShape(c);
    Scatter s(seed);
    struct Hump {
        double cx, cy, x, y;
    };
    // The humps are stored because the same random skyline is needed twice, once for the fill and
    // once for the stroke; drawing the numbers again would give another line.
    std::vector<Hump> humps;
    double step = 290, endY = y;
    for (double x = deviceLeft; x < deviceRight; x += step) {
        double next = y + s.range(-0.3, 0.3) * amplitude;
        // The control point is 0.9 to 1.8 amplitudes above y, but a quadratic curve rises only
        // half way to it. With amplitude 100 and both ends at y, the crest stands 45 to 90 above
        // y. The ends themselves wander up to 30 either way, and each hump starts where the last
        // one ended.
        humps.push_back({x + step / 2, y - amplitude * s.range(0.9, 1.8), x + step, next});
        endY = next;
    }
    // The ground is filled without an outline, then its skyline is stroked on its own.
    // Only a band under the skyline is shaded; below it the colour is flat.
    const double band = y + 500;
    g.noLine();
    g.beginFill(vertical(top, bottom, y - amplitude, band));
    g.moveTo(deviceLeft, y);
    for (const auto& h : humps) g.curveTo(h.cx, h.cy, h.x, h.y);
    // The last hump may end up to one step beyond the right edge, so the ground is closed at
    // deviceRight + step, at the height where the skyline stopped.
    g.lineTo(deviceRight + step, endY);
    g.lineTo(deviceRight + step, band);
    g.lineTo(deviceLeft, band);
    g.closePath();
    g.beginFill(bottom);
    // Starts one unit inside the shaded band, whose gradient ends in this same colour, so the two
    // meet without a seam.
    g.drawRect(deviceLeft, band - 1, deviceRight + step - deviceLeft, deviceBottom - band + 1);
    g.endFill();
    g.lineStyle(4, shade(bottom, 0.25));
    g.moveTo(deviceLeft, y);
    for (const auto& h : humps) g.curveTo(h.cx, h.cy, h.x, h.y);
    g.noLine();
}

// x and baseY mark the foot of the trunk, and h is close to the full height: the crown's top is
// 101 u up. The trunk reaches 45 u, well into the crown, which is drawn later and hides its end.
// With `flat` the gradients become their middle colour and the shine is left out, which keeps
// trees drawn in numbers cheap.
void roundTree(rt::Graphics& g, double x, double baseY, double h, std::uint32_t crown, bool flat) {
    double u = h / 100;
    auto paint = [flat](std::uint32_t a, std::uint32_t b, double y0, double y1) -> rt::Paint {
        if (flat) return rt::SolidPaint{mix(a, b, 0.5), 1};
        return vertical(a, b, y0, y1);
    };
    g.lineStyle(4, shade(wood, 0.45));
    g.beginFill(paint(tint(wood, 0.15), shade(wood, 0.2), baseY - 40 * u, baseY));
    g.drawPath("M " + std::to_string(x - 7 * u) + " " + std::to_string(baseY) + " L " + std::to_string(x - 5 * u) +
               " " + std::to_string(baseY - 45 * u) + " L " + std::to_string(x + 5 * u) + " " +
               std::to_string(baseY - 45 * u) + " L " + std::to_string(x + 7 * u) + " " + std::to_string(baseY) + " Z");
    g.endFill();
    blob(g,
         {{x, baseY - 75 * u, 26 * u},
          {x - 20 * u, baseY - 55 * u, 20 * u},
          {x + 20 * u, baseY - 55 * u, 20 * u},
          {x, baseY - 50 * u, 20 * u}},
         paint(tint(crown, 0.3), shade(crown, 0.12), baseY - 100 * u, baseY - 35 * u), shade(crown, 0.5), 2);
    if (!flat) shine(g, x - 8 * u, baseY - 86 * u, 18 * u, 9 * u, 0.35);
}

void pineTree(rt::Graphics& g, double x, double baseY, double h, std::uint32_t tone, bool flat) {
    g.lineStyle(4, shade(tone, 0.45));
    rt::Paint fill = flat ? rt::Paint{rt::SolidPaint{tone, 1}}
                          : rt::Paint{vertical(tint(tone, 0.2), shade(tone, 0.15), baseY - h, baseY)};
    double w = h * 0.42;
    // Three tiers with soft scalloped hems.
    std::string d;
    for (int tier = 0; tier < 3; ++tier) {
        // For h = 100 the tiers run from 100 to 45, 76 to 25 and 52 to 5 units above baseY, with
        // half widths of about 23, 32 and 42. Each tier starts above the hem of the one before it
        // and is painted over it.
        double top = baseY - h + tier * h * 0.24, bot = baseY - h * 0.45 + tier * h * 0.2;
        double half = w * (0.55 + tier * 0.22);
        d += "M " + std::to_string(x) + " " + std::to_string(top) + " Q " + std::to_string(x + half * 0.4) + " " +
             std::to_string((top + bot) / 2) + " " + std::to_string(x + half) + " " + std::to_string(bot) + " Q " +
             std::to_string(x) + " " + std::to_string(bot + h * 0.06) + " " + std::to_string(x - half) + " " +
             std::to_string(bot) + " Q " + std::to_string(x - half * 0.4) + " " + std::to_string((top + bot) / 2) +
             " " + std::to_string(x) + " " + std::to_string(top) + " Z ";
    }
    // Each tier its own fill, so the overlaps stay solid.
    std::size_t start = 0;
    // Cuts the text after each Z, which appears only as the end of a tier. Adding 2 skips the Z
    // and the space behind it, so after the last tier start equals the length and the loop ends.
    // That trailing space must stay in the text.
    while (start < d.size()) {
        std::size_t end = d.find('Z', start);
        g.beginFill(fill);
        g.drawPath(d.substr(start, end - start + 1));
        start = end + 2;
    }
    g.endFill();
}

void forestEdge(rt::Container& c, double baseY, double height, std::uint32_t tone, std::uint32_t seed) {
    auto& g = addShape(c);
    Scatter s(seed);
    // The margins handed to keepWholeAtScreenEdges are the trees' half widths plus the outline.
    // For h = 100 a pine reaches 41.6 to each side and is given 44; a round tree is drawn at
    // height 80, reaches 32 and is given 36. Changing a tree's proportions means changing its
    // factor here.
    for (double x = deviceLeft + 40; x < deviceRight; x += s.range(70, 120)) {
        double h = height * s.range(0.7, 1.15), y = baseY + s.range(-12, 12);
        // A tree halved where a common screen ends reads as a stray wedge, not as forest:
        // each stands whole beside the edge instead (trees overlap in a forest anyway).
        if (s.next() < 0.55)
            pineTree(g, keepWholeAtScreenEdges(x, 0.42 * h + 2), y, h, mix(tone, lilac, s.range(0, 0.3)), true);
        else
            roundTree(g, keepWholeAtScreenEdges(x, 0.34 * h + 2), y, h * 0.8, mix(tone, mint, s.range(0, 0.25)), true);
    }
}

void mushroom(rt::Container& c, double x, double y, double scale, std::uint32_t cap, std::uint32_t glowColour) {
    auto& g = addShape(c, x, y);
    glow(g, 0, -40, 95, glowColour, 0.55);
    groundShadow(g, 0, 0, 70, 14);
    g.lineStyle(4, shade(peach, 0.5));
    g.beginFill(vertical(cream, tint(peach, 0.3), -40, 0));
    g.drawPath("M -14 0 Q -18 -22 -10 -42 L 10 -42 Q 18 -22 14 0 Q 0 5 -14 0 Z");
    g.endFill();
    g.lineStyle(4.5, shade(cap, 0.5));
    g.beginFill(vertical(tint(cap, 0.35), cap, -86, -38));
    g.drawPath("M -50 -38 Q -54 -86 0 -88 Q 54 -86 50 -38 Q 0 -28 -50 -38 Z");
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.9);
    g.drawEllipse(-30, -68, 16, 12);
    g.drawEllipse(8, -78, 14, 10);
    g.drawEllipse(22, -56, 12, 9);
    g.drawEllipse(-8, -52, 10, 8);
    g.endFill();
    shine(g, -16, -76, 30, 12, 0.45);
    // The last child is the shape added at the top, so nothing else may be added to c in between.
    // Scaling works about the foot at (x, y), so the mushroom stays on its spot whatever its size.
    c.children().back()->setScale(scale);
}

void house(rt::Container& c, double x, double y, double scale, std::uint32_t walls, std::uint32_t roof) {
    auto& g = addShape(c, x, y);
    groundShadow(g, 0, 2, 230, 30);
    // Walls: a round-shouldered cottage.
    g.lineStyle(5, shade(walls, 0.5));
    g.beginFill(vertical(tint(walls, 0.5), walls, -150, 0));
    g.drawPath("M -80 0 L -84 -120 Q -84 -150 -54 -150 L 54 -150 Q 84 -150 84 -120 L 80 0 Z");
    g.endFill();
    // Chimney, then the mushroom-cap roof with its spots.
    g.lineStyle(4, shade(roof, 0.5));
    g.beginFill(vertical(tint(wood, 0.3), wood, -250, -180));
    g.drawRoundRect(38, -250, 26, 70, 6);
    g.endFill();
    g.lineStyle(5, shade(roof, 0.5));
    g.beginFill(vertical(tint(roof, 0.3), roof, -270, -130));
    // The eaves hang between -128 and about -116, below the walls' top at -150, and so cover that
    // edge.
    g.drawPath("M -118 -128 Q -128 -262 0 -270 Q 128 -262 118 -128 Q 60 -112 0 -116 Q -60 -112 -118 -128 Z");
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.85);
    g.drawEllipse(-74, -200, 30, 20);
    g.drawEllipse(-10, -240, 26, 18);
    g.drawEllipse(48, -190, 32, 22);
    g.drawEllipse(-30, -160, 20, 14);
    g.drawEllipse(84, -150, 16, 11);
    g.endFill();
    shine(g, -40, -232, 70, 20, 0.4);
    // The round door, wooden, with a golden knob and a step.
    g.lineStyle(4, shade(wood, 0.45));
    g.beginFill(vertical(tint(wood, 0.25), wood, -84, 0));
    g.drawPath("M -30 0 L -30 -52 A 30 30 0 0 1 30 -52 L 30 0 Z");
    g.endFill();
    g.lineStyle(2, shade(wood, 0.45));
    // The planks' lines start at -78 because the arched door is only about 80 high at x 10 and
    // -10; longer ones would stick out of it.
    g.drawPath("M -10 -78 L -10 -4 M 10 -78 L 10 -4");
    g.noLine();
    g.beginFill(lemon);
    g.drawCircle(18, -40, 4.5);
    g.endFill();
    g.lineStyle(4, shade(walls, 0.55));
    g.beginFill(tint(walls, 0.2));
    g.drawRoundRect(-42, -6, 84, 12, 6);
    g.endFill();
    // Windows lit from inside.
    for (double wx : {-58.0, 58.0}) {
        glow(g, wx, -100, 40, lemon, 0.55);
        g.lineStyle(4, shade(wood, 0.45));
        g.beginFill(radial(tint(lemon, 0.6), apricot, wx, -104, 22));
        g.drawCircle(wx, -100, 16);
        g.endFill();
        g.lineStyle(2, shade(wood, 0.45));
        g.moveTo(wx - 16, -100);
        g.lineTo(wx + 16, -100);
        g.moveTo(wx, -116);
        g.lineTo(wx, -84);
        g.noLine();
    }
    flower(g, -62, -6, 9, rose);
    flower(g, 66, -8, 8, lemon);
    flower(g, -48, -2, 7, lavender);
    c.children().back()->setScale(scale);
}

void lantern(rt::Container& c, double x, double y, double scale) {
    auto& g = addShape(c, x, y);
    groundShadow(g, 0, 0, 40, 10);
    g.lineStyle(5, plum);
    g.moveTo(0, 0);
    g.lineTo(0, -110);
    g.curveTo(0, -122, 18, -122);
    g.lineTo(24, -118);
    g.noLine();
    // The light comes after the post and before the glass, so it falls on the post without dimming
    // the lamp.
    glow(g, 24, -90, 64, lemon, 0.75);
    g.lineStyle(3.5, plum);
    g.beginFill(radial(white, lemon, 24, -92, 20));
    g.drawPath("M 24 -118 L 36 -104 Q 40 -90 34 -76 L 14 -76 Q 8 -90 12 -104 Z");
    g.beginFill(violet);
    g.drawRoundRect(10, -80, 28, 8, 4);
    g.drawRoundRect(14, -120, 20, 7, 3.5);
    g.endFill();
    c.children().back()->setScale(scale);
}

// A flower reaches 1.26 r from its centre. It leaves its line style set, so whatever is drawn next
// in the same Graphics must choose its own.
void flower(rt::Graphics& g, double x, double y, double r, std::uint32_t petals) {
    // The five petals are one fill (they just miss each other, so the even-odd fill
    // keeps them all): flowers come by the hundred and each fill has a price.
    g.lineStyle(std::max(1.5, r * 0.2), shade(petals, 0.5));
    g.beginFill(tint(petals, 0.25));
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5 - M_PI / 2;
        // Neighbouring petal centres are 0.94 r apart and two radii make 0.92 r. A radius of 0.48
        // r would already make them overlap and open holes in the fill. Their inner edges, at 0.34
        // r, are covered by the heart of 0.4 r.
        g.drawCircle(x + r * 0.8 * std::cos(a), y + r * 0.8 * std::sin(a), r * 0.46);
    }
    g.lineStyle(std::max(1.0, r * 0.14), shade(apricot, 0.4));
    g.beginFill(lemon);
    g.drawCircle(x, y, r * 0.4);
    g.endFill();
}

void grassTuft(rt::Graphics& g, double x, double y, double h) {
    // Ends a fill that the caller may have left open, so the three blades are only stroked and not
    // filled as wedges.
    g.endFill();
    g.lineStyle(3, shade(leaf, 0.3));
    g.moveTo(x - h * 0.35, y);
    g.curveTo(x - h * 0.3, y - h * 0.6, x - h * 0.55, y - h * 0.9);
    g.moveTo(x, y);
    g.curveTo(x + h * 0.05, y - h * 0.7, x + h * 0.05, y - h);
    g.moveTo(x + h * 0.35, y);
    g.curveTo(x + h * 0.3, y - h * 0.6, x + h * 0.6, y - h * 0.8);
    g.noLine();
}

void meadowDetails(rt::Container& c, double x0, double y0, double x1, double y1, int count, std::uint32_t seed) {
    auto& g = addShape(c);
    Scatter s(seed);
    const std::uint32_t petals[] = {rose, lemon, lavender, blush, white, sky};
    for (int i = 0; i < count; ++i) {
        double x = s.range(x0, x1), y = s.range(y0, y1);
        // Further down is nearer: bigger.
        double near = (y - y0) / std::max(1.0, y1 - y0);
        if (i % 3 == 0)
            grassTuft(g, x, y, 16 + 14 * near);
        else
            flower(g, x, y, 6 + 8 * near, petals[i % 6]);
    }
}

void pathway(rt::Container& c, double topX, double topY, double topWidth) {
    auto& g = addShape(c);
    double bottomY = deviceBottom;
    double hw = topWidth / 2;
    g.lineStyle(5, shade(peach, 0.45));
    g.beginFill(vertical(tint(peach, 0.55), peach, topY, topY + 900));
    // Goes down the left edge, across the bottom and up the right one. Only the mouth follows
    // topWidth; the bends are fixed offsets from topX, 310 wide at topY + 420 and 780 at the
    // bottom, which makes the path seem to come nearer.
    g.moveTo(topX - hw, topY);
    g.cubicTo(topX - hw - 40, topY + 140, topX - 170, topY + 260, topX - 150, topY + 420);
    g.cubicTo(topX - 130, topY + 560, topX - 320, topY + 700, topX - 360, bottomY);
    g.lineTo(topX + 420, bottomY);
    g.cubicTo(topX + 200, topY + 700, topX + 160, topY + 540, topX + 160, topY + 420);
    g.cubicTo(topX + 160, topY + 260, topX + hw + 40, topY + 140, topX + hw, topY);
    g.closePath();
    g.endFill();
    // Stepping stones.
    Scatter s(static_cast<std::uint32_t>(topY));
    g.lineStyle(2, shade(peach, 0.4));
    for (int i = 0; i < 7; ++i) {
        // The stones lie from 54 to 706 units below the top and grow from about 29 to 63 wide. The
        // sine makes close to half a wave, so they swing right by some 45 units midway and return.
        double t = (i + 0.5) / 7, y = topY + t * 760;
        double x = topX + std::sin(t * 3.2) * 50 - 10 * t;
        double w = 26 + 40 * t;
        g.beginFill(tint(peach, 0.7));
        g.drawEllipse(x - w / 2 + s.range(-20, 20), y, w, w * 0.42);
    }
    g.endFill();
}

void fireflies(rt::Container& c, double x0, double y0, double x1, double y1, int count, std::uint32_t seed) {
    // A looping clip of its own: each mote pulses and bobs on a whole number of
    // waves per loop, so the loop joins without a jump.
    constexpr int kLoop = 120;
    auto field = addClip(c);
    field->setMouseEnabled(false);
    field->setTotalFrames(kLoop);
    struct Mote {
        std::shared_ptr<rt::Shape> shape;
        // The resting height. The bobbing is added to this and not to the shape's current y, so
        // the motes never drift.
        double y, phase;
        int waves;
    };
    auto motes = std::make_shared<std::vector<Mote>>();
    Scatter s(seed);
    for (int i = 0; i < count; ++i) {
        double x = s.range(x0, x1), y = s.range(y0, y1);
        auto m = makeShape(x, y);
        if (i % 3 == 0)
            twinkleSparkle(m->graphics(), 0, 0, s.range(8, 15), i % 2 ? lemon : white);
        else
            glow(m->graphics(), 0, 0, s.range(9, 16), i % 2 ? lemon : mint, 0.9);
        field->addChild(m);
        motes->push_back({m, y, s.range(0, 2 * M_PI), 1 + i % 3});
    }
    auto show = [motes](int frame) {
        // Frame 121 would equal frame 1, which is why the angle is divided by kLoop and not by
        // kLoop - 1. The values depend on the frame number alone, so frames can be shown in any
        // order.
        double t = 2 * M_PI * (frame - 1) / kLoop;
        for (const auto& m : *motes) {
            double wave = std::sin(t * m.waves + m.phase);
            // Breathing by size, not by see-through: a see-through object costs a
            // whole-screen layer to draw.
            m.shape->setScale(0.75 + 0.25 * wave);
            m.shape->setY(m.y + 8 * std::sin(t + m.phase));
        }
    };
    // Sets the first pose at once; without it the motes would stay at full size and resting height
    // until a frame action runs. Each action holds a copy of `show`, and the copies share one list
    // of motes through the pointer.
    show(1);
    for (int f = 1; f <= kLoop; ++f) field->addFrameAction(f, [show, f](rt::Clip&) { show(f); });
}

}  // namespace art
