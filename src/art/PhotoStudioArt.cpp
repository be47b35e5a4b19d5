/*
 * Draws the photo studio: its backdrops, buttons, sticker strip, trash can, dialogs and tutorial,
 * and the screen that puts them together. Each drawing is a function that fills a clip, and
 * registration ties it to a symbol name. Larger pieces place smaller ones by that name instead of
 * calling their functions, so a symbol's name has to match wherever it is placed. Within a clip,
 * what is added later lies on top, so the order of calls in these functions is the order of depth.
 */
#include "art/PhotoStudioArt.h"

#include <cmath>
#include <string>

#include "art/ButtonArt.h"
#include "art/DialogArt.h"
#include "art/Draw.h"
#include "art/Icons.h"
#include "art/Landscape.h"
#include "art/Palette.h"
#include "art/PrinceArt.h"
#include "art/Scenery.h"
#include "art/StickerArt.h"
#include "art/SymbolNames.h"
#include "runtime/Runtime.h"

namespace art {

using namespace colour;

namespace {

// Formats numbers for path strings. std::to_string writes a double with six fixed decimals, so 18
// becomes 18.000000 and an exponent can't turn up in a path.
std::string num(double v) { return std::to_string(v); }

// A symbol drawn as part of a picture: it keeps its runtime name and takes no taps.
void decor(rt::Container& parent, const std::string& symbol, double x, double y, double scale) {
    // Taps are switched off twice, once for the clip itself and once for whatever is inside it, so
    // that a sticker or can used as a picture doesn't act like the real one.
    auto c = rt::library().create(symbol);
    c->setPosition(x, y);
    c->setScale(scale);
    c->setMouseEnabled(false);
    c->setMouseChildren(false);
    parent.addChild(c);
}

// Works out as 0xFFCA75: green is 225 * 0.65 + 158 * 0.35, about 202, and blue comes to 117 in the
// same way.
constexpr std::uint32_t gold = mix(lemon, apricot, 0.35);

// ---- The backdrops: five places of the village ------------------------------------------

void meadow(rt::Container& c) {
    landscape(c, {{620, 29, {560, 200, 44}, {{120, 260, 170}, {560, 420, 130}, {-320, 300, 220}, {1040, 380, 220}}},
                  {860, 760, 50, 170, 1},
                  120});
    house(c, 120, 800, 0.5, tint(peach, 0.15), rose);
    house(c, 620, 810, 0.55, tint(lavender, 0.3), violet);
    fireflies(c, -600, 200, 1320, 1200, 30, 7);
}

void mushroomGrove(rt::Container& c) {
    duskSky(c, 700, 41);
    moon(c, 160, 220, 54);
    forestEdge(c, 720, 260, mix(violet, leaf, 0.35), 5);
    hills(c, 820, 40, mix(leaf, violet, 0.35), shade(leaf, 0.45), 17);
    forestEdge(c, 880, 340, mix(leaf, lagoon, 0.25), 9);
    hills(c, 960, 30, tint(leaf, 0.1), shade(leaf, 0.35), 23);
    mushroom(c, -200, 1100, 1.6, rose, lemon);
    mushroom(c, 40, 1000, 1.1, lilac, lavender);
    mushroom(c, 680, 1010, 1.2, lagoon, mint);
    mushroom(c, 920, 1110, 1.7, raspberry, lemon);
    mushroom(c, 360, 960, 0.7, lemon, white);
    mushroom(c, 120, 1250, 1.3, apricot, lemon);
    mushroom(c, 620, 1260, 1.4, lilac, lavender);
    meadowDetails(c, -700, 1000, 1420, 2200, 90, 3);
    fireflies(c, -600, 300, 1320, 1500, 60, 13);
}

// House scale follows the ground line: 0.5 at 790, 0.75 at 840 and 1.0 at 930. A house moved along
// the street needs both values changed together to keep the perspective.
void lanternStreet(rt::Container& c) {
    duskSky(c, 760, 77);
    moon(c, 580, 180, 40);
    hills(c, 700, 50, mix(lilac, leaf, 0.5), shade(leaf, 0.3), 31);
    hills(c, 860, 30, tint(leaf, 0.15), shade(leaf, 0.3), 37);
    pathway(c, 360, 820, 60);
    house(c, -320, 930, 1.0, tint(mint, 0.4), raspberry);
    house(c, 300, 790, 0.5, tint(blush, 0.2), violet);
    house(c, 40, 840, 0.75, tint(peach, 0.2), lagoon);
    house(c, 680, 840, 0.75, tint(lemon, 0.45), lilac);
    house(c, 1040, 930, 1.0, tint(sky, 0.4), apricot);
    for (double x : {-180.0, 200.0, 520.0, 900.0}) lantern(c, x, 990, 0.9);
    // A garland of paper lanterns strung across the street for a festival night.
    auto& g = addShape(c);
    for (double y0 : {250.0, 420.0}) {
        g.lineStyle(3, plum, 0.6);
        g.drawPath("M " + num(deviceLeft) + " " + num(y0 - 60) + " Q 360 " + num(y0 + 120) + " " + num(deviceRight) +
                   " " + num(y0 - 60));
        g.noLine();
        std::uint32_t tones[] = {rose, lemon, mint, lavender, apricot};
        int k = 0;
        // The colour counter starts again for each string, so both garlands run through the five
        // tones in the same order from the left.
        for (double x = deviceLeft + 80; x < deviceRight; x += 120, ++k) {
            // On the quadratic through the two ends and the sagging middle.
            double t = (x - deviceLeft) / (deviceRight - deviceLeft);
            // Taking t straight from x works only while the control point's 360 lies midway
            // between deviceLeft and deviceRight, because x is then linear in t. For y0 = 250 the
            // ends are at 190 and the control at 370, so the middle lantern hangs from 0.25 * 190
            // + 0.5 * 370 + 0.25 * 190 = 280.
            double y = (1 - t) * (1 - t) * (y0 - 60) + 2 * (1 - t) * t * (y0 + 120) + t * t * (y0 - 60);
            glow(g, x, y + 26, 44, lemon, 0.45);
            g.lineStyle(3, shade(tones[k % 5], 0.45));
            g.beginFill(radial(white, tones[k % 5], x - 4, y + 20, 26));
            g.drawEllipse(x - 20, y + 6, 40, 44);
            g.endFill();
            // The outline has to be off again before the next lantern, whose glow is drawn first
            // and would otherwise get a border.
            g.noLine();
        }
    }
    meadowDetails(c, -700, 1040, 1420, 2200, 80, 19);
    fireflies(c, -600, 300, 1320, 1400, 30, 29);
}

// The pond's box runs from -700 to 1420, which centres it on x = 360, directly below the moon. The
// last hills start around 1290 and are added after the water, so they cover its near shore.
void moonlitPond(rt::Container& c) {
    duskSky(c, 720, 53);
    moon(c, 360, 260, 70);
    forestEdge(c, 760, 240, mix(violet, leaf, 0.3), 61);
    hills(c, 800, 30, mix(leaf, violet, 0.3), shade(leaf, 0.4), 67);
    auto& g = addShape(c);
    g.lineStyle(6, shade(lagoon, 0.4));
    g.beginFill(vertical(tint(lagoon, 0.2), shade(lagoon, 0.3), 880, 1300));
    g.drawEllipse(-700, 880, 2120, 480);
    g.endFill();
    g.noLine();
    // The moon's path on the water.
    g.beginFill(white, 0.35);
    // Each streak is 16 wider than the one before and starts 8 further left, so all stay centred
    // on 360: the first spans 330 to 390, the last 290 to 430.
    for (int i = 0; i < 6; ++i) g.drawEllipse(330 - i * 8, 920 + i * 44, 60 + i * 16, 10);
    g.endFill();
    // Lily pads with flowers.
    for (auto [x, y, r] : {std::tuple{60.0, 1040.0, 60.0},
                           {620.0, 1000.0, 50.0},
                           {180.0, 1180.0, 70.0},
                           {560.0, 1200.0, 64.0},
                           {-260.0, 1120.0, 80.0},
                           {960.0, 1100.0, 80.0}}) {
        g.lineStyle(4, shade(leaf, 0.45));
        g.beginFill(vertical(tint(leaf, 0.3), leaf, y - r * 0.4, y + r * 0.4));
        g.drawPath("M " + num(x) + " " + num(y) + " L " + num(x + r) + " " + num(y - r * 0.12) + " A " + num(r) + " " +
                   num(r * 0.45) + " 0 1 1 " + num(x + r * 0.9) + " " + num(y + r * 0.2) + " Z");
        g.endFill();
        g.noLine();
        // The remainder needs a whole number, hence the cast. Multiples of 3 (60, 180 and 960) get
        // lavender, while 620, 560 and -260 get blush; a negative remainder also counts as
        // nonzero.
        flower(g, x - r * 0.2, y - r * 0.1, r * 0.28, int(x) % 3 ? blush : lavender);
    }
    hills(c, 1290, 30, tint(leaf, 0.15), shade(leaf, 0.3), 71);
    meadowDetails(c, -700, 1300, 1420, 2200, 70, 73);
    fireflies(c, -600, 300, 1320, 1300, 50, 79);
}

void rainbowGarden(rt::Container& c) {
    auto& air = addShape(c);
    air.noLine();
    air.beginFill(vertical(tint(sky, 0.2), tint(blush, 0.3), deviceTop, 800));
    air.drawRect(deviceLeft, deviceTop, deviceRight - deviceLeft, 900 - deviceTop);
    air.endFill();
    // The rainbow over the garden.
    std::uint32_t bands[] = {raspberry, apricot, lemon, leaf, lagoon, violet};
    for (int i = 0; i < 6; ++i) {
        // Each band's inner radius is the next one's outer radius, 620 to 586, then 586 to 552,
        // down to 416. They meet without overlapping, which matters because the fill is part
        // transparent and an overlap would show as a darker line.
        double r0 = 620 - i * 34, r1 = r0 - 34;
        air.beginFill(bands[i], 0.6);
        // The outer arc goes left to right over the top, a line steps inwards, and the inner arc
        // returns with the opposite sweep flag. With equal flags the inner edge would bulge
        // downwards instead of following the outer one.
        air.drawPath("M " + num(360 - r0) + " 820 A " + num(r0) + " " + num(r0) + " 0 0 1 " + num(360 + r0) +
                     " 820 L " + num(360 + r1) + " 820 A " + num(r1) + " " + num(r1) + " 0 0 0 " + num(360 - r1) +
                     " 820 Z");
        air.endFill();
    }
    // The first two clouds sit near the rainbow's feet, which reach y = 820, and are drawn on the
    // same shape after the bands so that they lie over them.
    cloud(air, -100, 780, 260);
    cloud(air, 820, 780, 260);
    cloud(air, 200, 240, 160);
    hills(c, 760, 60, tint(leaf, 0.25), leaf, 83);
    hills(c, 900, 40, tint(leaf, 0.1), shade(leaf, 0.25), 89);
    auto& g = addShape(c);
    // Flower beds in rows.
    const std::uint32_t tones[] = {rose, lemon, lavender, blush, apricot};
    for (int row = 0; row < 5; ++row) {
        // Starting the colour at the row number shifts the tones by one per row, and the 24 unit
        // indent moves the flowers sideways, so neither lines up into columns. Flowers grow from
        // 18 to 34 towards the viewer.
        int k = row;
        for (double x = deviceLeft + 40 + row * 24; x < deviceRight; x += 70, ++k)
            flower(g, x, 960 + row * 90, 18 + row * 4, tones[k % 5]);
    }
    // A little arbour of roses framing the scene.
    g.lineStyle(10, shade(leaf, 0.4));
    g.drawPath("M -60 1300 L -60 520 Q 360 280 780 520 L 780 1300");
    g.noLine();
    for (int i = 0; i <= 12; ++i) {
        double t = i / 12.0, x = -60 + 840 * t, y = 520 - 240 * std::sin(t * M_PI) * 0.95;
        flower(g, x, y, 20, i % 2 ? rose : raspberry);
    }
    // The right post's flowers hang 50 lower than the left's, nearly half the 110 step, so the two
    // sides alternate.
    for (double y = 600; y < 1300; y += 110) {
        flower(g, -60, y, 18, blush);
        flower(g, 780, y + 50, 18, blush);
    }
    fireflies(c, -600, 300, 1320, 1300, 24, 97);
}

// Frame f shows entry f - 1 of the table, so the table must hold at least photo::backdropCount
// functions, and their order is the order of the frames. All the places are built at once, each
// living on its own single frame, so changing the backdrop means only moving to another frame.
// Stopping on frame 1 keeps the clip from playing through them.
void backdrops(rt::Clip& c) {
    void (*places[])(rt::Container&) = {meadow, mushroomGrove, lanternStreet, moonlitPond, rainbowGarden};
    c.setTotalFrames(photo::backdropCount);
    for (int f = 1; f <= photo::backdropCount; ++f) {
        auto place = std::make_shared<rt::Clip>();
        places[f - 1](*place);
        c.addFrameChild(place, f, f);
    }
    c.stopAt(1);
    c.setMouseEnabled(false);
}

// ---- Buttons ----------------------------------------------------------------------------

// A tiny landscape in a frame: "another place".
void backdropButton(rt::Clip& c) {
    roundButtonBody(c, 52, toneOf(lagoon));
    auto& g = addShape(c);
    g.lineStyle(4, plum);
    g.beginFill(white);
    g.drawRoundRect(-32, -26, 64, 52, 8);
    g.lineStyle(2, shade(sky, 0.4));
    g.beginFill(vertical(sky, tint(blush, 0.3), -20, 10));
    // The picture is inset by 6 on every side of the white rectangle, which leaves the frame
    // visible. The hills below close along its bottom edge at y = 20.
    g.drawRect(-26, -20, 52, 40);
    g.noLine();
    g.beginFill(leaf);
    g.drawPath("M -26 20 L -26 4 Q -10 -8 4 4 Q 16 -4 26 6 L 26 20 Z");
    g.beginFill(lemon);
    g.drawCircle(12, -8, 7);
    g.endFill();
    // The turning arrow of "next".
    g.lineStyle(5, white);
    g.drawPath("M 22 36 Q 40 30 42 12");
    g.noLine();
    g.beginFill(white);
    // The base of the arrowhead is centred on (42, 12), where the curve ends, so the two must move
    // together.
    g.drawPath("M 34 12 L 50 12 L 42 0 Z");
    g.endFill();
}

// A crown with a sparkle: "a new prince".
void princeButton(rt::Clip& c) {
    roundButtonBody(c, 52, toneOf(violet));
    auto& g = addShape(c);
    g.lineStyle(4, shade(gold, 0.5));
    g.beginFill(vertical(tint(gold, 0.5), gold, -30, 24));
    g.drawPath("M -34 22 L -40 -20 L -18 0 L 0 -32 L 18 0 L 40 -20 L 34 22 Z");
    g.endFill();
    g.noLine();
    g.beginFill(raspberry);
    for (double x : {-18.0, 0.0, 18.0}) g.drawCircle(x, 12, 5);
    g.endFill();
    g.beginFill(white);
    twinklePath(g, 34, -34, 12);
    g.endFill();
}

// The shared round button already brings the body and the icon; only the twinkle is added here,
// afterwards so that it lies on top.
void cameraButton(rt::Clip& c) {
    roundButton(c, 62, toneOf(raspberry), Icon::Camera, 74);
    auto& g = addShape(c);
    g.beginFill(white);
    twinklePath(g, 44, -44, 12);
    g.endFill();
}

// ---- The sticker strip ------------------------------------------------------------------

void stickerStrip(rt::Clip& c) {
    // A backing across the whole row, so a finger between stickers swipes it too.
    auto& back = addShape(c);
    // The fill is almost invisible but not absent, which gives the gaps between stickers a surface
    // to touch. It starts half a step left of the first sticker and is one step wide per sticker,
    // so each sticker sits in the middle of its own cell.
    back.beginFill(white, 0.01);
    back.drawRect(-photo::stickerStep / 2, -60, photo::stickerStep * stickerCount(), 120);
    back.endFill();
    // Numbers start at 1 in both names, the symbol with an underscore and the instance without,
    // while the first sticker's position is 0.
    for (int n = 1; n <= stickerCount(); ++n)
        placeSymbol(c, "stiker_" + std::to_string(n), "stiker" + std::to_string(n), (n - 1) * photo::stickerStep, 0,
                    photo::thumbnailScale);
}

void stripBar(rt::Clip& c) {
    auto& g = addShape(c);
    g.noLine();
    g.beginFill(plum, 0.2);
    g.drawRect(deviceLeft, -72, deviceRight - deviceLeft, 14);
    g.lineStyle(5, shade(gold, 0.5));
    g.beginFill(vertical(tint(lavender, 0.4), lilac, -80, 300));
    // The bar is 10 units wider than the device area at each end, which pushes the side outlines
    // out of view and leaves only the top edge to be seen.
    g.drawRect(deviceLeft - 10, -80, deviceRight - deviceLeft + 20, 500);
    g.endFill();
    g.lineStyle(3, white, 0.6);
    g.drawPath("M " + num(deviceLeft) + " -66 L " + num(deviceRight) + " -66");
    g.noLine();
    g.beginFill(white, 0.5);
    for (double x = deviceLeft + 30; x < deviceRight; x += 120) twinklePath(g, x, 78, 7);
    g.endFill();
}

// Covers the same height as the bar, -80 to 420, without its overhang at the sides. If the bar's
// height changes, this rectangle should follow. White only makes the area solid.
void stripMask(rt::Clip& c) {
    auto& g = addShape(c);
    g.beginFill(white);
    g.drawRect(deviceLeft, -80, deviceRight - deviceLeft, 500);
    g.endFill();
}

// ---- The trash can ----------------------------------------------------------------------

void canBody(rt::Clip& c) {
    auto& g = addShape(c);
    groundShadow(g, 0, 46, 130, 22, 0.25);
    g.lineStyle(5, shade(mint, 0.5));
    g.beginFill(vertical(tint(mint, 0.4), shade(mint, 0.15), -80, 46));
    g.drawPath("M -54 -80 L 54 -80 L 44 40 Q 0 52 -44 40 Z");
    g.endFill();
    g.lineStyle(4, shade(mint, 0.35), 0.7);
    // The ribs draw in by 0.85 towards the bottom, for example from 24 to 20.4, to follow the
    // can's sides, which narrow from 54 to 44.
    for (double x : {-24.0, 0.0, 24.0}) g.drawPath("M " + num(x) + " -64 L " + num(x * 0.85) + " 28");
    g.noLine();
    shine(g, -30, -50, 12, 40, 0.45);
    // A little recycling heart on its front.
    g.lineStyle(3, white);
    g.beginFill(tint(rose, 0.2));
    heartPath(g, 0, -14, 38);
    g.endFill();
}

// Drawn around its own origin, apart from the body, so that it can be placed and moved by itself:
// closed on the real can, lifted in the question's picture. At 128 wide it overhangs the 108 wide
// mouth by 10 on each side.
void canLid(rt::Clip& c) {
    auto& g = addShape(c);
    g.lineStyle(5, shade(mint, 0.5));
    g.beginFill(vertical(tint(mint, 0.5), mint, -16, 12));
    g.drawRoundRect(-64, -6, 128, 20, 10);
    g.drawRoundRect(-18, -22, 36, 18, 9);
    g.endFill();
    g.noLine();
    shine(g, -30, 0, 24, 5, 0.6);
}

// An almost invisible area larger than the can itself: it reaches 70 above the rim and 16 past
// each end of the lid, so a sticker need not be exactly over the can to be within it.
void canZone(rt::Clip& c) {
    auto& g = addShape(c);
    g.beginFill(white, 0.01);
    g.drawRoundRect(-80, -150, 160, 210, 30);
    g.endFill();
}

void trashCan(rt::Clip& c) {
    // The zone goes in first so that it lies beneath the body and the lid.
    placeSymbol(c, "recicleZone", "hitZone", 0, 0);
    placeSymbol(c, "recicleBody", "hitRecicleBtn", 0, 0);
    placeSymbol(c, "recicleLid", "topRecicle", 0, photo::lidClosedY);
}

// ---- The remove-all question --------------------------------------------------------------

void removeAllPanel(rt::Clip& c) {
    dialogVeil(c);
    dialogPanel(c, 360, 640, 560, 520);
    auto q = makeText("Clear all stickers?", 42, plum);
    // The text comes with a vertical offset of its own. Adding it keeps that offset, which
    // setPosition would otherwise replace; the other captions do the same.
    q->setPosition(360, 470 + q->y());
    c.addChild(q);
    // Three stickers flying into the can.
    auto pic = std::make_shared<rt::Clip>();
    pic->setPosition(360, 640);
    c.addChild(pic);
    decor(*pic, "recicleBody", 90, 20, 0.9);
    // The lid hangs open here: its lower edge is at -86 + 14 * 0.9 = -73.4 and the body's rim at
    // 20 - 80 * 0.9 = -52, a gap of about 21.
    decor(*pic, "recicleLid", 90, -86, 0.9);
    decor(*pic, "stiker_1", -140, -10, 0.45);
    decor(*pic, "stiker_2", -60, -60, 0.45);
    decor(*pic, "stiker_4", 10, -110, 0.45);
    auto& g = addShape(*pic);
    g.lineStyle(4, white, 0.9);
    g.drawPath("M -110 -40 Q -40 -150 60 -110");
    placeSymbol(c, names::QuitYesSymbol, names::YesBtn, 240, 800);
    placeSymbol(c, names::QuitNoSymbol, names::NoBtn, 480, 800);
}

// Has the same veil, panel and button places as the question about clearing stickers, and the same
// two instance names. It is registered as a symbol of its own and is not placed by studio().
void leavePanel(rt::Clip& c) {
    dialogVeil(c);
    dialogPanel(c, 360, 640, 560, 520);
    auto q = makeText("Leave the studio?", 44, plum);
    q->setPosition(360, 470 + q->y());
    c.addChild(q);
    auto& g = addShape(c, 360, 630);
    // The studio's camera waving goodbye with a little heart.
    g.lineStyle(4, plum);
    g.beginFill(vertical(tint(raspberry, 0.4), raspberry, -50, 50));
    g.drawRoundRect(-80, -46, 160, 100, 22);
    g.beginFill(white);
    g.drawCircle(0, 4, 34);
    g.beginFill(vertical(tint(lagoon, 0.4), shade(lagoon, 0.3), -20, 30));
    g.drawCircle(0, 4, 22);
    g.endFill();
    g.noLine();
    shine(g, -8, -6, 8, 6, 0.8);
    g.lineStyle(3, shade(raspberry, 0.3));
    g.beginFill(rose);
    heartPath(g, 110, -60, 40);
    g.endFill();
    placeSymbol(c, names::QuitYesSymbol, names::YesBtn, 240, 800);
    placeSymbol(c, names::QuitNoSymbol, names::NoBtn, 480, 800);
}

// ---- The tutorial -----------------------------------------------------------------------

// A friendly pointing hand, its fingertip at the origin.
void hand(rt::Graphics& g, double x, double y, double degrees) {
    double a = degrees * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
    // Turns a point of the upright hand about the fingertip, then moves it to (x, y). With y
    // pointing down, positive degrees turn clockwise: at 90 the wrist point (0, 136) lands at (x -
    // 136, y), so the finger points right.
    auto P = [&](double px, double py) { return num(x + px * ca - py * sa) + " " + num(y + px * sa + py * ca); };
    g.lineStyle(4, shade(peach, 0.5));
    g.beginFill(vertical(tint(peach, 0.4), peach, y, y + 120));
    g.drawPath("M " + P(-10, 0) + " Q " + P(0, -10) + " " + P(10, 0) + " L " + P(12, 50) + " Q " + P(30, 40) + " " +
               P(40, 56) + " Q " + P(58, 50) + " " + P(62, 70) + " L " + P(60, 110) + " Q " + P(40, 140) + " " +
               P(0, 136) + " Q " + P(-30, 130) + " " + P(-34, 96) + " L " + P(-44, 70) + " Q " + P(-44, 56) + " " +
               P(-10, 64) + " Z");
    g.endFill();
    g.noLine();
}

void arrow(rt::Graphics& g, const std::string& path, double tipX, double tipY, double degrees) {
    g.lineStyle(8, white);
    g.drawPath(path);
    g.noLine();
    double a = degrees * M_PI / 180;
    g.beginFill(white);
    g.moveTo(tipX + 20 * std::cos(a), tipY + 20 * std::sin(a));
    g.lineTo(tipX + 16 * std::cos(a + 2.2), tipY + 16 * std::sin(a + 2.2));
    g.lineTo(tipX + 16 * std::cos(a - 2.2), tipY + 16 * std::sin(a - 2.2));
    g.closePath();
    g.endFill();
}

// Lays a shadow 6 right and 6 down, then the card over it. The card spans cy - 124 to cy + 116, so
// the tutorial's spacing of 310 leaves 70 between cards. Call it before drawing the card's
// picture, which it would otherwise cover.
void tutorialCard(rt::Clip& c, double cy, std::uint32_t tone) {
    auto& g = addShape(c);
    g.noLine();
    g.beginFill(plum, 0.2);
    g.drawRoundRect(86, cy - 118, 560, 240, 40);
    g.lineStyle(5, shade(tone, 0.5));
    g.beginFill(vertical(tint(tone, 0.45), tone, cy - 120, cy + 120));
    g.drawRoundRect(80, cy - 124, 560, 240, 40);
    g.endFill();
}

void tutorial(rt::Clip& c) {
    dialogVeil(c);
    // Drag: a sticker pulled from the strip into the scene.
    tutorialCard(c, 330, sky);
    decor(c, "stiker_2", 210, 360, 0.6);
    decor(c, "stiker_1", 490, 300, 0.6);
    {
        // Each picture gets a fresh shape, added after the stickers, so the arrow and hand lie
        // above them.
        auto& g = addShape(c);
        arrow(g, "M 250 330 Q 360 250 440 290", 450, 292, 20);
        hand(g, 490, 320, -10);
    }
    // Pinch: two fingers spreading make her bigger.
    tutorialCard(c, 640, mint);
    {
        auto& g = addShape(c);
        g.lineStyle(4, shade(lemon, 0.5));
        g.beginFill(lemon);
        starPath(g, 360, 640, 5, 44, 20);
        g.endFill();
        // The angles match the lines: this one runs by (-90, -60), which is about -146 degrees,
        // and the next by (90, 60), about 34.
        arrow(g, "M 310 600 L 220 540", 214, 536, -146);
        arrow(g, "M 410 680 L 500 740", 506, 744, 34);
        hand(g, 220, 560, 200);
        hand(g, 500, 720, 20);
    }
    // Rotate: one finger going round turns her.
    tutorialCard(c, 950, lavender);
    {
        auto& g = addShape(c);
        g.lineStyle(4, shade(rose, 0.4));
        g.beginFill(rose);
        heartPath(g, 360, 950, 90);
        g.endFill();
        // The radius of 110 is half the distance from 250 to 470, so this is exactly the upper
        // half of an ellipse. It ends heading straight down, hence the 90 degrees.
        arrow(g, "M 250 950 A 110 80 0 0 1 470 950", 472, 958, 90);
        hand(g, 470, 980, -30);
    }
    auto tap = makeText("Tap to start!", 40, white, 4, plum);
    tap->setPosition(360, 1140 + tap->y());
    c.addChild(tap);
}

// ---- The screen -------------------------------------------------------------------------

void studio(rt::Clip& c) {
    placeSymbol(c, "photoBackdrops", "myBg", 0, 0);
    auto scene = addClip(c, photo::sceneX, photo::sceneY, "stickerHolder");
    scene->setScale(photo::sceneScale);
    placeSymbol(*scene, "persDressupFig", "pers", photo::persX, photo::figureY);
    placeSymbol(*scene, "photoPrince", "prince", photo::princeX, photo::figureY);
    placeSymbol(c, "stickSliderBar", "slider", 0, photo::stripY);
    placeSymbol(c, "stickSliderMask", "maskSlider", 0, photo::stripY);
    placeSymbol(c, "sliderStick", "stickerSlider", 70, photo::stripY);
    placeSymbol(c, "recicleCan", "recicle", 640, 1050);
    placeSymbol(c, "bggBtnnn", "bgBtn", 645, 330);
    placeSymbol(c, "princeBtnnnn", "princeBtn", 645, 460);
    placeSymbol(c, "photoBtn2", "saveBtn", 640, 845);
    placeSymbol(c, "menuButoaneem", "menuButtons", 75, 170);
    placeSymbol(c, "moreGamesBtnnnnn", "moreGamesBtn", 645, 170);
    placeSymbol(c, "confirmRemoveStickers", "confirmPannel", 0, 0);
    placeSymbol(c, "photoTutorial", "tutorialScreen", 0, 0);
    // The flash lies above all the controls, so it has its own taps switched off.
    placeSymbol(c, "blitzAnim", "blitzEfect", 0, 0)->setMouseEnabled(false);
    placeSymbol(c, "tranzitionAnim", "tranzition_mc", 0, 0);
}

}  // namespace

// Brings in the prince and sticker art as well, whose symbols the studio and the strip place. The
// names are plain strings used again by the functions above; recicleLid, for one, appears in both
// the can and the question, so a rename has to reach each use.
void registerPhotoStudioArt(rt::Library& lib) {
    registerPrinceArt(lib);
    registerStickerArt(lib);
    lib.defineArt("photoBackdrops", backdrops);
    lib.defineArt("bggBtnnn", backdropButton);
    lib.defineArt("princeBtnnnn", princeButton);
    lib.defineArt("photoBtn2", cameraButton);
    lib.defineArt("sliderStick", stickerStrip);
    lib.defineArt("stickSliderBar", stripBar);
    lib.defineArt("stickSliderMask", stripMask);
    lib.defineArt("recicleBody", canBody);
    lib.defineArt("recicleLid", canLid);
    lib.defineArt("recicleZone", canZone);
    lib.defineArt("recicleCan", trashCan);
    lib.defineArt("confirmRemoveStickers", removeAllPanel);
    lib.defineArt("confirmQuitScreen", leavePanel);
    lib.defineArt("photoTutorial", tutorial);
    lib.defineArt("photoScreen", studio);
}

}  // namespace art
