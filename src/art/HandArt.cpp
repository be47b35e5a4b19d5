#include "art/HandArt.h"

#include <cmath>
#include <string>

#include "art/Draw.h"
#include "art/FairyLooks.h"
#include "art/Palette.h"

namespace art {

using namespace colour;

namespace {

// The left hand, little finger first: where each finger leaves the palm, its nail's
// centre, its width and the nail's scale. The nail spots are those of the finished look,
// where the two hands lie side by side, so the hands and nails meet there exactly.
struct Finger {
    double baseX, baseY, nailX, nailY, width, nailScale;
};
constexpr std::array<Finger, 5> leftFingers{{
    {-178, -330, -321, -606, 84, 0.179},
    {-95, -400, -175, -766, 98, 0.226},
    {-5, -420, -49, -819, 102, 0.226},
    {92, -400, 100, -777, 100, 0.226},
    {150, -170, 305, -413, 116, 0.26},
}};

struct Direction {
    double dx, dy, length, degrees;
};
Direction directionOf(const Finger& f) {
    double dx = f.nailX - f.baseX, dy = f.nailY - f.baseY;
    double length = std::hypot(dx, dy);
    return {dx / length, dy / length, length, std::atan2(dx, -dy) * 180 / M_PI};
}

// A finger from its base to a round tip just beyond the nail, narrowing a little.
void fingerPath(rt::Graphics& g, const Finger& f) {
    auto d = directionOf(f);
    double nx = -d.dy, ny = d.dx;  // across the finger
    double tipX = f.nailX + d.dx * 40, tipY = f.nailY + d.dy * 40;
    double r0 = f.width * 0.55, r1 = f.width * 0.46;
    double bx = f.baseX - d.dx * 60, by = f.baseY - d.dy * 60;
    g.moveTo(bx + nx * r0, by + ny * r0);
    g.lineTo(tipX + nx * r1, tipY + ny * r1);
    // The round fingertip.
    g.curveTo(tipX + nx * r1 + d.dx * r1 * 1.3, tipY + ny * r1 + d.dy * r1 * 1.3, tipX + d.dx * r1, tipY + d.dy * r1);
    g.curveTo(tipX - nx * r1 + d.dx * r1 * 1.3, tipY - ny * r1 + d.dy * r1 * 1.3, tipX - nx * r1, tipY - ny * r1);
    g.lineTo(bx - nx * r0, by - ny * r0);
    g.lineTo(bx + nx * r0, by + ny * r0);
}

void palmPath(rt::Graphics& g) {
    g.drawPath(
        "M -118 260 L -128 70 Q -150 -120 -218 -300 Q -236 -420 -140 -452 Q -10 -490 120 -452 "
        "Q 196 -420 188 -300 Q 196 -220 178 -150 Q 150 -20 120 70 L 116 260 Z");
}

void handShape(rt::Graphics& g, const FairyLook& look) {
    auto skinFill = vertical(tint(look.skin, 0.25), look.skinShade, -900, 260);
    // Outlines first, then the same parts filled again without them, so the fingers and
    // the palm read as one hand with a single outline.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0)
            g.lineStyle(10, look.skinLine);
        else
            g.noLine();
        g.beginFill(skinFill);
        for (const auto& f : leftFingers) fingerPath(g, f);
        g.endFill();
        g.beginFill(skinFill);
        palmPath(g);
        g.endFill();
    }
    // Knuckle creases and a warm flush over the knuckles.
    for (const auto& f : leftFingers) {
        auto d = directionOf(f);
        double nx = -d.dy, ny = d.dx;
        for (double at : {0.42, 0.7}) {
            double cx = f.baseX + d.dx * d.length * at, cy = f.baseY + d.dy * d.length * at;
            double half = f.width * 0.18;
            g.lineStyle(3, look.skinShade, 0.9);
            g.moveTo(cx - nx * half, cy - ny * half);
            g.curveTo(cx + d.dx * 6, cy + d.dy * 6, cx + nx * half, cy + ny * half);
        }
        g.noLine();
        g.beginFill(look.cheek, 0.22);
        g.drawCircle(f.baseX + d.dx * 20, f.baseY + d.dy * 20, f.width * 0.32);
        g.endFill();
    }
    shine(g, -40, -300, 70, 40, 0.28);
    g.lineStyle(3, look.skinShade, 0.7);
    g.drawPath("M -60 -120 Q 0 -100 50 -130");
}

// A lace cuff in the fairy's suit colour, over the wrist.
void cuff(rt::Graphics& g, const FairyLook& look) {
    g.lineStyle(5, shade(look.suit, 0.45));
    g.beginFill(vertical(tint(look.suit, 0.35), look.suitShade, 170, 300));
    g.drawPath("M -150 300 L -150 196 Q 0 170 150 196 L 150 300 Z");
    g.endFill();
    // Scallops of lace along its top edge.
    g.lineStyle(3, shade(look.suit, 0.35));
    g.beginFill(cream);
    for (int i = 0; i < 7; ++i) {
        double x = -135 + i * 45;
        g.drawCircle(x, 190 - 6 * std::cos((x / 150) * M_PI / 2), 20);
    }
    g.endFill();
    g.noLine();
    g.beginFill(look.suit);
    for (int i = 0; i < 7; ++i) g.drawCircle(-135 + i * 45, 192, 7);
    g.endFill();
    shine(g, -70, 235, 50, 12, 0.4);
}

}  // namespace

std::array<NailSpot, 5> handNailSpots(bool rightHand) {
    std::array<NailSpot, 5> spots{};
    for (int i = 0; i < 5; ++i) {
        const auto& f = leftFingers[i];
        auto d = directionOf(f);
        NailSpot s{f.nailX, f.nailY, f.nailScale, d.degrees};
        if (rightHand) s = {-s.x, s.y, s.scale, -s.rotation};
        spots[rightHand ? 4 - i : i] = s;
    }
    return spots;
}

std::array<RingSpot, 5> handRingSpots(bool rightHand) {
    std::array<RingSpot, 5> spots{};
    for (int i = 0; i < 5; ++i) {
        const auto& f = leftFingers[i];
        auto d = directionOf(f);
        double at = i == 4 ? 0.35 : 0.5;
        RingSpot s{f.baseX + d.dx * d.length * at, f.baseY + d.dy * d.length * at, d.degrees, f.width * 1.05};
        if (rightHand) s = {-s.x, s.y, -s.rotation, s.width};
        spots[rightHand ? 4 - i : i] = s;
    }
    return spots;
}

std::shared_ptr<rt::Clip> makeHandSkin(bool rightHand) {
    auto skin = std::make_shared<rt::Clip>(3);
    skin->setName("skin");
    for (int fairy = 1; fairy <= 3; ++fairy) {
        const auto& look = fairyLook(fairy);
        auto drawing = makeShape();
        handShape(drawing->graphics(), look);
        cuff(drawing->graphics(), look);
        if (rightHand) drawing->setScaleX(-1);
        skin->addFrameChild(drawing, fairy, fairy);
    }
    skin->stopAt(1);
    skin->gotoAndStop(1);
    return skin;
}

std::shared_ptr<rt::Clip> makeHandBody(bool rightHand) {
    auto body = std::make_shared<rt::Clip>();
    body->setName("body");
    auto& g = addShape(*body);
    groundShadow(g, rightHand ? -10 : 10, 250, 420, 70, 0.2);
    g.noLine();
    g.beginFill(plum, 0.1);
    palmPath(g);
    g.endFill();
    body->children().back()->setPosition(rightHand ? -16 : 16, 22);
    return body;
}

void drawBigFinger(rt::Clip& finger) {
    finger.setTotalFrames(3);
    for (int fairy = 1; fairy <= 3; ++fairy) {
        const auto& look = fairyLook(fairy);
        auto frame = std::make_shared<rt::Clip>();
        auto& g = addShape(*frame);
        groundShadow(g, 30, 700, 520, 160, 0.18);
        auto fill = vertical(tint(look.skin, 0.3), look.skinShade, -330, 1400);
        g.lineStyle(10, look.skinLine);
        g.beginFill(fill);
        g.drawPath("M -215 1500 L -215 -110 Q -215 -345 0 -345 Q 215 -345 215 -110 L 215 1500 Z");
        g.endFill();
        // The sides of a round finger fall into shade.
        g.noLine();
        g.beginFill(look.skinShade, 0.35);
        g.drawPath("M 215 1500 L 215 -110 Q 215 -250 150 -310 Q 180 -150 170 0 L 170 1500 Z");
        g.drawPath("M -215 1500 L -215 -110 Q -215 -250 -150 -310 Q -190 -150 -185 0 L -185 1500 Z");
        g.endFill();
        // The fold of skin round the nail's base, and the fingertip's flush.
        g.beginFill(look.skinShade, 0.5);
        g.drawEllipse(-165, 150, 330, 110);
        g.endFill();
        g.beginFill(look.cheek, 0.25);
        g.drawCircle(0, -250, 80);
        g.endFill();
        g.lineStyle(4, look.skinShade, 0.9);
        g.drawPath("M -90 560 Q 0 585 90 560 M -70 610 Q 0 628 70 610");
        shine(g, -140, 380, 26, 140, 0.3);
        finger.addFrameChild(frame, fairy, fairy);
    }
    finger.stopAt(1);
}

}  // namespace art
