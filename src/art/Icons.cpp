/*
 * Draws small vector pictures as path, gradient and highlight calls on an rt::Graphics. makeIcon
 * is the way in: it makes a shape, has draw() pick the drawing function for the Icon, then scales
 * and turns the result, so the functions work in fixed coordinates and know nothing of the final
 * size. They paint back to front, since later shapes cover earlier ones. The line style and the
 * open fill live in the Graphics and carry over from one call to the next, so the order of calls
 * matters.
 */
#include "art/Icons.h"

#include "art/Draw.h"
#include "art/Palette.h"

namespace art {

namespace {
using namespace colour;
constexpr double kLine = 6;  // outline in the 100-unit box: 3-4 units on a button

// White body, plum outline: the default look of an icon part.
void part(rt::Graphics& g, const char* path, std::uint32_t fill = white, std::uint32_t line = plum,
          double width = kLine) {
    // The fill is closed again on return but this line style stays set, so a caller that goes on
    // with a shape of its own sets the style first, as shield and camera do.
    g.lineStyle(width, line);
    g.beginFill(fill);
    g.drawPath(path);
    g.endFill();
}
// A stroke with an outline of its own: a plum stroke under a lighter one.
void outlinedStroke(rt::Graphics& g, const char* path, double width, std::uint32_t fill = white,
                    std::uint32_t line = plum, double edge = kLine) {
    // Closes a fill the caller may have left open; otherwise the path would be filled as well as
    // stroked.
    g.endFill();
    // The edge shows on both sides, hence twice: a width of 7 with the default edge of 6 gives a
    // 19-unit stroke under a 7-unit one, leaving 6 on either side.
    g.lineStyle(width + 2 * edge, line);
    g.drawPath(path);
    g.lineStyle(width, fill);
    g.drawPath(path);
    // Without this the light stroke would go on to outline whatever is drawn next.
    g.noLine();
}

void play(rt::Graphics& g) {
    part(g, "M -20 -36 Q -30 -41 -30 -30 L -30 30 Q -30 41 -20 36 L 34 6 Q 42 0 34 -6 Z");
    shine(g, -14, -8, 12, 34, 0.8);
}

// The body stops at x = 6, which leaves the right side free for the marks that soundOn and
// soundOff add from x = 18 on.
void speaker(rt::Graphics& g) {
    part(g,
         "M -36 -15 L -22 -15 L -2 -33 Q 6 -38 6 -28 L 6 28 Q 6 38 -2 33 L -22 15 L -36 15 "
         "Q -42 15 -42 9 L -42 -9 Q -42 -15 -36 -15 Z");
}

void soundOn(rt::Graphics& g) {
    speaker(g);
    outlinedStroke(g, "M 18 -14 Q 26 0 18 14", 7);
    outlinedStroke(g, "M 30 -26 Q 44 0 30 26", 7);
}

void soundOff(rt::Graphics& g) {
    speaker(g);
    outlinedStroke(g, "M 18 -14 L 42 12 M 42 -14 L 18 12", 9, raspberry);
}

void shield(rt::Graphics& g) {
    part(g, "M 0 -42 Q 20 -30 38 -32 Q 42 8 30 26 Q 18 40 0 46 Q -18 40 -30 26 Q -42 8 -38 -32 Q -20 -30 0 -42 Z",
         white);
    g.lineStyle(4, shade(raspberry, 0.2));
    g.beginFill(vertical(rose, raspberry, -16, 20));
    // heartPath, like starPath and twinklePath further down, runs between beginFill and endFill
    // and takes the line and fill set just before it.
    heartPath(g, 0, 2, 40);
    g.endFill();
    shine(g, -8, -8, 10, 8, 0.9);
}

void tiles(rt::Graphics& g) {
    const std::uint32_t fills[] = {rose, lemon, mint, sky};
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks the column and the half picks the row: i = 2 gives x = -39, y =
        // 3, the lower left tile. Tiles of 36 span -39 to -3 and 3 to 39, so the block is centred
        // with a gap of 6, of which the 5-unit outlines leave 1.
        double x = i % 2 == 0 ? -39 : 3, y = i < 2 ? -39 : 3;
        g.lineStyle(5, shade(fills[i], 0.55));
        g.beginFill(vertical(tint(fills[i], 0.35), fills[i], y, y + 36));
        g.drawRoundRect(x, y, 36, 36, 11);
        g.endFill();
        shine(g, x + 13, y + 10, 16, 8, 0.8);
    }
}

void gift(rt::Graphics& g) {
    g.lineStyle(kLine, plum);
    g.beginFill(vertical(tint(rose, 0.3), rose, -4, 40));
    g.drawRoundRect(-32, -6, 64, 46, 8);
    // The lid needs a fill of its own: it reaches down to y = -4 and the box starts at -6, and
    // overlapping parts within one fill would cancel out.
    g.beginFill(vertical(tint(rose, 0.5), tint(rose, 0.2), -22, -6));
    g.drawRoundRect(-38, -22, 76, 18, 7);
    g.endFill();
    part(g, "M -7 -22 L 7 -22 L 7 40 L -7 40 Z", lemon);
    part(g, "M 0 -22 Q -22 -46 -28 -32 Q -30 -20 0 -22 Z", lemon);
    part(g, "M 0 -22 Q 22 -46 28 -32 Q 30 -20 0 -22 Z", lemon);
}

void star(rt::Graphics& g) {
    g.lineStyle(kLine, shade(apricot, 0.5));
    g.beginFill(vertical(tint(lemon, 0.4), apricot, -40, 40));
    starPath(g, 0, 3, 5, 44, 20);
    g.endFill();
    shine(g, -6, -12, 14, 12, 0.8);
}

void camera(rt::Graphics& g, bool heart) {
    // Drawn before the body, whose top edge at -24 covers the base of this hump at -22.
    part(g, "M -18 -22 L -11 -33 L 11 -33 L 18 -22 Z", lavender);
    g.lineStyle(kLine, plum);
    g.beginFill(vertical(white, lavender, -24, 34));
    g.drawRoundRect(-42, -24, 84, 58, 14);
    g.endFill();
    g.lineStyle(5, plum);
    // The gradient's centre lies up and to the left of the lens centre at (0, 6), so the glass
    // looks lit from that side.
    g.beginFill(radial(tint(sky, 0.5), lagoon, -4, 0, 22));
    g.drawCircle(0, 6, 19);
    g.endFill();
    if (heart) {
        g.lineStyle(3, shade(raspberry, 0.2));
        g.beginFill(rose);
        heartPath(g, 0, 7, 20);
        g.endFill();
    } else {
        shine(g, -6, -1, 12, 9, 0.9);
    }
    g.lineStyle(3, shade(lemon, 0.5));
    g.beginFill(lemon);
    g.drawCircle(29, -12, 5);
    g.endFill();
}

void savePicture(rt::Graphics& g) {
    // The picture: a little moonlit hill in a frame, tilted as if just taken off the wall.
    g.lineStyle(kLine, plum);
    g.beginFill(vertical(tint(lemon, 0.6), lemon, -44, 8));
    g.drawRoundRect(-34, -46, 68, 56, 8);
    g.endFill();
    g.lineStyle(3, plum);
    g.beginFill(vertical(tint(sky, 0.4), sky, -38, 0));
    g.drawRoundRect(-26, -38, 52, 40, 4);
    g.beginFill(vertical(tint(leaf, 0.3), leaf, -14, 2));
    // The hill's sides and base are the edges of the picture behind it, x -26 to 26 and y = -38 +
    // 40 = 2; resize the two together.
    g.drawPath("M -26 2 L -26 -8 Q -10 -22 4 -10 Q 14 -18 26 -8 L 26 2 Z");
    g.endFill();
    g.noLine();
    g.beginFill(white);
    g.drawCircle(12, -26, 6);
    g.endFill();
    // The tray it goes down into, and the arrow that says "into".
    g.lineStyle(kLine, plum);
    g.beginFill(vertical(tint(raspberry, 0.3), raspberry, 22, 46));
    g.drawPath("M -44 22 L -30 22 L -22 34 L 22 34 L 30 22 L 44 22 L 44 40 Q 44 48 36 48 L -36 48 Q -44 48 -44 40 Z");
    g.endFill();
    // Comes last so that the arrow lies over both: it starts on the frame, which ends at y = 10,
    // and its tip at 27 is inside the tray's dip.
    outlinedStroke(g, "M 0 4 L 0 26 M -11 16 L 0 27 L 11 16", 7, white);
    shine(g, -20, -34, 14, 5, 0.8);
}

// Shared by back and backDone, so both states of the button keep the same silhouette.
const char* kBackArrow = "M -8 -36 L -42 -4 L -8 28 L -8 10 Q 18 8 36 30 Q 36 -16 -8 -18 Z";

void back(rt::Graphics& g) { part(g, kBackArrow); }

void backDone(rt::Graphics& g) {
    // The glow goes first to stay behind the arrow.
    glow(g, 0, 0, 50, white, 0.8);
    g.lineStyle(kLine, shade(apricot, 0.45));
    g.beginFill(vertical(white, tint(apricot, 0.3), -36, 30));
    g.drawPath(kBackArrow);
    g.endFill();
    g.lineStyle(3, shade(lemon, 0.4));
    g.beginFill(white);
    twinklePath(g, 30, -28, 16);
    g.endFill();
}

void check(rt::Graphics& g) { outlinedStroke(g, "M -30 2 L -8 24 L 30 -22", 14); }
void lines(rt::Graphics& g) {
    // Bars of 13 at steps of 20 leave gaps of 7, or 2 once the 5-unit outlines are counted.
    for (double y : {-26.0, -6.0, 14.0}) {
        g.lineStyle(5, plum);
        g.beginFill(white);
        g.drawRoundRect(-30, y, 60, 13, 6.5);
        g.endFill();
    }
}
// Both bars are in one path, so both dark strokes are down before either light one and no outline
// cuts through the crossing.
void cross(rt::Graphics& g) { outlinedStroke(g, "M -22 -22 L 22 22 M 22 -22 L -22 22", 14); }

void faceBubbles(rt::Graphics& g) {
    g.lineStyle(kLine, shade(apricot, 0.55));
    g.beginFill(vertical(tint(peach, 0.4), peach, -20, 36));
    g.drawCircle(-8, 8, 30);
    g.endFill();
    g.beginFill(rose, 0.6);
    g.noLine();
    // drawEllipse takes a corner and a size, not a centre. These cheeks are centred at x = -26 and
    // 10, evenly about the face's own centre at -8, as are the eyes and mouth below.
    g.drawEllipse(-32, 14, 12, 8);
    g.drawEllipse(4, 14, 12, 8);
    g.endFill();
    // The fill is already closed here, so the eyes and mouth stay plain curves.
    g.lineStyle(4, plum);
    g.drawPath("M -24 2 Q -20 -3 -16 2 M 0 2 Q 4 -3 8 2 M -16 20 Q -8 28 0 20");
    struct Bubble {
        double x, y, r;
    };
    for (Bubble b : {Bubble{26, -26, 14}, Bubble{38, 6, 9}, Bubble{6, -42, 8}}) {
        g.lineStyle(4, lagoon);
        // Highlight offsets are shares of the radius, so a bubble of any size looks alike: for r =
        // 14 the shine below is 8.4 by 5.6.
        g.beginFill(radial(white, tint(sky, 0.3), b.x - b.r * 0.3, b.y - b.r * 0.3, b.r));
        g.drawCircle(b.x, b.y, b.r);
        g.endFill();
        shine(g, b.x - b.r * 0.35, b.y - b.r * 0.4, b.r * 0.6, b.r * 0.4, 1);
    }
}

void comb(rt::Graphics& g) {
    outlinedStroke(g, "M -30 -22 Q -14 -44 4 -28 Q 20 -14 36 -34", 10, apricot);
    g.lineStyle(5, shade(rose, 0.55));
    g.beginFill(vertical(tint(rose, 0.3), rose, -4, 40));
    g.drawPath("M -40 -8 L 40 -8 Q 44 -8 44 -4 L 44 6 L -44 6 L -44 -4 Q -44 -8 -40 -8 Z");
    // The teeth share the spine's fill, which works because they start at y = 6, exactly where the
    // spine ends; moved up, the overlap would cancel out. The last one starts at -41 + 77 = 36 and
    // ends at 42, inside the spine's 44.
    for (int i = 0; i < 8; ++i) g.drawRoundRect(-41 + i * 11, 6, 6, 30, 3);
    g.endFill();
    shine(g, -12, -3, 44, 5, 0.8);
}

void dress(rt::Graphics& g) {
    g.lineStyle(kLine, shade(raspberry, 0.35));
    g.beginFill(vertical(tint(rose, 0.35), raspberry, -40, 44));
    g.drawPath(
        "M -14 -42 L -8 -28 L 8 -28 L 14 -42 L 22 -38 L 16 -14 Q 36 18 42 40 Q 0 50 -42 40 "
        "Q -36 18 -16 -14 L -22 -38 Z");
    g.endFill();
    g.lineStyle(4, shade(raspberry, 0.35));
    g.beginFill(lemon);
    g.drawRoundRect(-17, -16, 34, 9, 4.5);
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.85);
    // Naming std::pair in the first entry fixes the type of the bare braces after it.
    for (auto [x, y] : {std::pair{-18.0, 22.0}, {0.0, 10.0}, {18.0, 22.0}, {-8.0, 32.0}, {10.0, 34.0}})
        g.drawCircle(x, y, 3.5);
    g.endFill();
}

void lipstick(rt::Graphics& g) {
    g.lineStyle(kLine, plum);
    g.beginFill(vertical(tint(raspberry, 0.3), raspberry, -46, 0));
    g.drawPath("M -11 -4 L -11 -30 Q -11 -40 -2 -44 L 11 -50 L 11 -4 Z");
    // Each piece has its own fill and laps over the one before: the stick ends at -4 under a band
    // from -8 to 8, whose foot lies under the case from 6 down.
    g.beginFill(vertical(tint(lemon, 0.5), lemon, -8, 8));
    g.drawRoundRect(-15, -8, 30, 16, 4);
    g.beginFill(vertical(tint(lilac, 0.3), violet, 6, 48));
    g.drawRoundRect(-17, 6, 34, 42, 7);
    g.endFill();
    shine(g, -7, 26, 7, 28, 0.7);
    shine(g, -4, -28, 5, 18, 0.7);
}

void hand(rt::Graphics& g) {
    // Outline pass then fill pass: the fingers join the palm without inner lines.
    struct Finger {
        // x is the finger's left edge and top its tip; every finger is 14 wide.
        double x, top;
    };
    const Finger fingers[] = {{-27, -30}, {-11, -44}, {5, -46}, {21, -38}};
    for (int pass = 0; pass < 2; ++pass) {
        // Half of the 12-unit stroke falls outside each part. The second pass paints over the
        // inner half and the lines where parts meet, so 6 units remain around the whole hand.
        if (pass == 0)
            g.lineStyle(kLine * 2, shade(apricot, 0.55));
        else
            g.noLine();
        // One fill per part: overlapping parts of one fill would cancel out.
        std::uint32_t skin = pass == 0 ? peach : tint(peach, 0.25);
        for (const auto& f : fingers) {
            g.beginFill(skin);
            // The height makes every finger end at y = 14 whatever its tip, well inside the palm,
            // which starts at -4.
            g.drawRoundRect(f.x, f.top, 14, 14 - f.top, 7);
        }
        g.beginFill(skin);
        g.drawRoundRect(-29, -4, 60, 48, 20);
        g.beginFill(skin);
        g.drawPath("M -26 20 Q -48 2 -42 -8 Q -36 -14 -20 4 Z");
        g.endFill();
    }
    g.lineStyle(3, shade(raspberry, 0.35));
    for (const auto& f : fingers) {
        g.beginFill(vertical(rose, raspberry, f.top + 2, f.top + 14));
        g.drawRoundRect(f.x + 2.5, f.top + 2.5, 9, 12, 4.5);
        g.endFill();
    }
    shine(g, -4, 12, 30, 12, 0.5);
}

void puzzleStar(rt::Graphics& g) {
    g.lineStyle(kLine, shade(mint, 0.6));
    g.beginFill(vertical(tint(mint, 0.4), shade(mint, 0.1), -40, 36));
    g.drawPath(
        "M -34 -22 L -12 -22 Q -16 -38 -2 -38 Q 12 -38 8 -22 L 28 -22 L 28 -4 Q 42 -8 42 6 Q 42 20 28 16 "
        "L 28 38 L -34 38 L -34 18 Q -20 22 -20 8 Q -20 -6 -34 -2 Z");
    g.endFill();
    shine(g, -12, -10, 22, 10, 0.7);
    g.lineStyle(5, shade(apricot, 0.5));
    // Painted after the puzzle piece so the star sits on its upper right corner.
    g.beginFill(vertical(tint(lemon, 0.4), apricot, -46, -6));
    starPath(g, 30, -28, 5, 20, 9);
    g.endFill();
}

constexpr double kFairyLine = 3.5;

void fairyWings(rt::Graphics& g) {
    g.lineStyle(kFairyLine, violet);
    // Two left wings, then the same two with x negated; a change to one side needs its mirror on
    // the other.
    for (const char* wing :
         {"M -3 -6 C -28 -44 -54 -30 -46 -8 C -42 4 -20 6 -3 -2 Z",
          "M -3 0 C -28 6 -42 22 -30 31 C -20 36 -8 20 -3 4 Z", "M 3 -6 C 28 -44 54 -30 46 -8 C 42 4 20 6 3 -2 Z",
          "M 3 0 C 28 6 42 22 30 31 C 20 36 8 20 3 4 Z"}) {
        // The gradient runs from y = -40 to 30 for all four, so the shading carries on from upper
        // to lower wings. A fresh fill for each keeps any overlap from cancelling out.
        g.beginFill(rt::LinearGradient{{{0, white, 0.9}, {1, lavender, 0.85}}, {0, -40}, {0, 30}});
        g.drawPath(wing);
    }
    g.endFill();
}

void fairyFigure(rt::Graphics& g) {
    // Back to front: hair behind the head, legs, dress, arms and wand, face, fringe.
    // The head is about a third of her height.
    constexpr double line = kFairyLine;
    const std::uint32_t skin = peach, skinLine = shade(apricot, 0.55), hair = mix(violet, lilac, 0.4);
    g.lineStyle(line, shade(hair, 0.4));
    g.beginFill(vertical(tint(hair, 0.2), hair, -52, -8));
    g.drawCircle(0, -26, 19);
    // The bun gets its own fill because its circle overlaps the head of hair.
    g.beginFill(vertical(tint(hair, 0.2), hair, -52, -36));
    g.drawCircle(0, -45, 8);
    g.endFill();
    // The legs start at y = 28, above the hem, so that the dress painted later hides their tops.
    outlinedStroke(g, "M -5 28 L -7 44 M 5 28 L 8 43", 5, skin, skinLine, 2.5);
    g.lineStyle(2.5, shade(raspberry, 0.3));
    g.beginFill(raspberry);
    g.drawEllipse(-12, 41, 10, 6);
    g.drawEllipse(4, 40, 10, 6);
    g.lineStyle(line, shade(raspberry, 0.35));
    g.beginFill(vertical(tint(rose, 0.3), raspberry, -8, 32));
    g.drawPath("M -8 -9 L 8 -9 Q 12 6 23 27 Q 18 33 12 30 Q 6 35 0 31 Q -6 35 -12 30 Q -18 33 -23 27 Q -12 6 -8 -9 Z");
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.85);
    for (auto [x, y] : {std::pair{-10.0, 20.0}, {0.0, 14.0}, {10.0, 21.0}, {-3.0, 25.0}}) g.drawCircle(x, y, 2);
    g.endFill();
    outlinedStroke(g, "M -6 -4 Q -17 -6 -23 -17 M 6 -4 Q 15 3 18 12", 4.5, skin, skinLine, 2.5);
    // The wand starts where the raised arm ends, (-23, -17), and its far end lies under the star;
    // move the hand and all three must follow.
    outlinedStroke(g, "M -23 -17 L -29 -33", 2.5, lemon, shade(apricot, 0.5), 1.5);
    g.lineStyle(2.5, shade(apricot, 0.5));
    g.beginFill(lemon);
    starPath(g, -30, -37, 5, 8, 3.6);
    g.endFill();
    g.lineStyle(line, skinLine);
    g.beginFill(vertical(tint(skin, 0.45), skin, -40, -8));
    g.drawCircle(0, -23, 15.5);
    g.endFill();
    g.lineStyle(line, shade(hair, 0.4));
    g.beginFill(vertical(tint(hair, 0.25), hair, -42, -26));
    g.drawPath("M -16 -24 Q -16 -42 0 -41 Q 16 -42 16 -24 Q 10 -33 2 -31 Q -8 -34 -16 -24 Z");
    g.endFill();
    g.noLine();
    g.beginFill(plum);
    g.drawEllipse(-8.5, -25, 5, 7);
    g.drawEllipse(3.5, -25, 5, 7);
    g.beginFill(white);
    // The glints are shifted by 12 from one eye to the other, like the eyes themselves, and not
    // mirrored, so both catch the light from the same side.
    g.drawCircle(-6.8, -23.4, 1.4);
    g.drawCircle(5.2, -23.4, 1.4);
    g.drawCircle(-5.4, -19.8, 0.7);
    g.drawCircle(6.6, -19.8, 0.7);
    g.beginFill(rose, 0.55);
    g.drawEllipse(-14, -18, 7, 4.5);
    g.drawEllipse(7, -18, 7, 4.5);
    g.endFill();
    g.lineStyle(1.8, plum);
    g.drawPath("M -3.5 -14.5 Q 0 -11.5 3.5 -14.5");
    g.noLine();
}

void fairy(rt::Graphics& g) {
    // The wings go first so the body covers their roots.
    fairyWings(g);
    fairyFigure(g);
}

void fairySwap(rt::Graphics& g) {
    fairy(g);
    // The badge with the swap arrows.
    g.lineStyle(4, plum);
    g.beginFill(vertical(white, tint(lemon, 0.3), 10, 50));
    g.drawCircle(31, 31, 19);
    g.endFill();
    // Flat ends stop the arcs at their end points, where the arrow heads painted below take over.
    g.lineStyle(4, violet, 1, rt::LineCap::Butt);
    g.drawPath("M 20 28 A 11.5 11.5 0 0 1 38 22 M 42 34 A 11.5 11.5 0 0 1 24 40");
    g.noLine();
    g.beginFill(violet);
    // Heads and arcs are each a pair turned half round the badge's centre at (31, 31): a point (x,
    // y) has its partner at (62 - x, 62 - y), as (34, 17) and (28, 45).
    g.drawPath("M 34 17 L 44 21 L 36 28 Z M 28 45 L 18 41 L 26 34 Z");
    g.endFill();
}

// There is no default case: an Icon added to the enum without a line here gives a shape with
// nothing drawn in it.
void draw(Icon icon, rt::Graphics& g) {
    switch (icon) {
        case Icon::Play: play(g); break;
        case Icon::SoundOn: soundOn(g); break;
        case Icon::SoundOff: soundOff(g); break;
        case Icon::Shield: shield(g); break;
        case Icon::Tiles: tiles(g); break;
        case Icon::Gift: gift(g); break;
        case Icon::Star: star(g); break;
        case Icon::Camera: camera(g, false); break;
        case Icon::CameraHeart: camera(g, true); break;
        case Icon::SavePicture: savePicture(g); break;
        case Icon::Back: back(g); break;
        case Icon::BackDone: backDone(g); break;
        case Icon::Check: check(g); break;
        case Icon::Lines: lines(g); break;
        case Icon::Cross: cross(g); break;
        case Icon::FaceBubbles: faceBubbles(g); break;
        case Icon::Comb: comb(g); break;
        case Icon::Dress: dress(g); break;
        case Icon::Lipstick: lipstick(g); break;
        case Icon::Hand: hand(g); break;
        case Icon::PuzzleStar: puzzleStar(g); break;
        case Icon::FairySwap: fairySwap(g); break;
        case Icon::Fairy: fairy(g); break;
        case Icon::FairyWings: fairyWings(g); break;
        case Icon::FairyFigure: fairyFigure(g); break;
    }
}
}  // namespace

std::shared_ptr<rt::Shape> makeIcon(Icon icon, double size, double degrees) {
    auto s = makeShape();
    draw(icon, s->graphics());
    // The drawings use a 100-unit box, so a size of 50 scales by 0.5 and turns the 6-unit outline
    // into 3. As the box is centred on the origin, the rotation turns the icon about its middle.
    s->setScale(size / 100);
    s->setRotation(degrees);
    return s;
}

}  // namespace art
