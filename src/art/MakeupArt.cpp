/*
 * Draws the eyeshadow and blush swatches, a brush that turns into four tools, the dish it rests in
 * and the pictures for the category buttons, as vector shapes. registerMakeupArt hands the library
 * the builders; swatch names come from positions in the colour tables, so the tables' order is the
 * numbering. The four tools are drawn upright with the finger at the origin and then tilted alike,
 * which lets a single hitZone mark the tip for them all. categoryIcon stands apart: it draws
 * straight into the caller's clip and chooses by the same four words that label the brush's
 * frames.
 */
#include "art/MakeupArt.h"

#include <cmath>
#include <cstring>
#include <string>

#include "art/Draw.h"
#include "art/Icons.h"
#include "art/Palette.h"

namespace art::makeup {

using namespace colour;

namespace {

constexpr double kPan = 100;  // a swatch's side, before the strip sizes it
constexpr std::uint32_t gold = mix(lemon, apricot, 0.35);
constexpr std::uint32_t orchid = 0xD77FC4;
constexpr std::uint32_t coral = 0xFF7F7A;
constexpr std::uint32_t berry = mix(raspberry, plum, 0.35);

// Position decides the symbol: entry 0 is eyeshadow1 and entry 11 is eyeshadow12, so inserting a
// colour in the middle renames the ones after it. A list shorter than ShadowColours still compiles
// and leaves black swatches at the end.
constexpr std::uint32_t kShadows[ShadowColours] = {lilac, sky,    mint, lemon, rose,    lagoon,
                                                   peach, violet, leaf, blush, apricot, lavender};
constexpr std::uint32_t kBlushes[BlushColours] = {blush, rose, peach, apricot, coral, orchid, tint(berry, 0.35), gold};

// The pan's body: the colour reaches every edge, so a stroke sampling the picture beyond
// its box keeps the colour; the pan's rim is a faint line drawn just inside.
void pan(rt::Graphics& g, const rt::Paint& fill, std::uint32_t base) {
    g.noLine();
    g.beginFill(fill);
    g.drawRoundRect(-kPan / 2, -kPan / 2, kPan, kPan, 10);
    g.endFill();
    g.lineStyle(2.5, shade(base, 0.35), 0.35);
    g.drawRoundRect(-kPan / 2 + 6, -kPan / 2 + 6, kPan - 12, kPan - 12, 8);
    // Switches the rim's line off again, since shadowSwatch goes on to fill its sheen and twinkles
    // without setting a line of its own.
    g.noLine();
}

void shadowSwatch(rt::Clip& c, std::uint32_t colour, int seed) {
    auto& g = addShape(c);
    pan(g, rt::LinearGradient{{{0, tint(colour, 0.45), 1}, {1, colour, 1}}, {-50, -50}, {50, 50}}, colour);
    // Shimmer: a diagonal sheen and a dusting of twinkles.
    g.beginFill(white, 0.22);
    // The band lies between x + y = -40 and x + y = -20, just up and left of the middle, and runs
    // from the left edge to the top edge, across the gradient's direction.
    g.drawPath("M -50 10 L 10 -50 L 30 -50 L -50 30 Z");
    g.endFill();
    Scatter s(seed * 17 + 5);
    g.beginFill(white, 0.75);
    for (int i = 0; i < 6; ++i) twinklePath(g, s.range(-36, 36), s.range(-36, 36), s.range(3, 6));
    g.endFill();
}

void blushSwatch(rt::Clip& c, std::uint32_t colour) {
    auto& g = addShape(c);
    // A soft powder: lighter in the middle, and half see-through, so painted cheeks glow.
    g.noLine();
    // The radius of 72 just passes the corners, which lie about 70.7 from the centre, so the
    // colour is still deepening right into them. The 0.6 on both stops is the alpha, kept even so
    // the powder is no thinner at its edge.
    g.beginFill(rt::RadialGradient{{{0, tint(colour, 0.4), 0.6}, {1, colour, 0.6}}, {0, 0}, 72, {0, 0}});
    g.drawRoundRect(-kPan / 2, -kPan / 2, kPan, kPan, 10);
    g.endFill();
    g.lineStyle(2, tint(colour, 0.5), 0.5);
    for (double r : {14.0, 26.0, 38.0}) g.drawCircle(0, 0, r);
    g.noLine();
}

// ---- The brush ----------------------------------------------------------------------

constexpr double kToolTilt = -25;    // degrees: the tip leans up and left of the finger
constexpr double kToolLength = 150;  // from the finger to the tip

void lipstick(rt::Graphics& g) {
    g.lineStyle(4, shade(gold, 0.5));
    g.beginFill(vertical(tint(gold, 0.4), gold, -70, 0));
    g.drawRoundRect(-17, -72, 34, 72, 6);
    g.endFill();
    g.lineStyle(2, shade(gold, 0.4), 0.6);
    g.drawPath("M -17 -50 L 17 -50 M -17 -20 L 17 -20");
    g.lineStyle(4, shade(raspberry, 0.45));
    g.beginFill(vertical(tint(raspberry, 0.2), raspberry, -150, -72));
    g.drawPath("M -13 -72 L -13 -128 Q -12 -142 13 -150 L 13 -72 Z");
    g.endFill();
    shine(g, -4, -110, 7, 28, 0.5);
}

void mascara(rt::Graphics& g) {
    g.lineStyle(4, shade(violet, 0.45));
    g.beginFill(vertical(tint(violet, 0.35), violet, -84, 0));
    g.drawRoundRect(-13, -84, 26, 84, 10);
    g.endFill();
    g.lineStyle(3, shade(gold, 0.5));
    g.beginFill(gold);
    g.drawRect(-14, -90, 28, 10);
    g.endFill();
    g.lineStyle(5, shade(cream, 0.5));
    g.moveTo(0, -90);
    g.lineTo(0, -122);
    g.lineStyle(3, plum);
    g.beginFill(0x3A2340);
    g.drawRoundRect(-9, -152, 18, 34, 8);
    g.endFill();
    g.lineStyle(2, 0x3A2340);
    // Six bristle rows, from -148 to -123; at 28 wide they stick out 5 units on either side of the
    // 18-wide core.
    for (double y = -148; y < -120; y += 5) {
        g.moveTo(-14, y);
        g.lineTo(14, y);
    }
    shine(g, -5, -50, 6, 40, 0.45);
}

void sponge(rt::Graphics& g) {
    g.lineStyle(4, shade(lavender, 0.5));
    g.beginFill(vertical(white, lavender, -100, 0));
    g.drawRoundRect(-9, -104, 18, 104, 9);
    g.endFill();
    g.lineStyle(4, shade(peach, 0.5));
    g.beginFill(radial(tint(peach, 0.5), peach, -4, -132, 26));
    g.drawEllipse(-17, -154, 34, 54);
    g.endFill();
    g.beginFill(white, 0.5);
    for (int i = 0; i < 5; ++i) g.drawCircle(-6 + (i % 2) * 10, -146 + i * 8, 2.5);
    g.endFill();
}

void blusher(rt::Graphics& g) {
    g.lineStyle(4, shade(rose, 0.5));
    g.beginFill(vertical(tint(rose, 0.35), rose, -84, 0));
    g.drawPath("M -8 0 L -12 -84 L 12 -84 L 8 0 Q 0 6 -8 0 Z");
    g.endFill();
    g.lineStyle(3, shade(gold, 0.5));
    g.beginFill(vertical(tint(gold, 0.5), gold, -104, -84));
    g.drawRoundRect(-15, -104, 30, 22, 5);
    g.endFill();
    g.lineStyle(4, shade(blush, 0.45));
    g.beginFill(radial(white, tint(peach, 0.25), 0, -128, 34));
    g.drawPath("M -15 -102 Q -34 -118 -26 -140 Q -14 -160 0 -156 Q 14 -160 26 -140 Q 34 -118 15 -102 Z");
    g.endFill();
    g.beginFill(rose, 0.45);
    g.drawEllipse(-18, -152, 36, 22);
    g.endFill();
}

// Draws the tool upright and turns it about its origin, the finger's place, so the drawing code
// needs no tilt. Giving the same first and last frame keeps the tool to that one frame.
void addTool(rt::Clip& c, int frame, void (*draw)(rt::Graphics&)) {
    auto tool = makeShape();
    draw(tool->graphics());
    tool->setRotation(kToolTilt);
    c.addFrameChild(tool, frame, frame);
}

void brush(rt::Clip& c) {
    c.setTotalFrames(4);
    const char* labels[] = {"lips", "eyelashes", "eyeshadow", "blush"};
    // Label i names frame i + 1, so this list and the addTool calls below must keep the same
    // order: "lips" on frame 1 is the lipstick.
    for (int i = 0; i < 4; ++i) c.addLabel(labels[i], i + 1);
    addTool(c, 1, lipstick);
    addTool(c, 2, mascara);
    addTool(c, 3, sponge);
    addTool(c, 4, blusher);
    // The tip the paint comes from: invisible, at the end of the tilted tool.
    auto tip = std::make_shared<rt::Clip>();
    tip->setName("hitZone");
    auto& g = addShape(*tip);
    g.beginFill(white, 0);
    g.drawCircle(0, 0, 6);
    g.endFill();
    double a = kToolTilt * M_PI / 180;
    // Turns the upright point (0, -144) by the same tilt as the tools: 150 * 0.96 = 144, and -25
    // degrees puts it near (-61, -131). The 0.96 sets the zone slightly inside the drawn ends,
    // which reach -150 to -156.
    tip->setPosition(kToolLength * std::sin(a) * 0.96, -kToolLength * std::cos(a) * 0.96);
    c.addFrameChild(tip);
    c.stopAt(1);
}

void paletteSpot(rt::Clip& c) {
    auto& g = addShape(c);
    groundShadow(g, 0, 30, 130, 26, 0.2);
    g.lineStyle(5, shade(gold, 0.5));
    g.beginFill(vertical(tint(gold, 0.5), gold, -56, 56));
    g.drawCircle(0, 0, 56);
    g.endFill();
    g.lineStyle(3, shade(lavender, 0.35));
    g.beginFill(radial(white, tint(lavender, 0.3), -12, -14, 50));
    g.drawCircle(0, 0, 44);
    g.endFill();
    g.lineStyle(3, tint(rose, 0.2));
    g.beginFill(tint(blush, 0.3));
    heartPath(g, 0, 4, 40);
    g.endFill();
    shine(g, -14, -24, 30, 12, 0.6);
}

// ---- Button icons -----------------------------------------------------------------------

void lipsIcon(rt::Graphics& g) {
    g.lineStyle(5, shade(raspberry, 0.45));
    g.beginFill(vertical(tint(rose, 0.2), raspberry, -30, 30));
    g.drawPath("M -46 -2 Q -26 -30 -10 -24 Q 0 -18 0 -16 Q 0 -18 10 -24 Q 26 -30 46 -2 Q 24 36 0 36 Q -24 36 -46 -2 Z");
    g.endFill();
    g.lineStyle(3, shade(raspberry, 0.45));
    g.drawPath("M -44 -2 Q 0 8 44 -2");
    shine(g, -14, 16, 20, 7, 0.6);
}

void lashesIcon(rt::Graphics& g) {
    g.lineStyle(4, plum);
    g.beginFill(white);
    g.drawPath("M -42 8 Q 0 -34 42 8 Q 0 40 -42 8 Z");
    g.endFill();
    g.beginFill(radial(tint(violet, 0.4), violet, -4, 6, 18));
    g.drawCircle(0, 10, 16);
    g.endFill();
    g.noLine();
    g.beginFill(white);
    g.drawCircle(-5, 4, 5);
    g.endFill();
    g.lineStyle(5, 0x3A2340);
    for (int i = 0; i < 6; ++i) {
        // t runs from -0.9 to 0.9 across the eye. The lid's curve rises by 21 * (1 - t * t) and
        // the lashes' roots by 24.6 * (1 - t * t), so they start just above the lid; multiplying x
        // by 1.25 fans the outer ones out.
        double t = -0.9 + i * 0.36;
        double x = 42 * t, y = 8 - 30 * (1 - t * t) * 0.82;
        g.moveTo(x, y);
        g.lineTo(x * 1.25, y - 18);
    }
}

void shadowIcon(rt::Graphics& g) {
    g.lineStyle(4, shade(gold, 0.5));
    g.beginFill(vertical(tint(gold, 0.4), gold, -36, 36));
    g.drawRoundRect(-46, -36, 92, 72, 14);
    g.endFill();
    const std::uint32_t pans[] = {lilac, sky, rose, mint};
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and the whole-number i / 2 the row: i = 3 gives (2, 2). The steps
        // of 40 and 30 leave 4 units between pans of 36 by 26.
        double x = -38 + (i % 2) * 40, y = -28 + (i / 2) * 30;
        g.lineStyle(2.5, shade(pans[i], 0.45));
        g.beginFill(vertical(tint(pans[i], 0.4), pans[i], y, y + 26));
        g.drawRoundRect(x, y, 36, 26, 6);
        g.endFill();
    }
    g.beginFill(white, 0.9);
    twinklePath(g, 30, -30, 9);
    g.endFill();
}

void blushIcon(rt::Graphics& g) {
    g.lineStyle(4, shade(gold, 0.5));
    g.beginFill(vertical(tint(gold, 0.45), gold, -40, 40));
    g.drawCircle(-6, 6, 38);
    g.endFill();
    g.lineStyle(3, shade(rose, 0.4));
    g.beginFill(radial(tint(blush, 0.3), rose, -10, 2, 30));
    g.drawCircle(-6, 6, 28);
    g.endFill();
    g.lineStyle(2, white, 0.5);
    g.drawCircle(-6, 6, 16);
    // The round brush leaning on the compact.
    g.lineStyle(4, shade(rose, 0.5));
    g.beginFill(rose);
    g.drawPath("M 20 44 L 36 0 L 46 4 L 30 48 Z");
    g.beginFill(radial(white, tint(peach, 0.3), 44, -12, 18));
    g.drawCircle(44, -12, 16);
    g.endFill();
}

}  // namespace

bool categoryIcon(rt::Clip& into, const char* category, double size) {
    void (*draw)(rt::Graphics&) = nullptr;
    // strcmp gives 0 for equal words, hence the negation; it reads the text, so category must not
    // be null.
    if (!std::strcmp(category, "lips")) draw = lipsIcon;
    if (!std::strcmp(category, "eyelashes")) draw = lashesIcon;
    if (!std::strcmp(category, "eyeshadow")) draw = shadowIcon;
    if (!std::strcmp(category, "blush")) draw = blushIcon;
    // An unknown word leaves before anything is added, so `into` is unchanged.
    if (!draw) return false;
    auto icon = makeShape();
    draw(icon->graphics());
    // The pictures are drawn about 100 units across, so a size of 66 gives a scale of 0.66.
    icon->setScale(size / 100);
    into.addChild(icon);
    return true;
}

void registerMakeupArt(rt::Library& lib) {
    // Each fairy's own lip and lash colours are drawn with her (art/PaintSwatchArt.h).
    for (int i = 0; i < ShadowColours; ++i)
        lib.defineArt("eyeshadow" + std::to_string(i + 1),
                      [colour = kShadows[i], i](rt::Clip& c) { shadowSwatch(c, colour, i); });
    for (int i = 0; i < BlushColours; ++i)
        lib.defineArt("blush" + std::to_string(i + 1), [colour = kBlushes[i]](rt::Clip& c) { blushSwatch(c, colour); });
    lib.defineArt("drawElem", brush);
    lib.defineArt("makeupPaletteSpot", paletteSpot);
}

}  // namespace art::makeup
