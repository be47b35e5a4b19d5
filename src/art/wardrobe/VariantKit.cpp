/*
 * Supplies colour tones, small ornaments and outline helpers for wardrobe art, and records each
 * drawing so it can be placed many times. A draw function fills a Sketch, a list of pieces that
 * each hold drawing commands with a position and scale; placeInto() replays them as shapes in the
 * order they were added. defineCategory() ties this together by registering numbered art whose
 * sketch is built on first use and then reused. The ornament helpers set their own fill and
 * outline and clear them when done, so they can be called one after another.
 */
#include "art/wardrobe/VariantKit.h"

#include <cmath>
#include <memory>
#include <optional>

#include "art/Draw.h"
#include "art/Palette.h"

namespace art::wardrobe {

using namespace colour;

// Builds a whole tone from one colour: a lighter tint for the top of gradients, the colour itself,
// a darker shade for outlines, and the trim passed through unchanged.
Tone toneOf(std::uint32_t base, std::uint32_t trim) { return {tint(base, 0.45), base, shade(base, 0.45), trim}; }

// A warm fabric colour that no fairy's skin could be mistaken for (peach reads as bare skin).
constexpr std::uint32_t coral = mix(apricot, raspberry, 0.35);

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Anything that picks a tone by index depends on the order.
const std::vector<Tone>& fabricTones() {
    static const std::vector<Tone> tones = {
        toneOf(rose, white),      toneOf(mint, lemon),
        toneOf(lilac, white),     toneOf(lemon, rose),
        toneOf(sky, white),       toneOf(raspberry, blush),
        toneOf(leaf, lemon),      toneOf(lavender, violet),
        toneOf(apricot, lemon),   toneOf(lagoon, white),
        toneOf(coral, white),     toneOf(violet, lavender),
        toneOf(blush, raspberry), toneOf(mix(mint, sky, 0.5), white),
    };
    return tones;
}

// The base value is also compared literally in JewelleryArt.cpp to recognise gold, so the two must
// change together.
Tone gold() { return {0xFFF1B0, 0xFFD45A, 0xB9822E, white}; }
Tone silver() { return {white, 0xDDE3F2, 0x8C86B0, lavender}; }

// Keeps drawing into the last piece while that is an origin one, and otherwise starts a new one.
// Drawing done after pair() or at() thus lands above those pieces; a reference fetched before them
// would still mean the older, lower piece.
rt::Graphics& Sketch::g() {
    if (pieces_.empty() || !pieces_.back().origin) pieces_.emplace_back();
    return pieces_.back().g;
}

// Draws one side and mirrors it by a negative x scale, so side() runs once, before this returns.
// With x = 50 and scale 1.3, a point at local x 10 appears at 63 and at -63.
void Sketch::pair(double x, double y, const std::function<void(rt::Graphics&)>& side, double scale) {
    Piece a;
    a.x = x, a.y = y, a.sx = scale, a.sy = scale, a.origin = false;
    side(a.g);
    Piece b;
    // The commands must be copied before the first piece is moved into the list below, since a
    // moved-from piece can no longer be relied on to hold them.
    b.g.replay(a.g.commands());
    b.x = -x, b.y = y, b.sx = -scale, b.sy = scale, b.origin = false;
    pieces_.push_back(std::move(a));
    pieces_.push_back(std::move(b));
}

void Sketch::at(double x, double y, double scale, const std::function<void(rt::Graphics&)>& draw) {
    Piece p;
    p.x = x, p.y = y, p.sx = scale, p.sy = scale, p.origin = false;
    draw(p.g);
    pieces_.push_back(std::move(p));
}

// Pieces that exist but hold no commands do not count, so a sketch whose g() was fetched and never
// drawn into is still empty.
bool Sketch::empty() const {
    for (const auto& p : pieces_)
        if (!p.g.empty()) return false;
    return true;
}

void Sketch::placeInto(rt::Clip& into) const {
    for (const auto& p : pieces_) {
        if (p.g.empty()) continue;
        // A fresh shape is made on each call and the sketch stays unchanged, so one sketch can
        // fill any number of clips.
        auto s = makeShape(p.x, p.y);
        s->graphics().replay(p.g.commands());
        if (p.sx != 1) s->setScaleX(p.sx);
        if (p.sy != 1) s->setScaleY(p.sy);
        into.addChild(s);
    }
}

// Traces the half as given, crosses to the other side and returns along its mirror image. A half
// starting at (10, 0) and ending at (20, 50) gets a line to (-20, 50), a curve back to (-10, 0)
// and a closing line to the start.
void symmetric(rt::Graphics& g, const Half& h) {
    g.moveTo(h.x0, h.y0);
    for (const auto& s : h.segs) g.cubicTo(s[0], s[1], s[2], s[3], s[4], s[5]);
    // Walk back along the mirrored half: each segment reversed, its x negated.
    for (std::size_t i = h.segs.size(); i-- > 0;) {
        const auto& s = h.segs[i];
        // Reversing a cubic swaps its two control points and makes the previous segment's end its
        // target; for the first segment that is the starting point.
        double px = i == 0 ? h.x0 : h.segs[i - 1][4], py = i == 0 ? h.y0 : h.segs[i - 1][5];
        if (i == h.segs.size() - 1) g.lineTo(-s[4], s[5]);
        g.cubicTo(-s[2], s[3], -s[0], s[1], -px, py);
    }
    g.closePath();
}

void half(rt::Graphics& g, const Half& h, double mirror) {
    g.moveTo(mirror * h.x0, h.y0);
    for (const auto& s : h.segs) g.cubicTo(mirror * s[0], s[1], mirror * s[2], s[3], mirror * s[4], s[5]);
    g.closePath();
}

// Scales x about 0 and y about ay, so points at height ay stay put. With ay = -100 and sy = 2, y =
// -80 becomes -60. Each segment is copied by the loop, leaving the input untouched.
Half stretched(const Half& h, double sx, double sy, double ay) {
    Half out{h.x0 * sx, ay + (h.y0 - ay) * sy, {}};
    for (auto s : h.segs) {
        for (int k = 0; k < 6; k += 2) s[k] *= sx, s[k + 1] = ay + (s[k + 1] - ay) * sy;
        out.segs.push_back(s);
    }
    return out;
}

void gem(rt::Graphics& g, double x, double y, double r, std::uint32_t colour) {
    g.lineStyle(std::max(1.5, r * 0.25), shade(colour, 0.5));
    g.beginFill(radial(tint(colour, 0.6), colour, x - r * 0.3, y - r * 0.3, r * 1.2));
    g.drawCircle(x, y, r);
    // Without this the glint would get the gem's dark outline as well.
    g.noLine();
    g.beginFill(white, 0.85);
    g.drawCircle(x - r * 0.35, y - r * 0.35, r * 0.3);
    g.endFill();
}

void bow(rt::Graphics& g, double x, double y, double w, const Tone& t) {
    double h = w / 2;
    g.lineStyle(std::max(2.0, w / 16), t.line);
    g.beginFill(vertical(t.light, t.base, y - h / 2, y + h / 2));
    g.moveTo(x, y);
    g.cubicTo(x - h * 0.5, y - h * 0.9, x - h * 1.05, y - h * 0.6, x - h, y);
    g.cubicTo(x - h * 1.05, y + h * 0.6, x - h * 0.5, y + h * 0.9, x, y);
    g.cubicTo(x + h * 0.5, y - h * 0.9, x + h * 1.05, y - h * 0.6, x + h, y);
    g.cubicTo(x + h * 1.05, y + h * 0.6, x + h * 0.5, y + h * 0.9, x, y);
    g.closePath();
    // The knot in a fill of its own: overlapping the loops in one fill would cut it out.
    g.beginFill(vertical(t.light, t.base, y - h / 2, y + h / 2));
    g.drawCircle(x, y, w / 9);
    g.endFill();
    g.noLine();
}

// Each case leaves its fill open for the shared ending to close. None returns with the graphics
// untouched, and Gems returns early because gem() closes up after itself. Leaves are always leaf
// green, whatever the tone.
void motif(rt::Graphics& g, Motif m, double x, double y, double r, const Tone& t) {
    switch (m) {
        case Motif::None: return;
        case Motif::Dots:
            g.noLine();
            g.beginFill(t.trim, 0.9);
            g.drawCircle(x, y, r * 0.55);
            break;
        case Motif::Stars:
            g.lineStyle(1.5, shade(t.trim, 0.4), 0.8);
            g.beginFill(t.trim);
            starPath(g, x, y, 5, r, r * 0.45);
            break;
        case Motif::Hearts:
            g.lineStyle(1.5, shade(t.trim, 0.4), 0.8);
            g.beginFill(t.trim);
            heartPath(g, x, y, r * 1.6);
            break;
        case Motif::Flowers:
            g.noLine();
            for (int k = 0; k < 5; ++k) {
                double a = k * 2 * M_PI / 5 - M_PI / 2;
                g.beginFill(t.trim);  // one fill per petal, so their overlaps stay filled
                g.drawCircle(x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.45);
            }
            g.beginFill(lemon);
            g.drawCircle(x, y, r * 0.35);
            break;
        case Motif::Gems: gem(g, x, y, r * 0.6, t.trim); return;
        case Motif::Moons:
            g.noLine();
            g.beginFill(t.trim);
            g.moveTo(x + r * 0.2, y - r);
            g.cubicTo(x - r * 1.2, y - r * 0.9, x - r * 1.2, y + r * 0.9, x + r * 0.2, y + r);
            g.cubicTo(x - r * 0.5, y + r * 0.5, x - r * 0.5, y - r * 0.5, x + r * 0.2, y - r);
            g.closePath();
            break;
        case Motif::Leaves:
            g.lineStyle(1.5, shade(leaf, 0.4), 0.8);
            g.beginFill(leaf);
            g.moveTo(x - r, y);
            g.curveTo(x, y - r * 0.8, x + r, y);
            g.curveTo(x, y + r * 0.8, x - r, y);
            g.closePath();
            break;
        case Motif::Twinkles:
            g.noLine();
            g.beginFill(t.trim);
            twinklePath(g, x, y, r);
            break;
    }
    g.endFill();
    g.noLine();
}

void frill(rt::Graphics& g, const std::vector<std::array<double, 2>>& along, double depth, const Tone& t) {
    // Fewer than two points make no scallop, and the code below reads the first point and size() -
    // 1, which an empty list could not supply.
    if (along.size() < 2) return;
    g.lineStyle(2.5, t.line);
    g.beginFill(t.trim);
    g.moveTo(along[0][0], along[0][1]);
    for (std::size_t i = 1; i < along.size(); ++i) {
        double mx = (along[i - 1][0] + along[i][0]) / 2, my = (along[i - 1][1] + along[i][1]) / 2;
        // A quadratic curve goes only halfway to its control point, so depth is doubled to make
        // the scallop hang by depth. Between (0, 0) and (20, 0) with depth 6, the control is at
        // (10, 12) and the curve reaches (10, 6).
        g.curveTo(mx, my + depth * 2, along[i][0], along[i][1]);
    }
    // The way back runs 1 above the points, so the frill slightly overlaps the edge it hangs from.
    for (std::size_t i = along.size() - 1; i > 0; --i) g.lineTo(along[i - 1][0], along[i - 1][1] - 1);
    g.closePath();
    g.endFill();
    g.noLine();
}

void defineCategory(rt::Library& lib, const std::string& category, int count,
                    const std::function<void(Sketch&, int)>& draw) {
    for (int i = 1; i <= count; ++i) {
        // Drawn on first use and kept: the strip item and the figure's clip replay one sketch.
        auto sketch = std::make_shared<std::optional<Sketch>>();
        // Copies of this lambda share one sketch through the shared pointer, and draw is captured
        // by value because the parameter is gone by the time the art is used. As draw runs once
        // per item, its result must not depend on anything that changes later.
        lib.defineArt(category + std::to_string(i), [sketch, draw, i](rt::Clip& c) {
            if (!*sketch) {
                sketch->emplace();
                draw(**sketch, i);
            }
            (*sketch)->placeInto(c);
        });
    }
}

}  // namespace art::wardrobe
