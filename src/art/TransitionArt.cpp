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
// A scattered star twinkles through this many sizes, one a frame, and its size
// changes every frame: stars that stayed alike a frame would be kept with their
// neighbours as one picture of all the cover they are scattered over.
constexpr int kTwinkleFrames = 18;
// The sizes scattered stars are painted at, between the smallest and the largest.
constexpr int kStarRadii = 4;
constexpr double kSmallestStar = 5, kLargestStar = 12;
// Which of the three kinds rides the edge at place `i`: white twinkles between stars.
int edgeKind(std::size_t i) { return i % 2 == 0 ? 0 : (i % 4 == 1 ? 1 : 2); }
// Frames (at 6 degrees each) until a sparkle of place `i` looks the same again: a
// quarter turn for the four-pointed twinkle, a fifth for the stars.
int kindPeriod(int kind) { return kind == 0 ? 15 : 12; }
int edgePeriod(std::size_t i) { return kindPeriod(edgeKind(i)); }
// How an edge sparkle is turned and grown at a step of its spin: it spins 6 degrees a
// frame and swells as it turns through one point of its star.
double edgeScale(int step, int period) { return 0.8 + 0.35 * std::sin(2 * M_PI * step / period); }
double edgeTurn(int step) { return 6.0 * step; }
// The light fading outwards from the iris edge, and how far it can reach.
constexpr double kGlowWidth = 280, kGlowReach = kOpenRadius + kGlowWidth;
// The rings of light along the edge, widest first: width and colour.
struct EdgeRing {
    double width;
    std::uint32_t color;
    double alpha;
};
constexpr EdgeRing kEdgeRings[] = {{46, white, 0.16}, {18, lavender, 0.55}, {4, white, 0.95}};
// How far an edge of colour is spread, as a pen's antialiasing would: about a pixel
// on every screen.
constexpr double kSoftEdge = 0.7;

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

// The pixels grown by `scale` and turned by `degrees` about their middle, as the
// screen would have turned them: a sparkle lies within its glow's disc, so what fits
// the square unturned fits it at any turn. Turned from the pixels, not drawn again from
// the art, so that painting every look costs the start-up little.
std::shared_ptr<rt::BitmapData> turnedPixels(const std::shared_ptr<rt::BitmapData>& base, double scale,
                                             double degrees) {
    int side = int(std::ceil(base->width() * scale)) + 2;
    auto pixels = std::make_shared<rt::BitmapData>(side, side, true, 0);
    rt::Bitmap unturned(base, true);
    pixels->draw(unturned, rt::Matrix::translation(side / 2.0, side / 2.0) * rt::Matrix::scaling(scale, scale) *
                               rt::Matrix::rotation(degrees) *
                               rt::Matrix::translation(-base->width() / 2.0, -base->height() / 2.0));
    return pixels;
}

// Shows `pixels` centred on the sprite's middle.
void showPixels(rt::Container& sprite, const std::shared_ptr<rt::BitmapData>& pixels) {
    auto bitmap = std::static_pointer_cast<rt::Bitmap>(sprite.children().front());
    if (bitmap->bitmapData() == pixels) return;
    bitmap->setBitmapData(pixels);
    double half = pixels->width() / 2.0 / kSparklePixelsPerUnit;
    bitmap->setPosition(-half, -half);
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
    std::vector<Star> stars;  // scattered over the cover
    // The three kinds riding the edge, each at every step of its spin. Painted turned
    // and grown as they show, they are blitted from pictures of them merely scaled to
    // the screen, where pictures of one look turned through every step cost a filtered
    // turn of its pixels each, many in each of the first frames of every cover.
    std::vector<std::shared_ptr<rt::BitmapData>> edge[3];
};

const SparkleSet& sparkleSet() {
    static const SparkleSet set = [] {
        SparkleSet made;
        Scatter scatter(41);
        // Stars of a kind come in a few sizes, each painted once for all that show it.
        std::shared_ptr<rt::BitmapData> painted[2][kStarRadii];
        for (int i = 0; i < 64; ++i) {
            // Height first: the stars stay where they have always been.
            double y = scatter.range(-420, 1700);
            double x = scatter.range(-420, 1140);
            double r = scatter.range(kSmallestStar, kLargestStar);
            int size = int(std::lround((r - kSmallestStar) / (kLargestStar - kSmallestStar) * (kStarRadii - 1)));
            r = kSmallestStar + size * (kLargestStar - kSmallestStar) / (kStarRadii - 1);
            int kind = i % 3 == 0 ? 0 : 1;
            auto& pixels = painted[kind][size];
            if (!pixels) {
                rt::Graphics art;
                if (kind == 0)
                    starSparkle(art, 0, 0, r, blush, white);
                else
                    twinkleSparkle(art, 0, 0, r, lavender);
                pixels = sparklePixels(art);
            }
            made.stars.push_back({x, y, pixels});
        }
        for (int k = 0; k < 3; ++k) {
            rt::Graphics art;
            if (k == 0) {
                twinkleSparkle(art, 0, 0, 28, white);
            } else {
                // A star as the scattered ones, but its light right in its middle, so
                // that a fifth of a turn brings it back to the same look.
                constexpr double r = 19;
                auto fill = k == 1 ? blush : lemon;
                glow(art, 0, 0, r * 1.35, white, 0.7);
                art.lineStyle(r * 0.12, shade(fill, 0.35), 0.8);
                art.beginFill(radial(white, fill, 0, 0, r));
                starPath(art, 0, 0, 5, r, r * 0.48);
                art.endFill();
            }
            auto base = sparklePixels(art);
            for (int step = 0; step < kindPeriod(k); ++step)
                made.edge[k].push_back(turnedPixels(base, edgeScale(step, kindPeriod(k)), edgeTurn(step)));
        }
        return made;
    }();
    return set;
}

struct Iris {
    const SparkleSet* set = nullptr;
    std::shared_ptr<rt::Shape> cover, emblem;
    std::vector<std::shared_ptr<rt::Container>> stars;     // scattered over the cover
    std::vector<std::shared_ptr<rt::Container>> sparkles;  // riding the edge

    void show(int frame) const;
};

// What the cover shows at a distance `d` from the middle of an iris of radius `r`,
// premultiplied: flat colour with the iris cut out, the glow fading outwards from
// its edge (with the square of the distance), and the rings of light over the edge.
struct Light {
    double r = 0, g = 0, b = 0, a = 0;
    void over(std::uint32_t c, double alpha) {
        auto channel = [](std::uint32_t v, int shift) { return ((v >> shift) & 0xFF) / 255.0; };
        r = channel(c, 16) * alpha + r * (1 - alpha);
        g = channel(c, 8) * alpha + g * (1 - alpha);
        b = channel(c, 0) * alpha + b * (1 - alpha);
        a = alpha + a * (1 - alpha);
    }
};

// How much of a band from `lo` to `hi` covers the distance `d`, edges softened.
double within(double d, double lo, double hi) {
    return std::clamp(std::min(d - lo, hi - d) / kSoftEdge + 0.5, 0.0, 1.0);
}

Light coverAt(double d, double r) {
    Light l;
    double outside = within(d, r, 1e9);
    l.over(mix(violet, lilac, 0.45), outside);
    double u = std::clamp((d - r) / kGlowWidth, 0.0, 1.0);
    l.over(tint(lavender, 0.3), outside * 0.62 * (1 - u) * (1 - u));
    if (r > 0.5)
        for (const auto& ring : kEdgeRings)
            l.over(ring.color, ring.alpha * within(d, r - ring.width / 2, r + ring.width / 2));
    return l;
}

// The whole cover as one radial gradient about the iris: its stops at every edge of
// colour (either side of its softened step) and along the glow, so that what lies
// between them is the straight mix the gradient draws.
std::vector<rt::GradientStop> coverStops(double r) {
    std::vector<double> at;
    auto edge = [&](double e) {
        at.push_back(e - kSoftEdge / 2);
        at.push_back(e + kSoftEdge / 2);
    };
    edge(r);
    if (r > 0.5)
        for (const auto& ring : kEdgeRings) edge(r - ring.width / 2), edge(r + ring.width / 2);
    for (int k = 1; k <= 16; ++k) at.push_back(r + kSoftEdge / 2 + k * (kGlowWidth - kSoftEdge / 2) / 16);
    std::sort(at.begin(), at.end());
    std::vector<rt::GradientStop> stops;
    for (double d : at) {
        if (d < 0 || d > kGlowReach) continue;
        Light l = coverAt(d, r);
        auto byte = [&](double v) { return std::uint32_t(std::clamp(l.a > 0 ? v / l.a : 0.0, 0.0, 1.0) * 255 + 0.5); };
        stops.push_back({d / kGlowReach, byte(l.r) << 16 | byte(l.g) << 8 | byte(l.b), l.a});
    }
    return stops;
}

void Iris::show(int frame) const {
    double closure = irisClosure(frame);
    bool any = closure > 0;
    auto& g = cover->graphics();
    g.clear();
    cover->setOpaqueOutside(std::nullopt);
    cover->setVisible(any);
    double r = kOpenRadius * (1 - closure);
    if (any) {
        // The cover, its glow and the rings along its edge depend on the distance from
        // the middle only: one gradient, drawn by the renderer's own span loop, where
        // layers of strokes and a scaled-up picture of the glow cost a fifth of a frame.
        // The iris is cut out, so that it stays open to taps.
        g.noLine();
        g.beginRadialGradient(coverStops(r), {kCx, kCy}, kGlowReach);
        g.drawRect(deviceLeft, deviceTop, deviceRight - deviceLeft, deviceBottom - deviceTop);
        double hole = r - kEdgeRings[0].width / 2 - kSoftEdge;
        if (hole > 0.5) g.drawCircle(kCx, kCy, hole);
        g.endFill();
        // The flat colour hides the screen but for the iris: what lies below is drawn
        // only inside the iris's box.
        if (r > 0.5)
            cover->setOpaqueOutside(rt::Rect{kCx - r, kCy - r, 2 * r, 2 * r});
        else
            cover->setOpaqueOutside(rt::Rect{});
    }
    // Twinkling by size: see-through objects each cost a whole-screen layer. Each
    // star steps through the same few sizes (half a step off the peaks, so that no
    // two frames running look alike), blitted from pictures made once.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const auto& s = stars[i];
        double d = std::hypot(s->x() - kCx, s->y() - kCy);
        bool on = any && d > r + 24;
        s->setVisible(on);
        int offset = int(std::lround(i * 1.7 / (2 * M_PI) * kTwinkleFrames));
        int step = (frame + offset) % kTwinkleFrames;
        if (on) s->setScale(0.7 + 0.3 * std::sin(2 * M_PI * (step + 0.5) / kTwinkleFrames));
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
        // Each spins and swells as it turns through one point of its star: after that
        // it looks as it began, so every sparkle of a kind is one of a short run of
        // looks, blitted from pictures shared by all of them.
        int period = edgePeriod(i);
        int step = int((frame + i * 7) % period);
        showPixels(*s, set->edge[edgeKind(i)][std::size_t(step)]);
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
        const SparkleSet& set = sparkleSet();
        iris->set = &set;
        for (const auto& star : set.stars) {
            auto s = sparkleSprite(star.pixels, star.x, star.y);
            c.addChild(s);
            iris->stars.push_back(s);
        }
        for (int i = 0; i < kEdgeSparkles; ++i) {
            auto s = sparkleSprite(set.edge[edgeKind(i)].front(), 0, 0);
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
