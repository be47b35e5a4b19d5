/*
 * Paints the six scenes of the picture puzzle and lists the five grid cells cut out of each one.
 * PuzzleArt.cpp reaches both through the table at the end: it runs a scene's draw function on an
 * empty clip, then paints that clip into a bitmap that is kept for each screen scale, so a scene
 * is a still image. Scenes are built from back to front, which makes the order of the calls the
 * order of depth. Coordinates are picture units with the origin at the top left and y growing
 * downwards. Shapes may run past the picture's edges, where the bitmap cuts them off.
 */
#include "art/PuzzlePictures.h"

#include <cmath>

#include "art/Draw.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/SparkleArt.h"

namespace art::puzzle {

using namespace colour;

namespace {

// Many coordinates below are plain numbers reaching to about 620, so they do not follow along if
// PictureSize changes.
constexpr double S = PictureSize;

// The gradient ends at `to`, but the rectangle goes 20 units further on each side: with to = 420
// it covers y from -20 to 440. Whatever the scene paints next has to cover the rest down to the
// bottom, because the bitmap starts out white and a gap would show.
void skyBox(rt::Clip& c, std::uint32_t top, std::uint32_t bottom, double to = S) {
    auto& g = addShape(c);
    g.noLine();
    g.beginFill(vertical(top, bottom, 0, to));
    g.drawRect(-20, -20, S + 40, to + 40);
    g.endFill();
}

// Keeps the green and the third hills argument the same for the three scenes with a meadow; only
// the height and the seed differ.
void meadow(rt::Clip& c, double y, std::uint32_t seed) {
    hills(c, y, 40, tint(leaf, 0.35), mix(leaf, mint, 0.35), seed);
}

// The mushroom village at dusk: two round-door houses, lanterns and a path.
void village(rt::Clip& c) {
    // The sky reaches down to 440, past the meadow's line at 400, so that no white shows between
    // them.
    skyBox(c, mix(violet, lilac, 0.4), mix(blush, peach, 0.4), 420);
    {
        // The stars go in before the moon, the cloud and the hills, which therefore cover any star
        // they meet.
        auto& st = addShape(c);
        for (auto [x, y] : {std::pair{60.0, 60.0}, {150.0, 130.0}, {330.0, 50.0}, {540.0, 200.0}, {250.0, 190.0}})
            twinkleSparkle(st, x, y, 9, white);
    }
    moon(c, 470, 110, 46);
    {
        auto& g = addShape(c);
        cloud(g, 130, 250, 150);
    }
    // The far lilac hills come before the nearer meadow, which then hides their lower part.
    hills(c, 330, 50, tint(lilac, 0.3), lilac, 5);
    meadow(c, 400, 7);
    pathway(c, 300, 420, 40);
    house(c, 180, 500, 1.05, tint(peach, 0.3), raspberry);
    house(c, 440, 470, 0.8, tint(lavender, 0.3), lagoon);
    lantern(c, 320, 560, 0.9);
    mushroom(c, 40, 560, 0.9, rose, lemon);
    mushroom(c, 560, 590, 1.0, lilac, lavender);
    // A fresh shape, added after the houses and mushrooms, keeps these flowers and grass in front
    // of them. Drawn into one of the earlier shapes they would end up behind.
    auto& f = addShape(c);
    flower(f, 90, 590, 12, rose);
    flower(f, 250, 585, 11, lemon);
    flower(f, 500, 560, 10, blush);
    grassTuft(f, 140, 596, 20);
    grassTuft(f, 400, 596, 20);
}

// The three fairy friends on the meadow under a rainbow.
void friends(rt::Clip& c) {
    skyBox(c, mix(lagoon, sky, 0.4), tint(sky, 0.6), 420);
    {
        auto& g = addShape(c);
        const std::uint32_t bands[] = {raspberry, apricot, lemon, leaf, lagoon, violet};
        // Each band is a half circle around (300, 420), its ends 2 * radius apart. The first runs
        // from x = 40 to 560 with radius 260 and peaks at y = 160; the last runs from 130 to 470
        // with radius 170. The radius shrinks by 18 while the line is 20 wide, so neighbours
        // overlap by 2 units and leave no gap. Changing one of the three 18s alone would break the
        // half circles.
        for (int i = 0; i < 6; ++i) {
            g.lineStyle(20, bands[i]);
            g.drawPath("M " + std::to_string(40 + i * 18) + " 420 A " + std::to_string(260 - i * 18) + " " +
                       std::to_string(260 - i * 18) + " 0 0 1 " + std::to_string(560 - i * 18) + " 420");
        }
        g.noLine();
        // The clouds follow the bands so that they lie over the two ends of the rainbow.
        cloud(g, 70, 400, 150);
        cloud(g, 540, 400, 150);
    }
    meadow(c, 430, 11);
    {
        auto& f = addShape(c);
        // The heights cycle through 570, 580 and 590 while the colours alternate, so the row
        // repeats only after six flowers.
        for (int i = 0; i < 10; ++i) flower(f, 30 + i * 60, 570 + (i % 3) * 10, 10, i % 2 ? rose : lemon);
    }
    const double xs[] = {110, 300, 490};
    // The counter doubles as the frame number of the "Character" symbol, so it starts at 1 and the
    // position is looked up with fairy - 1.
    for (int fairy = 1; fairy <= 3; ++fairy) {
        auto& sh = addShape(c);
        // The shadow stays on the ground line at 540 for each fairy, while the second one is
        // placed 20 units higher and so seems to hover. It has to be added before the fairy to lie
        // beneath her.
        groundShadow(sh, xs[fairy - 1], 540, 110, 18);
        auto f = placeSymbol(c, "Character", "instanceFriend", xs[fairy - 1], 540 - (fairy == 2 ? 20 : 0), 1.6);
        // Stopping on the frame chooses which fairy is shown. The outer two are then tilted by
        // equal and opposite angles, and the middle one stays upright.
        f->gotoAndStop(fairy);
        f->setRotation(fairy == 1 ? -6 : fairy == 3 ? 6 : 0);
    }
}

// A frog on a lily pad in the pond, under the sun and the clouds.
void pond(rt::Clip& c) {
    skyBox(c, tint(sky, 0.2), tint(lemon, 0.55), 330);
    {
        // This shape's origin is the sun's centre, so the glow, the gradient and the disc are all
        // given around (0, 0).
        auto& g = addShape(c, 470, 110);
        glow(g, 0, 0, 130, lemon, 0.6);
        g.lineStyle(4, shade(lemon, 0.4));
        g.beginFill(vertical(tint(lemon, 0.5), lemon, -50, 50));
        g.drawCircle(0, 0, 52);
        g.endFill();
        // The cloud needs a shape of its own without an offset: in the sun's shape its position
        // would be shifted by (470, 110).
        auto& cl = addShape(c);
        cloud(cl, 150, 120, 180);
    }
    hills(c, 290, 30, tint(leaf, 0.3), mix(leaf, mint, 0.4), 13);
    {
        auto& g = addShape(c);
        g.lineStyle(4, shade(lagoon, 0.4));
        g.beginFill(vertical(tint(lagoon, 0.35), lagoon, 330, 600));
        // The far shore lies at y = 350 at both sides and rises to 330 in the middle, halfway to
        // the control point at 310. That is where the gradient starts too. The other three sides
        // lie outside the picture, which hides their outline.
        g.drawPath("M -20 350 Q 300 310 620 350 L 620 620 L -20 620 Z");
        g.endFill();
        g.lineStyle(3, white, 0.6);
        g.drawPath("M 60 420 Q 90 412 120 420 M 420 470 Q 460 462 500 470 M 260 560 Q 300 552 340 560");
        // Lily pads, a pink water lily, and the frog.
        for (auto [x, y, w] : {std::tuple{150.0, 470.0, 110.0}, {460.0, 540.0, 120.0}, {320.0, 430.0, 80.0}}) {
            g.lineStyle(4, shade(leaf, 0.5));
            g.beginFill(vertical(tint(leaf, 0.3), mix(leaf, mint, 0.3), y - 20, y + 20));
            g.drawPath("M " + std::to_string(x) + " " + std::to_string(y) + " L " + std::to_string(x + w / 2) + " " +
                       std::to_string(y - w * 0.12) + " A " + std::to_string(w / 2) + " " + std::to_string(w * 0.28) +
                       " 0 1 1 " + std::to_string(x + w / 2) + " " + std::to_string(y + w * 0.1) + " Z");
        }
        g.endFill();
        g.lineStyle(3, shade(rose, 0.4));
        g.beginFill(vertical(white, rose, 500, 540));
        // Five petals fan out upwards at -150, -120, -90, -60 and -30 degrees, 26 units from (460,
        // 530). drawEllipse takes the top left corner, so half the petal's size, 10 and 16, is
        // taken off its centre: the first petal is centred near (437, 517).
        for (int i = 0; i < 5; ++i) {
            double a = (-150 + i * 30) * M_PI / 180;
            g.drawEllipse(460 + 26 * std::cos(a) - 10, 530 + 26 * std::sin(a) - 16, 20, 32);
        }
        g.endFill();
        // The frog.
        double fx = 150, fy = 430;
        g.lineStyle(4, shade(leaf, 0.55));
        g.beginFill(vertical(tint(leaf, 0.35), leaf, fy - 40, fy + 40));
        g.drawEllipse(fx - 48, fy - 30, 96, 66);
        g.drawCircle(fx - 26, fy - 36, 18);
        g.drawCircle(fx + 26, fy - 36, 18);
        g.endFill();
        // The outline is switched off here so that the eyes and cheeks are plain spots of colour.
        g.noLine();
        g.beginFill(white);
        g.drawCircle(fx - 26, fy - 38, 11);
        g.drawCircle(fx + 26, fy - 38, 11);
        g.beginFill(plum);
        // Both pupils sit 2 units right of and 1 below the centre of their eye, so the two eyes
        // look the same way. Move them together.
        g.drawCircle(fx - 24, fy - 37, 6);
        g.drawCircle(fx + 28, fy - 37, 6);
        g.beginFill(white);
        g.drawCircle(fx - 22, fy - 40, 2);
        g.drawCircle(fx + 30, fy - 40, 2);
        g.beginFill(rose, 0.6);
        g.drawEllipse(fx - 40, fy - 8, 16, 9);
        g.drawEllipse(fx + 24, fy - 8, 16, 9);
        g.endFill();
        g.lineStyle(3, shade(leaf, 0.6));
        // The control point lies below both ends, which turns the line into a smile; its lowest
        // point is at fy + 1.
        g.drawPath("M " + std::to_string(fx - 18) + " " + std::to_string(fy - 6) + " Q " + std::to_string(fx) + " " +
                   std::to_string(fy + 8) + " " + std::to_string(fx + 18) + " " + std::to_string(fy - 6));
        g.noLine();
        shine(g, fx - 10, fy - 16, 30, 10, 0.5);
        // A dragonfly over the water.
        g.lineStyle(3, shade(lagoon, 0.5));
        g.beginFill(white, 0.8);
        g.drawEllipse(330, 250, 40, 14);
        g.drawEllipse(370, 250, 40, 14);
        // The body covers x from 364 to 374 and so hides the seam at 370 where the two wings meet.
        g.beginFill(violet);
        g.drawRoundRect(364, 240, 10, 50, 5);
        g.endFill();
    }
}

// Draws a flower whose head is centred at (x, y) and whose stem is `stem` units long. The head
// scales with r, but the line widths and the leaf's size are fixed. The parts are painted from
// back to front, stem, leaf, petals, disc and face, and the outline is off on return.
void bigFlower(rt::Graphics& g, double x, double y, double r, std::uint32_t petals, double stem) {
    g.lineStyle(6, shade(leaf, 0.55));
    // The stem bows 10 units to the left at half its length, half of the control point's 20. The
    // leaf's right end at x - 4 reaches across it there; a stronger bow would need the leaf moved.
    g.drawPath("M " + std::to_string(x) + " " + std::to_string(y) + " Q " + std::to_string(x - 20) + " " +
               std::to_string(y + stem / 2) + " " + std::to_string(x) + " " + std::to_string(y + stem));
    g.lineStyle(3.5, shade(leaf, 0.55));
    g.beginFill(vertical(tint(leaf, 0.3), leaf, y + stem * 0.4, y + stem * 0.7));
    g.drawEllipse(x - 50, y + stem * 0.55, 46, 22);
    g.endFill();
    g.lineStyle(4, shade(petals, 0.5));
    g.beginFill(vertical(tint(petals, 0.4), petals, y - r, y + r));
    // Eight round petals stand 45 degrees apart, with centres at 0.62 r and a radius of 0.4 r, so
    // the head reaches just past r: 91.8 units for r = 90. The disc painted next, with radius 0.45
    // r, covers their inner ends.
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        g.drawEllipse(x + r * 0.62 * std::cos(a) - r * 0.4, y + r * 0.62 * std::sin(a) - r * 0.4, r * 0.8, r * 0.8);
    }
    g.lineStyle(4, shade(apricot, 0.5));
    g.beginFill(vertical(tint(lemon, 0.3), mix(lemon, apricot, 0.5), y - r * 0.45, y + r * 0.45));
    g.drawCircle(x, y, r * 0.45);
    g.endFill();
    // A smiling face in the middle.
    g.noLine();
    g.beginFill(plum);
    g.drawCircle(x - r * 0.15, y - r * 0.08, r * 0.06);
    g.drawCircle(x + r * 0.15, y - r * 0.08, r * 0.06);
    g.endFill();
    g.lineStyle(3, plum);
    g.drawPath("M " + std::to_string(x - r * 0.16) + " " + std::to_string(y + r * 0.1) + " Q " + std::to_string(x) +
               " " + std::to_string(y + r * 0.26) + " " + std::to_string(x + r * 0.16) + " " +
               std::to_string(y + r * 0.1));
    g.noLine();
}

// Every position and size is multiplied by s, measured from the centre (x, y), but the line widths
// stay as they are, so a small butterfly looks more heavily outlined.
void butterfly(rt::Graphics& g, double x, double y, double s, std::uint32_t wing) {
    g.lineStyle(3, shade(wing, 0.5));
    g.beginFill(vertical(tint(wing, 0.4), wing, y - 30 * s, y + 30 * s));
    g.drawEllipse(x - 34 * s, y - 30 * s, 32 * s, 32 * s);
    g.drawEllipse(x + 2 * s, y - 30 * s, 32 * s, 32 * s);
    g.drawEllipse(x - 28 * s, y, 26 * s, 24 * s);
    g.drawEllipse(x + 2 * s, y, 26 * s, 24 * s);
    // The left and right wings leave a gap of 4 * s between them. The body, 8 * s wide, is painted
    // over it and joins them.
    g.beginFill(plum);
    g.drawRoundRect(x - 4 * s, y - 22 * s, 8 * s, 44 * s, 4 * s);
    g.endFill();
    g.lineStyle(2, plum);
    // Both feelers are in one path; the second M lifts the pen, so no line joins their tips.
    g.drawPath("M " + std::to_string(x - 2 * s) + " " + std::to_string(y - 22 * s) + " Q " +
               std::to_string(x - 10 * s) + " " + std::to_string(y - 36 * s) + " " + std::to_string(x - 16 * s) + " " +
               std::to_string(y - 38 * s) + " M " + std::to_string(x + 2 * s) + " " + std::to_string(y - 22 * s) +
               " Q " + std::to_string(x + 10 * s) + " " + std::to_string(y - 36 * s) + " " +
               std::to_string(x + 16 * s) + " " + std::to_string(y - 38 * s));
    g.noLine();
    g.beginFill(white, 0.8);
    g.drawCircle(x - 18 * s, y - 14 * s, 5 * s);
    g.drawCircle(x + 18 * s, y - 14 * s, 5 * s);
    g.endFill();
}

// The flower garden: three smiling flowers, butterflies and a bee.
void garden(rt::Clip& c) {
    skyBox(c, tint(sky, 0.1), tint(blush, 0.5), 460);
    {
        auto& g = addShape(c);
        cloud(g, 110, 90, 140);
        cloud(g, 480, 140, 170);
    }
    meadow(c, 470, 17);
    auto& g = addShape(c);
    // The stem lengths are chosen to match the heads: 300 + 300, 230 + 380 and 330 + 280 all end
    // at 600 or just below. A head that is moved up needs a longer stem, or its foot shows above
    // the ground.
    bigFlower(g, 130, 300, 90, rose, 300);
    bigFlower(g, 330, 230, 110, lemon, 380);
    bigFlower(g, 500, 330, 80, lilac, 280);
    butterfly(g, 230, 110, 1.3, lagoon);
    butterfly(g, 520, 180, 1.0, apricot);
    // A little bee.
    g.lineStyle(3, plum);
    g.beginFill(white, 0.8);
    g.drawEllipse(412, 430, 22, 30);
    g.drawEllipse(428, 430, 22, 30);
    // The body comes after the wings and covers their lower ends, which reach to 460 while the
    // body starts at 452.
    g.beginFill(vertical(tint(lemon, 0.3), lemon, 450, 480));
    g.drawEllipse(400, 452, 56, 36);
    g.endFill();
    g.lineStyle(6, plum);
    g.drawPath("M 420 454 L 420 486 M 436 454 L 436 486");
    g.noLine();
    g.beginFill(plum);
    g.drawCircle(448, 464, 3);
    g.endFill();
    // Painted into the same shape after the tall flowers, so this row stands in front of their
    // stems.
    for (int i = 0; i < 8; ++i)
        flower(g, 30 + i * 80, 580 - (i % 2) * 16, 11, i % 3 == 0 ? blush : i % 3 == 1 ? white : lemon);
}

// The fairy castle on its hill under the evening stars.
void castle(rt::Clip& c) {
    skyBox(c, mix(violet, lilac, 0.3), mix(blush, lavender, 0.5), 480);
    {
        auto& st = addShape(c);
        for (auto [x, y] :
             {std::pair{50.0, 50.0}, {120.0, 160.0}, {520.0, 60.0}, {560.0, 180.0}, {300.0, 30.0}, {420.0, 120.0}})
            twinkleSparkle(st, x, y, 10, white);
    }
    moon(c, 90, 100, 40);
    hills(c, 470, 40, tint(mint, 0.35), mix(mint, leaf, 0.5), 19);
    auto& g = addShape(c);
    const std::uint32_t wall = tint(blush, 0.35), wallEdge = shade(rose, 0.45);
    // Draws a tower centred on x, with its walls from `top` down to the common ground line at 520.
    // Roof, flag and window are all placed from `top`: with top = 200 the roof's tip is at 90 and
    // the flagpole ends at 50. It draws into g and leaves its last line style set there, so the
    // code after a call sets its own.
    auto tower = [&](double x, double top, double w, std::uint32_t roof) {
        g.lineStyle(4, wallEdge);
        g.beginFill(vertical(white, wall, top, 520));
        g.drawRect(x - w / 2, top, w, 520 - top);
        g.lineStyle(4, shade(roof, 0.45));
        g.beginFill(vertical(tint(roof, 0.35), roof, top - 110, top));
        // The eaves stick out 12 units beyond the wall on each side.
        g.drawPath("M " + std::to_string(x - w / 2 - 12) + " " + std::to_string(top) + " L " + std::to_string(x) + " " +
                   std::to_string(top - 110) + " L " + std::to_string(x + w / 2 + 12) + " " + std::to_string(top) +
                   " Z");
        g.endFill();
        g.lineStyle(3, plum);
        g.drawPath("M " + std::to_string(x) + " " + std::to_string(top - 110) + " L " + std::to_string(x) + " " +
                   std::to_string(top - 150));
        g.lineStyle(2.5, shade(lemon, 0.5));
        g.beginFill(lemon);
        g.drawPath("M " + std::to_string(x) + " " + std::to_string(top - 150) + " L " + std::to_string(x + 30) + " " +
                   std::to_string(top - 140) + " L " + std::to_string(x) + " " + std::to_string(top - 130) + " Z");
        // A lit window.
        g.lineStyle(3, wallEdge);
        g.beginFill(radial(tint(lemon, 0.5), apricot, x, top + 40, 20));
        // The arch is a half circle: its radius of 12 is half the window's width, so the two must
        // change together.
        g.drawPath("M " + std::to_string(x - 12) + " " + std::to_string(top + 60) + " L " + std::to_string(x - 12) +
                   " " + std::to_string(top + 36) + " A 12 12 0 0 1 " + std::to_string(x + 12) + " " +
                   std::to_string(top + 36) + " L " + std::to_string(x + 12) + " " + std::to_string(top + 60) + " Z");
        g.endFill();
    };
    // The side towers come first because the wall between them, from x = 170 to 430, overlaps each
    // by 5 units and so closes the joint.
    tower(130, 300, 90, lilac);
    tower(470, 300, 90, lilac);
    g.lineStyle(4, wallEdge);
    g.beginFill(vertical(white, wall, 330, 520));
    g.drawRect(170, 330, 260, 190);
    g.endFill();
    // Battlements.
    g.beginFill(vertical(white, wall, 300, 330));
    // The blocks reach down to 334, 4 units into the wall, so no sky shows between them. The
    // middle tower is painted afterwards and hides the third block completely and parts of its
    // neighbours.
    for (int i = 0; i < 5; ++i) g.drawRect(178 + i * 52, 304, 34, 30);
    g.endFill();
    tower(300, 200, 110, raspberry);
    // The gate.
    g.lineStyle(4, plum);
    g.beginFill(vertical(mix(apricot, peach, 0.5), apricot, 420, 520));
    // The gate, 80 units wide, fits within the middle tower, which spans 245 to 355, and its arch
    // peaks at 410, well below that tower's window.
    g.drawPath("M 260 520 L 260 450 A 40 40 0 0 1 340 450 L 340 520 Z");
    g.endFill();
    g.lineStyle(2, plum);
    g.drawPath("M 286 520 L 286 436 M 314 520 L 314 436");
    g.noLine();
    // The grass is painted after the castle and covers the lower half of the outlines along the
    // ground line.
    g.beginFill(vertical(tint(leaf, 0.2), leaf, 520, 600));
    g.drawRect(-20, 520, S + 40, 100);
    g.endFill();
    for (int i = 0; i < 7; ++i) flower(g, 40 + i * 90, 560 + (i % 2) * 20, 11, i % 2 ? rose : lavender);
}

// The birthday party: a cake with candles, cupcakes and balloons.
void party(rt::Clip& c) {
    skyBox(c, tint(lavender, 0.3), tint(blush, 0.4));
    auto& g = addShape(c);
    // Bunting across the top.
    g.lineStyle(3, plum);
    g.drawPath("M -10 40 Q 300 110 610 40");
    const std::uint32_t flags[] = {rose, lemon, mint, sky, lilac, apricot};
    // Nine flags share six colours, so the last three repeat the first three.
    for (int i = 0; i < 9; ++i) {
        double x = 20 + i * 68, y = 40 + 70 * std::sin((i + 0.5) / 9.0 * M_PI) * 0.8;
        g.lineStyle(3, shade(flags[i % 6], 0.5));
        g.beginFill(flags[i % 6]);
        g.drawPath("M " + std::to_string(x - 22) + " " + std::to_string(y - 4) + " L " + std::to_string(x + 22) + " " +
                   std::to_string(y + 2) + " L " + std::to_string(x) + " " + std::to_string(y + 44) + " Z");
    }
    g.endFill();
    // Balloons.
    for (auto [x, y, col] : {std::tuple{80.0, 200.0, raspberry}, {520.0, 180.0, lagoon}, {560.0, 290.0, lemon}}) {
        g.lineStyle(2, plum);
        // The string starts at the balloon's lowest point and is drawn first, so the balloon's
        // outline lies over its end.
        g.drawPath("M " + std::to_string(x) + " " + std::to_string(y + 50) + " Q " + std::to_string(x + 14) + " " +
                   std::to_string(y + 120) + " " + std::to_string(x) + " " + std::to_string(y + 190));
        g.lineStyle(4, shade(col, 0.45));
        g.beginFill(vertical(tint(col, 0.4), col, y - 50, y + 50));
        g.drawEllipse(x - 40, y - 50, 80, 100);
        g.endFill();
        shine(g, x - 12, y - 24, 22, 30, 0.6);
    }
    // The table.
    g.lineStyle(4, shade(lagoon, 0.45));
    // The table covers what hangs below 470, such as the last 10 units of the lemon balloon's
    // string.
    g.beginFill(vertical(tint(sky, 0.5), sky, 470, 600));
    g.drawPath("M -20 470 L 620 470 L 620 620 L -20 620 Z");
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.6);
    for (int i = 0; i < 12; ++i) g.drawCircle(20 + i * 52, 500 + (i % 2) * 30, 8);
    g.endFill();
    // Three tiers of cake, with pink icing running down.
    auto tier = [&](double cx, double top, double w, double h, std::uint32_t sponge) {
        g.lineStyle(4, shade(sponge, 0.5));
        g.beginFill(vertical(tint(sponge, 0.3), sponge, top, top + h));
        g.drawRoundRect(cx - w / 2, top, w, h, 14);
        g.lineStyle(4, shade(rose, 0.4));
        g.beginFill(vertical(white, blush, top, top + 30));
        std::string p = "M " + std::to_string(cx - w / 2) + " " + std::to_string(top + 12);
        p += " Q " + std::to_string(cx - w / 2) + " " + std::to_string(top) + " " + std::to_string(cx - w / 2 + 12) +
             " " + std::to_string(top);
        p += " L " + std::to_string(cx + w / 2 - 12) + " " + std::to_string(top);
        p += " Q " + std::to_string(cx + w / 2) + " " + std::to_string(top) + " " + std::to_string(cx + w / 2) + " " +
             std::to_string(top + 12);
        // One drip step for every full 40 units of width: 7, 5 and 3 for the widths 300, 220 and
        // 140. A tier must be at least 40 wide, since zero steps would make the division below
        // fail.
        int drips = int(w / 40);
        // Counts down because the path has just reached the right side and must return to the
        // left; counting up would make the outline cross itself. Points with an odd index hang to
        // top + 36, the others to top + 20, which gives the zigzag.
        for (int i = drips; i >= 0; --i) {
            double x = cx - w / 2 + w * i / drips;
            p += " L " + std::to_string(x) + " " + std::to_string(top + 20 + (i % 2) * 16);
        }
        p += " Z";
        g.drawPath(p);
        g.endFill();
    };
    // Each tier ends where the one beneath begins: 215 + 75 = 290 and 290 + 90 = 380. The lowest
    // ends at 480, 10 units below the table's edge, so it seems to stand on the cloth. A change to
    // one height means moving the tiers above it, and the candles too.
    tier(300, 380, 300, 100, mix(peach, apricot, 0.3));
    tier(300, 290, 220, 90, tint(lavender, 0.1));
    tier(300, 215, 140, 75, tint(rose, 0.2));
    // Candles and their flames.
    for (double x : {260.0, 300.0, 340.0}) {
        g.lineStyle(3, shade(sky, 0.45));
        g.beginFill(vertical(white, sky, 160, 215));
        // The candles end at 215, the top of the upper tier.
        g.drawRoundRect(x - 7, 165, 14, 50, 5);
        g.endFill();
        // The glow goes under the flame, which keeps its clear outline.
        glow(g, x, 145, 26, lemon, 0.7);
        g.lineStyle(2.5, shade(apricot, 0.4));
        g.beginFill(vertical(lemon, apricot, 128, 160));
        g.drawPath("M " + std::to_string(x) + " 126 Q " + std::to_string(x + 12) + " 146 " + std::to_string(x) +
                   " 160 Q " + std::to_string(x - 12) + " 146 " + std::to_string(x) + " 126 Z");
        g.endFill();
    }
    // Strawberries on the bottom tier.
    for (double x : {190.0, 250.0, 350.0, 410.0}) {
        g.lineStyle(3, shade(raspberry, 0.45));
        g.beginFill(raspberry);
        g.drawPath("M " + std::to_string(x) + " 420 Q " + std::to_string(x + 16) + " 392 " + std::to_string(x) +
                   " 388 Q " + std::to_string(x - 16) + " 392 " + std::to_string(x) + " 420 Z");
        g.endFill();
    }
    // Cupcakes beside the cake.
    for (auto [x, col] : {std::pair{80.0, mint}, std::pair{520.0, lilac}}) {
        g.lineStyle(4, shade(apricot, 0.5));
        g.beginFill(vertical(tint(apricot, 0.3), apricot, 470, 530));
        g.drawPath("M " + std::to_string(x - 40) + " 470 L " + std::to_string(x + 40) + " 470 L " +
                   std::to_string(x + 30) + " 530 L " + std::to_string(x - 30) + " 530 Z");
        g.lineStyle(4, shade(col, 0.45));
        g.beginFill(vertical(tint(col, 0.4), col, 410, 470));
        // The topping reaches to 472, 2 units over the paper case, so no gap opens between them.
        g.drawPath("M " + std::to_string(x - 46) + " 472 Q " + std::to_string(x - 50) + " 420 " + std::to_string(x) +
                   " 410 Q " + std::to_string(x + 50) + " 420 " + std::to_string(x + 46) + " 472 Z");
        g.endFill();
        g.lineStyle(3, shade(raspberry, 0.4));
        g.beginFill(raspberry);
        g.drawCircle(x, 404, 11);
        g.endFill();
    }
}

// Pairs each scene with its cells, given as column and row counted from 0. The order matters
// twice: entry n is shown on frame n + 1 of the puzzle clip, and cell i belongs to "piece" and
// "place" i + 1. Within a picture no two cells share a side, though some touch at a corner;
// neighbours would merge into one larger hole in the board. The number of entries is also part of
// the return type of pictures().
const std::array<Picture, 6> kPictures{{
    {village, {{{1, 3}, {4, 1}, {4, 4}, {3, 5}, {0, 5}}}},
    {friends, {{{1, 3}, {3, 3}, {4, 4}, {3, 1}, {0, 5}}}},
    {pond, {{{1, 4}, {4, 1}, {3, 2}, {4, 5}, {1, 1}}}},
    {garden, {{{1, 3}, {3, 2}, {5, 3}, {2, 1}, {4, 4}}}},
    {castle, {{{3, 4}, {3, 1}, {1, 3}, {0, 1}, {4, 2}}}},
    {party, {{{3, 1}, {3, 3}, {0, 2}, {5, 1}, {0, 4}}}},
}};

}  // namespace

// The table lasts for the whole run, so callers may hold references into it, as the puzzle art
// does with the cell lists.
const std::array<Picture, 6>& pictures() { return kPictures; }

}  // namespace art::puzzle
