/*
 * Draws numbered clothing variants as vector shapes in one shared coordinate space, where x = 0 is
 * the body's centre line and y grows downwards, from about -670 at the shoulders to -44 at the
 * ankles. A variant number picks a table row, the row picks a tone and a set of shapes, and the
 * draw functions paint them back to front, so later pieces hide the edges of earlier ones. Centred
 * garments are built as right halves and handed to symmetric; sleeves and jacket sides go through
 * sk.pair. The pieces meet only because their waist and shoulder coordinates agree, so a change to
 * one outline usually needs a matching change in its neighbours.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "art/Draw.h"
#include "art/Palette.h"
#include "art/wardrobe/VariantKit.h"
#include "art/wardrobe/WardrobeArt.h"

// Tops, bottoms, dresses and overtops, built from the same few pieces cut to the fairies'
// shared body: a bodice (neckline, sleeves, hem), a skirt or shorts (flare, length, hem edge),
// and an open jacket or cape. A dress is a bodice over a longer skirt with a sash. Each
// category's table combines the pieces with a fabric tone and an ornament so that
// neighbouring numbers differ in shape, not only colour; top1 and bottom1 are the plain pair
// the wardrobe puts on when a dress comes off.
namespace art::wardrobe {

using namespace colour;

namespace {

// A right half built step by step; straight steps are cubics with their controls on the line.
class HalfPath {
public:
    HalfPath(double x, double y) : h_{x, y, {}}, x_(x), y_(y) {}
    // Puts the two controls at one third and two thirds of the way, so the cubic is a straight
    // line. This lets Half hold a single kind of segment.
    HalfPath& to(double x, double y) {
        return c(x_ + (x - x_) / 3, y_ + (y - y_) / 3, x_ + 2 * (x - x_) / 3, y_ + 2 * (y - y_) / 3, x, y);
    }
    // Raises a quadratic curve to the identical cubic: each control lies two thirds of the way
    // from an end point to (cx, cy). From (0, -662), q(40, -668, 86, -654) gives controls of about
    // (26.7, -666) and (55.3, -663.3).
    HalfPath& q(double cx, double cy, double x, double y) {
        return c(x_ + 2 * (cx - x_) / 3, y_ + 2 * (cy - y_) / 3, x + 2 * (cx - x) / 3, y + 2 * (cy - y) / 3, x, y);
    }
    HalfPath& c(double c1x, double c1y, double c2x, double c2y, double x, double y) {
        h_.segs.push_back({c1x, c1y, c2x, c2y, x, y});
        // The end of this step is the start of the next. to and q work out their controls from
        // this point before calling c, so it may move only here, after the segment is stored.
        x_ = x, y_ = y;
        return *this;
    }
    double x() const { return x_; }
    const Half& half() const { return h_; }

private:
    Half h_;
    double x_, y_;
};

enum class Neck { Round, Vee, Sweetheart, Square, Boat };
enum class Sleeve { None, Puff, Cap, Long, Bell, Flutter };
enum class TopHem { Waist, Peplum, Tunic, Crop };
enum class Skirt { Aline, Tutu, Tiers, Petals, Bubble, Pleats, Shorts, Trousers, Ballgown };

// The bodice, from the neckline over the shoulder and down the side to its hem.
Half bodice(Neck n, TopHem hem) {
    // HalfPath has no default constructor, so this start is a placeholder. Each neckline case
    // replaces it with its own point on the centre line.
    HalfPath p(0, -640);
    switch (n) {
        // Every neckline ends within a few units of (84, -652), the shoulder point. That is what
        // lets one shared side step follow all of them; a new neckline must end there too.
        case Neck::Round:
            p = HalfPath(0, -646);
            p.c(18, -646, 34, -660, 38, -670).to(84, -652);
            break;
        case Neck::Vee:
            p = HalfPath(0, -594);
            p.to(40, -668).to(84, -652);
            break;
        case Neck::Sweetheart:
            p = HalfPath(0, -628);
            p.c(18, -660, 56, -666, 84, -650);
            break;
        case Neck::Square:
            p = HalfPath(0, -618);
            p.to(44, -618).to(46, -662).to(84, -652);
            break;
        case Neck::Boat:
            p = HalfPath(0, -662);
            p.q(40, -668, 86, -654);
            break;
    }
    // Two segments: the armhole down to (84, -596), then the side in to the waist at (60, -480).
    // The hem cases start from that waist point and must finish at x = 0, where the mirrored half
    // joins.
    p.q(94, -620, 84, -596).q(64, -546, 60, -480);
    switch (hem) {
        case TopHem::Waist:
        case TopHem::Crop:  // cut shorter by cropBodice
            // Keep this as a single segment. cropBodice removes exactly two from the end, this one
            // and the side below the armhole.
            p.q(30, -468, 0, -468);
            break;
        // Swings out past the waist to x = 104, then returns to the centre in two scallops, so the
        // hem stands over the top of a skirt.
        case TopHem::Peplum: p.q(96, -466, 104, -436).q(76, -430, 52, -444).q(26, -424, 0, -440); break;
        case TopHem::Tunic: p.q(80, -430, 86, -404).q(44, -390, 0, -394); break;
    }
    return p.half();
}

Half cropBodice(Neck n) {
    Half h = bodice(n, TopHem::Waist);
    // A crop ends just over the skirt's waistband: pull the last two steps up.
    h.segs.pop_back();
    // The path now ends at the armhole, (84, -596), and the two new segments carry on from there:
    // in to (61, -512), then across to the centre at -500. If bodice gains or loses a segment
    // after the armhole, these pops cut in the wrong place.
    h.segs.pop_back();
    h.segs.push_back({70, -590, 62, -550, 61, -512});
    h.segs.push_back({40, -500, 20, -500, 0, -500});
    return h;
}

// Draws one sleeve on the right-hand side, with its upper edge starting at x = 80 to sit on the
// bodice's shoulder. drawTop passes it through sk.pair and skips the call for Sleeve::None.
void sleeve(rt::Graphics& g, Sleeve s, const Tone& t) {
    g.lineStyle(4, t.line);
    // The gradient covers the length of the longest sleeves, whatever the kind. A puff ending near
    // -574 therefore shows only the upper part of it, and matches a long sleeve at the shoulder.
    g.beginFill(vertical(t.light, t.base, -670, -400));
    switch (s) {
        case Sleeve::None: break;
        case Sleeve::Puff:
            g.drawPath(
                "M 80 -652 C 120 -676 152 -640 146 -602 C 140 -580 118 -574 104 -586 C 96 -610 86 -630 80 -652 Z");
            break;
        case Sleeve::Cap:
            g.drawPath("M 80 -654 C 110 -664 128 -646 130 -610 L 108 -596 C 100 -620 90 -636 80 -654 Z");
            break;
        case Sleeve::Long:
            g.drawPath(
                "M 80 -654 C 104 -662 118 -650 122 -636 L 158 -526 L 182 -412 L 150 -400 L 124 -512 L 84 -610 Z");
            break;
        case Sleeve::Bell:
            g.drawPath(
                "M 80 -654 C 104 -662 118 -650 122 -636 L 156 -530 C 176 -480 200 -440 204 -404 "
                "C 180 -392 150 -392 134 -402 L 124 -512 L 84 -610 Z");
            break;
        case Sleeve::Flutter:
            g.drawPath(
                "M 80 -654 C 120 -664 150 -646 162 -600 Q 150 -604 144 -590 Q 132 -598 124 -584 Q 112 -594 104 -584 "
                "C 98 -610 90 -632 80 -654 Z");
            break;
    }
    g.endFill();
    // The creases come after endFill so that these open strokes are not filled. The other kinds
    // have none.
    g.lineStyle(2, t.line, 0.55);
    if (s == Sleeve::Puff) g.drawPath("M 112 -650 Q 126 -620 120 -590");
    if (s == Sleeve::Long) g.drawPath("M 152 -414 L 180 -424");
    g.noLine();
}

// A skirt's right half from the waistband down; `hem` is its lowest line.
Half skirt(Skirt k, double hem) {
    HalfPath p(0, -496);
    p.to(58, -496);
    // Half width at the hem, growing with length: a hem of -300 gives 70 + 200 * 0.45 = 160, and
    // -90 gives 254.5. skirtMotifs and pleatLines repeat this formula to stay within the outline,
    // so change all three together.
    const double flare = 70 + (hem + 500) * 0.45;
    switch (k) {
        case Skirt::Aline:
        // The side bows through a control halfway down. The corner sits at hem and the centre 10
        // lower, giving a gently rounded edge. Pleats use the same outline and differ only by the
        // lines drawn on top.
        case Skirt::Pleats: p.q(flare * 0.7, (hem - 496) / 2, flare, hem).q(flare / 2, hem + 16, 0, hem + 10); break;
        case Skirt::Tutu:
            // A fixed width of 170 instead of flare, because a tutu stands out however short it
            // is. The small steps after it alternate low controls with higher end points to make
            // the frill.
            p.q(90, -470, 170, hem - 10).q(150, hem + 16, 128, hem).q(110, hem + 20, 86, hem + 2);
            p.q(64, hem + 22, 42, hem + 4).q(20, hem + 22, 0, hem + 6);
            break;
        case Skirt::Tiers:
        case Skirt::Ballgown:
            // The control's distance sets the silhouette: at 1.1 times flare the ballgown's side
            // bulges outwards, while at 0.6 the tiered skirt falls closer to the body before
            // spreading.
            p.q(k == Skirt::Ballgown ? flare * 1.1 : flare * 0.6, (hem - 496) / 2, flare, hem);
            p.q(flare * 0.8, hem + 24, flare * 0.6, hem + 6).q(flare * 0.4, hem + 26, flare * 0.2, hem + 8);
            p.q(flare * 0.1, hem + 24, 0, hem + 10);
            break;
        case Skirt::Petals:
            p.q(flare * 0.7, (hem - 496) / 2, flare, hem - 10).q(flare * 0.85, hem + 10, flare * 0.62, hem + 24);
            p.q(flare * 0.5, hem, flare * 0.36, hem + 26).q(flare * 0.22, hem + 4, 0, hem + 30);
            break;
        case Skirt::Bubble:
            // Both side controls lie beyond the hem corner, so the cloth swells out and tucks back
            // in to flare - 10.
            p.c(flare + 30, -440, flare + 36, hem - 40, flare - 10, hem).q(flare / 2, hem + 16, 0, hem + 10);
            break;
        // The inner leg runs up from x = 14 to the centre at -392, so the mirrored halves leave a
        // gap between two legs. The hip point is fixed at -420, so hem must stay below it, as -350
        // and -370 do.
        case Skirt::Shorts: p.to(84, -420).to(86, hem).to(14, hem + 4).q(4, -390, 0, -392); break;
        case Skirt::Trousers:
            // The outline ignores hem and always ends at -44. The table rows still give -44,
            // because drawSkirt uses the row's hem for the gradient.
            p.q(80, -470, 84, -420).to(66, -220).to(64, -44).to(18, -44).to(8, -220).q(4, -380, 0, -390);
            break;
    }
    return p.half();
}

void waistband(rt::Graphics& g, const Tone& t) {
    g.lineStyle(3.5, t.line);
    g.beginFill(vertical(tint(t.trim, 0.3), t.trim, -504, -474));
    g.drawPath("M -61 -504 Q 0 -494 61 -504 L 60 -476 Q 0 -466 -60 -476 Z");
    g.endFill();
    g.noLine();
}

// Ornaments scattered over a skirt between the waist and the hem.
void skirtMotifs(rt::Graphics& g, Motif m, double hem, const Tone& t, std::uint32_t seed) {
    if (m == Motif::None) return;
    Scatter sc(seed);
    const double flare = 70 + (hem + 500) * 0.45;
    // Rows are 46 apart and stop more than 20 short of the hem. With a hem of -300 they fall at
    // -440, -394 and -348; a hem of -420 or higher up gets none.
    for (double y = -440; y < hem - 20; y += 46) {
        // Interpolates the half width from 58 at the waist to flare at the hem, then takes off 26
        // to keep ornaments off the edge. At y = -440 with a hem of -300 that is 58 + 102 * 56 /
        // 196 - 26, about 61. The loop condition keeps the divisor above 76.
        double halfW = 58 + (flare - 58) * (y + 496) / (hem + 496) - 26;
        // The random start keeps the rows from lining up in columns, and the small vertical shift
        // breaks up the straight rows.
        for (double x = -halfW + sc.range(0, 20); x < halfW; x += 52) motif(g, m, x, y + sc.range(-8, 8), 9, t);
    }
}

void pleatLines(rt::Graphics& g, double hem, const Tone& t) {
    const double flare = 70 + (hem + 500) * 0.45;
    g.lineStyle(2, t.line, 0.55);
    // Each f is a fraction of the half width, applied to 50 at the waist and to flare at the hem,
    // so the lines fan out with the cloth. For a hem of -300, the 0.66 line runs from x = 33 to
    // about 106.
    for (double f : {-0.66, -0.33, 0.0, 0.33, 0.66})
        g.drawPath("M " + std::to_string(f * 50) + " -480 L " + std::to_string(f * flare) + " " + std::to_string(hem));
    g.noLine();
}

struct SkirtRow {
    Skirt kind;
    double hem;
    // Index into fabricTones, wrapped round by drawSkirt when it exceeds the list.
    int tone;
    Motif motif;
};

void drawSkirt(rt::Graphics& g, const SkirtRow& r, std::uint32_t seed) {
    const Tone& t = fabricTones()[r.tone % fabricTones().size()];
    g.lineStyle(4, t.line);
    // The gradient ends at this row's own hem, so short and long skirts both run through the full
    // range from light to base.
    g.beginFill(vertical(t.light, t.base, -500, r.hem));
    if (r.kind == Skirt::Tiers || r.kind == Skirt::Ballgown) {
        // The under layer shows below a shorter top layer.
        symmetric(g, skirt(r.kind, r.hem));
        g.endFill();
        g.lineStyle(3.5, t.line);
        g.beginFill(vertical(tint(t.trim, 0.4), mix(t.base, t.trim, 0.4), -500, r.hem));
        // The upper layer covers 60% of the length and takes its flare from that shorter hem. A
        // hem of -280 puts it at -368 with a half width of about 129 against 169 below, so the
        // under layer shows at the sides as well. Ballgowns use the tiered shape here too.
        symmetric(g, skirt(Skirt::Tiers, -500 + (r.hem + 500) * 0.6));
    } else {
        symmetric(g, skirt(r.kind, r.hem));
    }
    g.endFill();
    if (r.kind == Skirt::Pleats) pleatLines(g, r.hem, t);
    if (r.kind == Skirt::Trousers) {
        g.lineStyle(2, t.line, 0.55);
        // The front seam stops at -392, just above the point where the trouser legs part at -390.
        g.drawPath("M 0 -470 L 0 -392");
        g.noLine();
    }
    if (r.kind == Skirt::Tutu) {
        g.lineStyle(2, t.line, 0.5);
        g.drawPath("M -60 -470 Q -100 -420 -128 -370 M 60 -470 Q 100 -420 128 -370 M 0 -470 L 0 -380");
        g.noLine();
    }
    // The scatter assumes one piece of cloth widening to the hem. On shorts or trousers it would
    // put ornaments in the gap between the legs and outside them.
    if (r.kind != Skirt::Shorts && r.kind != Skirt::Trousers) skirtMotifs(g, r.motif, r.hem, t, seed);
    // Comes last so that the band covers the skirt's top edge and the upper ends of the pleat
    // lines.
    waistband(g, t);
}

// Where the top's ornaments go.
void topMotifs(rt::Graphics& g, Motif m, TopHem hem, const Tone& t) {
    if (m == Motif::None) return;
    // Lowest height allowed for an ornament on each cut. Of the six places below, a crop keeps
    // two, a waist or peplum top four, and a tunic all six.
    const double bottom = hem == TopHem::Crop ? -540 : hem == TopHem::Tunic ? -420 : -490;
    // The loop's element type is deduced from the first entry alone, so that one must keep its
    // explicit std::pair of doubles.
    for (auto [x, y] :
         {std::pair{-34.0, -600.0}, {30.0, -580.0}, {-20.0, -530.0}, {40.0, -510.0}, {-40.0, -470.0}, {10.0, -440.0}})
        if (y < bottom) motif(g, m, x, y, 10, t);
}

struct TopRow {
    Neck neck;
    Sleeve sleeve;
    TopHem hem;
    int tone;
    Motif motif;
    bool collar;  // a white petal collar, or a trim along the neckline
};

// The tone is a parameter and r.tone is not read here, because two of the tops replace their table
// tone before calling.
void drawTop(Sketch& sk, const TopRow& r, const Tone& t) {
    rt::Graphics& g = sk.g();
    g.lineStyle(4, t.line);
    g.beginFill(vertical(t.light, t.base, -660, -420));
    symmetric(g, r.hem == TopHem::Crop ? cropBodice(r.neck) : bodice(r.neck, r.hem));
    g.endFill();
    topMotifs(g, r.motif, r.hem, t);
    shine(g, -36, -600, 20, 40, 0.35);
    if (r.collar) {
        g.lineStyle(3, t.line);
        g.beginFill(t.trim);
        // Only the round and boat necks are high and shallow enough for the two petals. The others
        // get a bow near the middle of the neckline: at -600 for the vee, whose point is at -594,
        // and at -626 for the rest.
        if (r.neck == Neck::Round || r.neck == Neck::Boat)
            g.drawPath(
                "M 0 -650 Q -20 -616 -52 -626 Q -56 -650 -34 -664 Q -16 -660 0 -650 Z M 0 -650 Q 20 -616 52 -626 "
                "Q 56 -650 34 -664 Q 16 -660 0 -650 Z");
        else
            bow(g, 0, r.neck == Neck::Vee ? -600 : -626, 44, toneOf(t.trim, t.base));
        g.endFill();
        g.noLine();
    }
    // Sleeves go on after the body so that they cover the bodice's armhole edge.
    if (r.sleeve != Sleeve::None) sk.pair(0, 0, [&](rt::Graphics& s) { sleeve(s, r.sleeve, t); });
}

const Tone& toneAt(int i) { return fabricTones()[i % fabricTones().size()]; }

// ---------------------------------------------------------------- tops

const std::vector<TopRow> kTops = {
    {Neck::Round, Sleeve::Cap, TopHem::Waist, 13, Motif::Hearts, false},  // 1 the plain tee
    {Neck::Sweetheart, Sleeve::Puff, TopHem::Waist, 2, Motif::Stars, false},
    {Neck::Vee, Sleeve::Long, TopHem::Tunic, 6, Motif::Leaves, false},
    {Neck::Square, Sleeve::Flutter, TopHem::Peplum, 3, Motif::Dots, false},
    {Neck::Boat, Sleeve::None, TopHem::Crop, 5, Motif::Hearts, true},
    {Neck::Round, Sleeve::Bell, TopHem::Waist, 7, Motif::Twinkles, true},
    {Neck::Sweetheart, Sleeve::None, TopHem::Peplum, 8, Motif::Flowers, false},
    {Neck::Vee, Sleeve::Puff, TopHem::Crop, 9, Motif::Stars, false},
    {Neck::Square, Sleeve::Long, TopHem::Waist, 10, Motif::Dots, true},
    {Neck::Boat, Sleeve::Cap, TopHem::Tunic, 11, Motif::Moons, false},
    {Neck::Round, Sleeve::Flutter, TopHem::Crop, 0, Motif::Flowers, false},
    {Neck::Sweetheart, Sleeve::Bell, TopHem::Tunic, 12, Motif::Gems, false},
    {Neck::Vee, Sleeve::None, TopHem::Waist, 1, Motif::Hearts, true},
    {Neck::Square, Sleeve::Puff, TopHem::Tunic, 4, Motif::Twinkles, false},
    {Neck::Boat, Sleeve::Long, TopHem::Peplum, 2, Motif::Leaves, true},
    {Neck::Round, Sleeve::None, TopHem::Tunic, 6, Motif::Stars, false},
    {Neck::Sweetheart, Sleeve::Cap, TopHem::Crop, 3, Motif::Dots, true},
    {Neck::Vee, Sleeve::Flutter, TopHem::Waist, 5, Motif::Flowers, false},
    {Neck::Square, Sleeve::Bell, TopHem::Crop, 7, Motif::Hearts, false},
    {Neck::Boat, Sleeve::Puff, TopHem::Waist, 9, Motif::Gems, true},
    {Neck::Round, Sleeve::Long, TopHem::Peplum, 8, Motif::Moons, false},
    {Neck::Sweetheart, Sleeve::Flutter, TopHem::Tunic, 10, Motif::Twinkles, false},
    {Neck::Vee, Sleeve::Cap, TopHem::Crop, 11, Motif::Stars, true},
    {Neck::Round, Sleeve::Puff, TopHem::Peplum, 1, Motif::Leaves, true},  // 24 Faylinn's peplum
};

// i counts from 1 and is not checked, so it must lie between 1 and the table size.
void drawTopVariant(Sketch& sk, int i) {
    const TopRow& r = kTops[i - 1];
    // A copy, since the two special variants below overwrite it. For those numbers the tone in the
    // table row has no effect.
    Tone t = toneAt(r.tone);
    if (i == 1) t = {white, cream, shade(blush, 0.5), rose};
    if (i == 24) t = toneOf(mint, white);
    drawTop(sk, r, t);
}

// ---------------------------------------------------------------- bottoms

const std::vector<SkirtRow> kBottoms = {
    {Skirt::Aline, -300, 2, Motif::None},  // 1 the plain lilac skirt
    {Skirt::Tutu, -360, 0, Motif::Stars},     {Skirt::Shorts, -350, 4, Motif::None},
    {Skirt::Pleats, -300, 5, Motif::None},    {Skirt::Bubble, -330, 6, Motif::Dots},
    {Skirt::Trousers, -44, 9, Motif::None},   {Skirt::Petals, -300, 4, Motif::Dots},  // 7 Faylinn's petals
    {Skirt::Tiers, -280, 10, Motif::Flowers}, {Skirt::Aline, -250, 7, Motif::Hearts},
    {Skirt::Shorts, -370, 12, Motif::None},   {Skirt::Tutu, -340, 13, Motif::Twinkles},
    {Skirt::Petals, -270, 8, Motif::Leaves},  {Skirt::Trousers, -44, 3, Motif::None},
    {Skirt::Bubble, -310, 11, Motif::Stars},  {Skirt::Pleats, -260, 1, Motif::None},
    {Skirt::Tiers, -320, 5, Motif::Moons},
};

// The offset of 100 keeps these scatter seeds apart from the dresses, which start from 200, so a
// skirt and a dress with the same number do not share a seed.
void drawBottomVariant(Sketch& sk, int i) { drawSkirt(sk.g(), kBottoms[i - 1], 100 + i); }

// ---------------------------------------------------------------- dresses

struct DressRow {
    Neck neck;
    Sleeve sleeve;
    Skirt skirt;
    double hem;
    int tone;
    Motif motif;
};

// Rows hold no top hem or collar, because drawDressVariant fixes those to a waist hem and no
// collar.
const std::vector<DressRow> kDresses = {
    {Neck::Round, Sleeve::Puff, Skirt::Aline, -250, 4, Motif::Dots},
    {Neck::Sweetheart, Sleeve::None, Skirt::Ballgown, -90, 7, Motif::Twinkles},
    {Neck::Vee, Sleeve::Flutter, Skirt::Petals, -230, 6, Motif::Leaves},
    {Neck::Sweetheart, Sleeve::Puff, Skirt::Tiers, -250, 0, Motif::Stars},  // 4 Vivuva's princess dress
    {Neck::Square, Sleeve::Long, Skirt::Pleats, -200, 9, Motif::None},
    {Neck::Boat, Sleeve::Cap, Skirt::Tutu, -340, 2, Motif::Stars},
    {Neck::Round, Sleeve::Bell, Skirt::Aline, -110, 10, Motif::Flowers},
    {Neck::Sweetheart, Sleeve::Flutter, Skirt::Bubble, -300, 5, Motif::Hearts},
    {Neck::Vee, Sleeve::None, Skirt::Tiers, -140, 11, Motif::Moons},
    {Neck::Square, Sleeve::Puff, Skirt::Petals, -260, 3, Motif::Dots},
    {Neck::Boat, Sleeve::Long, Skirt::Ballgown, -80, 12, Motif::Gems},
    {Neck::Round, Sleeve::Cap, Skirt::Pleats, -260, 8, Motif::None},
    {Neck::Sweetheart, Sleeve::Bell, Skirt::Tiers, -180, 1, Motif::Flowers},
    {Neck::Vee, Sleeve::Puff, Skirt::Tutu, -330, 13, Motif::Hearts},
    {Neck::Square, Sleeve::Flutter, Skirt::Aline, -160, 6, Motif::Twinkles},
    {Neck::Boat, Sleeve::None, Skirt::Bubble, -320, 9, Motif::Stars},
    {Neck::Round, Sleeve::Long, Skirt::Petals, -200, 4, Motif::Moons},
    {Neck::Round, Sleeve::Puff, Skirt::Ballgown, -120, 7, Motif::Twinkles},  // 18 Crysta's starry gown
    {Neck::Vee, Sleeve::Cap, Skirt::Ballgown, -100, 0, Motif::Hearts},
    {Neck::Sweetheart, Sleeve::Long, Skirt::Aline, -220, 10, Motif::Dots},
    {Neck::Square, Sleeve::Bell, Skirt::Tutu, -350, 5, Motif::Flowers},
    {Neck::Boat, Sleeve::Flutter, Skirt::Tiers, -230, 3, Motif::Leaves},
    {Neck::Round, Sleeve::None, Skirt::Pleats, -150, 11, Motif::Stars},
    {Neck::Sweetheart, Sleeve::Puff, Skirt::Petals, -120, 12, Motif::Gems},
};

void sash(rt::Graphics& g, const Tone& t) {
    // A white trim would leave the sash white on white, so lilac takes its place. Any other trim
    // is used as it is.
    const Tone s = toneOf(t.trim == white ? lilac : t.trim, white);
    g.lineStyle(3, s.line);
    g.beginFill(vertical(s.light, s.base, -500, -468));
    g.drawPath("M -62 -500 Q 0 -488 62 -500 L 60 -470 Q 0 -458 -60 -470 Z");
    g.endFill();
    g.noLine();
    // The bow is centred within the band's height and drawn after it, to look tied on top.
    bow(g, 0, -486, 70, s);
}

void drawDressVariant(Sketch& sk, int i) {
    const DressRow& r = kDresses[i - 1];
    const Tone& t = toneAt(r.tone);
    // The skirt goes first so that the bodice overlaps its top, and the sash then hides the join
    // between them. Another order would leave the waist seam showing.
    drawSkirt(sk.g(), {r.skirt, r.hem, r.tone, r.motif}, 200 + i);
    // Ornaments go on the skirt or the bodice, not both. Dress 1 has dots on the skirt and a plain
    // bodice; dress 5 has a plain pleated skirt, so its bodice gets the dots.
    drawTop(sk, {r.neck, r.sleeve, TopHem::Waist, r.tone, r.motif == Motif::None ? Motif::Dots : Motif::None, false},
            t);
    sash(sk.g(), t);
}

// ---------------------------------------------------------------- overtops

enum class Jacket { Bolero, Vest, Cardigan, Capelet, Shrug, Leafcape, Cropjacket };

struct OvertopRow {
    Jacket kind;
    int tone;
    Motif motif;
};

const std::vector<OvertopRow> kOvertops = {
    {Jacket::Bolero, 4, Motif::None},         {Jacket::Capelet, 0, Motif::Dots},
    {Jacket::Vest, 6, Motif::Flowers},        {Jacket::Cardigan, 2, Motif::Hearts},
    {Jacket::Shrug, 9, Motif::None},          {Jacket::Leafcape, 6, Motif::Leaves},
    {Jacket::Cropjacket, 5, Motif::Stars},    {Jacket::Capelet, 7, Motif::Twinkles},
    {Jacket::Bolero, 10, Motif::Dots},        {Jacket::Vest, 11, Motif::Moons},
    {Jacket::Cardigan, 12, Motif::None},      {Jacket::Shrug, 13, Motif::Stars},
    {Jacket::Leafcape, 8, Motif::Flowers},    {Jacket::Cropjacket, 3, Motif::Hearts},
    {Jacket::Capelet, 1, Motif::Gems},        {Jacket::Bolero, 7, Motif::Stars},
    {Jacket::Vest, 0, Motif::Hearts},         {Jacket::Cardigan, 9, Motif::Dots},
    {Jacket::Shrug, 3, Motif::Flowers},       {Jacket::Leafcape, 1, Motif::Twinkles},
    {Jacket::Cropjacket, 11, Motif::None},    {Jacket::Capelet, 10, Motif::Moons},
    {Jacket::Bolero, 12, Motif::Gems},        {Jacket::Vest, 2, Motif::Leaves},
    {Jacket::Cardigan, 5, Motif::Twinkles},   {Jacket::Shrug, 8, Motif::Hearts},
    {Jacket::Cropjacket, 13, Motif::Flowers}, {Jacket::Bolero, 9, Motif::Gems},  // 28 Crysta's sheer lagoon bolero
};

// Draws the right side of a jacket, sleeve included where it has one. The front edge begins at x =
// 20 to 30 instead of on the centre line, which leaves the jacket open over the top beneath.
void jacketSide(rt::Graphics& g, Jacket k, const Tone& t, Motif m) {
    g.lineStyle(4, t.line);
    g.beginFill(vertical(t.light, t.base, -680, -380));
    switch (k) {
        case Jacket::Bolero:
            g.drawPath(
                "M 30 -668 C 70 -678 112 -668 126 -642 C 150 -630 160 -600 152 -574 C 136 -566 116 -570 104 -584 "
                "C 96 -566 86 -556 70 -552 C 50 -580 40 -620 30 -668 Z");
            break;
        case Jacket::Cropjacket:
            g.drawPath(
                "M 30 -668 C 70 -678 112 -668 124 -640 L 160 -530 L 184 -420 L 150 -408 L 126 -508 L 96 -560 "
                "L 90 -520 L 40 -520 C 36 -580 32 -630 30 -668 Z");
            break;
        case Jacket::Vest:
            g.drawPath(
                "M 28 -668 C 60 -676 82 -668 88 -652 C 96 -620 84 -590 76 -560 C 74 -520 80 -470 86 -430 "
                "L 30 -440 C 36 -520 34 -600 28 -668 Z");
            break;
        case Jacket::Cardigan:
            g.drawPath(
                "M 30 -668 C 70 -678 112 -668 124 -640 L 160 -530 L 186 -416 L 148 -404 L 124 -510 L 96 -570 "
                "C 90 -520 96 -450 100 -392 L 36 -400 C 40 -500 36 -600 30 -668 Z");
            break;
        case Jacket::Shrug:
            g.drawPath(
                "M 20 -660 C 70 -690 130 -670 150 -620 C 160 -590 160 -560 148 -540 C 130 -560 120 -580 106 -600 "
                "C 80 -610 50 -620 20 -626 Z");
            break;
        // Capes have no separate sides: drawOvertopVariant sends both kinds to capelet before
        // reaching this function.
        case Jacket::Capelet:
        case Jacket::Leafcape: break;
    }
    g.endFill();
    g.lineStyle(2, t.line, 0.55);
    if (k == Jacket::Bolero || k == Jacket::Cardigan || k == Jacket::Cropjacket)
        g.drawPath("M 112 -650 Q 124 -620 118 -590");
    g.noLine();
    if (k == Jacket::Vest || k == Jacket::Cardigan)
        for (double y : {-600.0, -540.0, -480.0}) motif(g, m == Motif::None ? Motif::Dots : m, 48, y, 9, t);
    else if (k != Jacket::Capelet && k != Jacket::Leafcape)
        motif(g, m, 132, -610, 9, t);
}

// A cape closes at the front, so it is one mirrored outline starting on the centre line, unlike
// the open jackets.
void capelet(rt::Graphics& g, bool leaves, const Tone& t, Motif m) {
    g.lineStyle(4, t.line);
    g.beginFill(vertical(t.light, t.base, -680, -540));
    HalfPath p(0, -660);
    p.q(20, -676, 40, -676);
    if (leaves) {
        // Each step ends at a leaf tip or at the notch between two leaves, which makes the jagged
        // edge. The plain cape below uses fewer, wider waves.
        p.q(110, -670, 150, -620).q(156, -590, 164, -560).q(140, -574, 128, -550).q(112, -576, 92, -552);
        p.q(78, -580, 56, -562).q(40, -590, 24, -578).q(12, -600, 0, -590);
    } else {
        p.q(120, -670, 160, -570).q(130, -556, 104, -566).q(70, -540, 40, -560).q(20, -546, 0, -556);
    }
    symmetric(g, p.half());
    g.endFill();
    // These veins are drawn directly and not through symmetric, so the path spells out both sides.
    // When moving one, move its partner with the opposite x.
    g.lineStyle(2, t.line, 0.55);
    if (leaves)
        g.drawPath(
            "M 0 -640 L 0 -596 M 60 -650 L 80 -570 M -60 -650 L -80 -570 M 110 -640 L 136 -580 M -110 -640 "
            "L -136 -580");
    g.noLine();
    for (auto [x, y] : {std::pair{-110.0, -610.0}, {-50.0, -600.0}, {50.0, -600.0}, {110.0, -610.0}})
        motif(g, m, x, y, 9, t);
    // A clasp at the throat.
    bow(g, 0, -660, 40, toneOf(t.trim, t.base));
}

void drawOvertopVariant(Sketch& sk, int i) {
    const OvertopRow& r = kOvertops[i - 1];
    Tone t = toneAt(r.tone);
    // This variant replaces its table tone, so the 9 in its row has no effect. The number is tied
    // to the row's position in kOvertops.
    if (i == 28) t = {tint(sky, 0.4), lagoon, shade(lagoon, 0.4), white};
    if (r.kind == Jacket::Capelet || r.kind == Jacket::Leafcape) {
        capelet(sk.g(), r.kind == Jacket::Leafcape, t, r.motif);
        // Returning here keeps capes away from the paired drawing below, which would give them no
        // outline.
        return;
    }
    sk.pair(0, 0, [&](rt::Graphics& g) { jacketSide(g, r.kind, t, r.motif); });
    // The gem sits on the centre line, so it is drawn once, outside sk.pair, and after both sides
    // so that it lies on top.
    if (i == 28) gem(sk.g(), 0, -640, 9, lavender);
}

}  // namespace

// The counts come from the tables, so appending a row is enough to add a variant. Inserting or
// reordering rows renumbers the ones after them, and would also shift the special cases for tops 1
// and 24 and overtop 28 onto other garments.
void registerClothes(rt::Library& lib) {
    defineCategory(lib, "top", static_cast<int>(kTops.size()), drawTopVariant);
    defineCategory(lib, "bottom", static_cast<int>(kBottoms.size()), drawBottomVariant);
    defineCategory(lib, "dress", static_cast<int>(kDresses.size()), drawDressVariant);
    defineCategory(lib, "overtop", static_cast<int>(kOvertops.size()), drawOvertopVariant);
}

}  // namespace art::wardrobe
