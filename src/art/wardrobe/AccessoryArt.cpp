/*
 * Draws five categories of things to wear or hold as vector shapes in the figure's own
 * coordinates, where y grows more negative going up: soles lie near 0, hands near -370 and a
 * flower at the ear near -900. Each draw function takes an item number counted from 1, looks up
 * that row in a constant table and picks shape and colours from it. registerAccessories passes
 * each table's length and draw function to defineCategory. The graphics object keeps its line and
 * fill between calls, so statement order decides both what covers what and which style a shape
 * gets.
 */
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "art/Draw.h"
#include "art/FigureAnchors.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/wardrobe/VariantKit.h"
#include "art/wardrobe/WardrobeArt.h"

// Shoes, gloves and bags, and the things she holds: magic wands and flowers. Shoes and
// gloves are drawn once on her left and mirrored; a bag hangs from her left hand or across
// her body; wands are held in her right hand, flowers in her left or worn. Defaults keep
// their numbers: shoes 1 to 3 and the lace gloves, manusi10.
namespace art::wardrobe {

using namespace colour;
namespace fig = figure;

namespace {

// ---------------------------------------------------------------- shoes

enum class Shoe { Ballet, Boot, MaryJane, Slipper, Sandal, Bootie };

// The kind picks the outline, the tone is an index into fabricTones(), and the motif names the
// small ornament passed on to motif().
struct ShoeRow {
    Shoe kind;
    int tone;
    Motif motif;
};

// A row's position is its item number, and drawShoes recolours numbers 1 to 3 by position.
// Inserting a row before them would move those colours to other shoes, while adding one at the end
// leaves the existing numbers alone.
const std::vector<ShoeRow> kShoes = {
    {Shoe::Ballet, 0, Motif::None},   // 1 Vivuva's rose ballet shoes
    {Shoe::Boot, 1, Motif::Leaves},   // 2 Faylinn's mint boots
    {Shoe::Slipper, 7, Motif::Gems},  // 3 Crysta's crystal slippers
    {Shoe::MaryJane, 5, Motif::Hearts},  {Shoe::Sandal, 4, Motif::Flowers}, {Shoe::Bootie, 11, Motif::Stars},
    {Shoe::Ballet, 9, Motif::Dots},      {Shoe::Boot, 10, Motif::Hearts},   {Shoe::Slipper, 3, Motif::Stars},
    {Shoe::MaryJane, 6, Motif::Flowers}, {Shoe::Sandal, 12, Motif::Gems},   {Shoe::Bootie, 2, Motif::Twinkles},
};

// Her left foot, as the body draws it: heel near x = 28, toes out to x = 76.
void sole(rt::Graphics& g, const Tone& t, double top) {
    // `top` is the height of the upper edge and has to be negative, since the curves run from it
    // down to y 8. The gradient starts there too: a sandal at -14 passes from light to base over
    // 20 units, a ballet shoe at -30 over 36.
    g.lineStyle(3.5, t.line);
    g.beginFill(vertical(t.light, t.base, top, 6));
    g.moveTo(24, top);
    g.cubicTo(18, -10, 26, 8, 50, 8);
    g.cubicTo(76, 8, 84, -4, 72, -18);
    g.cubicTo(64, -26, 60, top + 6, 58, top);
    g.closePath();
    g.endFill();
    // The line is off on return, so a caller that strokes straps afterwards has to set its own
    // style first.
    g.noLine();
}

// Draws one left shoe. Ballet, MaryJane and Sandal build on sole() and add straps over it; the
// other three trace a complete outline, because their shaft or curled toe belongs to the same fill
// as the foot.
void shoe(rt::Graphics& g, const ShoeRow& r, const Tone& t) {
    switch (r.kind) {
        case Shoe::Ballet:
            sole(g, t, -30);
            g.lineStyle(2.5, t.line);
            g.beginFill(tint(t.base, 0.5));
            g.drawEllipse(39, -20, 18, 12);
            g.endFill();
            g.lineStyle(2, t.line);
            g.drawPath("M 30 -30 L 34 -60 M 56 -30 L 50 -60 M 30 -52 L 54 -46");
            g.noLine();
            break;
        case Shoe::Boot:
            g.lineStyle(3.5, t.line);
            g.beginFill(vertical(t.light, t.base, -110, 6));
            g.drawPath(
                "M 22 -110 L 24 -20 C 20 -6 28 8 50 8 C 78 8 86 -6 72 -20 C 62 -30 58 -60 60 -110 "
                "C 48 -116 34 -116 22 -110 Z");
            g.endFill();
            // The cuff spans y -118 to -98, so it hides the upper edge of the shaft at -110. It
            // has to come after the shaft and before the motif that sits on it.
            g.beginFill(tint(t.trim, 0.3));
            g.drawRoundRect(19, -118, 44, 20, 10);
            g.endFill();
            g.noLine();
            motif(g, r.motif, 46, -108, 10, t);
            break;
        case Shoe::MaryJane:
            sole(g, t, -26);
            // The strap is the same curve stroked twice, 5 wide in the dark line colour and then 3
            // wide in the base colour, which leaves a dark edge of 1 unit on either side. Swapping
            // the two strokes would bury the lighter one.
            g.lineStyle(5, t.line);
            g.drawPath("M 28 -30 Q 42 -40 58 -30");
            g.lineStyle(3, t.base);
            g.drawPath("M 28 -30 Q 42 -40 58 -30");
            g.noLine();
            gem(g, 56, -30, 5, t.trim);
            motif(g, r.motif, 56, -8, 7, t);
            break;
        case Shoe::Slipper:
            g.lineStyle(3.5, t.line);
            g.beginFill(vertical(t.light, t.base, -34, 6));
            // Curled petal toes.
            g.drawPath(
                "M 24 -34 C 18 -10 26 8 50 8 C 70 8 84 0 90 -16 C 94 -26 86 -30 80 -24 C 74 -18 66 -24 60 -34 "
                "Q 42 -42 24 -34 Z");
            g.endFill();
            g.noLine();
            motif(g, r.motif, 48, -16, 8, t);
            g.beginFill(white, 0.9);
            twinklePath(g, 32, -12, 6);
            g.endFill();
            break;
        case Shoe::Sandal:
            sole(g, t, -14);
            // Dark stroke first, lighter one over it, so both path strings must stay identical or
            // the edge drifts off the strap. The four straight pieces form two crosses up the
            // ankle, one from y -40 to -60 and one from -60 to -80.
            g.lineStyle(3.5, t.line);
            g.drawPath(
                "M 28 -14 Q 44 -34 62 -12 M 30 -40 L 54 -60 M 30 -60 L 54 -80 M 52 -40 L 30 -60 "
                "M 52 -60 L 30 -80");
            g.lineStyle(2, t.base);
            g.drawPath(
                "M 28 -14 Q 44 -34 62 -12 M 30 -40 L 54 -60 M 30 -60 L 54 -80 M 52 -40 L 30 -60 "
                "M 52 -60 L 30 -80");
            g.noLine();
            motif(g, r.motif, 46, -24, 9, t);
            break;
        case Shoe::Bootie:
            g.lineStyle(3.5, t.line);
            g.beginFill(vertical(t.light, t.base, -64, 6));
            g.drawPath("M 22 -64 L 24 -20 C 20 -6 28 8 50 8 C 78 8 86 -6 72 -20 C 62 -30 58 -44 58 -64 Z");
            g.endFill();
            g.noLine();
            // A soft pompom at the top of each bootie.
            ball(g, 40, -66, 12, white, tint(t.trim, 0.5), t.line, 2.5);
            motif(g, r.motif, 48, -30, 9, t);
            break;
    }
    // Shared by all kinds, and drawn last so the highlight lies over the finished shoe. It fits
    // every outline because they all cover the same foot area around y -12.
    shine(g, 40, -12, 14, 6, 0.5);
}

void drawShoes(Sketch& sk, int i) {
    // Item numbers start at 1 and are not checked here: i must be from 1 to kShoes.size(), or the
    // index leaves the table.
    const ShoeRow& r = kShoes[i - 1];
    // The remainder wraps a tone past the end of the palette back to its start, so a shorter
    // palette changes colours but does not read out of range. The palette must hold at least one
    // tone. This is a copy because the first three shoes replace it.
    Tone t = fabricTones()[r.tone % fabricTones().size()];
    if (i == 1) t = {tint(rose, 0.4), rose, shade(raspberry, 0.4), blush};
    if (i == 2) t = {tint(mint, 0.3), mix(mint, leaf, 0.5), shade(leaf, 0.5), lemon};
    if (i == 3) t = {white, lavender, shade(violet, 0.35), lilac};
    // The lambda draws the left shoe only and leaves the other side to pair(). It captures the
    // local t by reference, so it has to run before this function returns.
    sk.pair(0, 0, [&](rt::Graphics& g) { shoe(g, r, t); });
}

// ---------------------------------------------------------------- gloves

enum class Glove { Short, Lace, Opera, Mitten, Fingerless, Cuffed };

// Used like a shoe row, except that tone also serves as a mark: a lace glove with tone 13 gets a
// rose bow in glove().
struct GloveRow {
    Glove kind;
    int tone;
    Motif motif;
};

// The white lace pair must stay tenth, since drawGloves picks its special colours by the number 10
// and not by anything in the row.
const std::vector<GloveRow> kGloves = {
    {Glove::Short, 0, Motif::Hearts},     {Glove::Opera, 7, Motif::Gems},     {Glove::Mitten, 4, Motif::Stars},
    {Glove::Fingerless, 1, Motif::Dots},  {Glove::Cuffed, 5, Motif::Flowers}, {Glove::Lace, 2, Motif::Twinkles},
    {Glove::Opera, 12, Motif::Hearts},    {Glove::Short, 9, Motif::Moons},    {Glove::Mitten, 10, Motif::Dots},
    {Glove::Lace, 13, Motif::None},  // 10 Vivuva's white lace gloves
    {Glove::Fingerless, 3, Motif::Stars}, {Glove::Cuffed, 11, Motif::Gems},
};

// Paints from the arm downwards: forearm piece, thumb, hand, then the trimming for the kind. The
// hand comes after the thumb so that it covers the thumb's root.
void glove(rt::Graphics& g, const GloveRow& r, const Tone& t) {
    g.lineStyle(3.5, t.line);
    // Each part is its own fill, so where they overlap (the thumb on the palm, the hand on
    // the cuff) the later one covers instead of cutting a hole.
    auto part = [&](const char* path) {
        // All parts use one gradient range, y -560 to -344, rather than one fitted to each shape,
        // so neighbouring parts have the same shade where they meet. A short glove therefore shows
        // just the lower part of the range.
        g.beginFill(vertical(t.light, t.base, -560, -344));
        g.drawPath(path);
    };
    // Opera gloves get a long piece reaching y -572. Mittens get no arm piece at all, because
    // their fluffy cuff finishes them at the wrist.
    if (r.kind == Glove::Opera)
        part("M 108 -560 L 138 -572 L 156 -524 L 188 -410 L 150 -404 L 124 -512 Z");
    else if (r.kind != Glove::Mitten)
        // Up the forearm, so a pair still reads as gloves in the strip.
        part("M 132 -472 L 166 -482 L 189 -410 L 149 -404 Z");
    if (r.kind == Glove::Mitten) {
        part("M 154 -400 C 136 -394 134 -370 146 -362 C 156 -358 164 -376 166 -388 Z");
        part("M 146 -420 C 138 -380 150 -336 176 -336 C 204 -336 206 -380 194 -424 Z");
    } else if (r.kind == Glove::Fingerless) {
        // One piece with no separate thumb, ending near y -370 instead of -344, which leaves the
        // fingers uncovered.
        part("M 148 -416 C 146 -396 150 -378 156 -370 L 188 -374 C 194 -390 194 -404 190 -418 Z");
    } else {
        part("M 156 -396 C 142 -386 140 -370 150 -364 C 158 -362 164 -378 166 -388 Z");
        part("M 148 -416 C 146 -380 156 -344 174 -344 C 194 -344 198 -378 190 -418 Z");
    }
    g.endFill();
    g.noLine();
    switch (r.kind) {
        case Glove::Lace:
            // Thin, partly transparent curves suggest the lace over the hand and forearm. The
            // frill then follows three points along the slanted top of the forearm piece, from y
            // -474 to -484.
            g.lineStyle(1.5, t.line, 0.6);
            g.drawPath(
                "M 150 -404 Q 168 -398 188 -408 M 152 -390 Q 170 -384 188 -392 M 138 -456 Q 154 -458 170 -466 "
                "M 142 -440 Q 158 -442 175 -450");
            g.noLine();
            frill(g, {{{130, -474}}, {{148, -480}}, {{167, -484}}}, 5, t);
            bow(g, 168, -420, 34, toneOf(r.tone == 13 ? rose : t.trim, white));
            break;
        case Glove::Cuffed:
            // A ruffled cuff round the top.
            g.lineStyle(3, t.line);
            // This ruffle reaches from about y -460 up past -490, so it hides the straight top
            // edge of the forearm piece, which runs from -472 to -482.
            g.beginFill(t.trim);
            g.drawPath(
                "M 126 -474 Q 130 -494 146 -486 Q 154 -502 166 -490 Q 180 -498 176 -476 Q 172 -462 150 -466 "
                "Q 130 -458 126 -474 Z");
            g.endFill();
            g.noLine();
            motif(g, r.motif, 164, -440, 10, t);
            break;
        case Glove::Mitten:
            // A fluffy cuff at the wrist.
            blob(g, {{150, -426, 14}, {170, -430, 15}, {190, -426, 14}}, vertical(white, cream, -444, -412), t.line,
                 2.5);
            motif(g, r.motif, 174, -380, 10, t);
            break;
        case Glove::Opera:
            motif(g, r.motif, 146, -520, 9, t);
            g.lineStyle(2, t.line, 0.5);
            g.drawPath("M 112 -548 L 138 -558");
            g.noLine();
            break;
        // Short and Fingerless end up here: they have no trimming of their own, just the motif on
        // the back of the hand.
        default: motif(g, r.motif, 172, -386, 9, t); break;
    }
}

void drawGloves(Sketch& sk, int i) {
    const GloveRow& r = kGloves[i - 1];
    Tone t = fabricTones()[r.tone % fabricTones().size()];
    if (i == 10) t = {white, tint(lavender, 0.5), shade(lavender, 0.45), rose};
    sk.pair(0, 0, [&](rt::Graphics& g) { glove(g, r, t); });
}

// ---------------------------------------------------------------- bags

enum class Bag { Heart, Round, Clutch, Satchel, Basket, Shell };

struct BagRow {
    Bag kind;
    int tone;
    Motif motif;
};

// Order gives the item numbers and nothing more, as drawBag has no colours tied to particular
// positions.
const std::vector<BagRow> kBags = {
    {Bag::Heart, 0, Motif::None},     {Bag::Satchel, 4, Motif::Stars},  {Bag::Basket, 8, Motif::Flowers},
    {Bag::Round, 2, Motif::Dots},     {Bag::Clutch, 5, Motif::Gems},    {Bag::Shell, 9, Motif::Twinkles},
    {Bag::Satchel, 6, Motif::Leaves}, {Bag::Heart, 11, Motif::Stars},   {Bag::Round, 1, Motif::Flowers},
    {Bag::Clutch, 3, Motif::Hearts},  {Bag::Basket, 12, Motif::Hearts}, {Bag::Shell, 7, Motif::Gems},
};

void drawBag(Sketch& sk, int i) {
    const BagRow& r = kBags[i - 1];
    const Tone& t = fabricTones()[r.tone % fabricTones().size()];
    rt::Graphics& g = sk.g();
    const double hx = 176, hy = -366;  // her left hand
    // Draws an arched handle of half-width w whose ends sit at height `top`. A quadratic curve
    // peaks halfway between its ends and its control point: with top -320 and the control at hy -
    // 40 = -406 the peak is -363, close to the hand at -366. Moving `top` therefore moves the peak
    // by half as much.
    auto handle = [&](double w, double top) {
        g.lineStyle(6, t.line);
        g.drawPath("M " + std::to_string(hx - w) + " " + std::to_string(top) + " Q " + std::to_string(hx) + " " +
                   std::to_string(hy - 40) + " " + std::to_string(hx + w) + " " + std::to_string(top));
        g.lineStyle(3, t.trim);
        g.drawPath("M " + std::to_string(hx - w) + " " + std::to_string(top) + " Q " + std::to_string(hx) + " " +
                   std::to_string(hy - 40) + " " + std::to_string(hx + w) + " " + std::to_string(top));
        g.noLine();
    };
    g.lineStyle(4, t.line);
    switch (r.kind) {
        case Bag::Heart:
            handle(30, -320);
            g.beginFill(vertical(t.light, t.base, -330, -240));
            heartPath(g, hx, -290, 100);
            g.endFill();
            g.noLine();
            bow(g, hx, -310, 34, toneOf(t.trim, t.base));
            break;
        case Bag::Round:
            handle(34, -314);
            g.beginFill(radial(t.light, t.base, hx - 14, -300, 60));
            g.drawCircle(hx, -284, 46);
            g.endFill();
            g.noLine();
            motif(g, r.motif, hx, -284, 16, t);
            break;
        case Bag::Clutch:
            // The clutch has no handle. Its body spans y -392 to -338, so the hand's own height
            // falls inside it and it reads as gripped.
            g.beginFill(vertical(t.light, t.base, -390, -330));
            g.drawRoundRect(hx - 50, -392, 100, 54, 16);
            g.endFill();
            g.lineStyle(3, t.line);
            g.beginFill(tint(t.base, 0.3));
            // The flap's lower edge dips to y -363, halfway between its ends at -380 and the
            // control point at -346. The motif at -360 thus sits on the lip like a clasp.
            g.drawPath("M " + std::to_string(hx - 50) + " -380 Q " + std::to_string(hx) + " -346 " +
                       std::to_string(hx + 50) + " -380 L " + std::to_string(hx + 50) + " -388 L " +
                       std::to_string(hx - 50) + " -388 Z");
            g.endFill();
            g.noLine();
            motif(g, r.motif, hx, -360, 11, t);
            break;
        case Bag::Satchel:
            // Worn across the body: the strap from her right shoulder to her left hip.
            g.lineStyle(8, t.line);
            // Drawn before the bag so that the body, x 112 to 198 and y -450 to -370, covers the
            // strap's end at (150, -430). The coordinates are fixed, not based on hx, because this
            // bag does not hang from the hand.
            g.drawPath("M -96 -648 Q 20 -560 150 -430");
            g.lineStyle(4, t.trim);
            g.drawPath("M -96 -648 Q 20 -560 150 -430");
            g.lineStyle(4, t.line);
            g.beginFill(vertical(t.light, t.base, -450, -360));
            g.drawRoundRect(112, -450, 86, 80, 20);
            g.endFill();
            g.beginFill(tint(t.base, 0.3));
            g.drawPath(
                "M 112 -430 Q 155 -400 198 -430 L 198 -438 Q 198 -450 186 -450 L 124 -450 Q 112 -450 112 -438 Z");
            g.endFill();
            g.noLine();
            motif(g, r.motif, 155, -396, 12, t);
            break;
        case Bag::Basket:
            handle(40, -322);
            // The wicker keeps its apricot colours whatever the row's tone is; the tone shows in
            // the handle and the flowers.
            g.beginFill(vertical(tint(apricot, 0.5), mix(apricot, peach, 0.5), -330, -250));
            g.drawPath("M " + std::to_string(hx - 48) + " -326 L " + std::to_string(hx + 48) + " -326 L " +
                       std::to_string(hx + 36) + " -252 Q " + std::to_string(hx) + " -242 " + std::to_string(hx - 36) +
                       " -252 Z");
            g.endFill();
            g.lineStyle(2, shade(apricot, 0.4), 0.6);
            g.drawPath("M " + std::to_string(hx - 44) + " -300 L " + std::to_string(hx + 44) + " -300 M " +
                       std::to_string(hx - 40) + " -276 L " + std::to_string(hx + 40) + " -276");
            g.noLine();
            // Three flowers at x 148, 176 and 204 stand on the rim at y -326. The middle one is
            // raised by 8 and takes the trim colour, the outer two take the base colour.
            for (int k = -1; k <= 1; ++k) flower(g, hx + k * 28, -330 - (k == 0 ? 8 : 0), 14, k ? t.base : t.trim);
            break;
        case Bag::Shell:
            handle(30, -318);
            g.beginFill(vertical(t.light, t.base, -330, -250));
            g.drawPath("M " + std::to_string(hx) + " -250 C " + std::to_string(hx - 70) + " -260 " +
                       std::to_string(hx - 60) + " -330 " + std::to_string(hx) + " -334 C " + std::to_string(hx + 60) +
                       " -330 " + std::to_string(hx + 70) + " -260 " + std::to_string(hx) + " -250 Z");
            g.endFill();
            g.lineStyle(2, t.line, 0.55);
            // Three ribs fan out from one point at the bottom, (176, -254). The gem drawn next
            // covers that point.
            g.drawPath("M " + std::to_string(hx) + " -254 L " + std::to_string(hx) + " -326 M " + std::to_string(hx) +
                       " -254 L " + std::to_string(hx - 34) + " -316 M " + std::to_string(hx) + " -254 L " +
                       std::to_string(hx + 34) + " -316");
            g.noLine();
            // A white trim would leave the gem colourless, so lilac stands in for it.
            gem(g, hx, -258, 7, t.trim == white ? lilac : t.trim);
            break;
    }
    g.noLine();
    // The highlight is kept to the three bulging shapes; its place near y -304 lies on their
    // bodies, but well below the clutch and satchel.
    if (r.kind == Bag::Heart || r.kind == Bag::Round || r.kind == Bag::Shell) shine(g, hx - 20, -304, 16, 10, 0.4);
}

// ---------------------------------------------------------------- magic

enum class Wand { Star, Heart, Moon, Sceptre, Bubble, Orb };

struct WandRow {
    Wand kind;
    std::uint32_t colour;
    int metal;  // 0 gold stick, 1 silver, 2 candy stripes
};

const std::vector<WandRow> kWands = {
    {Wand::Star, lemon, 0},  {Wand::Heart, rose, 2},   {Wand::Moon, sky, 1},       {Wand::Sceptre, lilac, 0},
    {Wand::Bubble, mint, 1}, {Wand::Orb, lavender, 0}, {Wand::Star, raspberry, 2}, {Wand::Heart, lilac, 1},
    {Wand::Moon, lemon, 0},  {Wand::Sceptre, mint, 1}, {Wand::Orb, rose, 2},       {Wand::Bubble, apricot, 0},
};

void drawWand(Sketch& sk, int i) {
    const WandRow& r = kWands[i - 1];
    rt::Graphics& g = sk.g();
    // In her right hand (the viewer's left), tipped outward.
    const double hx = -174, hy = -368, tx = -246, ty = -576;
    // Candy sticks (metal 2) fall into the gold branch too, but take just its dark line colour for
    // the edge; their core is white with stripes in the row's colour.
    const Tone stick = r.metal == 1 ? silver() : gold();
    // The orb floats, so it has no stick. For the others the stick stops at ty + 40, just inside
    // the head, and is drawn first so that a filled head covers its end.
    if (r.kind != Wand::Orb) {
        g.lineStyle(10, stick.line);
        g.moveTo(hx + 6, hy + 30);
        g.lineTo(tx, ty + 40);
        g.lineStyle(6, r.metal == 2 ? white : stick.base);
        g.moveTo(hx + 6, hy + 30);
        g.lineTo(tx, ty + 40);
        if (r.metal == 2) {
            g.lineStyle(4, r.colour);
            // Steps along the stick as a fraction from hand to head. The values 0.1, 0.25, 0.4,
            // 0.55, 0.7 and 0.85 give six slanted stripes, and the ends stay bare. At 0.1 the
            // stripe is centred near x = -168 - 7.8 = -175.8, y = -338 - 19.8 = -357.8.
            for (double k = 0.1; k < 0.95; k += 0.15) {
                double x = hx + 6 + (tx - hx - 6) * k, y = hy + 30 + (ty + 40 - hy - 30) * k;
                g.moveTo(x - 4, y + 2);
                g.lineTo(x + 4, y - 6);
            }
        }
        g.noLine();
    }
    // The centre for the glow and the sparkles: the stick's tip (-246, -576), or for the orb a
    // point 76 above the hand, (-174, -444).
    const double gx = r.kind == Wand::Orb ? hx : tx, gy = r.kind == Wand::Orb ? hy - 76 : ty;
    glow(g, gx, gy, 64, tint(r.colour, 0.3), 0.5);
    g.lineStyle(4, shade(r.colour, 0.45));
    g.beginFill(radial(tint(r.colour, 0.6), r.colour, tx - 10, ty - 10, 50));
    switch (r.kind) {
        case Wand::Star: starPath(g, tx, ty, 5, 44, 20); break;
        case Wand::Heart: heartPath(g, tx, ty, 80); break;
        case Wand::Moon:
            // Two curves share the same end points, the horns at tx + 10. At mid-height the outer
            // one reaches tx - 42.5 and the inner one tx - 15.5, so the crescent is 27 thick there
            // and opens towards her body.
            g.drawPath("M " + std::to_string(tx + 10) + " " + std::to_string(ty - 44) + " C " +
                       std::to_string(tx - 60) + " " + std::to_string(ty - 40) + " " + std::to_string(tx - 60) + " " +
                       std::to_string(ty + 40) + " " + std::to_string(tx + 10) + " " + std::to_string(ty + 44) + " C " +
                       std::to_string(tx - 24) + " " + std::to_string(ty + 20) + " " + std::to_string(tx - 24) + " " +
                       std::to_string(ty - 20) + " " + std::to_string(tx + 10) + " " + std::to_string(ty - 44) + " Z");
            break;
        case Wand::Sceptre:
            g.drawPath("M " + std::to_string(tx) + " " + std::to_string(ty - 74) + " L " + std::to_string(tx + 34) +
                       " " + std::to_string(ty) + " L " + std::to_string(tx) + " " + std::to_string(ty + 46) + " L " +
                       std::to_string(tx - 34) + " " + std::to_string(ty) + " Z");
            break;
        case Wand::Bubble:
            // The fill opened above has to end before the ring is drawn, otherwise the hoop would
            // be a solid disc. The ring itself is a wide dark circle with a narrower light one on
            // top.
            g.endFill();
            g.lineStyle(8, shade(r.colour, 0.3));
            g.drawCircle(tx, ty, 46);
            g.lineStyle(4, tint(r.colour, 0.4));
            g.drawCircle(tx, ty, 46);
            g.noLine();
            // The first entry names std::tuple so that the bare braces after it can take the same
            // type; all its values must be doubles for that type to fit.
            for (auto [bx, by, br] :
                 {std::tuple{tx + 50, ty - 40, 16.0}, {tx + 20, ty - 80, 11.0}, {tx - 40, ty - 70, 9.0}}) {
                g.lineStyle(2, tint(lagoon, 0.3), 0.8);
                g.beginFill(white, 0.35);
                g.drawCircle(bx, by, br);
                g.endFill();
            }
            break;
        case Wand::Orb:
            // A glowing ball floating over her open hand.
            g.drawCircle(hx, hy - 76, 50);
            break;
    }
    g.endFill();
    g.noLine();
    // Drawn last, after the outline is switched off, so the sparkles are plain white and lie over
    // both the head and its glow.
    g.beginFill(white, 0.9);
    const double sx = gx, sy = gy;
    twinklePath(g, sx - 12, sy - 12, 9);
    twinklePath(g, sx + 44, sy - 30, 12);
    twinklePath(g, sx - 40, sy + 30, 8);
    g.endFill();
}

// ---------------------------------------------------------------- flowers

enum class Bloom { Bouquet, Single, Sunflower, Lei, EarFlower, Corsage };

// The two colours play different parts by kind: alternating flowers in a lei, large and small ones
// in a corsage, petals and their outline in a sunflower.
struct FlowerRow {
    Bloom kind;
    std::uint32_t a, b;
};

const std::vector<FlowerRow> kFlowers = {
    {Bloom::Bouquet, rose, white},      {Bloom::Single, raspberry, rose}, {Bloom::Lei, lemon, rose},
    {Bloom::Sunflower, lemon, apricot}, {Bloom::EarFlower, lilac, white}, {Bloom::Corsage, blush, lavender},
    {Bloom::Bouquet, lilac, lemon},     {Bloom::Single, sky, white},      {Bloom::Lei, rose, white},
    {Bloom::Sunflower, apricot, lemon}, {Bloom::EarFlower, rose, lemon},  {Bloom::Corsage, mint, white},
};

void drawFlowers(Sketch& sk, int i) {
    const FlowerRow& r = kFlowers[i - 1];
    rt::Graphics& g = sk.g();
    const double hx = 176, hy = -372;
    // Draws n stems spreading from one point below the hand, with their tops 20 apart and centred
    // on hx: three stems end at offsets -20, 0 and 20, a single one at 0. The two leaves follow
    // toY, so they keep their distance from the bloom. It must run before the blooms, which cover
    // the stem ends.
    auto stems = [&](double toY, int n) {
        g.lineStyle(5, shade(leaf, 0.4));
        for (int k = 0; k < n; ++k) {
            double dx = (k - (n - 1) / 2.0) * 20;
            g.moveTo(hx, hy + 24);
            g.lineTo(hx + dx, toY);
        }
        g.lineStyle(2, shade(leaf, 0.4));
        g.beginFill(leaf);
        g.drawEllipse(hx + 6, toY + 40, 34, 14);
        g.drawEllipse(hx - 40, toY + 50, 34, 14);
        g.endFill();
        g.noLine();
    };
    switch (r.kind) {
        case Bloom::Bouquet:
            stems(-470, 3);
            // Later flowers overlap earlier ones, so the two lowest, at y -446 and -440, come last
            // and appear in front.
            for (auto [dx, dy, c] : {std::tuple{-30.0, -470.0, r.a},
                                     {30.0, -474.0, r.a},
                                     {0.0, -500.0, r.b},
                                     {-14.0, -446.0, r.b},
                                     {18.0, -440.0, r.a}})
                flower(g, hx + dx, dy, 22, c);
            // A ribbon round the stems.
            bow(g, hx, -390, 40, toneOf(r.b == white ? lilac : r.b, white));
            break;
        case Bloom::Single:
            stems(-480, 1);
            g.lineStyle(3.5, shade(r.a, 0.45));
            g.beginFill(radial(tint(r.a, 0.4), r.a, hx - 6, -500, 40));
            g.drawCircle(hx, -494, 30);
            g.endFill();
            g.lineStyle(2.5, shade(r.a, 0.45), 0.8);
            g.drawPath("M " + std::to_string(hx - 14) + " -494 Q " + std::to_string(hx) + " -516 " +
                       std::to_string(hx + 14) + " -494 Q " + std::to_string(hx) + " -478 " + std::to_string(hx - 6) +
                       " -498");
            g.noLine();
            break;
        case Bloom::Sunflower:
            stems(-500, 1);
            g.lineStyle(2.5, shade(r.b, 0.45));
            // Twelve petals sit 30 degrees apart on a ring of radius 30, and subtracting 14, half
            // of 28, centres each on its ring point. Each starts its own fill so that overlapping
            // petals cover one another instead of cutting holes. The dark centre comes afterwards
            // and hides their inner ends.
            for (int k = 0; k < 12; ++k) {
                double a = k * M_PI / 6;
                g.beginFill(r.a);
                g.drawEllipse(hx + std::cos(a) * 30 - 14, -510 + std::sin(a) * 30 - 14, 28, 28);
            }
            g.beginFill(shade(apricot, 0.4));
            g.drawCircle(hx, -510, 24);
            g.endFill();
            g.noLine();
            break;
        case Bloom::Lei:
            // Eleven flowers hang along a parabola: t runs from -1 to 1, giving (-86, -660) at one
            // end, (0, -590) at the lowest point and (86, -660) at the other. Odd k takes colour
            // a; a negative odd k gives a remainder of -1, which still counts as true, so the
            // pattern is the same on both sides.
            for (int k = -5; k <= 5; ++k) {
                double t = k / 5.0, x = t * 86, y = -660 + 70 * (1 - t * t);
                flower(g, x, y, 16, k % 2 ? r.a : r.b);
            }
            break;
        case Bloom::EarFlower:
            // A large flower goes at the ear with two smaller ones below it, each with its leaf
            // drawn just before it so that the leaf shows from behind. Positions hang on
            // fig::earX, so the cluster follows the ear sideways, while its height is fixed.
            for (auto [dx, dy, rr, c] :
                 {std::tuple{0.0, 0.0, 26.0, r.a}, {24.0, 24.0, 16.0, r.b}, {-20.0, 26.0, 14.0, r.b}}) {
                g.lineStyle(2, shade(leaf, 0.4));
                g.beginFill(leaf);
                g.drawEllipse(fig::earX - 10 + dx, -900 + dy + 16, 30, 12);
                g.endFill();
                g.noLine();
                flower(g, fig::earX - 6 + dx, -906 + dy, rr, c);
            }
            break;
        case Bloom::Corsage:
            // A flower on each wrist.
            for (double s : {-1.0, 1.0}) {
                g.lineStyle(4, shade(r.b, 0.4));
                g.drawPath(s < 0 ? "M -184 -414 Q -166 -398 -148 -410" : "M 184 -414 Q 166 -398 148 -410");
                g.noLine();
                flower(g, s * 166, -418, 20, r.a);
                flower(g, s * 186, -430, 11, r.b);
            }
            break;
    }
}

}  // namespace

// Counts come from the tables, so a new row needs no change here. Each name must stay paired with
// the function that reads the table being counted, because the draw functions rely on that count
// to keep i in range.
void registerAccessories(rt::Library& lib) {
    defineCategory(lib, "shoes", static_cast<int>(kShoes.size()), drawShoes);
    defineCategory(lib, "manusi", static_cast<int>(kGloves.size()), drawGloves);
    defineCategory(lib, "bag", static_cast<int>(kBags.size()), drawBag);
    defineCategory(lib, "magic", static_cast<int>(kWands.size()), drawWand);
    defineCategory(lib, "flowers", static_cast<int>(kFlowers.size()), drawFlowers);
}

}  // namespace art::wardrobe
