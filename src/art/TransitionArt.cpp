#include "art/TransitionArt.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "art/Draw.h"
#include "art/Palette.h"
#include "art/SparkleArt.h"
#include "art/SymbolNames.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/graphics/BitmapData.h"

namespace art {

using namespace colour;

namespace {
constexpr int kCloseFrom = 2, kClosed = 41, kOpenFrom = 42, kOpened = 81;
constexpr double kCx = 360, kCy = 640;
// Open enough that no screen shape shows any cover: the farthest visible corner of a
// tall phone or a tablet lies about 860 units from the stage centre.
constexpr double kOpenRadius = 1000;
constexpr int kEdgeSparkles = 18;
// The light fading outwards from the iris edge, and how far it can reach.
constexpr double kGlowWidth = 280, kGlowReach = kOpenRadius + kGlowWidth;
// The glow is painted into a picture this many units to a pixel and shown scaled up:
// a soft light loses nothing, and a radial gradient filled across a whole tall
// screen every frame costs half of a frame's budget. Its 280-unit fall-off still
// spans some 47 pixels of the picture, smooth once scaled up, and painting it takes
// under 1.5 ms a frame on a tall phone (4 ms at 3 units to a pixel).
constexpr double kGlowUnitsPerPixel = 6;

// Sparkles are painted once into pixels, as many a unit as the largest screens show,
// and twinkled (turned and grown every frame) through a holder around their middle:
// each is then blitted from pictures of its pixels at whole degrees and small steps
// of size, shared by every sparkle of its kind, instead of its gradients being filled
// again for every sparkle every frame.
constexpr double kSparklePixelsPerUnit = 1.6;

std::shared_ptr<rt::BitmapData> sparklePixels(const rt::Graphics& art) {
    rt::Rect box = art.bounds();
    double reach = std::max({-box.x, -box.y, box.right(), box.bottom()}) + 3;
    int side = int(std::ceil(2 * reach * kSparklePixelsPerUnit));
    auto pixels = std::make_shared<rt::BitmapData>(side, side, true, 0);
    pixels->draw(art, rt::Matrix::translation(side / 2.0, side / 2.0) *
                          rt::Matrix::scaling(kSparklePixelsPerUnit, kSparklePixelsPerUnit));
    return pixels;
}

std::shared_ptr<rt::Container> sparkleSprite(const std::shared_ptr<rt::BitmapData>& pixels, double x, double y) {
    auto bitmap = std::make_shared<rt::Bitmap>(pixels, true);
    bitmap->setScale(1 / kSparklePixelsPerUnit);
    double half = pixels->width() / 2.0 / kSparklePixelsPerUnit;
    bitmap->setPosition(-half, -half);
    auto holder = std::make_shared<rt::Container>();
    holder->addChild(bitmap);
    holder->setPosition(x, y);
    return holder;
}

// Every screen has a cover of its own, and all show the same sparkles: their pixels
// are painted for the first cover and shared by every cover after it.
struct SparkleSet {
    struct Star {
        double x, y;
        std::shared_ptr<rt::BitmapData> pixels;
    };
    std::vector<Star> stars;                  // scattered over the cover
    std::shared_ptr<rt::BitmapData> edge[3];  // the three kinds riding the edge
};

const SparkleSet& sparkleSet() {
    static const SparkleSet set = [] {
        SparkleSet made;
        Scatter scatter(41);
        for (int i = 0; i < 64; ++i) {
            // Height first: the stars stay where they have always been.
            double y = scatter.range(-420, 1700);
            double x = scatter.range(-420, 1140);
            double r = scatter.range(5, 12);
            rt::Graphics art;
            if (i % 3 == 0)
                starSparkle(art, 0, 0, r, blush, white);
            else
                twinkleSparkle(art, 0, 0, r, lavender);
            made.stars.push_back({x, y, sparklePixels(art)});
        }
        for (int k = 0; k < 3; ++k) {
            rt::Graphics art;
            if (k == 0)
                twinkleSparkle(art, 0, 0, 28, white);
            else
                starSparkle(art, 0, 0, 19, k == 1 ? blush : lemon, white);
            made.edge[k] = sparklePixels(art);
        }
        return made;
    }();
    return set;
}

struct Iris {
    std::shared_ptr<rt::Shape> cover, glow, edge, emblem;
    std::shared_ptr<rt::BitmapData> glowPixels;
    std::vector<std::shared_ptr<rt::Container>> stars;     // scattered over the cover
    std::vector<std::shared_ptr<rt::Container>> sparkles;  // riding the edge

    void show(int frame) const;
    void paintGlow(double r) const;
};

// The glow: light fading outwards from the edge of the iris, softly (falling off with
// the square of the distance), in one ring of gradient.
void Iris::paintGlow(double r) const {
    double side = 2 * kGlowReach / kGlowUnitsPerPixel;
    glowPixels->fillRect({0, 0, side, side}, 0);
    double outer = r + kGlowWidth;
    auto at = [&](double t) { return (r + t * kGlowWidth) / outer; };
    auto light = tint(lavender, 0.3);
    rt::Graphics g;
    g.noLine();
    g.beginRadialGradient({{at(0), light, 0.62},
                           {at(0.25), light, 0.62 * 0.5625},
                           {at(0.5), light, 0.62 * 0.25},
                           {at(0.75), light, 0.62 * 0.0625},
                           {1, light, 0}},
                          {kGlowReach, kGlowReach}, outer);
    g.drawCircle(kGlowReach, kGlowReach, outer);
    if (r > 0.5) g.drawCircle(kGlowReach, kGlowReach, r);
    g.endFill();
    glowPixels->draw(g, rt::Matrix::scaling(1 / kGlowUnitsPerPixel, 1 / kGlowUnitsPerPixel));
    // Shown through the ring itself, so that the iris stays open to taps and its
    // inner edge stays sharp.
    auto& ring = glow->graphics();
    ring.clear();
    ring.noLine();
    ring.beginBitmapFill(glowPixels,
                         rt::Matrix::translation(kCx - kGlowReach, kCy - kGlowReach) *
                             rt::Matrix::scaling(kGlowUnitsPerPixel, kGlowUnitsPerPixel),
                         false, true);
    ring.drawCircle(kCx, kCy, outer);
    if (r > 0.5) ring.drawCircle(kCx, kCy, r);
    ring.endFill();
}

void Iris::show(int frame) const {
    double closure = irisClosure(frame);
    bool any = closure > 0;
    auto& g = cover->graphics();
    g.clear();
    edge->graphics().clear();
    cover->setOpaqueOutside(std::nullopt);
    cover->setVisible(any);
    edge->setVisible(any);
    glow->setVisible(any);
    double r = kOpenRadius * (1 - closure);
    if (any) {
        // Flat colour with the iris cut out (the even-odd fill leaves it open), then
        // rings of light fading outwards from the edge: cheap to draw on any screen.
        g.noLine();
        g.beginFill(mix(violet, lilac, 0.45));
        g.drawRect(deviceLeft, deviceTop, deviceRight - deviceLeft, deviceBottom - deviceTop);
        if (r > 0.5) g.drawCircle(kCx, kCy, r);
        g.endFill();
        paintGlow(r);
        // The flat colour hides the screen but for the iris: what lies below is drawn
        // only inside the iris's box.
        if (r > 0.5)
            cover->setOpaqueOutside(rt::Rect{kCx - r, kCy - r, 2 * r, 2 * r});
        else
            cover->setOpaqueOutside(rt::Rect{});
        if (r > 0.5) {
            auto& e = edge->graphics();
            e.lineStyle(46, white, 0.16);
            e.drawCircle(kCx, kCy, r);
            e.lineStyle(18, lavender, 0.55);
            e.drawCircle(kCx, kCy, r);
            e.lineStyle(4, white, 0.95);
            e.drawCircle(kCx, kCy, r);
            e.noLine();
        }
    }
    double twinkle = frame * 0.35;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const auto& s = stars[i];
        double d = std::hypot(s->x() - kCx, s->y() - kCy);
        bool on = any && d > r + 24;
        s->setVisible(on);
        // Twinkling by size: see-through objects each cost a whole-screen layer.
        if (on) s->setScale(0.7 + 0.3 * std::sin(twinkle + i * 1.7));
    }
    for (std::size_t i = 0; i < sparkles.size(); ++i) {
        const auto& s = sparkles[i];
        bool on = any && r > 18;
        s->setVisible(on);
        if (!on) continue;
        double turn = frame * 0.045 * (frame < kOpenFrom ? 1 : -1);
        double a = i * 2 * M_PI / sparkles.size() + turn;
        double wobble = 6 * std::sin(frame * 0.5 + i);
        s->setPosition(kCx + (r + wobble) * std::cos(a), kCy + (r + wobble) * std::sin(a));
        s->setScale(0.8 + 0.35 * std::sin(frame * 0.6 + i * 2.1));
        s->setRotation(frame * 6.0 + i * 20);
    }
    // While shut, a star glows in the middle so the cover never looks empty.
    double shut = std::clamp((120 - r) / 120, 0.0, 1.0);
    emblem->setVisible(any && shut > 0);
    emblem->setScale(0.2 + 0.8 * shut);
}
}  // namespace

double irisClosure(int frame) {
    if (frame >= kCloseFrom && frame <= kClosed) {
        double t = double(frame - 1) / (kClosed - 1);
        return 1 - (1 - t) * (1 - t);  // quick at first, settling as it shuts
    }
    if (frame >= kOpenFrom && frame <= kOpened) {
        double t = double(frame - kClosed) / (kOpened - kClosed);
        double eased = t * t * (3 - 2 * t);  // a slow first peek, a gentle finish
        return 1 - eased;
    }
    return 0;
}

void registerTransitionArt(rt::Library& lib) {
    lib.defineArt(names::TransitionSymbol, [](rt::Clip& c) {
        c.setTotalFrames(kOpened);
        auto iris = std::make_shared<Iris>();
        iris->cover = makeShape();
        c.addChild(iris->cover);
        int side = int(std::ceil(2 * kGlowReach / kGlowUnitsPerPixel));
        iris->glowPixels = std::make_shared<rt::BitmapData>(side, side, true, 0);
        iris->glow = makeShape();
        c.addChild(iris->glow);
        const SparkleSet& set = sparkleSet();
        for (const auto& star : set.stars) {
            auto s = sparkleSprite(star.pixels, star.x, star.y);
            c.addChild(s);
            iris->stars.push_back(s);
        }
        iris->edge = makeShape();
        c.addChild(iris->edge);
        for (int i = 0; i < kEdgeSparkles; ++i) {
            auto s = sparkleSprite(set.edge[i % 2 == 0 ? 0 : (i % 4 == 1 ? 1 : 2)], 0, 0);
            c.addChild(s);
            iris->sparkles.push_back(s);
        }
        iris->emblem = makeShape(kCx, kCy);
        {
            auto& g = iris->emblem->graphics();
            glow(g, 0, 0, 140, white, 0.65);
            twinkleSparkle(g, 0, 0, 60, lemon);
            twinkleSparkle(g, -70, -40, 16, white);
            twinkleSparkle(g, 64, 48, 12, white);
        }
        c.addChild(iris->emblem);
        iris->show(1);
        for (int f = 1; f <= kOpened; ++f) c.addFrameAction(f, [iris, f](rt::Clip&) { iris->show(f); });
        c.addLabel(names::CloseLabel, kCloseFrom);
        c.addLabel(names::OpenLabel, kOpenFrom);
        c.stopAt(1);
        // Stop before telling anyone, so a listener that moves on is not undone.
        c.stopAt(kClosed);
        c.dispatchAt(kClosed, names::ClosedEvent);
        c.dispatchAt(kOpened, names::OpenedEvent);
    });
}

}  // namespace art
