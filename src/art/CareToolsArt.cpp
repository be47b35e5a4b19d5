/*
 * Draws the tools of the care screens and the small marks that go with them. makeCareTool picks a
 * builder by name; each builder makes a button with toolClip, draws its slot shadow and body, and
 * ends with a hidden hit zone over the part that does the work. Tools that move keep the moving
 * part as a separate child, posed by ownTimeline, while the showers carry a looping water clip
 * instead. The check marks are made on demand like the tools, but the mask's dab and the step rows
 * are registered as library symbols.
 */
#include "art/CareToolsArt.h"

#include <cmath>
#include <functional>

#include "art/CarePieces.h"
#include "art/Draw.h"
#include "art/Palette.h"

namespace art {

using namespace colour;
using namespace care;

namespace {

// A pot of face mask with a brush dipped in it.
std::shared_ptr<rt::Clip> maskPot(const std::string& name, std::uint32_t cream, int deco) {
    auto tool = toolClip(name);
    auto& g = addShape(*tool);
    slotShadow(g, 52, 96);
    // The brush, leaning out of the pot.
    g.lineStyle(4, shade(lemon, 0.5));
    // The brush is drawn before the cream and the jar, so that they cover its foot and it seems to
    // stand inside.
    g.beginFill(vertical(tint(apricot, 0.4), apricot, -70, 10));
    g.drawPath("M 8 8 L 30 -52 L 40 -48 L 20 12 Z");
    g.endFill();
    g.lineStyle(4, shade(cream, 0.5));
    g.beginFill(vertical(tint(cream, 0.3), cream, -80, -40));
    g.drawPath("M 28 -50 Q 22 -78 40 -92 Q 56 -76 44 -46 Z");
    g.endFill();
    // The pot: a glossy jar with the cream heaped on top.
    g.lineStyle(4.5, shade(cream, 0.55));
    g.beginFill(vertical(tint(cream, 0.5), cream, -24, -2));
    g.drawPath("M -44 -8 Q -40 -34 -10 -34 Q 8 -46 24 -32 Q 46 -30 44 -8 Z");
    g.endFill();
    g.lineStyle(4.5, shade(lavender, 0.5));
    g.beginFill(vertical(white, tint(lavender, 0.35), -10, 50));
    g.drawRoundRect(-48, -12, 96, 62, 22);
    g.endFill();
    g.lineStyle(3, shade(cream, 0.45));
    g.beginFill(tint(cream, 0.2));
    g.drawRoundRect(-34, 4, 68, 34, 12);
    g.endFill();
    // The label says what is inside.
    g.noLine();
    // Chosen by makeCareTool, which passes 0 to 3; the bean is the default, so any other number
    // draws it too.
    switch (deco) {
        case 0:  // cucumber slice
            g.beginFill(leaf);
            g.drawCircle(0, 21, 13);
            g.beginFill(tint(leaf, 0.6));
            g.drawCircle(0, 21, 9);
            g.beginFill(shade(leaf, 0.3));
            // Six seeds, 60 degrees apart, on a circle of radius 5 around the middle of the slice
            // at (0, 21).
            for (int i = 0; i < 6; ++i) g.drawCircle(5 * std::cos(i * M_PI / 3), 21 + 5 * std::sin(i * M_PI / 3), 1.5);
            break;
        case 1:  // a snowflake sparkle
            g.beginFill(white);
            twinklePath(g, 0, 21, 14);
            break;
        case 2:  // a heart
            g.beginFill(white);
            heartPath(g, 0, 22, 22);
            break;
        default:  // a cocoa bean
            g.beginFill(tint(chocolate, 0.5));
            g.drawEllipse(-12, 12, 24, 18);
            g.endFill();
            g.lineStyle(2, shade(chocolate, 0.2));
            g.drawPath("M 0 13 Q -4 21 0 29");
            break;
    }
    // Ends the fill the first three labels leave open. The bean has already ended its own, so that
    // its crease is drawn as a line alone.
    g.endFill();
    shine(g, -18, 2, 34, 10, 0.7);
    // Lies over the brush's head, not the jar: the box covers x from 5 to 75 and y from -105 to
    // -35, and the head spans y from -92 to -46.
    hitZone(*tool, 40, -70, 70, 70);
    return tool;
}

std::shared_ptr<rt::Clip> eyeCream() {
    auto tool = toolClip("mascaCearcane");
    auto& g = addShape(*tool);
    slotShadow(g, 54, 70);
    // A soft tube standing on its cap, a pearl of cream at the tip.
    g.lineStyle(4.5, shade(lilac, 0.55));
    g.beginFill(vertical(tint(lavender, 0.3), lilac, -60, 30));
    g.drawPath("M -30 -60 L 30 -60 L 22 24 Q 0 32 -22 24 Z");
    g.endFill();
    g.beginFill(vertical(tint(rose, 0.3), raspberry, 24, 52));
    g.drawRoundRect(-24, 22, 48, 30, 8);
    g.endFill();
    g.lineStyle(3, shade(lilac, 0.45));
    g.drawPath("M -30 -60 L -26 -70 L 26 -70 L 30 -60");
    g.noLine();
    g.beginFill(white);
    starPath(g, 0, -18, 5, 16, 7);
    g.beginFill(radial(white, tint(lavender, 0.3), -4, -88, 16));
    g.drawCircle(0, -84, 14);
    g.endFill();
    shine(g, -12, -34, 16, 44, 0.55);
    // Centred on the pearl of cream at the tip, but 64 wide against the pearl's 28, so the cream
    // need not be placed exactly.
    hitZone(*tool, 0, -84, 64, 64);
    return tool;
}

// Falling water: rests on frame 1 (none), frames 2 to 9 loop while the shower is dragged.
std::shared_ptr<rt::Clip> waterAnim(double x, double y, double spread, std::uint32_t tone) {
    auto anim = heldAnim("anim", 9, x, y);
    for (int f = 2; f <= 9; ++f) {
        auto drops = makeShape();
        auto& g = drops->graphics();
        g.noLine();
        for (int i = 0; i < 9; ++i) {
            // How far a drop has fallen, from 0 to just under 1. Each frame adds 1/8, so the eight
            // frames close into a loop: drop 0 has 0 on frame 2, 0.5 on frame 6 and 0.875 on frame
            // 9, then 0 again. The 0.37 staggers the drops, and fmod wraps those that start part
            // of the way down.
            double t = std::fmod((f - 2) / 8.0 + i * 0.37, 1.0);
            // The drops fan out as they fall. The middle one, i = 4, falls straight, while the
            // outermost go from 0.5 to nearly 1.1 times the spread away from the centre.
            double dx = (i - 4) / 4.0 * spread * (0.5 + t * 0.6);
            double dy = 10 + t * 110;
            g.beginFill(tint(tone, 0.3), 0.85 - t * 0.5);
            g.drawEllipse(dx - 5, dy - 9, 10, 18);
        }
        g.beginFill(white, 0.6);
        // Sparkles move 13 units a frame and wrap within 40 to 110: the middle one is at 95 on
        // frame 2, 108 on frame 3 and 51 on frame 4.
        for (int i = 0; i < 3; ++i) g.drawCircle((i - 1) * spread * 0.6, 40 + std::fmod(f * 13 + i * 29, 70.0), 3);
        g.endFill();
        // Each set of drops lives on one frame only, and none is made for frame 1, so the water is
        // gone while the tool rests.
        anim->addFrameChild(drops, f, f);
    }
    return anim;
}

std::shared_ptr<rt::Clip> shower(int n) {
    auto tool = toolClip("dus" + std::to_string(n));
    auto& g = addShape(*tool);
    slotShadow(g, 54, 84);
    static constexpr std::uint32_t tones[] = {lagoon, sky, mint, lilac};
    // Showers 1 to 4 take lagoon, sky, mint and lilac in turn; the same tone colours the head or
    // bottle and its water.
    std::uint32_t tone = tones[(n - 1) % 4];
    if (n == 4) {
        // A mist bottle: no running water, only a fine spray.
        g.lineStyle(4.5, shade(tone, 0.55));
        g.beginFill(vertical(tint(tone, 0.45), tone, -10, 52));
        g.drawRoundRect(-26, -10, 52, 62, 16);
        g.beginFill(vertical(white, tint(tone, 0.2), -44, -8));
        g.drawRoundRect(-12, -44, 24, 36, 6);
        g.drawPath("M 12 -40 L 34 -38 L 34 -30 L 12 -28 Z");
        g.drawPath("M -12 -36 Q -40 -28 -32 -4 L -24 -6 Q -28 -22 -12 -26 Z");
        g.endFill();
        g.noLine();
        g.beginFill(white);
        twinklePath(g, 0, 22, 12);
        g.endFill();
        shine(g, -10, 8, 14, 30, 0.55);
        tool->addChild(waterAnim(48, -34, 22, tone));
        // The spray leaves the nozzle at the bottle's right, so the zone lies beside the bottle,
        // from x = 30 to 110, rather than below it as for the shower heads.
        hitZone(*tool, 70, 10, 80, 90);
        return tool;
    }
    // A shower head on a short handle, its face pointing down.
    g.lineStyle(4.5, shade(tone, 0.55));
    g.beginFill(vertical(tint(tone, 0.45), tone, -10, 56));
    g.drawRoundRect(-11, -6, 22, 62, 10);
    g.endFill();
    // The head's size sets everything after it: the dome, the face plate, the holes, the spread of
    // the water and the hit zone. With n = 2, r is 40, the plate is 88 wide and the zone 90.
    double r = n == 1 ? 46 : n == 2 ? 40 : 36;
    g.beginFill(vertical(tint(tone, 0.5), tone, -50 - r * 0.4, -30));
    g.drawPath("M " + num(-r) + " -30 Q " + num(-r) + " " + num(-30 - r * 0.9) + " 0 " + num(-30 - r * 0.9) + " Q " +
               num(r) + " " + num(-30 - r * 0.9) + " " + num(r) + " -30 Z");
    g.endFill();
    g.beginFill(vertical(silver, shade(silver, 0.25), -34, -18));
    g.drawRoundRect(-r - 4, -34, 2 * r + 8, 16, 8);
    g.endFill();
    g.noLine();
    g.beginFill(shade(tone, 0.35));
    for (int i = -2; i <= 2; ++i) g.drawCircle(i * r * 0.36, -26, 2.5);
    g.endFill();
    if (n == 2) {
        g.beginFill(white);
        heartPath(g, 0, -52, 18);
        g.endFill();
    } else if (n == 3) {
        g.beginFill(white);
        starPath(g, 0, -50, 5, 11, 5);
        g.endFill();
    } else {
        // Only shower 1 is meant to get these dots: 2 and 3 have their own signs and 4 has already
        // returned. The middle dot sits 6 higher, following the dome.
        g.beginFill(white, 0.9);
        for (double x : {-16.0, 0.0, 16.0}) g.drawCircle(x, -50 - (x == 0 ? 6 : 0), 5);
        g.endFill();
    }
    shine(g, -r * 0.3, -30 - r * 0.55, r * 0.8, r * 0.28, 0.6);
    tool->addChild(waterAnim(0, -22, r * 0.8, tone));
    // Covers where the water falls, not the head: y runs from 10 to 110, while the drops travel
    // from -12 to nearly 98.
    hitZone(*tool, 0, 60, 2 * r + 10, 100);
    return tool;
}

// A cotton bud that pops pimples away: its soft tip squashes as it works.
std::shared_ptr<rt::Clip> pimpleBud() {
    auto tool = toolClip("cos");
    auto& g = addShape(*tool);
    slotShadow(g, 56, 60);
    g.lineStyle(4, shade(rose, 0.5));
    g.beginFill(vertical(tint(rose, 0.4), rose, -30, 56));
    g.drawRoundRect(-7, -34, 14, 90, 7);
    g.endFill();
    // A shape of its own with its origin in the middle of the tip, so that scaling squashes it in
    // place and leaves the stick alone.
    auto tip = makeShape(0, -50);
    auto& t = tip->graphics();
    t.lineStyle(4, shade(lavender, 0.5));
    t.beginFill(radial(white, tint(lavender, 0.3), -6, -8, 30));
    t.drawEllipse(-22, -26, 44, 52);
    t.endFill();
    t.noLine();
    t.beginFill(mint);
    twinklePath(t, 6, -6, 9);
    t.endFill();
    tool->addChild(tip);
    // Wider as it gets flatter, which reads as something soft being pressed: near the middle of
    // the timeline the 44 by 52 tip is about 55 wide and 42 high.
    ownTimeline(*tool, tip, 10, [](rt::DisplayObject& p, double k) {
        p.setScaleX(1 + 0.25 * k);
        p.setScaleY(1 - 0.2 * k);
    });
    hitZone(*tool, 0, -56, 56, 56);
    return tool;
}

// A round make-up sponge that pats the marks away.
std::shared_ptr<rt::Clip> concealerSponge() {
    auto tool = toolClip("shadowCos");
    auto& g = addShape(*tool);
    slotShadow(g, 54, 80);
    g.lineStyle(4, shade(lemon, 0.5));
    g.beginFill(vertical(tint(lemon, 0.3), lemon, 10, 56));
    g.drawRoundRect(-10, 4, 20, 52, 9);
    g.endFill();
    // Apart from the handle for the same reason as the bud's tip: the pores and the shine are
    // drawn in this shape, so they are squashed along with the sponge.
    auto sponge = makeShape(0, -26);
    auto& s = sponge->graphics();
    s.lineStyle(4.5, shade(peach, 0.55));
    s.beginFill(radial(tint(peach, 0.55), peach, -10, -14, 50));
    s.drawPath("M 0 -44 Q 40 -40 40 0 Q 38 34 0 34 Q -38 34 -40 0 Q -40 -40 0 -44 Z");
    s.endFill();
    s.noLine();
    s.beginFill(shade(peach, 0.15), 0.7);
    for (auto [x, y] : {std::pair{-14.0, -10.0}, {10.0, -20.0}, {18.0, 8.0}, {-6.0, 14.0}, {-22.0, 10.0}})
        s.drawCircle(x, y, 3.5);
    s.endFill();
    shine(s, -10, -24, 30, 12, 0.6);
    tool->addChild(sponge);
    ownTimeline(*tool, sponge, 10, [](rt::DisplayObject& p, double k) {
        p.setScaleX(1 + 0.18 * k);
        p.setScaleY(1 - 0.16 * k);
    });
    hitZone(*tool, 0, -30, 70, 70);
    return tool;
}

// Tweezers, tips up: the two arms pinch as they pluck.
std::shared_ptr<rt::Clip> tweezers() {
    auto tool = toolClip("penseta");
    auto& g = addShape(*tool);
    slotShadow(g, 58, 50);
    auto arms = std::make_shared<rt::Container>();
    for (int side : {-1, 1}) {
        // The arm's origin is at its foot, y = 50, so a rotation swings the tip and leaves the
        // joint under the grip in place.
        auto arm = makeShape(0, 50);
        // The timeline below finds the arms by these names; if they differ, the tweezers stay
        // still without an error.
        arm->setName(side < 0 ? "armLeft" : "armRight");
        auto& a = arm->graphics();
        a.lineStyle(4, shade(lilac, 0.6));
        a.beginFill(vertical(white, silver, -110, 0));
        // Multiplying x by `side` mirrors one drawing into both arms: the outer corner is at -20
        // for the left and 20 for the right.
        a.drawPath("M 0 0 L " + num(side * 10) + " 0 L " + num(side * 20) + " -96 L " + num(side * 6) +
                   " -108 L 0 -100 Z");
        a.endFill();
        a.noLine();
        a.beginFill(white, 0.8);
        a.drawPath("M " + num(side * 4) + " -8 L " + num(side * 8) + " -8 L " + num(side * 14) + " -80 L " +
                   num(side * 10) + " -80 Z");
        a.endFill();
        arms->addChild(arm);
    }
    // Added after the arms, so that it covers the joint where they meet.
    auto& grip = addShape(*arms, 0, 50);
    grip.lineStyle(3.5, shade(raspberry, 0.4));
    grip.beginFill(vertical(tint(rose, 0.3), raspberry, -14, 8));
    grip.drawRoundRect(-16, -10, 32, 20, 8);
    grip.endFill();
    grip.noLine();
    grip.beginFill(white);
    heartPath(grip, 0, 0, 12);
    grip.endFill();
    tool->addChild(arms);
    std::weak_ptr<rt::Container> weakArms = arms;
    // The pose leaves its first argument unused, since finding the arms by name is done through
    // the container. It holds that container weakly because the tool's frame actions keep a copy
    // of the pose. With 8 frames, k peaks at about 0.97 on frames 4 and 5, turning each arm by
    // nearly 6 in opposite directions.
    ownTimeline(*tool, arms, 8, [weakArms](rt::DisplayObject&, double k) {
        if (auto a = weakArms.lock()) {
            if (auto l = a->childByName("armLeft")) l->setRotation(6 * k);
            if (auto r = a->childByName("armRight")) r->setRotation(-6 * k);
        }
    });
    hitZone(*tool, 0, -54, 56, 56);
    return tool;
}

// A round badge with a tick, ticked by the engine when its tool's job is done.
void checkBadge(rt::Graphics& g) {
    g.noLine();
    g.beginFill(plum, 0.2);
    g.drawCircle(2, 4, 24);
    g.lineStyle(4, shade(leaf, 0.55));
    g.beginFill(vertical(tint(leaf, 0.45), leaf, -22, 22));
    g.drawCircle(0, 0, 22);
    g.endFill();
    g.lineStyle(7, white);
    g.drawPath("M -10 0 L -3 8 L 11 -8");
    shine(g, -4, -12, 22, 8, 0.5);
}

// One point of the step row: frame 1 the current step (a bright star), frame 2 the others.
std::shared_ptr<rt::Clip> stepPoint(int n, double x) {
    auto point = std::make_shared<rt::Clip>(2);
    point->setName("point" + std::to_string(n));
    point->setX(x);
    auto on = makeShape();
    auto& g = on->graphics();
    glow(g, 0, 0, 30, lemon, 0.6);
    g.lineStyle(3.5, shade(lemon, 0.55));
    g.beginFill(vertical(white, lemon, -16, 16));
    starPath(g, 0, 0, 5, 17, 8);
    g.endFill();
    auto off = makeShape();
    auto& o = off->graphics();
    o.lineStyle(3, shade(lavender, 0.5));
    o.beginFill(vertical(white, lavender, -9, 9));
    o.drawCircle(0, 0, 9);
    o.endFill();
    point->addFrameChild(on, 1, 1);
    point->addFrameChild(off, 2, 2);
    // Without this the point would not be held on one look; which points show the star is decided
    // by whoever moves them between frames 1 and 2.
    point->stop();
    return point;
}

}  // namespace

// Returns null for a name it does not know, which addStepGroups relies on to skip it. A new tool
// needs its line here as well as its builder.
std::shared_ptr<rt::Clip> makeCareTool(const std::string& name) {
    if (name == "mascaVerde") return maskPot(name, mix(mint, leaf, 0.5), 0);
    if (name == "mascaAlbastra") return maskPot(name, sky, 1);
    if (name == "mascaRoz") return maskPot(name, rose, 2);
    if (name == "mascaMaro") return maskPot(name, chocolate, 3);
    if (name == "mascaCearcane") return eyeCream();
    // The fourth character is the shower's number: dus3 calls shower(3), which names its button
    // dus3Btn again.
    if (name.rfind("dus", 0) == 0 && name.size() == 4) return shower(name[3] - '0');
    if (name == "cos") return pimpleBud();
    if (name == "shadowCos") return concealerSponge();
    if (name == "penseta") return tweezers();
    return nullptr;
}

std::shared_ptr<rt::Clip> makeCheckMark(const std::string& name) {
    auto c = std::make_shared<rt::Clip>();
    // Shares the tool's plain name but not its ending: for cos, the tool is cosBtn and its check
    // cosBifa, so the two can be told apart within one group.
    c->setName(name + "Bifa");
    auto s = makeShape();
    checkBadge(s->graphics());
    c->addChild(s);
    return c;
}

void registerCareToolsArt(rt::Library& lib) {
    lib.defineArt("maskBubbleDot", [](rt::Clip& c) {
        // A round dab with bubbly edges: only its shape counts, as the reveal of a mask.
        auto& g = addShape(c);
        g.noLine();
        g.beginFill(white);
        g.drawCircle(0, 0, 40);
        for (int i = 0; i < 7; ++i) {
            double a = i * 2 * M_PI / 7 + 0.3;
            // Seven bumps overlap the rim of the middle circle, their radii going 14, 17, 20 and
            // round again, so the edge reaches between 52 and 58 from the centre and looks uneven.
            g.drawCircle(38 * std::cos(a), 38 * std::sin(a), 14 + (i % 3) * 3);
        }
        g.endFill();
    });
    for (int count = 3; count <= 6; ++count) {
        // The count is captured by value, since the loop's variable is gone if the drawing runs
        // after registration. The symbols are pointPanel3 to pointPanel6.
        lib.defineArt("pointPanel" + std::to_string(count), [count](rt::Clip& c) {
            constexpr double spacing = 46, middle = 109;
            // Keeps the row centred on x = 109 whatever its length: three points stand at 63, 109
            // and 155, four at 40, 86, 132 and 178.
            for (int i = 1; i <= count; ++i) c.addChild(stepPoint(i, middle + (i - (count + 1) / 2.0) * spacing));
        });
    }
}

}  // namespace art
