/*
 * Draws the numbered jewellery items and registers them by category. Each category has a table
 * whose row position, counted from 1, is the item number. A draw function picks the row and, for
 * everything but brows, turns its metal index into a Tone and switches on the kind to lay down a
 * frame, then ornaments over it. Tiaras and necklaces draw straight into the sketch in figure
 * coordinates, where y is negative and grows downward; earrings, bracelets and the table-drawn
 * brows draw one side around a local origin and let Sketch::pair() mirror it. A few item numbers
 * are tested by value, so new rows belong at the end of a table.
 */
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "art/DefaultLookArt.h"
#include "art/Draw.h"
#include "art/FigureAnchors.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/wardrobe/VariantKit.h"
#include "art/wardrobe/WardrobeArt.h"

// Tiaras, earrings, eyebrows, necklaces and bracelets: a few frames (a crown's points, a
// diadem's arch, a wreath, a pair of antennae; a hoop, a drop, a dangle; a chain, a choker)
// in gold, silver or a candy colour, each finished with a centre piece (heart, star, moon,
// gem, flower). The fairies' own pieces keep their numbers and look.
namespace art::wardrobe {

using namespace colour;
namespace fig = figure;

namespace {

// A new value needs its own case in centrePiece(), whose switch has no default: without one,
// nothing but the white highlight would be drawn.
enum class Piece { Heart, Star, Moon, Gem, Flower, Butterfly, Drop };

void centrePiece(rt::Graphics& g, Piece p, double x, double y, double r, std::uint32_t c) {
    g.lineStyle(std::max(2.0, r * 0.14), shade(c, 0.45));
    g.beginFill(radial(tint(c, 0.55), c, x - r * 0.3, y - r * 0.3, r * 1.4));
    switch (p) {
        case Piece::Heart: heartPath(g, x, y, r * 2); break;
        case Piece::Star: starPath(g, x, y, 5, r * 1.1, r * 0.5); break;
        case Piece::Moon:
            // The outer curve bulges left from the upper horn to the lower one and the inner curve
            // returns less deeply, leaving a crescent open to the right. With x = 0 and r = 20 the
            // horns are at x 6, the outer edge reaches -19.5 and the inner one -7.5, so the middle
            // is 12 thick.
            g.moveTo(x + r * 0.3, y - r);
            g.cubicTo(x - r * 1.4, y - r * 0.9, x - r * 1.4, y + r * 0.9, x + r * 0.3, y + r);
            g.cubicTo(x - r * 0.6, y + r * 0.5, x - r * 0.6, y - r * 0.5, x + r * 0.3, y - r);
            g.closePath();
            break;
        case Piece::Gem:
            g.moveTo(x, y - r);
            g.lineTo(x + r * 0.85, y);
            g.lineTo(x, y + r);
            g.lineTo(x - r * 0.85, y);
            g.closePath();
            break;
        case Piece::Flower:
            // flower() is called with no fill or outline of this function left open, and the early
            // return keeps the shared highlight off the petals.
            g.endFill();
            g.noLine();
            flower(g, x, y, r, c);
            return;
        case Piece::Butterfly:
            // Two closed wings, left then right, each in relative curves that start and end at (x,
            // y), so that point is where they meet and not the top of the shape. With r = 20 each
            // wing's outer corner lies 24 to its side.
            g.drawPath("M " + std::to_string(x) + " " + std::to_string(y) + " c " + std::to_string(-r * 0.6) + " " +
                       std::to_string(-r * 1.2) + " " + std::to_string(-r * 1.6) + " " + std::to_string(-r * 0.8) +
                       " " + std::to_string(-r * 1.2) + " 0 c " + std::to_string(r * 0.2) + " " +
                       std::to_string(r * 0.8) + " " + std::to_string(r * 0.8) + " " + std::to_string(r * 0.8) + " " +
                       std::to_string(r * 1.2) + " 0 Z");
            g.drawPath("M " + std::to_string(x) + " " + std::to_string(y) + " c " + std::to_string(r * 0.6) + " " +
                       std::to_string(-r * 1.2) + " " + std::to_string(r * 1.6) + " " + std::to_string(-r * 0.8) + " " +
                       std::to_string(r * 1.2) + " 0 c " + std::to_string(-r * 0.2) + " " + std::to_string(r * 0.8) +
                       " " + std::to_string(-r * 0.8) + " " + std::to_string(r * 0.8) + " " + std::to_string(-r * 1.2) +
                       " 0 Z");
            break;
        case Piece::Drop:
            g.moveTo(x, y - r);
            g.cubicTo(x + r * 0.3, y - r * 0.4, x + r * 0.8, y, x + r * 0.8, y + r * 0.4);
            g.cubicTo(x + r * 0.8, y + r, x - r * 0.8, y + r, x - r * 0.8, y + r * 0.4);
            g.cubicTo(x - r * 0.8, y, x - r * 0.3, y - r * 0.4, x, y - r);
            g.closePath();
            break;
    }
    g.endFill();
    g.noLine();
    // The highlight sits on the same offset point as the centre of the radial fill, so the glint
    // and the lightest part of the shading agree.
    g.beginFill(white, 0.75);
    g.drawCircle(x - r * 0.3, y - r * 0.3, r * 0.22);
    g.endFill();
}

// Maps a table's metal index to its Tone; the tables use 0 to 3. Crystal is the only one of the
// four whose base is lavender, and several draw functions recognise it by testing m.base ==
// lavender, so changing that base means changing those tests too.
Tone metal(int m) {
    switch (m % 4) {
        case 0: return gold();
        case 1: return silver();
        case 2: return {0xFFE0E6, 0xF5A9B8, 0xB45C78, white};  // rose gold
        default: return {white, lavender, violet, white};      // crystal
    }
}

// ---------------------------------------------------------------- tiaras

enum class Tiara { Crown, Diadem, Wreath, Antennae, Halo, Band, Spires };

// The initialisers below are positional, so the field order must match them. The piece goes to
// centrePiece() for all kinds but Wreath, which is made of flowers and leaves.
struct TiaraRow {
    Tiara kind;
    int metal;
    Piece piece;
    std::uint32_t colour;
};

const std::vector<TiaraRow> kTiaras = {
    {Tiara::Crown, 0, Piece::Gem, raspberry},   {Tiara::Wreath, 0, Piece::Flower, rose},
    {Tiara::Antennae, 3, Piece::Star, lemon},   {Tiara::Band, 1, Piece::Moon, sky},
    {Tiara::Diadem, 0, Piece::Heart, rose},  // 5 Vivuva's heart tiara
    {Tiara::Halo, 0, Piece::Star, lemon},       {Tiara::Spires, 3, Piece::Gem, lilac},
    {Tiara::Band, 2, Piece::Butterfly, mint},   {Tiara::Crown, 1, Piece::Heart, lagoon},
    {Tiara::Wreath, 1, Piece::Flower, lemon},   {Tiara::Antennae, 2, Piece::Heart, rose},
    {Tiara::Diadem, 3, Piece::Drop, violet},    {Tiara::Wreath, 0, Piece::Flower, white},  // 13 Faylinn's flowers
    {Tiara::Halo, 1, Piece::Moon, lavender},    {Tiara::Spires, 0, Piece::Star, apricot},
    {Tiara::Band, 0, Piece::Flower, raspberry}, {Tiara::Crown, 2, Piece::Star, mint},
    {Tiara::Antennae, 0, Piece::Moon, lilac},   {Tiara::Diadem, 2, Piece::Butterfly, sky},
    {Tiara::Halo, 3, Piece::Heart, raspberry},  {Tiara::Spires, 1, Piece::Drop, lagoon},
    {Tiara::Band, 1, Piece::Star, lemon},       {Tiara::Crown, 3, Piece::Moon, lemon},
    {Tiara::Wreath, 2, Piece::Flower, lilac},   {Tiara::Antennae, 1, Piece::Gem, mint},
    {Tiara::Diadem, 0, Piece::Star, violet},    {Tiara::Band, 3, Piece::Heart, blush},
    {Tiara::Spires, 3, Piece::Star, violet},  // 28 Crysta's crystal tiara
};

// The band follows the crown of the head, from ear to ear over the top of the hair.
constexpr double bandY = -990;

// The plain curved band that Diadem, Antennae and Halo share. bandY feeds only the gradient, which
// runs from -1010 to -984; the outline has its own literal coordinates, so moving the band means
// changing both.
void tiaraBase(rt::Graphics& g, const Tone& m) {
    g.lineStyle(3.5, m.line);
    g.beginFill(vertical(m.light, m.base, bandY - 20, bandY + 6));
    g.drawPath("M -96 -984 Q 0 -1016 96 -984 L 92 -974 Q 0 -1002 -92 -974 Z");
    g.endFill();
    g.noLine();
}

// Item numbers start at 1 and the index is not checked, so i must lie between 1 and the table
// size, as defineCategory() ensures. The Graphics reference can be kept for the whole function
// because nothing here calls pair() or at(), after which sk.g() would hand out a newer piece.
void drawTiara(Sketch& sk, int i) {
    const TiaraRow& r = kTiaras[i - 1];
    const Tone m = metal(r.metal);
    rt::Graphics& g = sk.g();
    switch (r.kind) {
        case Tiara::Crown: {
            g.lineStyle(3.5, m.line);
            g.beginFill(vertical(m.light, m.base, -1070, -984));
            g.drawPath(
                "M -90 -984 L -96 -1040 L -60 -1010 L -30 -1060 L 0 -1016 L 30 -1060 L 60 -1010 L 96 -1040 "
                "L 90 -984 Q 0 -1004 -90 -984 Z");
            g.endFill();
            g.noLine();
            // The outer peaks of the crown are at y -1040 and the inner ones at -1060, so both gem
            // heights put a gem 4 above its peak.
            for (double x : {-96.0, -30.0, 30.0, 96.0}) gem(g, x, x == -96 || x == 96 ? -1044 : -1064, 6, r.colour);
            centrePiece(g, r.piece, 0, -1000, 14, r.colour);
            break;
        }
        case Tiara::Diadem:
            // The band goes down first, then the arch, then the heart-sized centre piece and its
            // two side gems, each layer lying over the one before.
            tiaraBase(g, m);
            g.lineStyle(3.5, m.line);
            g.beginFill(vertical(m.light, m.base, -1050, -990));
            g.drawPath("M -70 -994 Q -40 -1012 -22 -1010 Q 0 -1054 22 -1010 Q 40 -1012 70 -994 Q 0 -1010 -70 -994 Z");
            g.endFill();
            g.noLine();
            centrePiece(g, r.piece, 0, -1024, 22, r.colour);
            gem(g, -44, -1008, 5, r.colour);
            gem(g, 44, -1008, 5, r.colour);
            break;
        case Tiara::Wreath:
            // This number keeps a layout with fixed flower colours in place of the general wreath,
            // so the row's own colour has no effect on it. Moving the row would give the fixed
            // layout to a different tiara.
            if (i == 13) {
                // Faylinn's daisy wreath: little flowers round her crown on a green stem.
                g.lineStyle(4, shade(leaf, 0.4));
                g.drawPath("M -140 -940 Q -80 -1030 0 -1034 Q 80 -1030 140 -940");
                g.noLine();
                for (auto [x, y, c] : {std::tuple{-130.0, -948.0, lemon},
                                       {-100.0, -998.0, rose},
                                       {-52.0, -1026.0, white},
                                       {0.0, -1036.0, lemon},
                                       {52.0, -1026.0, white},
                                       {100.0, -998.0, rose},
                                       {130.0, -948.0, lemon}}) {
                    // The leaf comes before its flower so that the petals lie over it, and the
                    // outline is set again on each pass because flower() draws in between.
                    g.lineStyle(2, shade(leaf, 0.3));
                    g.beginFill(leaf);
                    g.drawEllipse(x - 18, y - 4, 16, 9);
                    g.endFill();
                    flower(g, x, y, 15, c);
                }
                break;
            }
            g.lineStyle(5, shade(leaf, 0.4));
            g.drawPath("M -146 -930 Q -90 -1040 0 -1040 Q 90 -1040 146 -930");
            g.noLine();
            for (int k = -3; k <= 3; ++k) {
                // Seven flowers spaced 0.42 radians apart on an ellipse centred at (0, -920), 150
                // by 116 in half-size. The middle one lands at (0, -1036) and k = 3 at about (143,
                // -955), close to the end of the stem.
                double a = k * 0.42, x = std::sin(a) * 150, y = -920 - std::cos(a) * 116;
                motif(g, Motif::Leaves, x + 12, y + 6, 14, m);
                // Even k gives the larger flowers in the row's colour, odd k the smaller ones in
                // the metal's base. For negative odd k the remainder is -1, which still counts as
                // true, so the pattern is the same on both sides.
                flower(g, x, y, k % 2 ? 13 : 18, k % 2 ? m.base : r.colour);
            }
            break;
        case Tiara::Antennae:
            g.lineStyle(4, shade(r.colour, 0.5));
            g.drawPath("M -40 -1000 C -50 -1060 -90 -1090 -110 -1100 M 40 -1000 C 50 -1060 90 -1090 110 -1100");
            g.noLine();
            tiaraBase(g, m);
            // Both ends are drawn directly and not through Sketch::pair(), so a lopsided piece
            // such as the Moon faces the same way on both antennae.
            centrePiece(g, r.piece, -112, -1104, 20, r.colour);
            centrePiece(g, r.piece, 112, -1104, 20, r.colour);
            break;
        case Tiara::Halo:
            g.lineStyle(3, m.line, 0.9);
            g.drawPath("M -130 -990 Q -110 -1090 0 -1096 Q 110 -1090 130 -990");
            g.noLine();
            tiaraBase(g, m);
            for (int k = -2; k <= 2; ++k) {
                // The pieces follow the hoop downward: the middle one is at -1094, those at x 56
                // drop by 8 to -1086, and those at x 112 drop by 2 * 28 to -1038. The square is a
                // way to pick out k = 2 and k = -2 together.
                double x = k * 56, y = -1094 + std::abs(k) * (k * k == 4 ? 28 : 8);
                centrePiece(g, r.piece, x, y, k == 0 ? 18 : 12, r.colour);
            }
            break;
        case Tiara::Band: {
            // The band itself takes the row's colour, so the metal shows only in the centre piece.
            const Tone b = toneOf(r.colour, white);
            g.lineStyle(4, b.line);
            g.beginFill(vertical(b.light, b.base, -1030, -960));
            g.drawPath("M -134 -936 C -116 -1024 116 -1024 134 -936 L 120 -926 C 104 -1000 -104 -1000 -120 -926 Z");
            g.endFill();
            g.noLine();
            // The piece needs a colour that stands out from the band. Crystal gives violet, since
            // its lavender base is pale; otherwise a lemon band gets apricot, and the rest use the
            // metal's base. Item 22, silver on lemon, therefore has an apricot star, and item 27,
            // crystal on blush, a violet heart.
            centrePiece(g, r.piece, 90, -1000, 20, m.base == lavender ? violet : r.colour == lemon ? apricot : m.base);
            bow(g, -92, -996, 56, toneOf(tint(r.colour, 0.2), white));
            break;
        }
        case Tiara::Spires: {
            // Gold is recognised by the exact base that gold() returns. If that value changes
            // there, this test must follow, or the gold spires would take the violet outline
            // without any error.
            g.lineStyle(3.5, shade(m.base == 0xFFD45A ? apricot : violet, 0.3));
            g.beginFill(rt::LinearGradient{
                {{0, white, 0.95}, {0.5, tint(r.colour, 0.5), 0.95}, {1, r.colour, 0.95}}, {0, -1110}, {0, -985}});
            g.drawPath(
                "M -96 -984 L -82 -1030 L -56 -1006 L -34 -1066 L -14 -1012 L 0 -1096 L 14 -1012 L 34 -1066 "
                "L 56 -1006 L 82 -1030 L 96 -984 Q 0 -1004 -96 -984 Z");
            g.endFill();
            g.lineStyle(1.5, white, 0.8);
            g.drawPath("M 0 -1090 L 0 -1014 M -34 -1060 L -30 -1010 M 34 -1060 L 30 -1010");
            g.noLine();
            // Centred 16 above the tallest tip at -1096 with a radius of 16, so the piece stands
            // on the point. It is lemon whatever the row says, to show against the tinted spires.
            centrePiece(g, r.piece, 0, -1112, 16, lemon);
            gem(g, 0, -1000, 9, r.colour);
            gem(g, -52, -996, 6, lagoon);
            gem(g, 52, -996, 6, lagoon);
            break;
        }
    }
}

// ---------------------------------------------------------------- earrings

enum class Earring { Stud, Hoop, Dangle, Drop, Chandelier, Cluster };

// Dangle 10 and hoop 27 are also singled out by number in earring(), so their rows must keep their
// places.
struct EarringRow {
    Earring kind;
    int metal;
    Piece piece;
    std::uint32_t colour;
};

const std::vector<EarringRow> kEarrings = {
    {Earring::Stud, 0, Piece::Gem, lagoon},        {Earring::Hoop, 1, Piece::Heart, rose},
    {Earring::Dangle, 0, Piece::Star, lemon},      {Earring::Drop, 3, Piece::Drop, violet},
    {Earring::Chandelier, 0, Piece::Gem, mint},    {Earring::Cluster, 2, Piece::Flower, blush},
    {Earring::Stud, 1, Piece::Heart, raspberry},   {Earring::Hoop, 0, Piece::Star, lilac},
    {Earring::Cluster, 2, Piece::Moon, sky},       {Earring::Dangle, 0, Piece::Drop, lilac},  // 10 Crysta's stars
    {Earring::Dangle, 0, Piece::Heart, rose},                                                 // 11 Vivuva's hearts
    {Earring::Drop, 1, Piece::Gem, mint},          {Earring::Stud, 2, Piece::Star, lemon},
    {Earring::Chandelier, 1, Piece::Drop, lagoon}, {Earring::Hoop, 3, Piece::Moon, violet},
    {Earring::Cluster, 0, Piece::Butterfly, sky},  {Earring::Dangle, 3, Piece::Flower, rose},
    {Earring::Drop, 0, Piece::Heart, raspberry},   {Earring::Stud, 3, Piece::Moon, lemon},
    {Earring::Chandelier, 2, Piece::Star, lilac},  {Earring::Hoop, 2, Piece::Drop, mint},
    {Earring::Cluster, 1, Piece::Gem, lilac},      {Earring::Dangle, 1, Piece::Butterfly, apricot},
    {Earring::Drop, 2, Piece::Flower, lemon},      {Earring::Stud, 0, Piece::Flower, white},
    {Earring::Chandelier, 3, Piece::Heart, rose},  {Earring::Hoop, 0, Piece::Gem, mint},  // 27 Faylinn's hoops
    {Earring::Cluster, 3, Piece::Star, sky},
};

// One earring, hanging from the lobe at (0, 0).
void earring(rt::Graphics& g, const EarringRow& r, int i) {
    const Tone m = metal(r.metal);
    // Draws the wire down from the lobe and then a small metal gem over its upper end. It leaves
    // no outline set, so whatever follows must choose its own.
    auto hook = [&](double len) {
        g.lineStyle(2.5, m.line);
        g.moveTo(0, 0);
        g.lineTo(0, len);
        g.noLine();
        gem(g, 0, 0, 5, m.base);
    };
    switch (r.kind) {
        case Earring::Stud: centrePiece(g, r.piece, 0, 4, 12, r.colour); break;
        case Earring::Hoop:
            g.lineStyle(5, m.line);
            g.drawEllipse(-16, 0, 32, 38);
            // A narrower stroke over the same ellipse leaves a dark rim 1.25 wide on either side
            // of the metal, since (5 - 2.5) / 2 = 1.25.
            g.lineStyle(2.5, m.base);
            g.drawEllipse(-16, 0, 32, 38);
            g.noLine();
            centrePiece(g, r.piece, 0, 40, i == 27 ? 7 : 9, r.colour);
            break;
        case Earring::Dangle:
            if (i == 10) {
                // Crysta's: a star stud with a crystal drop.
                centrePiece(g, Piece::Star, 0, 0, 11, lemon);
                // Called after the star, so the hook's gem lands in the middle of it. The wire
                // ends at 24 and the crystal starts at 22, an overlap of 2 that leaves no gap.
                hook(24);
                g.lineStyle(2.5, shade(lilac, 0.45));
                g.beginFill(rt::LinearGradient{{{0, white, 1}, {1, lilac, 1}}, {0, 22}, {0, 52}});
                g.drawPath("M 0 22 l 9 14 l -9 18 l -9 -18 Z");
                g.endFill();
                g.noLine();
                break;
            }
            hook(16);
            // Radius 12 around y 28 puts the nominal top at 16, exactly where the hook ends.
            centrePiece(g, r.piece, 0, 28, 12, r.colour);
            break;
        case Earring::Drop:
            hook(10);
            centrePiece(g, r.piece, 0, 34, 16, r.colour);
            break;
        case Earring::Chandelier:
            gem(g, 0, 0, 5, m.base);
            g.lineStyle(2.5, m.line);
            // Three wires fan out from the lobe and a sagging one joins the outer ends. The middle
            // wire stops at 34, which is where the lowest piece begins: 44 - 10.
            g.drawPath("M 0 0 L -14 24 M 0 0 L 0 34 M 0 0 L 14 24 M -14 24 Q 0 34 14 24");
            g.noLine();
            centrePiece(g, r.piece, -14, 30, 7, r.colour);
            centrePiece(g, r.piece, 14, 30, 7, r.colour);
            centrePiece(g, r.piece, 0, 44, 10, r.colour);
            break;
        case Earring::Cluster:
            centrePiece(g, r.piece, 0, 2, 10, r.colour);
            gem(g, -6, 20, 5, m.base);
            gem(g, 6, 30, 5, tint(r.colour, 0.3));
            gem(g, 0, 42, 6, r.colour);
            break;
    }
}

void drawEarrings(Sketch& sk, int i) {
    const EarringRow& r = kEarrings[i - 1];
    // A touch larger than life, so a pair still reads as a strip item.
    sk.pair(
        fig::earX + 6, fig::earlobeY, [&](rt::Graphics& g) { earring(g, r, i); }, 1.3);
}

// ---------------------------------------------------------------- eyebrows

struct BrowRow {
    // A thickness of 0 marks a row that holds no shape of its own and is handed to
    // drawDefaultBrows() instead.
    double thickness, arch, tilt, length;  // tilt lifts the inner end; length from the middle
    std::uint32_t colour;
    bool feathered;
};

const std::vector<BrowRow> kBrows = {
    {6, 10, 0, 28, 0x8A5A44, false},  {9, 4, -4, 30, 0x5B3563, false}, {5, 16, 4, 26, 0xD8943A, false},
    {7, 12, 0, 30, 0xC24F83, true},   {4, 8, 8, 24, 0x3C2A55, false},  {10, 14, 0, 26, 0xA0634A, false},
    {6, 2, -2, 32, 0x7B5CD6, false},  {5, 20, 0, 24, 0xF07FA8, false}, {8, 8, 6, 28, 0x6B3A3A, true},
    {6, 12, -6, 28, 0xFFCF5A, false}, {4, 14, 2, 30, 0x4FB6E8, true},  {7, 6, 10, 26, 0x2F1738, false},
    {0, 0, 0, 0, 0, false},  // 13 Faylinn's and Crysta's brows
    {0, 0, 0, 0, 0, false},  // 14 Vivuva's brows
};

void drawBrows(Sketch& sk, int i) {
    const BrowRow& r = kBrows[i - 1];
    // This must come before the shape is built. Number 14 passes 1 and any other zero row passes
    // 2, so a further default look would need its own choice here.
    if (r.thickness == 0) {
        drawDefaultBrows(sk.g(), i == 14 ? 1 : 2);
        return;
    }
    sk.pair(fig::eyeX, fig::browY, [&](rt::Graphics& g) {
        g.lineStyle(r.thickness, r.colour);
        // The inner end never sits lower than the outer one: brows that slope down to the
        // nose look cross, and every fairy here is happy. Tilt lifts the inner end instead.
        const double lift = std::abs(r.tilt) * 0.7;
        // The size of the tilt counts, not its sign. Item 10 has tilt -6, so lift is 4.2 and the
        // brow runs from (-26, 1.8) through control point (0, -14.1) to (28, 6): the inner end is
        // 4.2 higher.
        g.moveTo(-r.length + 2, 6 - lift);
        g.curveTo(0, -r.arch - lift / 2, r.length, 6);
        if (r.feathered) {
            g.lineStyle(r.thickness * 0.45, r.colour, 0.8);
            // Little hairs lying along the brow, combed outward.
            for (double x : {-18.0, -6.0, 6.0, 18.0}) {
                // Places each hair near the brow's curve with a parabola; the 0.5 is there because
                // a quadratic curve rises only halfway to its control point. For arch 12 and
                // length 30, x = 6 gives 4 - 12 * 0.96 * 0.5 = -1.76. The division needs a length
                // above 0, which the early return for zero rows secures.
                double y = 4 - r.arch * (1 - (x / r.length) * (x / r.length)) * 0.5;
                g.moveTo(x - 5, y + 1);
                g.lineTo(x + 5, y - 5);
            }
        }
        g.noLine();
    });
}

// ---------------------------------------------------------------- necklaces

enum class Necklace { Chain, Choker, Pearls, Beads, Layered, Collar };

// The metal colours the chains of Chain and Layered; Beads looks at it only to spot crystal.
struct NecklaceRow {
    Necklace kind;
    int metal;
    Piece piece;
    std::uint32_t colour;
};

const std::vector<NecklaceRow> kNecklaces = {
    {Necklace::Chain, 0, Piece::Heart, rose},     {Necklace::Choker, 2, Piece::Gem, violet},
    {Necklace::Pearls, 1, Piece::Drop, sky},      {Necklace::Beads, 0, Piece::Star, lemon},
    {Necklace::Layered, 1, Piece::Moon, lilac},   {Necklace::Collar, 3, Piece::Flower, rose},
    {Necklace::Chain, 1, Piece::Butterfly, mint}, {Necklace::Choker, 0, Piece::Heart, raspberry},
    {Necklace::Pearls, 0, Piece::Gem, lagoon},    {Necklace::Beads, 2, Piece::Flower, apricot},
    {Necklace::Layered, 0, Piece::Star, lemon},   {Necklace::Collar, 1, Piece::Gem, mint},
    {Necklace::Chain, 3, Piece::Drop, violet},    {Necklace::Choker, 1, Piece::Moon, lemon},
    {Necklace::Pearls, 2, Piece::Heart, rose},    {Necklace::Beads, 3, Piece::Butterfly, sky},
};

void drawNecklace(Sketch& sk, int i) {
    const NecklaceRow& r = kNecklaces[i - 1];
    const Tone m = metal(r.metal);
    rt::Graphics& g = sk.g();
    // Draws the two halves from (-40, -668) and (40, -668) to a shared low point, first in the
    // dark line colour and then 2 narrower in the metal, leaving a rim of 1. A drop of 56 puts the
    // low point at -612.
    auto chain = [&](double drop, double w) {
        g.lineStyle(w + 2, m.line);
        g.drawPath("M -40 -668 Q -36 " + std::to_string(-668 + drop * 1.6) + " 0 " + std::to_string(-668 + drop) +
                   " M 40 -668 Q 36 " + std::to_string(-668 + drop * 1.6) + " 0 " + std::to_string(-668 + drop));
        g.lineStyle(w, m.base);
        g.drawPath("M -40 -668 Q -36 " + std::to_string(-668 + drop * 1.6) + " 0 " + std::to_string(-668 + drop) +
                   " M 40 -668 Q 36 " + std::to_string(-668 + drop * 1.6) + " 0 " + std::to_string(-668 + drop));
        g.noLine();
    };
    auto beads = [&](double drop, double rr, std::uint32_t a, std::uint32_t b) {
        for (int k = -4; k <= 4; ++k) {
            // Dividing by 4.0 keeps t fractional, from -1 to 1. The beads hang on a parabola, with
            // a small extra fall towards the ends. For a drop of 44 the middle bead is at (0,
            // -624), k = 2 at (20, -632) and k = 4 at (40, -662).
            double t = k / 4.0, x = t * 40, y = -668 + drop * (1 - t * t) + std::abs(t) * 6;
            gem(g, x, y, rr, k % 2 ? a : b);
        }
    };
    switch (r.kind) {
        case Necklace::Chain:
            chain(56, 2.5);
            centrePiece(g, r.piece, 0, -600, 15, r.colour);
            break;
        case Necklace::Choker: {
            // The ribbon is a darker shade of the piece's colour so that the piece stands out on
            // it; lemon switches to violet instead, so item 14 is a lemon moon on violet.
            const Tone b = toneOf(r.colour == lemon ? violet : shade(r.colour, 0.2), white);
            g.lineStyle(3, b.line);
            g.beginFill(vertical(b.light, b.base, -680, -660));
            g.drawPath("M -22 -684 Q 0 -676 22 -684 L 23 -666 Q 0 -658 -23 -666 Z");
            g.endFill();
            g.noLine();
            centrePiece(g, r.piece, 0, -656, 12, r.colour);
            break;
        }
        case Necklace::Pearls:
            beads(44, 7, white, tint(r.colour, 0.6));
            centrePiece(g, r.piece, 0, -606, 12, r.colour);
            break;
        case Necklace::Beads:
            beads(40, 8, r.colour, tint(r.colour, 0.5));
            centrePiece(g, r.piece, 0, -608, 13, m.base == lavender ? violet : r.colour);
            break;
        case Necklace::Layered:
            chain(30, 2);
            // The longer chain is drawn second. Their low points are -638 and -604, and the gem
            // and the centre piece below are placed just under each.
            chain(64, 2.5);
            gem(g, 0, -636, 6, tint(r.colour, 0.3));
            centrePiece(g, r.piece, 0, -590, 14, r.colour);
            break;
        case Necklace::Collar:
            for (int k = -3; k <= 3; ++k) {
                double t = k / 3.0;
                // Seven pieces on a shallow curve, from y -660 at x 38 on either side down to -638
                // in the middle, where the largest one sits. Full and lightened colour alternate,
                // with the middle one light.
                centrePiece(g, r.piece, t * 38, -660 + 22 * (1 - t * t), k == 0 ? 12 : 8,
                            k % 2 ? r.colour : tint(r.colour, 0.4));
            }
            break;
    }
}

// ---------------------------------------------------------------- bracelets

enum class Bracelet { Bangle, Beads, Charm, Cuff, Ribbon, Flowers };

// Here the colour comes before the piece, the reverse of the other tables, and the initialisers
// must follow that order. Charm and Cuff show the piece; the other kinds finish with a gem, beads,
// a bow or flowers.
struct BraceletRow {
    Bracelet kind;
    int metal;
    std::uint32_t colour;
    Piece piece;
};

const std::vector<BraceletRow> kBracelets = {
    {Bracelet::Bangle, 0, rose, Piece::Gem},       {Bracelet::Beads, 1, mint, Piece::Star},
    {Bracelet::Charm, 0, raspberry, Piece::Heart}, {Bracelet::Cuff, 3, lilac, Piece::Gem},
    {Bracelet::Ribbon, 2, sky, Piece::Drop},       {Bracelet::Flowers, 0, blush, Piece::Flower},
    {Bracelet::Bangle, 1, lagoon, Piece::Star},    {Bracelet::Beads, 0, lemon, Piece::Heart},
    {Bracelet::Charm, 2, violet, Piece::Moon},     {Bracelet::Cuff, 0, mint, Piece::Butterfly},
    {Bracelet::Ribbon, 1, rose, Piece::Heart},     {Bracelet::Flowers, 3, lemon, Piece::Flower},
};

// One bracelet around the wrist at (0, 0), drawn across the arm.
void bracelet(rt::Graphics& g, const BraceletRow& r) {
    const Tone m = metal(r.metal);
    switch (r.kind) {
        case Bracelet::Bangle:
            g.lineStyle(9, m.line);
            g.drawPath("M -17 -4 Q 0 8 17 -8");
            g.lineStyle(5, m.base);
            g.drawPath("M -17 -4 Q 0 8 17 -8");
            g.noLine();
            gem(g, 0, 2, 6, r.colour);
            break;
        case Bracelet::Beads:
            // The row is flat on the left and climbs on the right, like the bangle's slant: y is 1
            // for k = -2 to 0, then -2 and -5. Spacing 8 is less than a bead's width of 11, so
            // neighbours overlap.
            for (int k = -2; k <= 2; ++k)
                gem(g, k * 8, 1 - k * 1.5 + std::abs(k) * -1.5, 5.5, k % 2 ? r.colour : m.base);
            break;
        case Bracelet::Charm:
            g.lineStyle(4, m.line);
            g.drawPath("M -17 -4 Q 0 6 17 -8");
            g.noLine();
            centrePiece(g, r.piece, 0, 14, 9, r.colour);
            break;
        case Bracelet::Cuff: {
            const Tone c = toneOf(r.colour, white);
            g.lineStyle(3, c.line);
            g.beginFill(vertical(c.light, c.base, -14, 14));
            g.drawPath("M -19 -14 Q 0 -4 19 -18 L 19 2 Q 0 16 -19 6 Z");
            g.endFill();
            g.noLine();
            // The cuff is already in the row's colour, so its piece takes the metal's, with violet
            // standing in for crystal's pale lavender.
            centrePiece(g, r.piece, 0, -3, 7, m.base == lavender ? violet : m.base);
            break;
        }
        case Bracelet::Ribbon:
            g.lineStyle(6, shade(r.colour, 0.4));
            g.drawPath("M -17 -4 Q 0 6 17 -8");
            g.lineStyle(3.5, r.colour);
            g.drawPath("M -17 -4 Q 0 6 17 -8");
            g.noLine();
            bow(g, -2, 2, 30, toneOf(r.colour, white));
            break;
        case Bracelet::Flowers:
            // Each flower is 3 higher than the one to its left, following the slant of the wrist,
            // and the middle one is white.
            for (int k = -1; k <= 1; ++k) flower(g, k * 12, -k * 3, 8, k ? r.colour : white);
            break;
    }
}

void drawBracelet(Sketch& sk, int i) {
    const BraceletRow& r = kBracelets[i - 1];
    // Chunky, as a child draws them, so a pair still reads as a strip item.
    sk.pair(
        fig::wristX - 1, fig::wristY - 8, [&](rt::Graphics& g) { bracelet(g, r); }, 1.7);
}

}  // namespace

// The counts come from the tables, so a row added at the end becomes a new item with no change
// here. Call this only once main() is running: the tables are filled during static initialisation,
// whose order between source files is not fixed, and an earlier call could see them empty.
void registerJewellery(rt::Library& lib) {
    defineCategory(lib, "tiara", static_cast<int>(kTiaras.size()), drawTiara);
    defineCategory(lib, "earrings", static_cast<int>(kEarrings.size()), drawEarrings);
    defineCategory(lib, "eyebrows", static_cast<int>(kBrows.size()), drawBrows);
    defineCategory(lib, "necklace", static_cast<int>(kNecklaces.size()), drawNecklace);
    defineCategory(lib, "bracelet", static_cast<int>(kBracelets.size()), drawBracelet);
}

}  // namespace art::wardrobe
