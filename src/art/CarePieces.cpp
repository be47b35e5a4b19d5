/*
 * Builds the parts that care screens and their tools are assembled from. The helpers either draw
 * into a Graphics the caller passes or return a named clip for the caller to fill and place; they
 * keep no state between calls. The names they set are how code elsewhere can find a part, so they
 * matter as much as the drawing. addStepGroups brings the pieces together: it asks the salon tools
 * and then the care tools for each name and sets a check beside what it gets.
 */
#include "art/CarePieces.h"

#include <cmath>

#include "art/CareToolsArt.h"
#include "art/Draw.h"
#include "art/SalonArt.h"

namespace art::care {

using namespace colour;

// std::to_string writes fixed notation with six decimals, so 4.5 becomes 4.500000 and a small
// value never turns into an exponent inside a path.
std::string num(double v) { return std::to_string(v); }

std::shared_ptr<rt::Clip> toolClip(const std::string& name) {
    auto c = std::make_shared<rt::Clip>();
    c->setName(name + "Btn");
    c->setButtonMode(true);
    return c;
}

// (x, y) is the middle of the box, not its corner, since the rectangle is drawn from -w/2 and -h/2
// around the zone's own origin.
void hitZone(rt::Clip& tool, double x, double y, double w, double h) {
    auto zone = makeShape(x, y);
    zone->setName("hitZone");
    zone->graphics().beginFill(white, 0.01);
    zone->graphics().drawRect(-w / 2, -h / 2, w, h);
    zone->graphics().endFill();
    zone->setVisible(false);
    tool.addChild(zone);
}

void slotShadow(rt::Graphics& g, double y, double w) { groundShadow(g, 0, y, w, 18, 0.18); }

void ownTimeline(rt::Clip& tool, const std::shared_ptr<rt::DisplayObject>& part, int frames,
                 std::function<void(rt::DisplayObject&, double)> pose) {
    tool.setTotalFrames(frames);
    // The frame actions hold the part weakly, so they don't keep it alive; once it is gone, a
    // frame simply poses nothing.
    std::weak_ptr<rt::DisplayObject> weak = part;
    for (int f = 1; f <= frames; ++f) {
        // Half a sine wave carries the pose out and back: with 10 frames, frame 2 gives 0.34,
        // frames 5 and 6 give 0.98 and frame 10 is back at about 0. Treating frame 1 apart also
        // avoids dividing zero by zero when there is a single frame.
        double k = f == 1 ? 0 : std::sin(M_PI * (f - 1) / (frames - 1));
        tool.addFrameAction(f, [weak, pose, k](rt::Clip&) {
            if (auto p = weak.lock()) pose(*p, k);
        });
    }
    tool.stopAt(1);
}

std::shared_ptr<rt::Clip> heldAnim(const std::string& name, int frames, double x, double y) {
    auto anim = std::make_shared<rt::Clip>(frames);
    anim->setName(name);
    anim->setPosition(x, y);
    anim->setMouseEnabled(false);
    anim->stopAt(1);
    // Jumps back to frame 2 rather than 1, so the resting picture does not flash up in every round
    // of the loop. This needs at least two frames.
    anim->addFrameAction(frames, [](rt::Clip& c) { c.gotoAndPlay(2); });
    return anim;
}

std::shared_ptr<rt::Clip> workedObject(const std::string& name, int frames, double x, double y) {
    auto clip = std::make_shared<rt::Clip>(frames);
    clip->setName(name);
    clip->setPosition(x, y);
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    clip->stopAt(1);
    clip->stopAt(frames);
    return clip;
}

std::shared_ptr<rt::Clip> perFairy(const std::string& name,
                                   const std::function<std::shared_ptr<rt::DisplayObject>(int fairy)>& frame) {
    auto clip = std::make_shared<rt::Clip>(3);
    clip->setName(name);
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    // `frame` is called here and now, once per fairy, and is not kept, so it may refer to the
    // caller's local variables.
    for (int fairy = 1; fairy <= 3; ++fairy) clip->addFrameChild(frame(fairy), fairy, fairy);
    clip->stop();
    return clip;
}

// The tip is at y - 2r and the bottom at y + r. The curves reach only halfway to their control
// points, so with r = 10 the drop is 30 high and 5 wide to either side. Line and fill are the
// caller's to set.
void dropPath(rt::Graphics& g, double x, double y, double r) {
    g.drawPath("M " + num(x) + " " + num(y - r * 2) + " Q " + num(x + r) + " " + num(y) + " " + num(x) + " " +
               num(y + r) + " Q " + num(x - r) + " " + num(y) + " " + num(x) + " " + num(y - r * 2) + " Z");
}

void wall(rt::Graphics& g, std::uint32_t top, double middleAt, std::uint32_t middle, std::uint32_t bottom) {
    g.noLine();
    // The gradient runs between fixed heights, -400 and 1100, whatever the device's edges are: a
    // middleAt of 0.5 puts the middle colour at y = 350.
    g.beginFill(rt::LinearGradient{{{0, top, 1}, {middleAt, middle, 1}, {1, bottom, 1}}, {0, -400}, {0, 1100}});
    g.drawRect(deviceLeft, deviceTop, deviceRight - deviceLeft, deviceBottom - deviceTop);
    g.endFill();
}

void shelfBoard(rt::Graphics& g, double x, double y, double width) {
    g.lineStyle(4, shade(shelfWood, 0.45));
    g.beginFill(vertical(tint(shelfWood, 0.4), shelfWood, y, y + 22));
    g.drawRoundRect(x - width / 2, y, width, 22, 10);
    g.endFill();
}

std::shared_ptr<rt::Clip> counter(const CounterLook& look, const std::function<void(rt::Graphics&)>& extras) {
    auto c = std::make_shared<rt::Clip>();
    c->setName("bgSlider");
    c->setMouseEnabled(false);
    c->setMouseChildren(false);
    auto& g = addShape(*c);
    g.noLine();
    g.beginFill(plum, 0.18);
    g.drawRect(deviceLeft, 1006, deviceRight - deviceLeft, 30);
    g.lineStyle(5, look.outline);
    g.beginFill(vertical(look.light, look.top, 1010, 1300));
    g.drawPath("M " + num(deviceLeft) + " 1024 Q 360 996 " + num(deviceRight) + " 1024 L " + num(deviceRight) + " " +
               num(deviceBottom) + " L " + num(deviceLeft) + " " + num(deviceBottom) + " Z");
    g.endFill();
    g.lineStyle(3, look.scallopOutline);
    g.beginFill(look.scallop);
    for (double x = deviceLeft; x < deviceRight; x += 48) {
        // The row of scallops follows the counter's curved edge. At x = 360, y is 996 and the
        // circle's centre lies at 1010, the height the counter's curve has halfway along; 1160 to
        // either side, y is 1024.
        double y = 1024 - 28 * (1 - std::pow((x - 360) / 1160, 2));
        g.drawCircle(x + 24, y + 14, 18);
    }
    g.endFill();
    g.noLine();
    g.beginFill(look.band);
    g.drawRect(deviceLeft, 1032, deviceRight - deviceLeft, 12);
    g.endFill();
    // Draws into the same shape, with no line set and the band's fill ended. `extras` must hold a
    // function, as calling an empty std::function throws.
    extras(g);
    return c;
}

void addDotLayerAndSoundZone(rt::Clip& screen, double x, double y, double w, double h) {
    auto holder = std::make_shared<rt::Clip>();
    holder->setName("maskHolder_mc");
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    screen.addChild(holder);
    auto zone = makeShape();
    zone->setName("soundHolder");
    zone->graphics().beginFill(white, 0.01);
    // Here x and y are the rectangle's top left corner in the screen's units, unlike hitZone,
    // which takes the middle.
    zone->graphics().drawRect(x, y, w, h);
    zone->graphics().endFill();
    zone->setVisible(false);
    screen.addChild(zone);
}

void addScreenControls(rt::Clip& screen) {
    placeSymbol(screen, "moreGamesBtnnnnn", "moreGamesBtn", 645, 170);
    placeSymbol(screen, "menuButoaneem", "menuButtons", 75, 170);
    placeSymbol(screen, "tranzitionAnim", "tranzition_mc", 0, 0);
}

void addStepGroups(rt::Clip& strip, const std::vector<std::vector<std::string>>& steps, double spacing,
                   double crowdedSpacing, const std::vector<std::pair<int, std::string>>& extraChecks) {
    // The steps waiting beside the stage stay out of sight on the widest screens too.
    strip.setClipRect(rt::Rect{-20, -3000, 760, 7000});
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Every group is created at the same place; only the names, counted from 1, tell the steps
        // apart here.
        auto group = addClip(strip, 360, 1118, "grup" + std::to_string(i + 1));
        // A swipe may start anywhere along the strip, not only on a tool.
        auto& band = addShape(*group);
        band.beginFill(white, 0.01);
        band.drawRoundRect(-350, -86, 700, 172, 40);
        band.endFill();
        // The band is the group's last child at this point, so this has to stay ahead of the tools
        // and checks added below.
        group->children().back()->setMouseEnabled(true);
        const auto& tools = steps[i];
        double apart = tools.size() > 3 ? crowdedSpacing : spacing;
        for (std::size_t k = 0; k < tools.size(); ++k) {
            // Centres the row on the group's origin: three tools 100 apart stand at -100, 0 and
            // 100, four at -150, -50, 50 and 150.
            double x = (double(k) - (tools.size() - 1) / 2.0) * apart;
            // A name known to both makers gets the salon's tool. One known to neither is skipped
            // along with its check, but its place in the row stays empty, because x was worked out
            // from the full list.
            auto tool = makeSalonTool(tools[k]);
            if (!tool) tool = makeCareTool(tools[k]);
            if (!tool) continue;
            tool->setX(x);
            group->addChild(tool);
            if (tools[k].rfind("bigudiu", 0) == 0) continue;  // the curlers share one check
            auto check = makeCheckMark(tools[k]);
            check->setPosition(x + 46, -46);
            group->addChild(check);
        }
        for (const auto& [step, name] : extraChecks) {
            // Steps count from 1 here and i from 0. An extra check for a step beyond the list
            // matches no group and is not made.
            if (step != int(i + 1)) continue;
            auto check = makeCheckMark(name);
            check->setPosition(300, -50);
            check->setScale(1.2);
            group->addChild(check);
        }
    }
}

}  // namespace art::care
