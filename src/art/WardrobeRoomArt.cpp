/*
 * Draws the wardrobe room as vector art and registers it in the library, from single props up to
 * the whole screen. Small painters each add shapes to a clip they are given, and the builders
 * above them stack those clips back to front. Category names tie the parts together: one string
 * picks a button's symbol, its instance name in a row and the picture on it. The room and the
 * category buttons each hold two looks on two frames and rest on the first. The screen itself
 * draws nothing; it places other symbols by name, so those must be in the library by the time it
 * is built.
 */
#include "art/WardrobeRoomArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/ButtonArt.h"
#include "art/Draw.h"
#include "art/MakeupArt.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "runtime/Runtime.h"

namespace art {

using namespace colour;

namespace {

constexpr std::uint32_t gold = mix(lemon, apricot, 0.35);
constexpr std::uint32_t wood = 0xC98F6B;
constexpr std::uint32_t velvet = mix(raspberry, violet, 0.3);

// Writes plain decimals with six places and never an exponent, the form in which the path strings
// below join their coordinates.
std::string num(double v) { return std::to_string(v); }

// ---- The room --------------------------------------------------------------------------

void wall(rt::Clip& c) {
    auto& g = addShape(c);
    g.noLine();
    g.beginFill(rt::LinearGradient{
        {{0, tint(lilac, 0.35), 1}, {0.5, tint(lavender, 0.25), 1}, {1, tint(blush, 0.2), 1}}, {0, -300}, {0, 1000}});
    // The wall runs down to 1000 while the floor starts at 990. The floor is painted second and
    // covers the overlap, so no seam can open between them.
    g.drawRect(deviceLeft, deviceTop, deviceRight - deviceLeft, 1000 - deviceTop);
    g.endFill();
    // Wallpaper: stripes of tiny stars and dots.
    g.beginFill(white, 0.16);
    // Stripes are 40 wide in steps of 90, which leaves 50 of bare wall between them. The last one
    // may run past the device's right edge, where it is not seen.
    for (double x = deviceLeft; x < deviceRight; x += 90) g.drawRect(x, deviceTop, 40, 1000 - deviceTop);
    g.endFill();
    g.beginFill(white, 0.5);
    // A star starts 20 into its step of 90, the middle of a stripe. A row whose whole-number y
    // divides by 220 moves 45 further, to 65, which is the middle of the bare wall between two
    // stripes.
    for (double y = deviceTop + 40; y < 980; y += 110)
        for (double x = deviceLeft + 20; x < deviceRight; x += 90) twinklePath(g, x + (int(y) % 220 ? 0 : 45), y, 6);
    g.endFill();
}

void floor(rt::Clip& c) {
    auto& g = addShape(c);
    g.noLine();
    g.beginFill(vertical(tint(wood, 0.2), shade(wood, 0.15), 990, 1300));
    g.drawRect(deviceLeft, 990, deviceRight - deviceLeft, deviceBottom - 990);
    g.endFill();
    g.lineStyle(3, shade(wood, 0.35), 0.45);
    for (double y = 1030; y < deviceBottom; y += 46)
        g.drawPath("M " + num(deviceLeft) + " " + num(y) + " L " + num(deviceRight) + " " + num(y));
    g.lineStyle(8, tint(wood, 0.5));
    g.drawPath("M " + num(deviceLeft) + " 992 L " + num(deviceRight) + " 992");
    // A round rug where the fairy stands.
    g.lineStyle(5, shade(rose, 0.45));
    g.beginFill(radial(tint(rose, 0.5), rose, 300, 1090, 260));
    // The rug spans 40 to 560, so its middle is x 300, the same x at which the screen places both
    // figures. Move one and the other must follow.
    g.drawEllipse(40, 1030, 520, 130);
    g.endFill();
    g.lineStyle(3, white, 0.7);
    g.drawEllipse(70, 1042, 460, 106);
}

// A velvet curtain hanging at one edge; `side` -1 on the left, 1 on the right.
void curtain(rt::Clip& c, double side) {
    auto& g = addShape(c);
    // `inner` is the curtain's edge towards the room and `far` the device's own edge, so the cloth
    // reaches the side of any screen. `edge` only anchors the gradient, which keeps its shading
    // alike however wide the device is.
    double edge = side < 0 ? -140 : 860, inner = side < 0 ? 70 : 650;
    double far = side < 0 ? deviceLeft : deviceRight;
    g.lineStyle(5, shade(velvet, 0.5));
    g.beginFill(rt::LinearGradient{
        {{0, shade(velvet, 0.2), 1}, {0.5, tint(velvet, 0.25), 1}, {1, velvet, 1}}, {edge, 0}, {inner, 0}});
    // Subtracting a multiple of `side` from `inner` moves towards the room on either side, so one
    // path serves both curtains. On the left (`inner` 70) the edge starts at 80, reaches 110 at
    // height 560 and ends at 80; on the right (650) it runs 640, 610, 640.
    g.drawPath("M " + num(far) + " " + num(deviceTop) + " L " + num(inner + side * -10) + " " + num(deviceTop) + " Q " +
               num(inner) + " 320 " + num(inner - side * 40) + " 560 Q " + num(inner - side * 90) + " 760 " +
               num(inner - side * 10) + " 1010 L " + num(far) + " 1010 Z");
    g.endFill();
    // Folds.
    g.lineStyle(4, shade(velvet, 0.4), 0.5);
    // Each fold starts at a fraction of the way from the device's edge to `inner`, so the folds
    // spread out with the cloth on wider screens.
    for (double f : {0.3, 0.6})
        g.drawPath("M " + num(far + (inner - far) * f) + " " + num(deviceTop) + " Q " +
                   num(far + (inner - far) * f + side * 20) + " 500 " + num(far + (inner - far) * f - side * 10) +
                   " 1000");
    // The golden tie-back.
    double tx = inner + side * 40;
    // Adding here moves outwards from the room: the tie-back is centred at 30 on the left and 690
    // on the right, over the cloth.
    g.lineStyle(4, shade(gold, 0.5));
    g.beginFill(vertical(tint(gold, 0.5), gold, 545, 580));
    g.drawRoundRect(tx - 46, 548, 92, 26, 13);
    g.endFill();
    g.beginFill(radial(white, gold, tx - 3, 555, 16));
    g.drawCircle(tx, 561, 15);
    g.endFill();
}

void valance(rt::Clip& c) {
    auto& g = addShape(c);
    g.lineStyle(5, shade(velvet, 0.5));
    g.beginFill(vertical(tint(velvet, 0.2), velvet, 40, 120));
    std::string d = "M " + num(deviceLeft) + " " + num(deviceTop) + " L " + num(deviceRight) + " " + num(deviceTop) +
                    " L " + num(deviceRight) + " 96";
    // The outline has just come down the right edge, so the scallops are laid from right to left.
    // Each is 80 wide, and its control point at 150 pulls the hem from 96 down to 123 at its
    // lowest. A new scallop starts only while more than one unit is left, so a tiny remainder adds
    // none.
    for (double x = deviceRight; x > deviceLeft + 1; x -= 80) d += " Q " + num(x - 40) + " 150 " + num(x - 80) + " 96";
    g.drawPath(d + " Z");
    g.endFill();
    g.lineStyle(3, gold);
    g.drawPath("M " + num(deviceLeft) + " 86 L " + num(deviceRight) + " 86");
    g.noLine();
    g.beginFill(gold);
    // The beads are counted from the left but the scallops from the right: a bead hangs under the
    // middle of its scallop only if the device's width is a multiple of 80.
    for (double x = deviceLeft + 40; x < deviceRight; x += 80) g.drawCircle(x, 140, 7);
    g.endFill();
}

// A paper lantern hanging on its cord from the valance.
void hangingLantern(rt::Clip& c, double x, double y, std::uint32_t tone) {
    auto& g = addShape(c);
    g.lineStyle(3, plum, 0.7);
    // The cord is drawn first and ends at `y - 34`, just inside the body's top at `y - 36`, so
    // body and cap hide its end. For the lantern at 260 it runs from 100 to 226. It needs `y`
    // above 134 to hang downwards.
    g.drawPath("M " + num(x) + " 100 L " + num(x) + " " + num(y - 34));
    g.noLine();
    glow(g, x, y, 90, lemon, 0.55);
    g.lineStyle(4, shade(tone, 0.5));
    g.beginFill(radial(white, tone, x - 6, y - 8, 40));
    g.drawEllipse(x - 30, y - 36, 60, 72);
    g.endFill();
    g.lineStyle(2, shade(tone, 0.35), 0.6);
    g.drawEllipse(x - 14, y - 36, 28, 72);
    g.lineStyle(3, shade(gold, 0.5));
    g.beginFill(gold);
    g.drawRoundRect(x - 14, y - 42, 28, 9, 4);
    g.drawRoundRect(x - 14, y + 33, 28, 9, 4);
    g.endFill();
}

// The tall mirror of the dressing corner, behind the fairy.
void standingMirror(rt::Clip& c) {
    auto& g = addShape(c);
    glow(g, 300, 560, 380, white, 0.45);
    g.lineStyle(6, shade(gold, 0.5));
    g.beginFill(vertical(tint(gold, 0.45), gold, 200, 1000));
    g.drawEllipse(110, 200, 380, 780);
    g.endFill();
    g.lineStyle(4, shade(gold, 0.35));
    g.beginFill(rt::LinearGradient{
        {{0, tint(sky, 0.6), 1}, {0.6, tint(lavender, 0.4), 1}, {1, tint(blush, 0.35), 1}}, {0, 230}, {0, 960}});
    // The glass shares the frame's middle (300, 590) and is smaller by 24 at each side and 26 at
    // top and bottom; what shows of the first ellipse around it is the golden rim. Change both
    // together.
    g.drawEllipse(134, 226, 332, 728);
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.35);
    g.drawPath("M 170 520 Q 190 340 290 262 L 310 282 Q 220 360 200 540 Z");
    g.drawPath("M 420 740 Q 410 840 360 900 L 348 884 Q 392 830 400 736 Z");
    g.endFill();
    // A crown of leaves and a star on top, and the little feet.
    g.lineStyle(4, shade(leaf, 0.45));
    g.beginFill(leaf);
    for (double s : {-1.0, 1.0})
        for (int i = 0; i < 3; ++i) {
            // Three leaves a side, mirrored about x 300: they lie 30, 64 and 98 out and drop 12
            // each time, following the curve of the frame.
            double lx = 300 + s * (30 + i * 34), ly = 210 + i * 12;
            g.drawEllipse(lx - 18, ly - 10, 36, 20);
        }
    g.lineStyle(4, shade(lemon, 0.5));
    g.beginFill(lemon);
    starPath(g, 300, 190, 5, 30, 13);
    g.endFill();
}

// The make-up table: the round mirror ringed with bulbs, the table top and its pots.
void vanity(rt::Clip& c) {
    auto& g = addShape(c);
    glow(g, 300, 520, 400, white, 0.45);
    g.lineStyle(6, shade(gold, 0.5));
    g.beginFill(vertical(tint(gold, 0.45), gold, 180, 860));
    g.drawCircle(300, 520, 340);
    g.endFill();
    g.lineStyle(4, shade(gold, 0.35));
    g.beginFill(rt::LinearGradient{
        {{0, tint(sky, 0.55), 1}, {0.6, tint(lavender, 0.45), 1}, {1, tint(blush, 0.4), 1}}, {0, 200}, {0, 840}});
    g.drawCircle(300, 520, 312);
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.3);
    g.drawPath("M 40 470 Q 90 290 250 222 L 270 246 Q 130 310 76 486 Z");
    g.endFill();
    for (int i = 0; i < 14; ++i) {
        // Fourteen bulbs make thirteen gaps, so dividing by 13 puts a bulb at both ends of the
        // half circle. The angle runs from the left (x -26) over the top to the right (x 626),
        // because y grows downwards. The radius 326 is the middle of the rim between 312 and 340.
        double a = M_PI + i * M_PI / 13;
        double x = 300 + 326 * std::cos(a), y = 520 + 326 * std::sin(a);
        glow(g, x, y, 26, lemon, 0.55);
        g.lineStyle(2.5, shade(lemon, 0.5));
        g.beginFill(radial(white, lemon, x - 3, y - 3, 12));
        g.drawCircle(x, y, 11);
        g.endFill();
    }
    // The table top, in front of the mirror's foot.
    g.lineStyle(5, shade(wood, 0.5));
    g.beginFill(vertical(tint(wood, 0.45), wood, 880, 930));
    g.drawRoundRect(-120, 880, 960, 50, 16);
    g.endFill();
    g.beginFill(vertical(wood, shade(wood, 0.2), 930, 1100));
    g.drawRect(-100, 930, 920, 170);
    g.endFill();
    g.lineStyle(3, shade(wood, 0.45), 0.6);
    // Each drawer is 300 wide, so the knobs below at 90 and 510 sit at the drawers' middles.
    g.drawRoundRect(-60, 956, 300, 110, 14);
    g.drawRoundRect(360, 956, 300, 110, 14);
    g.lineStyle(3, shade(gold, 0.5));
    g.beginFill(gold);
    g.drawCircle(90, 1010, 10);
    g.drawCircle(510, 1010, 10);
    g.endFill();
}

// Pots, bottles and a powder puff on the table, at its two ends.
void tableThings(rt::Clip& c) {
    auto& g = addShape(c);
    const std::uint32_t tones[] = {rose, lilac, mint, sky, lemon};
    double x = -70;
    for (int i = 0; i < 3; ++i) {
        std::uint32_t t = tones[i];
        double h = 70 + 18 * (i % 2), w = 40;
        g.lineStyle(4, shade(t, 0.5));
        g.beginFill(vertical(tint(t, 0.45), t, 880 - h, 880));
        // The pots are 70, 88 and 70 tall, but all end at 882, two units below the table top's
        // upper edge, so they stand on it. Each cap likewise reaches two units into its pot.
        g.drawRoundRect(x - w / 2, 882 - h, w, h, 12);
        g.beginFill(vertical(white, tint(t, 0.3), 860 - h, 882 - h));
        g.drawRoundRect(x - w / 4, 862 - h, w / 2, 22, 6);
        g.endFill();
        shine(g, x - 6, 882 - h * 0.6, 8, h * 0.5, 0.5);
        x += 56;
    }
    // The powder puff on its dish.
    g.lineStyle(4, shade(lavender, 0.5));
    g.beginFill(vertical(white, lavender, 866, 884));
    g.drawEllipse(660, 862, 110, 24);
    g.lineStyle(4, shade(blush, 0.5));
    g.beginFill(radial(white, blush, 700, 840, 40));
    g.drawEllipse(670, 826, 90, 48);
    g.endFill();
    g.lineStyle(3, shade(rose, 0.4));
    g.beginFill(rose);
    g.drawCircle(715, 828, 8);
    g.endFill();
}

void background(rt::Clip& c) {
    // Frame 1 is the dressing corner with the standing mirror, frame 2 the make-up table. Wall,
    // floor, curtains and lanterns span both frames, so only the middle changes. The order of the
    // calls is the depth: the curtains must come after the mirrors to hang in front of them.
    c.setTotalFrames(2);
    auto shared = std::make_shared<rt::Clip>();
    wall(*shared);
    floor(*shared);
    c.addFrameChild(shared, 1, 2);
    auto dressup = std::make_shared<rt::Clip>();
    standingMirror(*dressup);
    c.addFrameChild(dressup, 1, 1);
    auto makeup = std::make_shared<rt::Clip>();
    vanity(*makeup);
    tableThings(*makeup);
    c.addFrameChild(makeup, 2, 2);
    auto frame = std::make_shared<rt::Clip>();
    curtain(*frame, -1);
    curtain(*frame, 1);
    valance(*frame);
    hangingLantern(*frame, 40, 260, rose);
    hangingLantern(*frame, 560, 230, lilac);
    c.addFrameChild(frame, 1, 2);
    // The motes twinkle every frame: kept out of the room's own clips, the whole room
    // stays one picture behind them instead of being blitted piece by piece.
    auto motes = std::make_shared<rt::Clip>();
    fireflies(*motes, -300, 200, 1020, 900, 14, 5);
    c.addFrameChild(motes, 1, 2);
    // Without this stop the two frames would play in turn. The make-up table shows only when the
    // clip is put on frame 2.
    c.stopAt(1);
}

// ---- The category rows -------------------------------------------------------------

constexpr double kButtonRadius = 50;
// Buttons are 100 across, so a step of 116 leaves 16 between neighbours.
constexpr double kButtonStep = 116;
// The corner of a 70 by 70 box lies about 49.5 from its middle, so a picture fitted into it stays
// within the button's radius of 50.
constexpr double kIconSize = 70;

// The variant a category's button shows: one that says its category at a glance.
int iconVariant(const std::string& category) {
    struct Pick {
        const char* category;
        int variant;
    };
    static const Pick picks[] = {{"dress", 5},    {"top", 3},      {"bottom", 3},  {"overtop", 2},
                                 {"shoes", 2},    {"wings", 5},    {"hair", 3},    {"tiara", 2},
                                 {"earrings", 2}, {"necklace", 2}, {"bag", 2},     {"bracelet", 2},
                                 {"manusi", 2},   {"magic", 2},    {"flowers", 2}, {"eyebrows", 2}};
    for (const auto& p : picks)
        if (category == p.category) return p.variant;
    // Categories not in the table, such as "eye", show their first variant.
    return 1;
}

// The category's own picture: one of its variants, fitted into the button's middle.
void variantIcon(rt::Clip& into, const std::string& category) {
    // Variants are named by category and number, such as "dress5"; the category "eye" alone looks
    // under "eyeA". The library is asked when the picture is built, so the variants must be
    // defined by then.
    std::string symbol = category == "eye" ? "eyeA" : category;
    const rt::Library& lib = rt::library();
    std::string name = symbol + std::to_string(iconVariant(category));
    // Until the favourite is drawn, the first variant there is.
    for (int i = 1; i <= 99 && !lib.has(name); ++i) name = symbol + std::to_string(i);
    // The search above may end without a match, leaving the name with 99 on its end, so the
    // library is asked once more. A category with no variant at all gets a plain star instead of
    // an empty button.
    std::shared_ptr<rt::Clip> icon = lib.has(name) ? lib.create(name) : nullptr;
    if (!icon) {
        auto& g = addShape(into);
        g.lineStyle(4, shade(lemon, 0.5));
        g.beginFill(lemon);
        starPath(g, 0, 0, 5, kIconSize / 2, kIconSize / 4);
        g.endFill();
        return;
    }
    rt::Rect box = icon->bounds(icon.get());
    // The longer side becomes 70 and the shape keeps its proportions. The 1.0 stops an empty
    // picture from dividing by zero. The position then brings the box's middle to the button's: a
    // box from (-70, 0), 140 by 200, gets scale 0.35 and moves up by 35.
    double scale = kIconSize / std::max({box.width, box.height, 1.0});
    icon->setScale(scale);
    icon->setPosition(-(box.x + box.width / 2) * scale, -(box.y + box.height / 2) * scale);
    into.addChild(icon);
}

// Frame 1 is the button at rest in lavender; frame 2 is rose, with a halo behind and twinkles in
// front. The icon is added after both bodies and spans both frames, so it is built once and stays
// on top of either.
void categoryButton(rt::Clip& c, const std::string& category) {
    c.setTotalFrames(2);
    auto halo = makeShape();
    glow(halo->graphics(), 0, 0, kButtonRadius * 1.5, lemon, 0.8);
    c.addFrameChild(halo, 2, 2);
    c.addFrameChild(makeRoundBody(kButtonRadius, toneOf(lavender)), 1, 1);
    c.addFrameChild(makeRoundBody(kButtonRadius, toneOf(rose)), 2, 2);
    auto icon = std::make_shared<rt::Clip>();
    // The make-up art is asked first; only if it reports that it drew nothing does the category's
    // own variant stand in.
    if (!makeup::categoryIcon(*icon, category.c_str(), kIconSize)) variantIcon(*icon, category);
    c.addFrameChild(icon, 1, 2);
    auto twinkles = makeShape();
    twinkles->graphics().beginFill(white);
    twinklePath(twinkles->graphics(), 36, -36, 11);
    twinklePath(twinkles->graphics(), -38, 30, 8);
    twinkles->graphics().endFill();
    c.addFrameChild(twinkles, 2, 2);
    c.stopAt(1);
}

// The order here is the order on screen, from left to right. This list also decides which category
// buttons are registered, so it must contain every name in `makeupRow`.
const std::vector<std::string>& dressupRow() {
    static const std::vector<std::string> row{"dress",     "top",       "bottom",   "overtop",  "shoes",    "wings",
                                              "hair",      "tiara",     "earrings", "necklace", "bracelet", "bag",
                                              "manusi",    "magic",     "flowers",  "eye",      "eyebrows", "lips",
                                              "eyelashes", "eyeshadow", "blush"};
    return row;
}

const std::vector<std::string>& makeupRow() {
    static const std::vector<std::string> row{"lips",     "eyelashes", "eyeshadow", "blush",    "eye",
                                              "eyebrows", "hair",      "tiara",     "earrings", "necklace"};
    return row;
}

// Each button's instance name is the bare category. The first centre at 68 leaves 18 before its
// edge. With 21 categories the last centre is 68 + 20 * 116 = 2388, far past the stage, so the row
// has to be moved sideways to reach it.
void categoryRow(rt::Clip& c, const std::vector<std::string>& categories) {
    double x = 68;
    for (const auto& category : categories) {
        placeSymbol(c, "wardrobeCategory_" + category, category, x, 0);
        x += kButtonStep;
    }
}

// The bar the rows lie on, across the bottom of the device.
void rowBar(rt::Clip& c) {
    auto& g = addShape(c);
    g.noLine();
    g.beginFill(plum, 0.18);
    g.drawRect(deviceLeft, -62, deviceRight - deviceLeft, 12);
    g.lineStyle(5, shade(gold, 0.5));
    g.beginFill(vertical(tint(lavender, 0.4), lilac, -72, 300));
    // Ten units wider than the device at each side, so the outline of the bar's ends falls off the
    // screen. Placed at 1195 like the rows, it starts at 1123, 22 above the buttons' tops.
    g.drawRect(deviceLeft - 10, -72, deviceRight - deviceLeft + 20, 400);
    g.endFill();
    g.lineStyle(3, white, 0.6);
    g.drawPath("M " + num(deviceLeft) + " -60 L " + num(deviceRight) + " -60");
}

// ---- The element column ---------------------------------------------------------------

constexpr double kColumnX = 640;
// The column's parts are placed at y 0, so these are stage heights as well as local ones;
// sideways, the parts are centred on their own x 0.
constexpr double kColumnTop = 330, kColumnBottom = 1110;

void columnBackdrop(rt::Clip& c) {
    auto& g = addShape(c);
    g.noLine();
    g.beginFill(plum, 0.18);
    g.drawRoundRect(-70, kColumnTop - 20 + 10, 150, kColumnBottom - kColumnTop + 40, 36);
    g.lineStyle(5, shade(gold, 0.5));
    g.beginFill(vertical(tint(gold, 0.4), gold, kColumnTop - 20, kColumnBottom + 20));
    g.drawRoundRect(-76, kColumnTop - 24, 152, kColumnBottom - kColumnTop + 48, 38);
    g.endFill();
    g.lineStyle(3, shade(lavender, 0.3));
    g.beginFill(vertical(white, tint(lavender, 0.45), kColumnTop, kColumnBottom));
    g.drawRoundRect(-64, kColumnTop - 12, 128, kColumnBottom - kColumnTop + 24, 30);
    g.endFill();
    g.lineStyle(3, shade(lemon, 0.5));
    g.beginFill(lemon);
    starPath(g, 0, kColumnTop - 26, 5, 18, 8);
    g.endFill();
}

void columnMask(rt::Clip& c) {
    auto& g = addShape(c);
    g.beginFill(white);
    // Two units inside the white panel at top and bottom (320 to 1120 against 318 to 1122) and
    // just as wide. Resize it with the backdrop's inner panel.
    g.drawRoundRect(-64, kColumnTop - 10, 128, kColumnBottom - kColumnTop + 20, 28);
    g.endFill();
}

void clearButton(rt::Clip& c) {
    roundButtonBody(c, 40, toneOf(rose));
    c.addChild(makeIcon(Icon::Cross, 44));
}

// The backing behind the strip's items: a nearly invisible plane that takes presses.
void stripBacking(rt::Clip& c) {
    auto& g = addShape(c);
    g.beginFill(white, 0.01);
    // A square of 100 from the origin, so its scale is the wanted size over 100: 1.28 makes it 128
    // wide.
    g.drawRect(0, 0, 100, 100);
    g.endFill();
}

// ---- The screen ---------------------------------------------------------------------------

void wardrobeScreen(rt::Clip& c) {
    // The order is the depth, from back to front: the column lies over the row bar, whose top it
    // overlaps, and the transition comes last so that it covers everything. Both figures and both
    // button rows are placed, each pair in the same area, and none is hidden here.
    placeSymbol(c, "dressupScreenBg", "bg", 0, 0);
    placeSymbol(c, "persDressupFig", "persDressup", 300, 1090, 0.82);
    placeSymbol(c, "persMakeupFig", "persMakeup", 300, 1300, 0.86);
    placeSymbol(c, "dressupRowBar", "slider", 0, 1195);
    placeSymbol(c, "dressupButtonsss", "dressupButtonsHolder", 0, 1195);
    placeSymbol(c, "makeupButtonsHolderBasic", "makeupButtonsHolder", 0, 1195);
    placeSymbol(c, "dressupColumnBackdrop", "bgSlider", kColumnX, 0);
    placeSymbol(c, "dressupColumnMask", "mymask", kColumnX, 0);
    placeSymbol(c, "dressesSliderss", "mySlider", kColumnX, 366);
    placeSymbol(c, "makeupPaletteSpot", "makeupHolder", 92, 1060);
    placeSymbol(c, "moreGamesBtnnnnn", "moreGamesBtn", 645, 170);
    placeSymbol(c, "menuButoaneem", "menuButtons", 75, 170);
    placeSymbol(c, "tranzitionAnim", "tranzition_mc", 0, 0);
}

}  // namespace

void registerWardrobeRoomArt(rt::Library& lib) {
    lib.defineArt("dressupScreenBg", background);
    // The make-up row needs no loop of its own, since its categories are all in this list. The
    // builder keeps its own copy of the name.
    for (const auto& category : dressupRow())
        lib.defineArt("wardrobeCategory_" + category, [category](rt::Clip& c) { categoryButton(c, category); });
    lib.defineArt("dressupButtonsss", [](rt::Clip& c) { categoryRow(c, dressupRow()); });
    lib.defineArt("makeupButtonsHolderBasic", [](rt::Clip& c) { categoryRow(c, makeupRow()); });
    lib.defineArt("dressupRowBar", rowBar);
    lib.defineArt("dressupColumnBackdrop", columnBackdrop);
    lib.defineArt("dressupColumnMask", columnMask);
    // Draws nothing, yet must be defined because the screen places it by name as the strip.
    lib.defineArt("dressesSliderss", [](rt::Clip&) {});
    lib.defineArt("dressesSliderFill", stripBacking);
    lib.defineArt("clearCategory", clearButton);
    lib.defineArt("dressupScreen", wardrobeScreen);
    makeup::registerMakeupArt(lib);
}

}  // namespace art
