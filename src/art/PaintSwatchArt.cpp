/*
 * Builds the square make-up tiles and registers each under a name made of a category, a fairy
 * letter and a number counted from 1. Registration picks a colour and finish from the constant
 * tables and hands the library a small function holding its own copy of that pair. When it runs,
 * the function draws a gradient in the colour and lays the finish over it. The looks live in the
 * tables, so a new colour needs no change to the drawing.
 */
#include "art/PaintSwatchArt.h"

#include <array>
#include <string>

#include "art/Draw.h"
#include "art/FairyLooks.h"
#include "art/Palette.h"

namespace art {

using namespace colour;

namespace {

// Each value is one case of the switch in tile(). A new one needs a case there, or its tile shows
// the bare gradient, as Soft does.
enum class Finish { Soft, Gloss, Glitter, Stars, Hearts, Stripes };

struct Swatch {
    std::uint32_t colour;
    Finish finish;
};

constexpr double kHalf = 40;  // a tile 80 units across

// Lip colours that suit each fairy's skin: rosy pinks for Vivuva, corals and peaches for
// Faylinn, berries and plums for Crysta, each in six finishes.
constexpr std::array<std::array<Swatch, 12>, 3> kLips{{
    {{{0xF0668F, Finish::Soft},
      {rose, Finish::Gloss},
      {0xFF5C8A, Finish::Glitter},
      {blush, Finish::Stars},
      {raspberry, Finish::Soft},
      {0xFF7FA0, Finish::Hearts},
      {0xE84A7A, Finish::Gloss},
      {0xFFA0B8, Finish::Stripes},
      {0xD6336C, Finish::Glitter},
      {lilac, Finish::Stars},
      {apricot, Finish::Gloss},
      {0xC94F9A, Finish::Hearts}}},
    {{{0xF27D6E, Finish::Soft},
      {apricot, Finish::Gloss},
      {0xFF6F61, Finish::Glitter},
      {peach, Finish::Stars},
      {0xE8604C, Finish::Soft},
      {rose, Finish::Hearts},
      {0xFF8A5C, Finish::Gloss},
      {0xFFB08A, Finish::Stripes},
      {0xD9534F, Finish::Glitter},
      {0xF2A65A, Finish::Stars},
      {raspberry, Finish::Gloss},
      {0xEF7C8E, Finish::Hearts}}},
    {{{0xC7457A, Finish::Soft},
      {0xA8326E, Finish::Gloss},
      {raspberry, Finish::Glitter},
      {0x9C3D8C, Finish::Stars},
      {0xB0305A, Finish::Soft},
      {violet, Finish::Hearts},
      {0xD94F8C, Finish::Gloss},
      {0xE07AA8, Finish::Stripes},
      {0x8E2C6A, Finish::Glitter},
      {0xC86BD6, Finish::Stars},
      {0xE8546E, Finish::Gloss},
      {0x7B3F9E, Finish::Hearts}}},
}};

// Lash colours: deep tones for every day and bright ones for a party.
constexpr std::array<Swatch, 12> kLashes{{
    {0x3A1C3A, Finish::Soft},
    {plum, Finish::Gloss},
    {violet, Finish::Glitter},
    {0x2F4A8A, Finish::Soft},
    {lagoon, Finish::Stars},
    {raspberry, Finish::Gloss},
    {0x1F5E4A, Finish::Glitter},
    {0x5A3A22, Finish::Soft},
    {0x8A4FD6, Finish::Stripes},
    {0xC98A3A, Finish::Glitter},
    {0x6B2F5A, Finish::Hearts},
    {0x23304F, Finish::Stars},
}};

// Paints two layers on one shape: a vertical gradient, a quarter towards white at the top and 15
// percent towards plum at the bottom, then the finish, whose part-transparent fills let the
// gradient through.
void tile(rt::Clip& c, const Swatch& s) {
    auto shape = makeShape();
    // The pattern stops at the tile's edge: the brush paints with the tile as it is.
    shape->setClipRect(rt::Rect{-kHalf, -kHalf, 2 * kHalf, 2 * kHalf});
    c.addChild(shape);
    auto& g = shape->graphics();
    g.beginFill(
        rt::LinearGradient{{{0, tint(s.colour, 0.25), 1}, {1, shade(s.colour, 0.15), 1}}, {0, -kHalf}, {0, kHalf}});
    g.drawRect(-kHalf, -kHalf, 2 * kHalf, 2 * kHalf);
    g.endFill();
    Scatter sc(s.colour);
    switch (s.finish) {
        case Finish::Soft: break;
        case Finish::Gloss:
            g.beginFill(white, 0.35);
            g.drawEllipse(-30, -30, 40, 22);
            g.beginFill(white, 0.2);
            g.drawEllipse(4, 6, 30, 16);
            break;
        case Finish::Glitter:
            for (int i = 0; i < 26; ++i) {
                // Multiples of 3 give lemon, so 9 of the 26 dots are lemon and 17 white. A dot
                // centred near the border loses its outer part to the clip rectangle.
                g.beginFill(i % 3 ? white : lemon, 0.8);
                g.drawCircle(sc.range(-kHalf, kHalf), sc.range(-kHalf, kHalf), sc.range(1.2, 3));
            }
            break;
        case Finish::Stars:
            g.beginFill(white, 0.8);
            for (auto [x, y] : {std::pair{-22.0, -20.0}, {18.0, -24.0}, {-4.0, 4.0}, {24.0, 20.0}, {-24.0, 24.0}})
                starPath(g, x, y, 5, 7, 3);
            break;
        case Finish::Hearts:
            g.beginFill(tint(s.colour, 0.55), 0.9);
            for (auto [x, y] : {std::pair{-20.0, -18.0}, {20.0, -18.0}, {0.0, 6.0}, {-20.0, 28.0}, {20.0, 28.0}})
                heartPath(g, x, y, 14);
            break;
        case Finish::Stripes:
            g.beginFill(tint(s.colour, 0.5), 0.7);
            for (double x = -kHalf - 40; x < kHalf; x += 20) {
                g.moveTo(x, kHalf);
                g.lineTo(x + 10, kHalf);
                g.lineTo(x + 10 + 2 * kHalf, -kHalf);
                g.lineTo(x + 2 * kHalf, -kHalf);
                g.closePath();
            }
            break;
    }
    g.endFill();
}

}  // namespace

// The lash table sets the count for the lips too. Each row of kLips must therefore hold at least
// as many entries as kLashes, since registration indexes both tables up to this number.
int paintSwatchCount() { return static_cast<int>(kLashes.size()); }

void registerPaintSwatchArt(rt::Library& lib) {
    for (int fairy = 1; fairy <= 3; ++fairy) {
        std::string letter(1, fairyLetter(fairy));
        for (int i = 1; i <= paintSwatchCount(); ++i) {
            Swatch lips = kLips[static_cast<std::size_t>(fairy - 1)][static_cast<std::size_t>(i - 1)];
            lib.defineArt("lips" + letter + std::to_string(i), [lips](rt::Clip& c) { tile(c, lips); });
            // Each fairy's lashes start from a different colour, so her first is her own.
            Swatch lash = kLashes[static_cast<std::size_t>((i - 1 + (fairy - 1) * 4) % kLashes.size())];
            // The offset of 4 per fairy wraps round the 12 shared lashes: fairy 2's first is entry
            // 4, and fairy 3's fifth is (4 + 8) % 12 = 0, the table's first. The swatch is
            // captured by value because the local ends with this pass of the loop.
            lib.defineArt("eyelashes" + letter + std::to_string(i), [lash](rt::Clip& c) { tile(c, lash); });
        }
    }
}

}  // namespace art
