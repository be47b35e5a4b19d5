#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "art/DefaultLookArt.h"
#include "art/Draw.h"
#include "art/FigureAnchors.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/wardrobe/VariantKit.h"
#include "art/wardrobe/WardrobeArt.h"

// Hair: one cap that frames the face (crown, side locks, fringe kept above the brows so the
// eyes stay free), cut to a length, with an extra shape (buns, bunches, braids, curls) and a
// clip or ribbon. The fairies' own hairdos keep their numbers: 10, 14 and 4.
namespace art::wardrobe {

using namespace colour;
namespace fig = figure;

namespace {

enum class Fringe { Straight, Curtain, Scallop, Swept };
enum class Extra { None, Bun, SpaceBuns, Bunches, Pigtails, Braids, Curls, Bob };
enum class Clip { None, Bow, Flower, Stars, Band, Pearls };

struct HairRow {
    double length;  // where the side locks end (y)
    double side;    // how far the hair stands out beside the head
    Fringe fringe;
    Extra extra;
    std::uint32_t colour;
    Clip clip;
    std::uint32_t clipColour;
};

// The fairies' own hair colours, and the fantasy ones.
constexpr std::uint32_t strawberry = 0xF07FA8, golden = 0xFFCF5A, plumHair = 0x5B3563, chestnut = 0xA0634A,
                        auburn = 0xD8643A, platinum = 0xF4EEDF, ink = 0x3C2A55;

// 0 marks the fairies' own hairdos (drawn as in their close-ups).
const std::vector<HairRow> kHair = {
    {-560, 175, Fringe::Straight, Extra::None, chestnut, Clip::Bow, rose},                // 1 long, straight bangs
    {-760, 160, Fringe::Curtain, Extra::Bob, golden, Clip::Band, raspberry},              // 2 bob with a band
    {-780, 150, Fringe::Scallop, Extra::SpaceBuns, lilac, Clip::Stars, lemon},            // 3 space buns
    {0, 0, Fringe::Straight, Extra::None, 0, Clip::None, 0},                              // 4 Crysta's puffs
    {-500, 180, Fringe::Swept, Extra::Braids, auburn, Clip::Flower, white},               // 5 two braids
    {-780, 150, Fringe::Straight, Extra::Bun, ink, Clip::Pearls, white},                  // 6 ballerina bun
    {-600, 190, Fringe::Curtain, Extra::Curls, mix(mint, sky, 0.3), Clip::Flower, rose},  // 7 mermaid curls
    {-780, 150, Fringe::Scallop, Extra::Pigtails, strawberry, Clip::Bow, sky},            // 8 low pigtails
    {-470, 170, Fringe::Straight, Extra::None, platinum, Clip::Stars, lilac},             // 9 very long, silver
    {0, 0, Fringe::Straight, Extra::None, 0, Clip::None, 0},                              // 10 Vivuva's waves
    {-780, 150, Fringe::Curtain, Extra::Bunches, sky, Clip::Bow, lemon},                  // 11 high bunches
    {-720, 165, Fringe::Swept, Extra::Bob, plumHair, Clip::Flower, lemon},                // 12 chin bob
    {-540, 185, Fringe::Scallop, Extra::Curls, rose, Clip::Band, white},                  // 13 candy curls
    {0, 0, Fringe::Straight, Extra::None, 0, Clip::None, 0},                              // 14 Faylinn's ponytail
    {-780, 150, Fringe::Straight, Extra::Braids, lemon, Clip::Bow, mint},                 // 15 braided bunches
    {-780, 155, Fringe::Swept, Extra::Bun, mix(lilac, rose, 0.5), Clip::Stars, white},    // 16 star bun
};

struct HairTone {
    std::uint32_t light, base, line;
};
HairTone toneFor(std::uint32_t c) { return {tint(c, 0.4), c, shade(c, 0.5)}; }

void fillHair(rt::Graphics& g, const HairTone& t, double y0, double y1) {
    g.lineStyle(4, t.line);
    g.beginFill(vertical(t.light, t.base, y0, y1));
}

// The inner edge that frames the face, from the temple down.
constexpr double temple = -872;

// The cap as the right half: over the crown, down the side lock to `length`, back up along
// the face and across the forehead as the fringe.
Half capHalf(const HairRow& r) {
    const double top = fig::headTop - 40, s = r.side;
    const double end = r.length;
    Half h{0, top, {}};
    h.segs.push_back({s * 0.62, top, s, top + 50, s, -870});
    // The lock comes down beside the face and curls under at its end, then the inner edge
    // climbs back along the cheek.
    if (r.extra == Extra::Bob) {
        // A bob swings out into a round flick at its ends.
        h.segs.push_back({s + 4, -820, s + 30, end - 40, s + 26, end});
        h.segs.push_back({s + 10, end + 16, s - 40, end + 4, 124, end - 14});
        h.segs.push_back({118, end - 24, 122, end - 30, 122, end - 34});
    } else {
        h.segs.push_back({s + 6, -830, s + 4, end - 6, s - 22, end + 4});
        h.segs.push_back({s - 40, end + 8, 124, end - 6, 122, end - 34});
    }
    h.segs.push_back({118, -820, 120, -850, 118, temple});
    switch (r.fringe) {
        case Fringe::Straight: h.segs.push_back({92, -900, 50, -888, 0, -890}); break;
        case Fringe::Curtain: h.segs.push_back({70, -884, 30, -910, 0, -962}); break;
        case Fringe::Scallop:
            h.segs.push_back({100, -900, 92, -888, 80, -884});
            h.segs.push_back({66, -906, 52, -904, 40, -886});
            h.segs.push_back({28, -906, 12, -906, 0, -888});
            break;
        case Fringe::Swept: h.segs.push_back({90, -920, 50, -930, 0, -924}); break;
    }
    return h;
}

void strands(rt::Graphics& g, const HairRow& r, const HairTone& t) {
    g.lineStyle(2.5, t.line, 0.55);
    for (double s : {-1.0, 1.0}) {
        g.moveTo(s * 30, fig::headTop - 30);
        g.curveTo(s * 100, -990, s * 128, -900);
        if (r.length > -700) {  // long hair: a strand down each lock
            g.moveTo(s * (r.side - 20), -860);
            g.curveTo(s * (r.side + 4), (r.length - 860) / 2, s * (r.side - 14), r.length + 40);
        }
    }
    if (r.fringe == Fringe::Swept) {
        g.moveTo(-110, -900);
        g.curveTo(-40, -960, 70, -930);
        g.moveTo(-90, -940);
        g.curveTo(0, -990, 100, -950);
    }
    g.noLine();
    shine(g, -50, -1000, 80, 20, 0.35);
}

void drawExtraBehind(Sketch& sk, const HairRow& r, const HairTone& t) {
    switch (r.extra) {
        case Extra::Bun:
            sk.at(0, -1040, 1, [&](rt::Graphics& g) {
                fillHair(g, t, -60, 50);
                g.drawCircle(0, -26, 62);
                g.endFill();
                g.lineStyle(2.5, t.line, 0.55);
                g.drawPath("M -40 -40 Q 0 -80 40 -40 M -46 -10 Q 0 -50 46 -10");
                g.noLine();
            });
            break;
        case Extra::SpaceBuns:
            sk.pair(96, -1010, [&](rt::Graphics& g) {
                fillHair(g, t, -60, 40);
                g.drawCircle(0, -10, 52);
                g.endFill();
                g.lineStyle(2.5, t.line, 0.55);
                g.drawPath("M -26 -30 Q 10 -50 30 -10 M -30 0 Q 0 -20 24 16");
                g.noLine();
            });
            break;
        case Extra::Bunches:
            sk.pair(150, -950, [&](rt::Graphics& g) {
                fillHair(g, t, -60, 160);
                g.drawPath("M -10 -30 C 80 -90 140 -10 120 70 C 110 130 70 170 50 150 C 70 110 40 60 -10 30 Z");
                g.endFill();
                g.lineStyle(2.5, t.line, 0.55);
                g.drawPath("M 20 -20 Q 100 0 80 110 M 10 10 Q 70 40 60 120");
                g.noLine();
            });
            break;
        case Extra::Pigtails:
            sk.pair(132, -840, [&](rt::Graphics& g) {
                fillHair(g, t, -20, 260);
                g.drawPath(
                    "M -10 -10 C 60 -10 70 80 60 160 C 54 220 90 250 60 270 C 20 280 10 200 10 140 "
                    "C 10 80 -20 40 -10 -10 Z");
                g.endFill();
                g.lineStyle(2.5, t.line, 0.55);
                g.drawPath("M 20 10 Q 44 90 34 180");
                g.noLine();
            });
            break;
        default: break;
    }
}

void drawExtraFront(Sketch& sk, const HairRow& r, const HairTone& t) {
    if (r.extra == Extra::Braids) {
        // From behind the ear down past the shoulder, or to the ends of long hair.
        const double from = -900, to = std::max(-580.0, r.length);
        sk.pair(150, 0, [&](rt::Graphics& g) {
            for (double y = from; y < to; y += 44) {
                fillHair(g, t, y - 26, y + 26);
                g.drawEllipse(-26, y - 4, 52, 50);
            }
            g.endFill();
            g.lineStyle(2, t.line, 0.5);
            for (double y = from; y < to; y += 44)
                g.drawPath("M -14 " + std::to_string(y + 10) + " Q 0 " + std::to_string(y + 30) + " 14 " +
                           std::to_string(y + 10));
            g.noLine();
            g.lineStyle(2.5, shade(r.clipColour, 0.45));
            g.beginFill(r.clipColour);
            g.drawCircle(0, to + 6, 13);
            g.drawPath("M 0 " + std::to_string(to + 14) + " l -14 34 l 14 -8 l 14 8 Z");
            g.endFill();
            g.noLine();
        });
    } else if (r.extra == Extra::Curls) {
        sk.pair(r.side - 20, r.length + 10, [&](rt::Graphics& g) {
            blob(g, {{-20, -10, 30}, {14, 0, 32}, {-6, 30, 26}, {30, 34, 22}}, vertical(t.light, t.base, -40, 60),
                 t.line, 4);
            g.lineStyle(2.5, tint(t.base, 0.5), 0.8);
            g.drawPath("M -26 -14 q 10 -10 20 0 M 10 10 q 10 -10 20 0");
            g.noLine();
        });
    }
}

void drawClip(Sketch& sk, const HairRow& r) {
    const Tone c = toneOf(r.clipColour, white);
    rt::Graphics& g = sk.g();
    switch (r.clip) {
        case Clip::None: break;
        case Clip::Bow:
            if (r.extra == Extra::Bunches || r.extra == Extra::Pigtails) {
                double x = r.extra == Extra::Bunches ? 146 : 140, y = r.extra == Extra::Bunches ? -960 : -830;
                bow(g, x, y, 60, c);
                bow(g, -x, y, 60, c);
            } else {
                bow(g, 104, -960, 76, c);
            }
            break;
        case Clip::Flower:
            for (auto [x, y, rr] : {std::tuple{110.0, -944.0, 20.0}, {134.0, -906.0, 14.0}})
                flower(g, x, y, rr, r.clipColour);
            break;
        case Clip::Stars:
            for (auto [x, y, rr] : {std::tuple{-108.0, -930.0, 16.0}, {-84.0, -968.0, 12.0}, {108.0, -930.0, 16.0}}) {
                g.lineStyle(2.5, shade(r.clipColour, 0.45));
                g.beginFill(r.clipColour);
                starPath(g, x, y, 5, rr, rr * 0.45);
                g.endFill();
            }
            g.noLine();
            break;
        case Clip::Band:
            g.lineStyle(4, c.line);
            g.beginFill(vertical(c.light, c.base, -1010, -930));
            g.drawPath("M -128 -930 C -110 -1010 110 -1010 128 -930 L 116 -920 C 100 -986 -100 -986 -116 -920 Z");
            g.endFill();
            g.noLine();
            g.beginFill(white, 0.5);
            g.drawEllipse(-60, -996, 50, 8);
            g.endFill();
            break;
        case Clip::Pearls:
            for (int k = 0; k < 7; ++k) gem(g, -60 + k * 20, -1010 - 6 * (k % 2), 7, r.clipColour);
            break;
    }
}

void drawHair(Sketch& sk, int i) {
    const HairRow& r = kHair[i - 1];
    if (r.length == 0) {
        drawDefaultHair(sk.g(), i == 10 ? 1 : i == 14 ? 2 : 3);
        return;
    }
    const HairTone t = toneFor(r.colour);
    drawExtraBehind(sk, r, t);
    rt::Graphics& g = sk.g();
    fillHair(g, t, fig::headTop - 40, r.length);
    symmetric(g, capHalf(r));
    g.endFill();
    strands(g, r, t);
    drawExtraFront(sk, r, t);
    drawClip(sk, r);
}

}  // namespace

void registerHair(rt::Library& lib) { defineCategory(lib, "hair", static_cast<int>(kHair.size()), drawHair); }

}  // namespace art::wardrobe
