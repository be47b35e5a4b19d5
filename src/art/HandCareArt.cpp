#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/CarePieces.h"
#include "art/Draw.h"
#include "art/FairyLooks.h"
#include "art/Palette.h"
#include "art/SalonArt.h"
#include "art/Scenery.h"
#include "art/SparkleArt.h"
#include "runtime/display/Bitmap.h"
#include "runtime/graphics/BitmapData.h"

namespace art {

using namespace colour;
using namespace care;

namespace {

// A drawing wrapped in a container of its own, so that where it moves under a mask
// (the hand bath) the renderer keeps its picture instead of drawing it anew each frame.
std::shared_ptr<rt::Container> kept(const std::shared_ptr<rt::Shape>& shape) {
    auto c = std::make_shared<rt::Container>();
    c->setMouseEnabled(false);
    c->setMouseChildren(false);
    c->addChild(shape);
    return c;
}

// The two hands, palms down and fingers up, and the water line of the bowl below.
constexpr double leftHand = 215, rightHand = 505, waterLine = 820;

struct Finger {
    double dx, tipY, length, degrees;
};
// The fingers of the viewer's left hand, pinky first; the right hand mirrors them.
constexpr std::array<Finger, 5> kFingers{
    {{-62, 470, 130, -8}, {-24, 410, 170, -3}, {14, 396, 180, 2}, {50, 420, 160, 7}, {108, 580, 110, 48}}};

rt::Point fingerTip(int hand, int finger) {
    const auto& f = kFingers[finger];
    double side = hand == 0 ? 1 : -1;
    double cx = hand == 0 ? leftHand : rightHand;
    return {cx + side * f.dx, f.tipY};
}

void handShape(rt::Graphics& g, int hand, const FairyLook& look) {
    double side = hand == 0 ? 1 : -1;
    double cx = hand == 0 ? leftHand : rightHand;
    g.lineStyle(4.5, look.skinLine);
    // The fingers first, as round-tipped capsules; the back of the hand covers their roots.
    for (int i = 0; i < 5; ++i) {
        const auto& f = kFingers[i];
        auto tip = fingerTip(hand, i);
        double a = side * f.degrees * M_PI / 180;
        double ux = std::sin(a), uy = -std::cos(a);
        double bx = tip.x - ux * f.length, by = tip.y - uy * f.length;
        double w = i == 4 ? 23 : 20;
        double nx = -uy * w, ny = ux * w;
        double cap = w * 1.33;
        g.beginFill(vertical(look.skin, look.skinShade, tip.y - w, by));
        g.drawPath("M " + num(bx - nx) + " " + num(by - ny) + " L " + num(tip.x - nx) + " " + num(tip.y - ny) + " C " +
                   num(tip.x - nx + ux * cap) + " " + num(tip.y - ny + uy * cap) + " " + num(tip.x + nx + ux * cap) +
                   " " + num(tip.y + ny + uy * cap) + " " + num(tip.x + nx) + " " + num(tip.y + ny) + " L " +
                   num(bx + nx) + " " + num(by + ny) + " Z");
        g.endFill();
    }
    g.beginFill(vertical(look.skin, look.skinShade, 540, 960));
    // The back of the hand, its thumb side towards the other hand.
    auto sx = [&](double x) { return num(cx + side * x); };
    g.drawPath("M " + sx(-86) + " 575 Q " + sx(-30) + " 548 " + sx(40) + " 560 Q " + sx(80) + " 575 " + sx(88) +
               " 640 L " + sx(78) + " 740 Q " + sx(64) + " 800 " + sx(50) + " 960 L " + sx(-50) + " 960 Q " + sx(-64) +
               " 800 " + sx(-78) + " 740 Z");
    g.endFill();
    // Knuckle creases and a soft light on the back of the hand.
    g.lineStyle(2.5, look.skinShade, 0.8);
    for (int i = 0; i < 4; ++i) {
        auto tip = fingerTip(hand, i);
        g.drawPath("M " + num(tip.x - 9) + " " + num(tip.y + 74) + " q 9 5 18 0");
    }
    shine(g, cx - side * 20, 630, 60, 30, 0.3);
    // A cuff of her own colour at the wrist.
    g.lineStyle(4, shade(look.suit, 0.45));
    g.beginFill(vertical(tint(look.suit, 0.4), look.suit, 860, 960));
    g.drawRoundRect(cx - 70, 860, 140, 100, 30);
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.8);
    for (int i = 0; i < 4; ++i) g.drawCircle(cx - 45 + i * 30, 890, 6);
    g.endFill();
}

// Each fairy's two hands, one frame each.
std::shared_ptr<rt::Clip> hands() {
    return perFairy("pers", [](int fairy) {
        auto s = makeShape();
        const auto& look = fairyLook(fairy);
        handShape(s->graphics(), 0, look);
        handShape(s->graphics(), 1, look);
        // One drawing, kept as a picture of its own even while it sinks under the bowl's
        // mask. Wrapped in a container it would also want a picture of the container,
        // too big to make in one frame, begun again in every frame of the bath.
        return s;
    });
}

std::shared_ptr<rt::Clip> perFairyOverlay(const std::string& name,
                                          const std::function<void(rt::Graphics&, int)>& draw) {
    return perFairy(name, [&draw](int fairy) {
        auto s = makeShape();
        draw(s->graphics(), fairy);
        return s;
    });
}

// The hand cream: soft swirls of cream over the backs of both hands.
void handCream(rt::Graphics& g, int fairy) {
    Scatter s(60 + fairy);
    for (double cx : {leftHand, rightHand}) {
        for (int i = 0; i < 9; ++i) {
            double x = cx + s.range(-70, 70), y = s.range(560, 760), r = s.range(22, 36);
            g.lineStyle(3, shade(blush, 0.3), 0.8);
            g.beginFill(radial(white, tint(blush, 0.3), x - 5, y - 5, r));
            g.drawCircle(x, y, r);
            g.endFill();
        }
        g.lineStyle(3, white, 0.9);
        g.drawPath("M " + num(cx - 40) + " 640 q 20 -20 40 0 t 40 0");
    }
}

// The cuticle cream: a pearly dab at the base of every nail.
void cuticleCream(rt::Graphics& g, int) {
    for (int hand = 0; hand < 2; ++hand)
        for (int f = 0; f < 5; ++f) {
            auto tip = fingerTip(hand, f);
            g.lineStyle(2.5, shade(lavender, 0.4), 0.9);
            g.beginFill(radial(white, lavender, tip.x - 3, tip.y + 38, 16));
            g.drawEllipse(tip.x - 18, tip.y + 30, 36, 18);
            g.endFill();
        }
}

// An old, chipped polish on nail `n`: wiped away frame by frame, a clean nail after.
std::shared_ptr<rt::Clip> oldPolish(int n) {
    constexpr int frames = 10;
    int hand = (n - 1) / 5, finger = (n - 1) % 5;
    auto tip = fingerTip(hand, finger);
    auto clip = workedObject("acetona" + std::to_string(n), frames, tip.x, tip.y + 12);
    clip->setRotation((hand == 0 ? 1 : -1) * kFingers[finger].degrees);
    static constexpr std::uint32_t polish[] = {raspberry, violet, lagoon, raspberry, apricot};
    for (int f = 1; f <= frames; ++f) {
        double k = 1 - (f - 1) / double(frames - 1);
        auto s = makeShape();
        auto& g = s->graphics();
        // The clean nail underneath.
        g.lineStyle(2.5, shade(blush, 0.4));
        g.beginFill(vertical(white, tint(blush, 0.4), -16, 16));
        g.drawEllipse(-13, -16, 26, 32);
        g.endFill();
        if (k > 0) {
            std::uint32_t t = polish[finger];
            g.noLine();
            g.beginFill(rt::LinearGradient{{{0, tint(t, 0.25), k}, {1, t, k}}, {0, -16}, {0, 16}});
            g.drawPath("M -12 -4 Q -10 -16 0 -16 Q 10 -16 12 -4 L 12 6 L 6 2 L 2 10 L -4 4 L -12 10 Z");
            g.endFill();
        } else {
            g.noLine();
            g.beginFill(white);
            twinklePath(g, 6, -8, 6);
            g.endFill();
        }
        shine(g, -4, -8, 6, 10, 0.6);
        clip->addFrameChild(kept(s), f, f);
    }
    return clip;
}

// A glitter star on her hand, which twinkles out of nothing as the wand passes.
std::shared_ptr<rt::Clip> glitterStar(int n, double x, double y) {
    constexpr int frames = 8;
    auto clip = workedObject("starManicure" + std::to_string(n), frames, x, y);
    std::uint32_t tone = n % 3 == 0 ? white : n % 3 == 1 ? lemon : tint(lilac, 0.3);
    for (int f = 2; f <= frames; ++f) {
        double k = (f - 1) / double(frames - 1);
        auto s = makeShape();
        auto& g = s->graphics();
        glow(g, 0, 0, 22 * k, tone, 0.5);
        g.lineStyle(2, shade(lemon, 0.4), k);
        g.beginFill(tone);
        starPath(g, 0, 0, 5, 11 * k + (f == frames - 1 ? 3 : 0), 5 * k);
        g.endFill();
        clip->addFrameChild(s, f, f);
    }
    return clip;
}

// A rose that opens beside the hands, bud to bloom.
std::shared_ptr<rt::Clip> roseBloom(int n, double x, double y) {
    constexpr int frames = 10;
    auto clip = workedObject("trandafir" + std::to_string(n), frames, x, y);
    for (int f = 1; f <= frames; ++f) {
        double k = 0.35 + 0.65 * (f - 1) / double(frames - 1);
        auto s = makeShape();
        auto& g = s->graphics();
        g.lineStyle(3, shade(leaf, 0.45));
        g.beginFill(vertical(tint(leaf, 0.35), leaf, 0, 20));
        g.drawEllipse(-38 * k, 4, 32 * k, 16 * k);
        g.drawEllipse(6 * k, 6, 32 * k, 16 * k);
        g.endFill();
        g.lineStyle(3.5, shade(raspberry, 0.45));
        g.beginFill(radial(tint(rose, 0.45), raspberry, -4, -6, 30 * k));
        for (int p = 0; p < 5; ++p) {
            double a = p * 2 * M_PI / 5 - M_PI / 2;
            g.drawCircle(std::cos(a) * 14 * k, std::sin(a) * 14 * k, 15 * k);
        }
        g.drawCircle(0, 0, 14 * k);
        g.endFill();
        g.lineStyle(2.5, shade(raspberry, 0.3));
        g.drawPath("M " + num(-8 * k) + " 0 Q 0 " + num(-12 * k) + " " + num(8 * k) + " 0");
        clip->addFrameChild(s, f, f);
    }
    return clip;
}

// Soft art that is costly to fill from the vectors (a big radial gradient, a stack of
// faint discs) painted once, at a pixel a unit, into pixels shared by every screen that
// shows it: smooth as it is, it looks the same scaled to the screen, and the frames that
// paint it anew (the first look of the wet hands, the room each time a picture of the
// whole screen is made) cost a fraction of it.
std::shared_ptr<rt::Bitmap> paintedOnce(std::shared_ptr<rt::BitmapData>& pixels, const rt::Rect& box,
                                        const std::function<void(rt::Graphics&)>& draw) {
    if (!pixels) {
        rt::Graphics g;
        draw(g);
        pixels = std::make_shared<rt::BitmapData>(int(std::ceil(box.width)), int(std::ceil(box.height)), true, 0);
        pixels->draw(g, rt::Matrix::translation(-box.x, -box.y));
    }
    auto bitmap = std::make_shared<rt::Bitmap>(pixels, true);
    bitmap->setPosition(box.x, box.y);
    bitmap->setMouseEnabled(false);
    return bitmap;
}

// The wet sheen down the back of a hand and along its fingers.
std::shared_ptr<rt::Bitmap> wetSheen(double cx) {
    static std::shared_ptr<rt::BitmapData> pixels;
    constexpr double width = 220, height = 330, top = 500;
    auto sheen = paintedOnce(pixels, {0, 0, width, height}, [](rt::Graphics& g) {
        g.beginFill(
            rt::RadialGradient{{{0, white, 0.45}, {1, tint(sky, 0.4), 0}}, {width / 2, 160}, 130, {width / 2, 140}});
        g.drawEllipse(0, 0, width, height);
        g.endFill();
    });
    sheen->setPosition(cx - width / 2, top);
    return sheen;
}

// Her hands fresh from the water: drops and a wet sheen, dried by the towel. One
// picture a hand, each small enough to be made at once in the frame the wet look
// comes up, while it rises out of the bowl.
std::shared_ptr<rt::Clip> wetHands() {
    auto wet = std::make_shared<rt::Clip>();
    wet->setName("prosopRemove1");
    wet->setMouseEnabled(false);
    wet->setMouseChildren(false);
    Scatter sc(77);
    for (double cx : {leftHand, rightHand}) {
        auto s = makeShape();
        auto& g = s->graphics();
        g.lineStyle(5, white, 0.6);
        for (int f = 0; f < 4; ++f) {
            auto tip = fingerTip(cx == leftHand ? 0 : 1, f);
            g.drawPath("M " + num(tip.x - 6) + " " + num(tip.y + 40) + " L " + num(tip.x - 6) + " " + num(tip.y + 90));
        }
        for (int i = 0; i < 14; ++i) {
            double x = cx + sc.range(-90, 90), y = sc.range(420, 840), r = sc.range(5, 9);
            g.lineStyle(2, shade(sky, 0.3), 0.8);
            g.beginFill(tint(sky, 0.4), 0.9);
            dropPath(g, x, y, r);
            g.endFill();
            g.noLine();
            g.beginFill(white);
            g.drawCircle(x - r * 0.3, y - r * 0.2, r * 0.3);
            g.endFill();
        }
        auto hand = kept(s);
        hand->addChildAt(wetSheen(cx), 0);
        wet->addChild(hand);
    }
    return wet;
}

// ---- The hand care corner --------------------------------------------------------------

void room(rt::Clip& c) {
    auto& g = addShape(c);
    wall(g, tint(mint, 0.55), 0.55, tint(lavender, 0.45), tint(blush, 0.4));
    // Wallpaper of little hearts and leaves.
    for (double y = deviceTop + 40; y < 1100; y += 110)
        for (double x = deviceLeft + (int((y - deviceTop) / 110) % 2 ? 55 : 0); x < deviceRight; x += 110) {
            g.beginFill(white, 0.45);
            heartPath(g, x, y, 22);
            g.beginFill(tint(leaf, 0.4), 0.5);
            g.drawEllipse(x + 40, y + 44, 14, 8);
            g.endFill();
        }
    // A round framed picture of a flower and two shelves of polishes either side.
    static std::shared_ptr<rt::BitmapData> glowPixels;
    c.addChild(
        paintedOnce(glowPixels, {158, 28, 404, 404}, [](rt::Graphics& g) { glow(g, 360, 230, 200, white, 0.5); }));
    auto& front = addShape(c);
    front.lineStyle(8, shade(lemon, 0.5));
    front.beginFill(vertical(tint(lemon, 0.4), lemon, 90, 370));
    front.drawCircle(360, 230, 130);
    front.endFill();
    front.lineStyle(4, shade(sky, 0.3));
    front.beginFill(vertical(tint(sky, 0.4), tint(mint, 0.4), 120, 340));
    front.drawCircle(360, 230, 110);
    front.endFill();
    flower(front, 360, 220, 44, rose);
    flower(front, 300, 270, 22, lemon);
    flower(front, 420, 270, 22, lilac);
    for (double sx : {-330.0, 1050.0})
        for (double sy : {420.0, 700.0}) {
            Scatter s(int(sx + sy));
            static constexpr std::uint32_t polishes[] = {raspberry, rose, lilac, lagoon, mint, apricot, violet};
            for (int i = 0; i < 6; ++i) {
                std::uint32_t t = polishes[(i + int(sy)) % 7];
                double x = sx - 150 + i * 60, h = s.range(50, 70);
                front.lineStyle(3.5, shade(t, 0.5));
                front.beginFill(vertical(tint(t, 0.35), t, sy - h, sy));
                front.drawRoundRect(x - 18, sy - h, 36, h, 12);
                front.beginFill(vertical(shade(t, 0.2), shade(t, 0.45), sy - h - 40, sy - h));
                front.drawRoundRect(x - 8, sy - h - 40, 16, 42, 5);
                front.endFill();
                shine(front, x - 6, sy - h * 0.6, 6, h * 0.4, 0.5);
            }
            shelfBoard(front, sx, sy, 400);
        }
    // The cushion the hands rest on: its soft fill painted once, its outline and
    // buttons over it.
    groundShadow(front, 360, 1000, 700, 50, 0.22);
    static std::shared_ptr<rt::BitmapData> cushionPixels;
    c.addChild(paintedOnce(cushionPixels, {18, 518, 684, 484}, [](rt::Graphics& g) {
        g.beginFill(radial(tint(lilac, 0.55), lilac, 300, 700, 420));
        g.drawRoundRect(20, 520, 680, 480, 140);
        g.endFill();
    }));
    auto& cushion = addShape(c);
    cushion.lineStyle(6, shade(lilac, 0.45));
    cushion.drawRoundRect(20, 520, 680, 480, 140);
    cushion.noLine();
    cushion.beginFill(white, 0.6);
    for (int i = 0; i < 5; ++i) cushion.drawCircle(90 + i * 135, 560, 8);
    cushion.endFill();
}

// The glass bowl of warm rose water: its back half behind the hands…
void bowlBack(rt::Clip& c) {
    auto& g = addShape(c);
    g.lineStyle(6, shade(sky, 0.45));
    g.beginFill(vertical(tint(sky, 0.55), tint(lagoon, 0.35), waterLine - 40, waterLine + 30));
    g.drawEllipse(20, waterLine - 40, 680, 80);
    g.endFill();
}

// …and its front, with the water and the petals floating, in front of them.
std::shared_ptr<rt::Shape> bowlFront() {
    auto s = makeShape();
    s->setName("bowlFront");
    s->setMouseEnabled(false);
    auto& g = s->graphics();
    g.lineStyle(6, shade(sky, 0.45));
    g.beginFill(rt::LinearGradient{
        {{0, tint(sky, 0.35), 0.92}, {1, mix(sky, lagoon, 0.4), 0.96}}, {0, waterLine}, {0, waterLine + 150}});
    g.drawPath("M 20 " + num(waterLine) + " Q 360 " + num(waterLine + 50) + " 700 " + num(waterLine) + " Q 690 " +
               num(waterLine + 150) + " 360 " + num(waterLine + 160) + " Q 30 " + num(waterLine + 150) + " 20 " +
               num(waterLine) + " Z");
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.5);
    g.drawPath("M 60 " + num(waterLine + 30) + " Q 120 " + num(waterLine + 110) + " 220 " + num(waterLine + 130) +
               " L 210 " + num(waterLine + 140) + " Q 100 " + num(waterLine + 120) + " 50 " + num(waterLine + 40) +
               " Z");
    g.endFill();
    for (auto [x, y] : std::vector<std::pair<double, double>>{{140, 30}, {300, 44}, {460, 40}, {590, 26}}) {
        g.beginFill(rose);
        g.drawEllipse(x - 14, waterLine + y - 6, 28, 12);
        g.endFill();
    }
    return s;
}

std::shared_ptr<rt::Clip> handCounter() {
    CounterLook look{shade(mint, 0.5), tint(mint, 0.5), mint, shade(mint, 0.35), white, white};
    return counter(look, [](rt::Graphics& g) {
        g.beginFill(white, 0.4);
        for (double x = deviceLeft; x < deviceRight; x += 160) flower(g, x + 80, 1250, 14, white);
        g.endFill();
    });
}

// The nail oil's little glowing drop beside its bottle, which falls while the bottle is held.
std::shared_ptr<rt::Clip> oilDrop(double x, double y) {
    constexpr int frames = 12;
    auto clip = heldAnim("oilAnim", frames, x, y);
    for (int f = 1; f <= frames; ++f) {
        double t = (f - 1) / double(frames - 1);
        auto s = makeShape();
        auto& g = s->graphics();
        double dy = f == 1 ? 0 : t * 40, r = 9;
        glow(g, 0, dy, 22, lemon, 0.6);
        g.lineStyle(2.5, shade(apricot, 0.45));
        g.beginFill(radial(white, mix(lemon, apricot, 0.4), -2, dy - 4, r * 1.5));
        dropPath(g, 0, dy, r);
        g.endFill();
        clip->addFrameChild(s, f, f);
    }
    return clip;
}

}  // namespace

void registerHandCareArt(rt::Library& lib) {
    lib.defineArt("manicureAnimScreen", [](rt::Clip& c) {
        room(c);
        bowlBack(c);
        c.addChild(hands());
        for (int n = 1; n <= 10; ++n) c.addChild(oldPolish(n));
        c.addChild(perFairyOverlay("cremaMainiMask", handCream));
        c.addChild(perFairyOverlay("cuticuleMask", cuticleCream));
        c.addChild(wetHands());
        Scatter s(19);
        for (int n = 1; n <= 20; ++n) {
            double cx = n <= 10 ? leftHand : rightHand;
            c.addChild(glitterStar(n, cx + s.range(-80, 80), s.range(560, 800)));
        }
        c.addChild(bowlFront());
        const double roses[4][2] = {{70, 470}, {650, 470}, {60, 860}, {660, 860}};
        for (int n = 1; n <= 4; ++n) c.addChild(roseBloom(n, roses[n - 1][0], roses[n - 1][1]));

        // Sounds and voices start where a tool meets her hands.
        addDotLayerAndSoundZone(c, 100, 380, 520, 480);
        c.addChild(handCounter());
        placeSymbol(c, "nextBtnManicurecopy", "manicureBtn", 630, 380);
        addScreenControls(c);
    });

    lib.defineArt("sliderManicureANim", [](rt::Clip& c) {
        addStepGroups(
            c, {{"cremaMaini", "cuticule", "acetona"}, {"starManicure", "oil", "trandafir"}, {"mainiInApa", "prosop"}},
            190, 150);
        if (auto group = c.child<rt::Container>("grup2")) group->addChild(oilDrop(40, -60));
    });

    // The bowl's shape: what lies above its water line shows, what sinks below it does not.
    lib.defineArt("maskMainiBol", [](rt::Clip& c) {
        auto& g = addShape(c);
        g.beginFill(white);
        // Only as big as the hands ever are: a mask is drawn at the device's resolution.
        g.drawPath("M 0 250 L 720 250 L 720 " + num(waterLine) + " L 700 " + num(waterLine) + " Q 360 " +
                   num(waterLine + 50) + " 20 " + num(waterLine) + " L 0 " + num(waterLine) + " Z");
        g.endFill();
    });

    // The way on to the nail designer: a polish bottle on a round sign with an arrow;
    // frame 2 is its finished look, with a golden rim and a star.
    lib.defineArt("nextBtnManicurecopy", [](rt::Clip& c) {
        c.setTotalFrames(2);
        for (int f = 1; f <= 2; ++f) {
            auto s = makeShape();
            auto& g = s->graphics();
            std::uint32_t rim = f == 2 ? mix(lemon, apricot, 0.35) : white;
            if (f == 2) glow(g, 0, 0, 110, lemon, 0.7);
            groundShadow(g, 0, 60, 110, 20, 0.2);
            g.lineStyle(6, shade(raspberry, 0.45));
            g.beginFill(radial(tint(rose, 0.4), raspberry, -10, -14, 70));
            g.drawCircle(0, 0, 58);
            g.endFill();
            g.lineStyle(6, rim);
            g.drawCircle(0, 0, 50);
            g.lineStyle(3.5, shade(violet, 0.4));
            g.beginFill(vertical(tint(lilac, 0.3), violet, -10, 30));
            g.drawRoundRect(-26, -8, 30, 38, 10);
            g.beginFill(vertical(shade(violet, 0.2), shade(violet, 0.5), -34, -8));
            g.drawRoundRect(-18, -34, 14, 28, 4);
            g.endFill();
            g.lineStyle(4, shade(raspberry, 0.5));
            g.beginFill(white);
            g.drawPath("M 10 -12 L 28 -12 L 28 -24 L 46 0 L 28 24 L 28 12 L 10 12 Z");
            g.endFill();
            shine(g, -22, -30, 30, 14, 0.55);
            if (f == 2) {
                g.noLine();
                g.beginFill(lemon);
                starPath(g, 40, -40, 5, 18, 8);
                g.endFill();
            }
            c.addFrameChild(s, f, f);
        }
        c.stop();
    });
}

}  // namespace art
