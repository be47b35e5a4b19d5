/*
 * Builds the salon tools from vector drawings, one builder per tool, and makeSalonTool picks the
 * builder by step name. Each builder opens a clip with toolClip, paints back to front (shadow,
 * body, then shine or ornaments), adds a moving part if the tool has one, and ends with the
 * hitZone that marks where it works. The moving tools come in two kinds. The perfume, cuticle
 * stick and oil keep their body in a child named objectDraged beside a looping puffAnim, while the
 * remover, wand, rose and towel hand one child clip to wiggleTimeline. The other tools are still
 * drawings.
 */
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "art/CarePieces.h"
#include "art/Draw.h"
#include "art/Palette.h"
#include "art/SalonArt.h"
#include "art/Scenery.h"

// The salon's tools as its strips show them, in the spa tools' style: about 110 units
// tall around their origin, a hidden `hitZone` where they work, `anim` on those that
// play while dragged, and a timeline of their own (frame 1 at rest) on those that work
// on the screen's objects.
namespace art {

using namespace colour;
using namespace care;

namespace {

// Frames 2 to `frames` give `part` a little wiggle, then the tool rests on frame 1.
void wiggleTimeline(rt::Clip& tool, const std::shared_ptr<rt::DisplayObject>& part, int frames = 8) {
    // The callback sets absolute values from k, so nothing builds up from frame to frame: k = 0
    // gives the upright part at scale 1, and k = 1 gives rotation -8 and scale 1.08. It overwrites
    // the part's own rotation and scale, so a builder should place the part by position only and
    // draw it around its own origin, the point it turns about.
    ownTimeline(tool, part, frames, [](rt::DisplayObject& p, double k) {
        p.setRotation(-8 * k);
        p.setScale(1 + 0.08 * k);
    });
}

// A drifting puff (mist, sparkles or drops) that loops from frame 2 while dragged.
std::shared_ptr<rt::Clip> puffAnim(const std::string& name, double x, double y, std::uint32_t tone, int kind) {
    // The callers pick the motion with `kind`: 0 is mist blown to the right, 1 is sparkles fanned
    // around the tip, 2 is drops falling in a narrow column. The position is the nozzle or tip,
    // and the particles start 14 units away from it.
    auto anim = heldAnim(name, 9, x, y);
    for (int f = 2; f <= 9; ++f) {
        auto s = makeShape();
        auto& g = s->graphics();
        g.noLine();
        for (int i = 0; i < 7; ++i) {
            // Each particle's age runs from 0 towards 1 and wraps. The eight frames step by 1/8,
            // so frame 9 is at 7/8 for particle 0 and the next step lands on frame 2's 0 again,
            // which closes the loop without a jump. The 0.41 per particle staggers them: on frame
            // 2, particle 3 starts at 1.23, wrapped to 0.23.
            double t = std::fmod((f - 2) / 8.0 + i * 0.41, 1.0);
            double a = (i - 3) * 0.22;
            double d = 14 + t * 70;
            // The distance d grows from 14 to nearly 84 with age. The angle fans the seven
            // particles evenly to both sides, with particle 3 in the middle. Drops squeeze that
            // fan to 0.3 of its width and use d as their fall; mist replaces both values on the
            // next line.
            double px = std::sin(a) * d * (kind == 2 ? 0.3 : 1), py = kind == 2 ? d : -std::cos(a) * d * 0.2 + t * 10;
            if (kind == 0) px = d, py = (i - 3) * t * 10;
            // Particles fade as they age, from 0.85 at birth to about 0.25 just before they wrap,
            // so the jump back to the start is hardly seen.
            g.beginFill(i % 2 ? tint(tone, 0.5) : white, 0.85 - t * 0.6);
            if (kind == 1)
                twinklePath(g, px, py, 6 + 4 * (1 - t));
            else
                g.drawCircle(px, py, kind == 2 ? 5 : 7 + t * 8);
        }
        g.endFill();
        // Every shape is given to a single frame, from f to f, so the puffs replace one another.
        // Frame 1 gets none, which leaves the resting tool without a puff.
        anim->addFrameChild(s, f, f);
    }
    return anim;
}

// A jar of hair mask with a wide spatula.
std::shared_ptr<rt::Clip> maskJar(const std::string& name, std::uint32_t tone) {
    auto tool = toolClip(name);
    auto& g = addShape(*tool);
    slotShadow(g, 50, 100);
    // The spatula is drawn before the jar on purpose. It reaches down to y 8, while the jar begins
    // at -14 and the surface of the mask at -26, so both cover its lower end and it seems to stand
    // in the mask.
    g.lineStyle(4, shade(silver, 0.5));
    g.beginFill(vertical(white, silver, -70, 0));
    g.drawRoundRect(16, -72, 20, 80, 8);
    g.endFill();
    g.lineStyle(4.5, shade(tone, 0.5));
    g.beginFill(vertical(tint(tone, 0.45), tone, -14, 50));
    g.drawRoundRect(-46, -14, 92, 64, 22);
    g.endFill();
    g.beginFill(vertical(tint(tone, 0.65), tint(tone, 0.3), -26, -6));
    g.drawEllipse(-46, -26, 92, 24);
    g.endFill();
    g.noLine();
    g.beginFill(white);
    heartPath(g, 0, 20, 24);
    g.endFill();
    shine(g, -26, 6, 16, 30, 0.5);
    hitZone(*tool, 0, -40, 90, 90);
    return tool;
}

// A slim serum bottle with a golden drop.
std::shared_ptr<rt::Clip> serumBottle() {
    auto tool = toolClip("mascaVarfuri");
    auto& g = addShape(*tool);
    slotShadow(g, 54, 60);
    glow(g, 0, 0, 70, lemon, 0.4);
    g.lineStyle(4.5, shade(apricot, 0.5));
    g.beginFill(vertical(tint(lemon, 0.35), mix(lemon, apricot, 0.5), -30, 54));
    g.drawPath("M -24 54 L -24 -6 Q -24 -30 -10 -34 L 10 -34 Q 24 -30 24 -6 L 24 54 Z");
    g.endFill();
    g.beginFill(vertical(tint(raspberry, 0.4), raspberry, -64, -32));
    // The cap ends at -32, two units below the neck's top at -34, so no gap shows between them.
    g.drawRoundRect(-12, -64, 24, 32, 8);
    g.endFill();
    g.noLine();
    g.beginFill(white);
    starPath(g, 0, 16, 5, 12, 5);
    g.endFill();
    shine(g, -12, 6, 10, 34, 0.55);
    hitZone(*tool, 0, -60, 70, 90);
    return tool;
}

// A mousse can with a puff of foam on its nozzle.
std::shared_ptr<rt::Clip> mousseCan() {
    auto tool = toolClip("spumaPar");
    auto& g = addShape(*tool);
    slotShadow(g, 56, 70);
    g.lineStyle(4.5, shade(sky, 0.55));
    g.beginFill(vertical(tint(sky, 0.45), mix(sky, lagoon, 0.4), -30, 56));
    g.drawRoundRect(-28, -30, 56, 86, 18);
    g.endFill();
    g.beginFill(vertical(white, silver, -52, -28));
    g.drawRoundRect(-16, -52, 32, 26, 8);
    g.endFill();
    g.lineStyle(3, shade(sky, 0.3));
    g.beginFill(white);
    // Only the first entry spells out its type. The loop deduces the list's element type from it,
    // and the bare braces after it are then read as the same kind of array, so the first entry
    // must keep its type if the list is reordered.
    for (auto [x, y, r] : {std::array<double, 3>{-6, -62, 12}, {10, -66, 10}, {2, -76, 9}}) g.drawCircle(x, y, r);
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.9);
    // The bubbles sit at y 14, 24 and 14. Neighbouring centres are 12.8 units apart against radii
    // of 6 + 6, so they don't overlap within their shared fill.
    for (int i = 0; i < 3; ++i) g.drawCircle(-8 + i * 8, 14 + (i % 2) * 10, 6);
    g.endFill();
    shine(g, -14, 0, 10, 40, 0.5);
    hitZone(*tool, 0, -60, 80, 90);
    return tool;
}

// A perfume spray with a round glass and a tassel puffer; it mists while dragged.
std::shared_ptr<rt::Clip> perfume() {
    auto tool = toolClip("parfum");
    auto dragged = std::make_shared<rt::Clip>();
    dragged->setName("objectDraged");
    auto& g = addShape(*dragged);
    slotShadow(g, 50, 80);
    g.lineStyle(4.5, shade(lilac, 0.55));
    g.beginFill(radial(tint(lilac, 0.55), mix(lilac, rose, 0.4), -10, 0, 50));
    g.drawCircle(0, 10, 40);
    g.endFill();
    g.beginFill(vertical(tint(lemon, 0.3), mix(lemon, apricot, 0.4), -44, -28));
    g.drawRoundRect(-10, -46, 20, 18, 5);
    g.drawRoundRect(8, -44, 22, 10, 4);
    g.endFill();
    g.lineStyle(3, shade(rose, 0.4));
    // No fill is open at this point, so the curved tube is only stroked; the puffer's fill begins
    // after it.
    g.drawPath("M -10 -38 Q -40 -40 -46 -10");
    g.beginFill(rose);
    g.drawCircle(-46, -4, 10);
    g.endFill();
    g.noLine();
    g.beginFill(white);
    heartPath(g, 0, 12, 30);
    g.endFill();
    shine(g, -16, -6, 22, 12, 0.6);
    tool->addChild(dragged);
    tool->addChild(puffAnim("anim", 34, -40, lilac, 0));
    // The zone lies out in the mist rather than on the glass: the puff starts at x 34 and its
    // blobs travel 14 to 84 units to the right, so between about 48 and 118. Moving the nozzle or
    // changing the reach in puffAnim means moving this too.
    hitZone(*tool, 70, -40, 90, 90);
    return tool;
}

// A curler in its own colour, standing in the tray.
std::shared_ptr<rt::Clip> curler(int k) {
    auto tool = toolClip("bigudiu" + std::to_string(k));
    auto& g = addShape(*tool);
    std::uint32_t tone = curlerTone(k);
    slotShadow(g, 44, 70);
    g.lineStyle(4.5, shade(tone, 0.5));
    g.beginFill(vertical(tint(tone, 0.45), tone, -40, 40));
    g.drawRoundRect(-30, -40, 60, 80, 20);
    g.endFill();
    g.lineStyle(3, shade(tone, 0.3), 0.8);
    for (double y : {-22.0, -6.0, 10.0, 26.0}) g.drawPath("M -28 " + num(y) + " L 28 " + num(y));
    g.noLine();
    g.beginFill(white, 0.85);
    // Even dots go to the left column and odd ones to the right, 9 units lower each time, from y
    // -30 to 33. Dots in one column are therefore 18 units apart.
    for (int i = 0; i < 8; ++i) g.drawCircle(i % 2 ? 14 : -14, -30 + i * 9, 3);
    g.endFill();
    shine(g, -14, -20, 10, 30, 0.55);
    hitZone(*tool, 0, 0, 60, 80);
    return tool;
}

// A tube of hand cream, its cap off.
std::shared_ptr<rt::Clip> creamTube() {
    auto tool = toolClip("cremaMaini");
    auto& g = addShape(*tool);
    slotShadow(g, 56, 60);
    g.lineStyle(4.5, shade(rose, 0.5));
    g.beginFill(vertical(tint(rose, 0.5), rose, -40, 56));
    g.drawPath("M -30 56 L -30 50 L -22 -30 L 22 -30 L 30 50 L 30 56 Z");
    g.endFill();
    g.beginFill(vertical(white, silver, -52, -28));
    // The neck overlaps the tube's top edge at -30 by two units, and the squeezed cream, from -66
    // to -50, overlaps the neck in the same way, so the three pieces read as joined.
    g.drawRoundRect(-12, -52, 24, 24, 6);
    g.endFill();
    g.beginFill(white);
    g.drawEllipse(-10, -66, 20, 16);
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.9);
    heartPath(g, 0, 14, 26);
    g.endFill();
    shine(g, -14, 0, 10, 36, 0.5);
    hitZone(*tool, 0, -70, 70, 70);
    return tool;
}

// The cuticle stick with a dab of cream; the dab swirls while dragged.
std::shared_ptr<rt::Clip> cuticleStick() {
    auto tool = toolClip("cuticule");
    auto dragged = std::make_shared<rt::Clip>();
    dragged->setName("objectDraged");
    auto& g = addShape(*dragged);
    slotShadow(g, 56, 40);
    g.lineStyle(4, shade(0xE8C9A8, 0.5));
    g.beginFill(vertical(tint(0xE8C9A8, 0.4), 0xE8C9A8, -50, 56));
    g.drawRoundRect(-7, -50, 14, 106, 7);
    g.endFill();
    g.lineStyle(3.5, shade(lavender, 0.45));
    g.beginFill(radial(white, lavender, -3, -60, 16));
    g.drawCircle(0, -56, 14);
    g.endFill();
    tool->addChild(dragged);
    tool->addChild(puffAnim("anim", 0, -60, lavender, 1));
    hitZone(*tool, 0, -60, 50, 50);
    return tool;
}

// Polish remover and its cotton pad, which rubs as it works.
std::shared_ptr<rt::Clip> remover() {
    auto tool = toolClip("acetona");
    auto& g = addShape(*tool);
    slotShadow(g, 56, 80);
    g.lineStyle(4.5, shade(mint, 0.55));
    g.beginFill(vertical(tint(mint, 0.5), mix(mint, lagoon, 0.3), -20, 56));
    g.drawRoundRect(-32, -20, 64, 76, 16);
    g.endFill();
    g.beginFill(vertical(white, silver, -40, -18));
    g.drawRoundRect(-16, -40, 32, 22, 6);
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.9);
    flower(g, 0, 20, 12, white);
    g.endFill();
    auto pad = std::make_shared<rt::Clip>();
    // The pad is drawn around its own (0, 0) and then placed, so the wiggle turns it about its
    // centre while the bottle stays still. The hit zone uses the same point and has to move with
    // it.
    pad->setPosition(24, -56);
    auto& p = addShape(*pad);
    p.lineStyle(3, shade(cream, 0.35));
    p.beginFill(radial(white, cream, -4, -4, 26));
    p.drawCircle(0, 0, 24);
    p.endFill();
    p.lineStyle(2, shade(cream, 0.2), 0.8);
    p.drawCircle(0, 0, 14);
    tool->addChild(pad);
    wiggleTimeline(*tool, pad);
    hitZone(*tool, 24, -56, 60, 60);
    return tool;
}

// A star wand that leaves glitter stars where it passes.
std::shared_ptr<rt::Clip> starWand() {
    auto tool = toolClip("starManicure");
    auto& g = addShape(*tool);
    slotShadow(g, 56, 40);
    g.lineStyle(4, shade(violet, 0.4));
    g.beginFill(vertical(tint(lilac, 0.3), violet, -20, 56));
    g.drawRoundRect(-6, -20, 12, 76, 6);
    g.endFill();
    auto star = std::make_shared<rt::Clip>();
    star->setPosition(0, -44);
    auto& s = addShape(*star);
    // The glow belongs to the star's clip, not the stick's shape, so it swells together with the
    // star.
    glow(s, 0, 0, 50, lemon, 0.6);
    s.lineStyle(4, shade(lemon, 0.5));
    s.beginFill(radial(white, lemon, -4, -6, 34));
    starPath(s, 0, 0, 5, 32, 14);
    s.endFill();
    tool->addChild(star);
    wiggleTimeline(*tool, star);
    hitZone(*tool, 0, -44, 64, 64);
    return tool;
}

// A dropper bottle of nail oil; the dropper drips while dragged.
std::shared_ptr<rt::Clip> oilBottle() {
    auto tool = toolClip("oil");
    auto dragged = std::make_shared<rt::Clip>();
    dragged->setName("objectDraged");
    auto& g = addShape(*dragged);
    slotShadow(g, 56, 64);
    g.lineStyle(4.5, shade(apricot, 0.55));
    g.beginFill(vertical(tint(lemon, 0.3), mix(apricot, lemon, 0.4), -10, 56));
    g.drawRoundRect(-28, -10, 56, 66, 18);
    g.endFill();
    g.beginFill(vertical(tint(raspberry, 0.4), raspberry, -40, -8));
    g.drawRoundRect(-12, -40, 24, 32, 6);
    g.beginFill(vertical(white, silver, -70, -40));
    g.drawRoundRect(-6, -70, 12, 32, 5);
    g.endFill();
    g.noLine();
    g.beginFill(white);
    heartPath(g, 0, 26, 22);
    g.endFill();
    shine(g, -14, 10, 10, 30, 0.55);
    tool->addChild(dragged);
    // The drops run from y -56 down towards 14. Being added after the body, they fall in front of
    // the bottle.
    tool->addChild(puffAnim("anim", 0, -70, lemon, 2));
    hitZone(*tool, 0, -80, 50, 60);
    return tool;
}

// A rose whose petals flutter as it scatters them.
std::shared_ptr<rt::Clip> roseTool() {
    auto tool = toolClip("trandafir");
    auto& g = addShape(*tool);
    slotShadow(g, 56, 50);
    g.lineStyle(4, shade(leaf, 0.5));
    g.drawPath("M 0 56 Q -6 20 0 -10");
    g.beginFill(vertical(tint(leaf, 0.35), leaf, 0, 30));
    g.drawEllipse(-34, 8, 30, 16);
    g.endFill();
    auto bloom = std::make_shared<rt::Clip>();
    // The bloom covers y -62 to 2 and so hides the stem's upper end at -10, also while it wiggles.
    bloom->setPosition(0, -30);
    auto& b = addShape(*bloom);
    b.lineStyle(4, shade(colour::raspberry, 0.45));
    b.beginFill(radial(tint(colour::rose, 0.4), colour::raspberry, -4, -6, 36));
    b.drawCircle(0, 0, 32);
    b.endFill();
    b.lineStyle(3, shade(colour::raspberry, 0.3));
    b.drawPath("M -14 -4 Q 0 -22 14 -4 Q 8 12 -4 8 Q -10 0 0 -6 M -24 10 Q 0 30 24 10");
    tool->addChild(bloom);
    wiggleTimeline(*tool, bloom);
    hitZone(*tool, 0, -30, 64, 64);
    return tool;
}

// A little bowl of warm rose water.
std::shared_ptr<rt::Clip> bathBowl() {
    auto tool = toolClip("mainiInApa");
    auto& g = addShape(*tool);
    slotShadow(g, 50, 110);
    g.lineStyle(4.5, shade(sky, 0.5));
    g.beginFill(vertical(tint(sky, 0.6), mix(sky, lagoon, 0.3), -20, 48));
    g.drawPath("M -60 -16 Q -56 48 0 48 Q 56 48 60 -16 Z");
    g.endFill();
    g.beginFill(vertical(tint(lagoon, 0.5), lagoon, -24, -8));
    // The water spans the full rim, x -60 to 60, and is centred at y -15, so it covers the
    // straight edge that closes the bowl's path at -16.
    g.drawEllipse(-60, -26, 120, 22);
    g.endFill();
    g.noLine();
    g.beginFill(colour::rose);
    for (double x : {-26.0, 8.0, 30.0}) g.drawEllipse(x - 8, -20, 16, 8);
    g.beginFill(white, 0.8);
    g.drawCircle(-6, -44, 7);
    g.drawCircle(12, -58, 5);
    g.endFill();
    hitZone(*tool, 0, 0, 120, 80);
    return tool;
}

// A fluffy rolled towel that pats the hands dry.
std::shared_ptr<rt::Clip> towel() {
    auto tool = toolClip("prosop");
    auto& g = addShape(*tool);
    slotShadow(g, 50, 110);
    auto roll = std::make_shared<rt::Clip>();
    auto& r = addShape(*roll);
    r.lineStyle(4.5, shade(mint, 0.5));
    r.beginFill(vertical(tint(mint, 0.55), mint, -40, 40));
    r.drawRoundRect(-60, -36, 120, 72, 34);
    r.endFill();
    r.lineStyle(3, shade(mint, 0.35));
    r.beginFill(tint(mint, 0.4));
    r.drawEllipse(30, -34, 34, 68);
    r.endFill();
    r.lineStyle(3, white, 0.9);
    r.drawPath("M -50 -12 L 24 -12 M -50 12 L 24 12");
    tool->addChild(roll);
    // Ten frames give nine moving ones instead of the default seven, a slightly longer wiggle. The
    // shadow stays behind in the tool's own shape and doesn't move with the roll.
    wiggleTimeline(*tool, roll, 10);
    hitZone(*tool, 0, 0, 120, 80);
    return tool;
}

}  // namespace

// Runs a builder anew on each call and keeps nothing, so callers get a clip of their own and must
// check for nullptr. Apart from maskJar and curler, the builders repeat their name as a literal,
// so renaming a step means changing it both here and in its builder.
std::shared_ptr<rt::Clip> makeSalonTool(const std::string& name) {
    if (name == "mascaPar") return maskJar(name, mix(lavender, rose, 0.3));
    if (name == "mascaVarfuri") return serumBottle();
    if (name == "spumaPar") return mousseCan();
    if (name == "parfum") return perfume();
    // The prefix is seven letters, so the eighth character is the curler's number: "bigudiu3"
    // gives 3. "bigudiu" and "bigudiu12" fail the length test and end at nullptr. The number
    // should be 1 to 4, as curlerTone expects.
    if (name.rfind("bigudiu", 0) == 0 && name.size() == 8) return curler(name[7] - '0');
    if (name == "cremaMaini") return creamTube();
    if (name == "cuticule") return cuticleStick();
    if (name == "acetona") return remover();
    if (name == "starManicure") return starWand();
    if (name == "oil") return oilBottle();
    if (name == "trandafir") return roseTool();
    if (name == "mainiInApa") return bathBowl();
    if (name == "prosop") return towel();
    return nullptr;
}

}  // namespace art
