/*
 * Builds the nail studio: its five backdrops, the two hands, the buttons and bars, the
 * two-question dialog and the screen that puts the pieces together. registerManicureArt registers
 * the builders, and these refer to other symbols by name through placeSymbol, so a name must match
 * exactly where it is defined and where it is placed. Within a clip, children added later lie on
 * top, which is why the backdrop comes first and the transition last. The hands and the nails are
 * separate children of the screen, kept in line by the shared HandX1, HandX2, HandY and HandScale.
 */
#include "art/ManicureArt.h"

#include <array>
#include <cmath>
#include <string>

#include "art/ButtonArt.h"
#include "art/DialogArt.h"
#include "art/Draw.h"
#include "art/HandArt.h"
#include "art/Landscape.h"
#include "art/NailArt.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/SparkleArt.h"
#include "art/SymbolNames.h"

namespace art {

using namespace colour;

namespace {

constexpr double deviceW = deviceRight - deviceLeft, deviceH = deviceBottom - deviceTop;

// Hand mode: the hand shown large, its fingertips below the top buttons.
constexpr double HandX1 = 345, HandX2 = 375, HandY = 880, HandScale = 0.82;

// (x, y) is the middle of the glass, not its foot: the glass spans 30 * s above and below it, and
// the cap reaches up to y - 78 * s, overlapping the glass by 2 * s. The outline's width is
// multiplied by s too, so a small bottle keeps its look.
void polishBottle(rt::Graphics& g, double x, double y, double s, std::uint32_t c, bool glitter) {
    g.lineStyle(3 * s, shade(c, 0.5));
    g.beginFill(vertical(tint(c, 0.45), c, y - 40 * s, y + 30 * s));
    g.drawRoundRect(x - 26 * s, y - 30 * s, 52 * s, 60 * s, 16 * s);
    g.beginFill(vertical(tint(plum, 0.3), plum, y - 80 * s, y - 30 * s));
    g.drawRoundRect(x - 11 * s, y - 78 * s, 22 * s, 50 * s, 6 * s);
    g.endFill();
    g.noLine();
    if (glitter) {
        g.beginFill(white, 0.95);
        twinklePath(g, x + 8 * s, y + 4 * s, 9 * s);
        g.drawCircle(x - 10 * s, y + 12 * s, 3 * s);
        g.drawCircle(x + 12 * s, y - 16 * s, 2.5 * s);
        g.endFill();
    }
    shine(g, x - 12 * s, y - 14 * s, 6 * s, 12 * s, 0.7);
}

// The salon: striped wallpaper, shelves of polish, lanterns and a round window at dusk.
void salon(rt::Container& c) {
    auto& g = addShape(c);
    g.noLine();
    g.beginFill(vertical(tint(lavender, 0.3), blush, deviceTop, 1100));
    g.drawRect(deviceLeft, deviceTop, deviceW, deviceH);
    for (double x = deviceLeft; x < deviceRight; x += 80) {
        g.beginFill(white, 0.22);
        g.drawRect(x, deviceTop, 34, deviceH);
    }
    g.beginFill(white, 0.35);
    // The hearts are centred in the gaps between stripes: a stripe covers the first 34 of every 80
    // units, the gap's middle is at 57, and 40 + 17 gives that.
    for (double x = deviceLeft + 40; x < deviceRight; x += 80)
        for (double y = deviceTop + 40; y < 1000; y += 120) heartPath(g, x + 17, y, 16);
    g.endFill();
    // The round window with the village's dusk behind it.
    g.lineStyle(14, shade(0xB0785A, 0.2));
    g.beginFill(vertical(shade(violet, 0.2), rose, 60, 500));
    g.drawCircle(360, 300, 230);
    g.endFill();
    g.noLine();
    g.beginFill(lemon);
    g.drawCircle(470, 200, 46);
    g.beginFill(shade(lilac, 0.3));
    g.drawPath("M 140 420 Q 250 330 360 400 Q 470 330 580 420 L 560 470 L 160 470 Z");
    g.endFill();
    g.lineStyle(10, shade(0xB0785A, 0.2));
    g.moveTo(360, 70);
    g.lineTo(360, 530);
    g.moveTo(130, 300);
    g.lineTo(590, 300);
    g.noLine();
    Scatter s(17);
    for (int i = 0; i < 14; ++i) twinkleSparkle(g, s.range(160, 560), s.range(110, 280), s.range(4, 9), white);
    // Shelves of polish on both walls, reaching into the spare room.
    for (double shelfY : {560.0, 860.0}) {
        for (auto [x0, x1] : {std::pair{deviceLeft, 70.0}, {650.0, deviceRight}}) {
            g.lineStyle(5, shade(0xB0785A, 0.45));
            g.beginFill(vertical(tint(0xB0785A, 0.35), 0xB0785A, shelfY, shelfY + 26));
            g.drawRoundRect(x0, shelfY, x1 - x0, 26, 10);
            g.endFill();
            std::array<std::uint32_t, 7> bottles{rose, lilac, mint, lemon, sky, raspberry, apricot};
            // Restarts for each plank, so both walls begin with the same colour. 560 gives 56,
            // which starts at rose (56 % 7 = 0), and 860 gives 86, which starts at mint (86 % 7 =
            // 2).
            int k = int(shelfY) / 10;
            // k moves on even where a bottle is left off. On the right wall the first places are
            // 690, 752 and 814; the one at 752 covers 727 to 777 and would be cut at 760, so it is
            // dropped. The half-width of 25 holds half the glass, 23.4, and half its outline,
            // 1.35. Comparing with == is exact, since keepWholeAtScreenEdges returns x itself when
            // nothing needs to move.
            for (double x = x0 + 40; x < x1 - 20; x += 62, ++k)
                // A bottle halved where a common screen ends is left off: the shelf runs on.
                if (keepWholeAtScreenEdges(x, 25) == x)
                    polishBottle(g, x, shelfY - 32, 0.9, bottles[k % bottles.size()], k % 3 == 0);
        }
    }
    g.noLine();
    // The glass hangs right of the pole: the right one stands in far enough to stay whole.
    lantern(c, 40, 230, 1.0);
    lantern(c, 670, 230, 1.0);
    lantern(c, -260, 330, 1.2);
    lantern(c, 980, 330, 1.2);
    // The counter the hands rest on, below the shelves.
    auto& t = addShape(c);
    // A new shape, because anything more drawn in g would lie under the lanterns.
    t.lineStyle(6, shade(rose, 0.45));
    t.beginFill(vertical(tint(rose, 0.5), rose, 940, 1100));
    t.drawRoundRect(deviceLeft - 20, 950, deviceW + 40, 80, 30);
    t.endFill();
    t.beginFill(vertical(tint(cream, 0.2), tint(rose, 0.55), 1020, deviceBottom));
    t.drawRect(deviceLeft, 1020, deviceW, deviceBottom - 1020);
    t.endFill();
}

void starryNight(rt::Container& c) {
    // The horizon of 1500 lies below the hill's whole edge, which comes no lower than 1150, so the
    // hill drawn over it hides the foot of the sky.
    duskSky(c, 1500, 29);
    moon(c, 560, 170, 80);
    auto& g = addShape(c);
    g.noLine();
    g.beginFill(shade(violet, 0.45));
    g.drawPath("M -800 1150 Q -300 980 200 1100 Q 600 980 1000 1080 Q 1300 1000 1520 1100 L 1520 2280 L -800 2280 Z");
    g.endFill();
    fireflies(c, -700, 200, 1420, 1200, 60, 13);
}

void lagoonBeach(rt::Container& c) {
    auto& g = addShape(c);
    g.noLine();
    g.beginFill(vertical(tint(sky, 0.2), tint(apricot, 0.55), deviceTop, 760));
    g.drawRect(deviceLeft, deviceTop, deviceW, 1760);
    g.endFill();
    glow(g, 360, 700, 320, lemon, 0.6);
    g.beginFill(lemon);
    g.drawCircle(360, 720, 110);
    g.beginFill(vertical(lagoon, shade(lagoon, 0.25), 760, 1100));
    g.drawRect(deviceLeft, 760, deviceW, 400);
    g.endFill();
    g.beginFill(white, 0.45);
    // fmod(y, 120) gives 80 for the rows at 800, 920 and 1040 and 20 for those at 860 and 980, so
    // neighbouring rows of ripples don't line up.
    for (double y = 800; y < 1100; y += 60)
        for (double x = deviceLeft + fmod(y, 120); x < deviceRight; x += 240) g.drawRoundRect(x, y, 90, 8, 4);
    g.beginFill(vertical(tint(lemon, 0.5), tint(apricot, 0.3), 1100, deviceBottom));
    g.drawPath("M -800 1140 Q 0 1080 700 1130 Q 1200 1160 1520 1120 L 1520 2280 L -800 2280 Z");
    g.endFill();
    cloud(g, 150, 250, 220);
    cloud(g, 620, 420, 170);
    cloud(g, -300, 380, 260);
    cloud(g, 1100, 260, 240);
    g.beginFill(white, 0.9);
    for (auto [x, y] : {std::pair{80.0, 1250.0}, {600.0, 1300.0}, {-250.0, 1400.0}, {950.0, 1350.0}})
        starPath(g, x, y, 5, 28, 12);
    g.endFill();
}

void candyHearts(rt::Container& c) {
    auto& g = addShape(c);
    g.noLine();
    g.beginFill(vertical(tint(lilac, 0.45), tint(rose, 0.35), deviceTop, deviceBottom));
    g.drawRect(deviceLeft, deviceTop, deviceW, deviceH);
    g.endFill();
    // One scatter feeds both loops, so changing the count or the calls in the first also moves the
    // hearts of the second.
    Scatter s(77);
    std::array<std::uint32_t, 5> tones{rose, lavender, white, blush, raspberry};
    for (int i = 0; i < 60; ++i) {
        g.beginFill(white, s.range(0.12, 0.3));
        g.drawCircle(s.range(deviceLeft, deviceRight), s.range(deviceTop, deviceBottom), s.range(20, 90));
    }
    for (int i = 0; i < 46; ++i) {
        std::uint32_t t = tones[i % tones.size()];
        g.lineStyle(3, shade(t, 0.35), 0.6);
        g.beginFill(t, 0.75);
        heartPath(g, s.range(deviceLeft, deviceRight), s.range(deviceTop, deviceBottom), s.range(40, 110));
    }
    g.endFill();
}

void garden(rt::Container& c) {
    // Horizon 640 and near ground 780 put the middle ridge at 710. The path's top, 820, is a
    // little below the nearest ridge, and the number of flowers is left at its default of 100.
    landscape(c, {{640, 57, {560, 160, 50}, {{120, 260, 180}, {560, 420, 130}, {-340, 340, 230}, {1060, 400, 230}}},
                  {780, 820, 50, 200, 1.2}});
    mushroom(c, -120, 1150, 1.1, rose, lemon);
    mushroom(c, 860, 1140, 1.1, lilac, lavender);
}

// A button body with a drawing of its own instead of an icon.
void pictureButton(rt::Clip& c, double r, std::uint32_t tone, const std::function<void(rt::Graphics&)>& picture) {
    roundButtonBody(c, r, toneOf(tone));
    auto& g = addShape(c);
    picture(g);
}

void categoryButtons(rt::Library& lib) {
    auto define = [&](const std::string& category, std::uint32_t tone, std::function<void(rt::Graphics&)> picture) {
        lib.defineArt("nailCategory_" + category,
                      [tone, picture](rt::Clip& c) { pictureButton(c, 56, tone, picture); });
    };
    define("form", lavender, [](rt::Graphics& g) {
        // Three little nails of different forms.
        g.lineStyle(3, shade(rose, 0.45));
        g.beginFill(0xFFD1C1);
        g.drawPath("M -40 20 Q -40 32 -28 32 Q -16 32 -16 20 L -16 -10 Q -16 -26 -28 -26 Q -40 -26 -40 -10 Z");
        g.drawPath("M -12 24 Q -12 36 0 36 Q 12 36 12 24 L 12 -8 Q 6 -26 0 -36 Q -6 -26 -12 -8 Z");
        g.drawPath(
            "M 16 20 Q 16 32 28 32 Q 40 32 40 20 L 40 -14 Q 40 -28 34 -28 Q 29 -28 28 -20 "
            "Q 27 -28 22 -28 Q 16 -28 16 -14 Z");
        g.endFill();
    });
    define("tips", sky, [](rt::Graphics& g) {
        g.lineStyle(3, shade(rose, 0.45));
        g.beginFill(0xFFD1C1);
        g.drawPath("M -24 30 Q -24 42 0 42 Q 24 42 24 30 L 24 -30 Q 24 -38 16 -38 L -16 -38 Q -24 -38 -24 -30 Z");
        g.beginFill(white);
        g.drawPath("M -24 -14 Q 0 0 24 -14 L 24 -30 Q 24 -38 16 -38 L -16 -38 Q -24 -38 -24 -30 Z");
        g.endFill();
        shine(g, -10, -26, 5, 6, 0.8);
    });
    // The spelling is a key shared with categoryBar's list, so it can't be changed here alone.
    define("tatoos", mint, [](rt::Graphics& g) { drawSticker(g, 0, 0, 0, 36, true); });
    define("ring", lemon, [](rt::Graphics& g) {
        g.lineStyle(8, shade(0xF5C542, 0.45));
        g.drawCircle(0, 10, 26);
        g.lineStyle(5, 0xF5C542);
        g.drawCircle(0, 10, 26);
        drawGem(g, 0, 0, -20, 16);
    });
    define("matPaint", rose, [](rt::Graphics& g) { polishBottle(g, 0, 14, 0.85, raspberry, false); });
    define("sparklePaint", lilac, [](rt::Graphics& g) {
        polishBottle(g, 0, 14, 0.85, violet, true);
        twinkleSparkle(g, 30, -30, 10, lemon);
    });
    define("gem", blush, [](rt::Graphics& g) { drawGem(g, 3, 0, 0, 30); });
    define("stickNail", apricot, [](rt::Graphics& g) { drawSticker(g, 2, 0, 0, 34); });
}

// A category bar: a soft plank with its buttons, each named category + "Btn".
void categoryBar(rt::Clip& c, const std::vector<std::string>& categories) {
    auto& g = addShape(c);
    g.lineStyle(5, shade(lilac, 0.4));
    g.beginFill(vertical(tint(lavender, 0.5), lilac, 1140, 1270));
    g.drawRoundRect(20, 1140, 680, 128, 60);
    g.endFill();
    // Splits the plank's 680 units into equal slots: four categories give 170 each, with centres
    // at 105, 275, 445 and 615; five give 136 each, starting at 88. The buttons are 112 across, so
    // a seventh category would make them overlap.
    double step = 680.0 / categories.size();
    for (std::size_t i = 0; i < categories.size(); ++i)
        placeSymbol(c, "nailCategory_" + categories[i], categories[i] + "Btn", 20 + step * (i + 0.5), 1204);
}

// Stacks the hand from the body up: skin, tattoos, then ring slots. The numbering differs by
// level: tattoos start at tatoos0, the five finger slots at ring1, and the designs inside a slot
// at ring0, so the name "ring1" can mean a slot or, inside one, a design.
void hand(rt::Clip& c, bool right) {
    c.addChild(makeHandBody(right));
    c.addChild(makeHandSkin(right));
    for (int n = 0; n < TattooCount; ++n) {
        // The designs are added in the same place and none is hidden here, so picking one is a
        // matter of showing it and hiding the others.
        auto tattoo = addClip(c, right ? 10 : -10, -250, "tatoos" + std::to_string(n));
        drawSticker(addShape(*tattoo), n, 0, 0, 80, true);
        tattoo->setAlpha(0.85);
    }
    auto spots = handRingSpots(right);
    for (int i = 0; i < 5; ++i) {
        auto slot = addClip(c, spots[i].x, spots[i].y, "ring" + std::to_string(i + 1));
        slot->setRotation(spots[i].rotation);
        for (int n = 0; n < RingCount; ++n) {
            auto design = addClip(*slot, 0, 0, "ring" + std::to_string(n));
            drawRing(addShape(*design), n, spots[i].width);
        }
    }
}

// Two questions share one dialog: the veil and panel cover frames 1 and 2, the pictures and text
// belong to one frame each, and the yes and no buttons, placed without frame numbers, serve both.
void dialog(rt::Clip& c) {
    c.setTotalFrames(2);
    c.addLabel("leave", 1);
    c.addLabel("redo", 2);
    auto back = std::make_shared<rt::Clip>();
    dialogVeil(*back);
    dialogPanel(*back, 360, 640, 560, 560);
    c.addFrameChild(back, 1, 2);
    auto leave = std::make_shared<rt::Clip>();
    {
        auto& g = addShape(*leave);
        polishBottle(g, 300, 560, 1.6, rose, false);
        polishBottle(g, 420, 560, 1.6, lilac, true);
        twinkleSparkle(g, 500, 440, 14, lemon);
        auto text = makeText("Leave the nail studio?", 42, plum);
        // setPosition replaces y, so the offset the text already had is added back to 694.
        text->setPosition(360, 694 + text->y());
        leave->addChild(text);
    }
    c.addFrameChild(leave, 1, 1);
    auto redo = std::make_shared<rt::Clip>();
    {
        auto nailShape = makeShape(290, 540);
        nailShape->setScale(0.42);
        auto& n = nailShape->graphics();
        n.lineStyle(12, shade(rose, 0.45));
        n.beginFill(vertical(tint(raspberry, 0.4), raspberry, -250, 215));
        nailFormPath(n, 3);
        n.endFill();
        shine(n, -60, -100, 20, 70, 0.6);
        redo->addChild(nailShape);
        auto bottle = makeShape(430, 560);
        polishBottle(bottle->graphics(), 0, 0, 1.5, raspberry, true);
        redo->addChild(bottle);
        auto& g = addShape(*redo, 360, 520);
        twinkleSparkle(g, 150, -80, 14, lemon);
        auto text = makeText("Start these nails afresh?", 40, plum);
        text->setPosition(360, 694 + text->y());
        redo->addChild(text);
    }
    c.addFrameChild(redo, 2, 2);
    placeSymbol(c, names::QuitYesSymbol, names::YesBtn, 240, 810);
    placeSymbol(c, names::QuitNoSymbol, names::NoBtn, 480, 810);
    c.stopAt(1);
}

}  // namespace
}  // namespace art

namespace art {

namespace {

void buttons(rt::Library& lib) {
    // Back to the hand (or to the hand care): a little nail with an arrow curling back,
    // unlike the menu bar's own back button, which leaves for the village.
    lib.defineArt("manicureBackBtn", [](rt::Clip& c) {
        pictureButton(c, 56, lilac, [](rt::Graphics& g) {
            g.lineStyle(3, shade(rose, 0.45));
            g.beginFill(0xFFD1C1);
            g.drawPath("M 2 36 Q 2 46 18 46 Q 34 46 34 36 L 34 -4 Q 34 -22 18 -22 Q 2 -22 2 -4 Z");
            g.beginFill(raspberry);
            g.drawPath("M 6 30 Q 6 40 18 40 Q 30 40 30 30 L 30 -2 Q 30 -16 18 -16 Q 6 -16 6 -2 Z");
            g.endFill();
            shine(g, 12, -6, 3, 7, 0.8);
            g.lineStyle(7, plum);
            g.moveTo(-10, 28);
            g.curveTo(-40, 20, -34, -14);
            g.curveTo(-28, -34, -2, -34);
            g.noLine();
            g.beginFill(plum);
            g.moveTo(-44, -6);
            g.lineTo(-24, -8);
            g.lineTo(-34, 10);
            g.closePath();
            g.endFill();
        });
    });
    lib.defineArt("manicureNextBtn", [](rt::Clip& c) { roundButton(c, 56, toneOf(leaf), Icon::Check, 66); });
    lib.defineArt("manicureSaveBtn", [](rt::Clip& c) { roundButton(c, 56, toneOf(rose), Icon::CameraHeart, 70); });
    lib.defineArt("handCareNailsBtn", [](rt::Clip& c) {
        pictureButton(c, 62, rose, [](rt::Graphics& g) {
            polishBottle(g, -8, 14, 0.9, raspberry, true);
            twinkleSparkle(g, 30, -30, 10, lemon);
        });
    });
    // The hand the button leads to, with a round arrow: the left one shows the right hand.
    for (int which = 1; which <= 2; ++which)
        lib.defineArt("manicureHandBtn" + std::to_string(which), [which](rt::Clip& c) {
            roundButtonBody(c, 56, toneOf(sky));
            auto icon = makeIcon(Icon::Hand, 62);
            // Mirrors the icon about its own origin; the position set next is in the button's
            // units, so it is the same for both hands and leaves the upper right for the arrow.
            if (which == 1) icon->setScaleX(-1);
            icon->setPosition(-6, 4);
            c.addChild(icon);
            auto& g = addShape(c);
            g.lineStyle(6, plum);
            g.moveTo(14, -38);
            g.curveTo(44, -34, 42, -6);
            g.noLine();
            g.beginFill(plum);
            g.moveTo(32, -8);
            g.lineTo(52, -8);
            g.lineTo(42, 6);
            g.closePath();
            g.endFill();
        });
    lib.defineArt("manicureBgBtn", [](rt::Clip& c) {
        pictureButton(c, 56, apricot, [](rt::Graphics& g) {
            g.lineStyle(4, plum);
            g.beginFill(white);
            g.drawRoundRect(-34, -28, 68, 54, 8);
            g.beginFill(vertical(sky, tint(mint, 0.3), -22, 20));
            g.drawRoundRect(-26, -20, 52, 38, 4);
            g.endFill();
            g.noLine();
            g.beginFill(leaf);
            g.drawPath("M -26 18 Q -10 0 6 10 Q 16 4 26 8 L 26 18 Z");
            g.beginFill(lemon);
            g.drawCircle(12, -8, 6);
            g.endFill();
            g.lineStyle(5, plum);
            g.moveTo(-30, 38);
            g.curveTo(0, 52, 30, 38);
            g.noLine();
            g.beginFill(plum);
            g.moveTo(24, 30);
            g.lineTo(38, 36);
            g.lineTo(28, 46);
            g.closePath();
            g.endFill();
        });
    });
    // The hint at a nail: a glowing ring and a little hand tapping, bobbing on a loop.
    lib.defineArt("manicureTapHere", [](rt::Clip& c) {
        c.setTotalFrames(30);
        auto& g = addShape(c);
        g.lineStyle(6, white, 0.9);
        g.drawCircle(0, 0, 56);
        g.lineStyle(3, lemon);
        g.drawCircle(0, 0, 66);
        auto pointer = std::make_shared<rt::Clip>();
        auto icon = makeIcon(Icon::Hand, 80);
        pointer->addChild(icon);
        auto& sp = addShape(*pointer);
        twinkleSparkle(sp, 36, -40, 10, lemon);
        c.addChild(pointer);
        for (int f = 1; f <= 30; ++f)
            c.addFrameAction(f, [f](rt::Clip& clip) {
                // The pointer is found as the last child, so nothing may be added to this clip
                // after it. y swings about 110 by up to 16; frame 30 lands on 110 and frame 1 on
                // about 113, so the loop closes without a jump. f is captured by value, giving
                // each frame's action its own number.
                if (auto p = clip.childAt(clip.numChildren() - 1)) p->setY(110 + 16 * std::sin(f * 2 * M_PI / 30));
            });
        // With both switched off, the hint can't catch the very tap it asks for.
        c.setMouseEnabled(false);
        c.setMouseChildren(false);
        c.play();
    });
}

void bars(rt::Library& lib) {
    lib.defineArt("manicureCushion", [](rt::Clip& c) {
        auto& g = addShape(c);
        g.lineStyle(6, shade(raspberry, 0.35));
        g.beginFill(vertical(tint(rose, 0.35), shade(rose, 0.15), 960, 1400));
        g.drawRoundRect(deviceLeft, 1000, deviceW, deviceBottom - 1000, 90);
        g.endFill();
        g.lineStyle(3, tint(rose, 0.6), 0.8);
        g.drawRoundRect(deviceLeft + 30, 1030, deviceW - 60, deviceBottom - 1060, 70);
        g.noLine();
        g.beginFill(white, 0.8);
        for (double x = -760; x < deviceRight; x += 90) g.drawCircle(x, 1030, 5);
        g.endFill();
    });
    lib.defineArt("manicureStripBack", [](rt::Clip& c) {
        auto& g = addShape(c);
        g.noLine();
        g.beginFill(plum, 0.18);
        g.drawRect(deviceLeft, 990, deviceW, 150);
        g.lineStyle(4, shade(lilac, 0.3));
        g.beginFill(vertical(tint(cream, 0.3), tint(lavender, 0.5), 980, 1130));
        g.drawRect(deviceLeft, 980, deviceW, 148);
        g.endFill();
    });
    lib.defineArt("manicureStripMask", [](rt::Clip& c) {
        auto& g = addShape(c);
        g.noLine();
        g.beginFill(white);
        // Covers 976 to 1136, a little more than the strip at 980 to 1128, so the strip's 4-wide
        // outline fits inside at top and bottom.
        g.drawRect(deviceLeft, 976, deviceW, 160);
        g.endFill();
    });
    lib.defineArt("sliderZoomOutBar", [](rt::Clip& c) { categoryBar(c, {"form", "tips", "tatoos", "ring"}); });
    // "form" is in both bars, so each has a child named formBtn; a lookup has to start from the
    // right bar.
    lib.defineArt("sliderZoomInBar", [](rt::Clip& c) {
        categoryBar(c, {"form", "matPaint", "sparklePaint", "gem", "stickNail"});
    });
}

void screen(rt::Clip& c) {
    auto bg = addClip(c, 0, 0, "myBg");
    bg->setTotalFrames(5);
    // A backdrop's position here is its frame number less one, so reordering the list changes what
    // a given frame shows.
    std::array<void (*)(rt::Container&), 5> backdrops{salon, garden, starryNight, lagoonBeach, candyHearts};
    for (int f = 1; f <= 5; ++f) {
        auto frame = std::make_shared<rt::Clip>();
        // All five are drawn when the screen is built, not when first shown.
        backdrops[f - 1](*frame);
        bg->addFrameChild(frame, f, f);
    }
    bg->stopAt(1);
    bg->setMouseEnabled(false);
    bg->setMouseChildren(false);
    // From here on the order is the stacking: the cushion lies under the hands, the hands under
    // the nails, and the strip and bars over those.
    placeSymbol(c, "manicureCushion", "slider", 0, 0);
    placeSymbol(c, "manicureHand1", "pers1", HandX1, HandY, HandScale);
    placeSymbol(c, "manicureHand2", "pers2", HandX2, HandY, HandScale);
    placeSymbol(c, "manicureFinger", "finger", 355, 490);
    // Counts on through both hands, so the second hand's nails carry on where the first's numbers
    // end.
    int n = 1;
    for (bool right : {false, true}) {
        double hx = right ? HandX2 : HandX1;
        for (const auto& spot : handNailSpots(right)) {
            // The spots are in the hand's own units, but the nails are not its children, so the
            // hand's scale and position are applied here. Changing how a hand is placed above
            // means changing this too.
            auto nail = placeSymbol(c, "manicureNail", "nail" + std::to_string(n++), hx + spot.x * HandScale,
                                    HandY + spot.y * HandScale, spot.scale * HandScale);
            nail->setRotation(spot.rotation);
        }
    }
    placeSymbol(c, "manicureStripBack", "sliderSecound", 0, 0);
    // A mask shows only through what it masks, and counts even when hidden.
    placeSymbol(c, "manicureStripMask", "sliderMask", 0, 0)->setVisible(false);
    // Both bars lie on the same plank area, and the one placed second covers the first while both
    // are visible.
    placeSymbol(c, "sliderZoomOutBar", "sliderZoomOut", 0, 0);
    placeSymbol(c, "sliderZoomInBar", "sliderZoomIn", 0, 0);
    // The point (-49, -819) in the first hand's units lands at about (304.8, 208.4) on the screen.
    // It goes through the same constants as the hand, so it follows if those change.
    placeSymbol(c, "manicureTapHere", "tapHere", HandX1 - 49 * HandScale, HandY - 819 * HandScale);
    placeSymbol(c, "manicureNextBtn", "nextBtn", 645, 170);
    // Both hand buttons use this spot, and nextBtn shares its own with the more-games button, so
    // showing one of a pair means hiding the other.
    placeSymbol(c, "manicureHandBtn1", "handBtn1", 645, 310);
    placeSymbol(c, "manicureHandBtn2", "handBtn2", 645, 310);
    // The finished look keeps its two buttons side by side in the bottom-right corner,
    // on the table below the wrists.
    placeSymbol(c, "manicureBgBtn", "bgBtn", 515, 1180);
    placeSymbol(c, "manicureSaveBtn", "saveBtn", 645, 1180);
    // In the corner while the menu bar is hidden; the finished look, which shows the bar
    // there, moves it across to the right.
    placeSymbol(c, "manicureBackBtn", "manicureAnimBtn", 75, 170);
    placeSymbol(c, names::MoreGamesSymbol, names::MoreGamesBtn, 645, 170);
    placeSymbol(c, names::MenuBarSymbol, names::MenuBarChild, 75, 170);
    placeSymbol(c, "blitzAnim", "blitzEfect", 0, 0);
    // Last, so that it covers all the rest of the screen, the blitz included.
    placeSymbol(c, names::TransitionSymbol, names::TransitionChild, 0, 0);
}

}  // namespace

void registerManicureArt(rt::Library& lib) {
    registerNailArt(lib);
    categoryButtons(lib);
    buttons(lib);
    bars(lib);
    // hand takes a side as well as a clip, so it is wrapped; false gives the first hand, placed as
    // pers1, and true the second. dialog and screen already have a builder's parameters and are
    // passed as they are.
    lib.defineArt("manicureHand1", [](rt::Clip& c) { hand(c, false); });
    lib.defineArt("manicureHand2", [](rt::Clip& c) { hand(c, true); });
    lib.defineArt("manicureFinger", [](rt::Clip& c) { drawBigFinger(c); });
    lib.defineArt("confirmQuitScreenManicure", dialog);
    lib.defineArt("manicureScreen", screen);
}

}  // namespace art
