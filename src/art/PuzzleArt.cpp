#include "art/PuzzleArt.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "art/ButtonArt.h"
#include "art/DialogArt.h"
#include "art/Draw.h"
#include "art/Icons.h"
#include "art/JumperArt.h"
#include "art/Palette.h"
#include "art/PuzzlePictures.h"
#include "art/Scenery.h"
#include "art/SparkleArt.h"
#include "runtime/Runtime.h"
#include "runtime/graphics/BitmapData.h"

namespace art {

using namespace colour;
using namespace puzzle;

namespace {

constexpr std::uint32_t kWood = 0xD9A37A;
// Where the picture lies on the stage.
constexpr double kPicX = 60, kPicY = 230;

// --- cutting the pieces -------------------------------------------------------

// Which way the knob of an inner edge of the grid points: +1 towards the cell with
// the larger column or row. Varied over the grid so that no two pieces look alike.
int knob(bool vertical, int col, int row) { return ((col * 5 + row * 3 + (vertical ? 1 : 0)) % 3) == 0 ? -1 : 1; }

// One edge of a piece from a to b, with a knob out of the piece (tab +1), into it
// (-1) or none (0, the picture's border). Pieces are traced clockwise, so the outward
// side lies to the left of the travel direction on screen.
void edge(rt::Graphics& g, rt::Point a, rt::Point b, int tab) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double nx = dy, ny = -dx;  // outward, as long as the edge
    auto at = [&](double t, double n) { return rt::Point{a.x + dx * t + nx * n * tab, a.y + dy * t + ny * n * tab}; };
    if (tab == 0) {
        g.lineTo(b.x, b.y);
        return;
    }
    auto line = [&](double t, double n) {
        auto p = at(t, n);
        g.lineTo(p.x, p.y);
    };
    auto cubic = [&](double t1, double n1, double t2, double n2, double t3, double n3) {
        auto p1 = at(t1, n1), p2 = at(t2, n2), p3 = at(t3, n3);
        g.cubicTo(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    };
    line(0.36, 0);
    cubic(0.42, 0, 0.44, 0.05, 0.41, 0.09);
    cubic(0.36, 0.16, 0.39, 0.23, 0.5, 0.23);
    cubic(0.61, 0.23, 0.64, 0.16, 0.59, 0.09);
    cubic(0.56, 0.05, 0.58, 0, 0.64, 0);
    line(1, 0);
}

// The outline of the piece at a cell, in coordinates with the cell's centre at (ox, oy).
void piecePath(rt::Graphics& g, GridCell cell, double ox, double oy) {
    double x0 = ox - Cell / 2, y0 = oy - Cell / 2, x1 = ox + Cell / 2, y1 = oy + Cell / 2;
    int c = cell.col, r = cell.row;
    int top = r == 0 ? 0 : -knob(false, c, r - 1);
    int right = c == Grid - 1 ? 0 : knob(true, c, r);
    int bottom = r == Grid - 1 ? 0 : knob(false, c, r);
    int left = c == 0 ? 0 : -knob(true, c - 1, r);
    g.moveTo(x0, y0);
    edge(g, {x0, y0}, {x1, y0}, top);
    edge(g, {x1, y0}, {x1, y1}, right);
    edge(g, {x1, y1}, {x0, y1}, bottom);
    edge(g, {x0, y1}, {x0, y0}, left);
    g.closePath();
}

rt::Point cellCentre(GridCell cell) { return {kPicX + (cell.col + 0.5) * Cell, kPicY + (cell.row + 0.5) * Cell}; }

// Pictures are painted at the scale the screen shows them with: the guide, the board
// and the pieces at rest then show their pixels one for one, a plain copy, where a
// picture painted larger would be filtered down over most of the screen each time the
// board is drawn again (a piece lifted or let go).
double paintScale() {
    double scale = rt::Runtime::exists() ? rt::stage().deviceScale() : 1;
    return scale > 0 ? scale : 1;
}

// The picture painted once per run and screen scale, when its level first shows it;
// `cut` adds the whole cut of the puzzle over it, faint, so that the picture reads as
// a jigsaw (the board's copy: its lines, painted in, cost nothing when it is shown).
std::shared_ptr<rt::BitmapData> paintedPicture(int index, double scale, bool cut) {
    static std::map<std::tuple<int, double, bool>, std::shared_ptr<rt::BitmapData>> painted;
    auto& slot = painted[{index, scale, cut}];
    if (!slot) {
        int px = int(std::ceil(PictureSize * scale));
        slot = std::make_shared<rt::BitmapData>(px, px, false, 0xFFFFFFFF);
        auto scene = std::make_shared<rt::Clip>();
        pictures()[index].draw(*scene);
        if (cut) {
            auto& g = addShape(*scene);
            g.lineStyle(1.5, white, 0.45);
            for (int r = 0; r < Grid; ++r)
                for (int c = 0; c < Grid; ++c) piecePath(g, {c, r}, (c + 0.5) * Cell, (r + 0.5) * Cell);
        }
        slot->draw(*scene, rt::Matrix::scaling(scale, scale));
    }
    return slot;
}

// Bitmap pixels to the coordinates of something whose origin lies at stage (ox, oy).
rt::Matrix pictureTo(double scale, double ox, double oy) {
    return {1 / scale, 0, 0, 1 / scale, kPicX - ox, kPicY - oy};
}

// One frame's drawings, filled with the picture only when the frame first shows.
struct FrameArt {
    int picture;
    std::weak_ptr<rt::Shape> guide, board;
    std::array<std::weak_ptr<rt::Shape>, 5> pieceFaces, places;
    bool filled = false;

    void fill() {
        if (filled) return;
        filled = true;
        double scale = paintScale();
        auto bitmap = paintedPicture(picture, scale, false);
        const auto& cells = pictures()[picture].pieces;
        if (auto s = guide.lock()) {
            // The board covers the rest of the picture: the faded guide is only ever
            // seen through its holes, and is only painted there.
            auto& g = s->graphics();
            g.beginBitmapFill(bitmap, pictureTo(scale, 0, 0), false);
            for (auto cell : cells) {
                auto c = cellCentre(cell);
                piecePath(g, cell, c.x, c.y);
            }
            g.endFill();
        }
        if (auto s = board.lock()) {
            // The picture with five holes: the pieces' outlines inside the same fill
            // leave them open.
            auto& g = s->graphics();
            g.beginBitmapFill(paintedPicture(picture, scale, true), pictureTo(scale, 0, 0), false);
            g.drawRect(kPicX, kPicY, PictureSize, PictureSize);
            for (auto cell : cells) {
                auto c = cellCentre(cell);
                piecePath(g, cell, c.x, c.y);
            }
            g.endFill();
        }
        for (int i = 0; i < 5; ++i)
            if (auto s = places[i].lock()) {
                s->graphics().lineStyle(3, plum, 0.7);
                piecePath(s->graphics(), cells[i], 0, 0);
            }
        for (int i = 0; i < 5; ++i) {
            auto s = pieceFaces[i].lock();
            if (!s) continue;
            auto c = cellCentre(cells[i]);
            auto& g = s->graphics();
            // A white rim inside a plum outline sets the piece apart from the picture
            // it is carried over.
            g.lineStyle(7, white, 0.9);
            piecePath(g, cells[i], 0, 0);
            g.lineStyle(3, plum);
            g.beginBitmapFill(bitmap, pictureTo(scale, c.x, c.y), false);
            piecePath(g, cells[i], 0, 0);
            g.endFill();
        }
    }
};

void puzzleClipArt(rt::Clip& c) {
    const auto& all = pictures();
    c.setTotalFrames(int(all.size()));
    for (int p = 0; p < int(all.size()); ++p) {
        int frame = p + 1;
        auto art = std::make_shared<FrameArt>();
        art->picture = p;
        auto guide = makeShape();
        guide->setName("elem");
        art->guide = guide;
        c.addFrameChild(guide, frame, frame);
        auto board = makeShape();
        art->board = board;
        c.addFrameChild(board, frame, frame);
        for (int i = 0; i < 5; ++i) {
            // Each piece's place, outlined, named so that scripts and random play find it.
            auto centre = cellCentre(all[p].pieces[i]);
            auto place = makeShape(centre.x, centre.y);
            place->setName("place" + std::to_string(i + 1));
            art->places[i] = place;
            c.addFrameChild(place, frame, frame);
        }
        for (int i = 0; i < 5; ++i) {
            auto piece = std::make_shared<rt::Clip>();
            piece->setName("piece" + std::to_string(i + 1));
            piece->setMouseChildren(false);
            auto centre = cellCentre(all[p].pieces[i]);
            piece->setPosition(centre.x, centre.y);
            // A soft shadow lifts the piece off the tray and the picture.
            auto shadow = makeShape(5, 8);
            shadow->graphics().beginFill(plum, 0.3);
            piecePath(shadow->graphics(), all[p].pieces[i], 0, 0);
            shadow->graphics().endFill();
            piece->addChild(shadow);
            auto face = makeShape();
            art->pieceFaces[i] = face;
            piece->addChild(face);
            c.addFrameChild(piece, frame, frame);
        }
        c.addFrameAction(frame, [art](rt::Clip&) { art->fill(); });
    }
    c.stopAt(1);
}

// --- the screen ---------------------------------------------------------------

void pictureFrame(rt::Clip& c) {
    auto& g = addShape(c);
    constexpr double pad = 26, x = kPicX - pad, y = kPicY - pad, w = PictureSize + 2 * pad;
    g.noLine();
    g.beginFill(plum, 0.22);
    g.drawRoundRect(x + 4, y + 14, w, w, 40);
    g.lineStyle(5, shade(lilac, 0.55));
    g.beginFill(vertical(tint(lavender, 0.4), lilac, y, y + w));
    g.drawRoundRect(x, y, w, w, 40);
    g.endFill();
    g.lineStyle(3, white, 0.6);
    g.drawRoundRect(x + 8, y + 8, w - 16, w - 16, 32);
    // The mat behind the picture, where the faded guide shows.
    g.lineStyle(4, shade(lilac, 0.5));
    g.beginFill(cream);
    g.drawRect(kPicX, kPicY, PictureSize, PictureSize);
    g.endFill();
    // Gems at the corners and the middles of the frame.
    for (auto [gx, gy] : {std::pair{x + 14, y + 14},
                          {x + w - 14, y + 14},
                          {x + 14, y + w - 14},
                          {x + w - 14, y + w - 14},
                          {x + w / 2, y + 13},
                          {x + w / 2, y + w - 13}}) {
        g.lineStyle(2.5, shade(rose, 0.45));
        g.beginFill(vertical(tint(rose, 0.5), raspberry, gy - 9, gy + 9));
        g.drawCircle(gx, gy, 9);
        g.endFill();
        shine(g, gx - 2, gy - 4, 8, 4, 0.8);
    }
}

void tray(rt::Clip& c) {
    auto& g = addShape(c);
    constexpr double x = 22, y = 1010, w = 616, h = 188;
    g.noLine();
    g.beginFill(plum, 0.22);
    g.drawRoundRect(x, y + 14, w, h, 60);
    // A woven basket tray.
    g.lineStyle(5, shade(kWood, 0.5));
    g.beginFill(vertical(tint(kWood, 0.45), kWood, y, y + h));
    g.drawRoundRect(x, y, w, h, 60);
    g.endFill();
    g.lineStyle(2, shade(kWood, 0.35), 0.6);
    for (double wx = x + 40; wx < x + w - 20; wx += 34)
        g.drawPath("M " + std::to_string(wx) + " " + std::to_string(y + 10) + " q 10 " + std::to_string(h / 2 - 10) +
                   " 0 " + std::to_string(h - 20));
    g.lineStyle(4, shade(kWood, 0.5));
    g.beginFill(vertical(tint(cream, 0.2), tint(peach, 0.5), y + 18, y + h - 18));
    g.drawRoundRect(x + 18, y + 18, w - 36, h - 36, 44);
    g.endFill();
    g.lineStyle(3, blush);
    g.drawRoundRect(x + 28, y + 28, w - 56, h - 56, 36);
}

// The introduction: a piece lifted from the tray into its place in the picture, and
// the button that starts.
void firstImageArt(rt::Clip& c) {
    dialogVeil(c);
    dialogPanel(c, 360, 640, 580, 820);
    auto& g = addShape(c, 360, 520);
    // A small picture with one hole...
    g.lineStyle(5, plum);
    g.beginFill(vertical(tint(sky, 0.3), tint(blush, 0.5), -170, 130));
    g.drawRoundRect(-200, -170, 400, 300, 30);
    g.endFill();
    cloud(g, -110, -90, 120);
    g.lineStyle(4, shade(leaf, 0.5));
    g.beginFill(vertical(tint(leaf, 0.3), leaf, 30, 130));
    g.drawPath("M -200 60 Q -60 10 60 50 Q 140 20 200 40 L 200 100 Q 200 130 170 130 L -170 130 Q -200 130 -200 100 Z");
    g.endFill();
    g.lineStyle(3, plum, 0.8);
    g.beginFill(white, 0.55);
    piecePath(g, {2, 2}, 60, -40);
    g.endFill();
    // ...and the piece on its way home along a dotted arc, under a pointing finger.
    g.noLine();
    for (int i = 0; i < 7; ++i) {
        double t = i / 6.0;
        g.beginFill(rose, 0.4 + 0.6 * t);
        g.drawCircle(-120 + t * 170, 230 - t * 230 - std::sin(t * M_PI) * 60, 4 + 2 * t);
    }
    g.endFill();
    g.lineStyle(3, plum);
    g.beginFill(vertical(tint(rose, 0.4), rose, 170, 270));
    piecePath(g, {2, 2}, -150, 240);
    g.endFill();
    shine(g, -160, 220, 40, 14, 0.7);
    g.lineStyle(4, plum);
    g.beginFill(vertical(tint(peach, 0.5), peach, 230, 320));
    g.drawPath(
        "M -128 300 L -128 252 Q -128 240 -118 240 Q -108 240 -108 252 L -108 272 Q -94 268 -90 278 Q -80 276 "
        "-78 286 L -78 306 Q -78 322 -94 322 L -114 322 Q -126 322 -134 312 L -148 292 Q -152 282 -142 280 Q "
        "-134 280 -128 288 Z");
    g.endFill();
    twinkleSparkle(g, 110, -70, 18, lemon);
    twinkleSparkle(g, 20, -10, 10, white);
    placeSymbol(c, "puzzleOkBtn", "okBtn", 360, 930);
}

// One to three stars won, by level; the third comes with a crown and the way home.
void congratzArt(rt::Clip& c) {
    c.setTotalFrames(3);
    auto veil = std::make_shared<rt::Clip>();
    dialogVeil(*veil);
    dialogPanel(*veil, 360, 640, 580, 760);
    veil->setMouseEnabled(true);
    c.addFrameChild(veil, 1, 3);
    for (int level = 1; level <= 3; ++level) {
        auto stars = makeShape(360, 520);
        auto& g = stars->graphics();
        glow(g, 0, 0, 230, lemon, 0.45);
        for (int i = 0; i < 3; ++i) {
            bool won = i < level;
            double x = (i - 1) * 160, y = i == 1 ? -30 : 10, r = 66;
            g.lineStyle(5, won ? shade(lemon, 0.5) : shade(lavender, 0.5));
            g.beginFill(won ? vertical(tint(lemon, 0.55), mix(lemon, apricot, 0.45), y - r, y + r)
                            : vertical(tint(lavender, 0.5), lavender, y - r, y + r));
            starPath(g, x, y, 5, r, r * 0.48);
            g.endFill();
            if (won) shine(g, x - r * 0.15, y - r * 0.35, r * 0.55, r * 0.22, 0.7);
        }
        twinkleSparkle(g, -220, -120, 18, white);
        twinkleSparkle(g, 220, -110, 14, lemon);
        starSparkle(g, 200, 110, 14, blush, white);
        starSparkle(g, -200, 120, 12, lavender, white);
        if (level == 3) {
            g.lineStyle(4, shade(lemon, 0.5));
            g.beginFill(vertical(white, lemon, -200, -130));
            g.drawPath("M -60 -130 L -50 -196 L -24 -158 L 0 -210 L 24 -158 L 50 -196 L 60 -130 Q 0 -118 -60 -130 Z");
            g.endFill();
            g.noLine();
            g.beginFill(rose);
            g.drawCircle(0, -150, 8);
            g.endFill();
        }
        c.addFrameChild(stars, level, level);
    }
    {
        // The finished picture's frame in small, and the fairy's cheer.
        auto cheer = makeShape(360, 720);
        auto& g = cheer->graphics();
        // Confetti and hearts.
        Scatter s(5);
        const std::uint32_t bits[] = {rose, lemon, mint, sky, lilac, apricot};
        g.noLine();
        for (int i = 0; i < 26; ++i) {
            double x = s.range(-250, 250), y = s.range(-470, 20);
            if (std::abs(x) < 230 && y > -330 && y < -100) continue;
            g.beginFill(bits[i % 6]);
            g.drawRoundRect(x, y, 14, 8, 4);
        }
        g.endFill();
        g.lineStyle(3, shade(rose, 0.4));
        g.beginFill(vertical(tint(rose, 0.4), rose, -20, 20));
        heartPath(g, -90, 0, 44);
        heartPath(g, 90, 0, 44);
        g.endFill();
        c.addFrameChild(cheer, 1, 3);
    }
    placeSymbol(c, "puzzleNextBtn", "nextGameBtn", 360, 880);
    c.stopAt(1);
}

void puzzleScreenArt(rt::Clip& c) {
    duskSky(c, 760, 83);
    {
        auto& clouds = addShape(c);
        cloud(clouds, -260, 300, 220);
        cloud(clouds, 980, 420, 240);
        cloud(clouds, 120, -120, 180);
    }
    hills(c, 860, 50, tint(lilac, 0.35), lilac, 89);
    forestEdge(c, 930, 150, mix(violet, lilac, 0.4), 97);
    hills(c, 960, 40, tint(leaf, 0.4), mix(leaf, mint, 0.4), 101);
    meadowDetails(c, -700, 1000, 1420, 2100, 90, 103);
    mushroom(c, -120, 1000, 1.3, rose, lemon);
    mushroom(c, 840, 1010, 1.2, lilac, lavender);
    mushroom(c, 680, 1230, 0.7, lagoon, mint);
    fireflies(c, -600, 100, 1320, 1500, 30, 107);
    pictureFrame(c);
    tray(c);
    addClip(c, 0, 0, "gameHolder");
    placeSymbol(c, "menuButoaneem", "menuButtons", 75, 170);
    placeSymbol(c, "moreGamesBtnnnnn", "moreGamesBtn", 645, 170);
    auto intro = addClip(c, 0, 0, "firstImage");
    firstImageArt(*intro);
    intro->setVisible(false);
    placeSymbol(c, "tranzitionAnim", "tranzition_mc", 0, 0);
}

}  // namespace

void registerPuzzleArt(rt::Library& lib) {
    lib.defineArt("puzzleOkBtn", [](rt::Clip& c) {
        auto& halo = addShape(c);
        glow(halo, 0, 0, 120, lemon, 0.5);
        roundButton(c, 78, toneOf(leaf), Icon::Check, 86);
    });
    lib.defineArt("puzzleNextBtn", [](rt::Clip& c) {
        c.setTotalFrames(2);
        auto halo = makeShape();
        glow(halo->graphics(), 0, 0, 120, lemon, 0.5);
        c.addFrameChild(halo, 1, 2);
        c.addFrameChild(makeRoundBody(78, toneOf(rose)), 1, 1);
        c.addFrameChild(makeIcon(Icon::Play, 86), 1, 1);
        c.addFrameChild(makeRoundBody(78, toneOf(lagoon)), 2, 2);
        auto home = makeShape();
        houseGlyph(home->graphics());
        home->setScale(1.25);
        c.addFrameChild(home, 2, 2);
        c.stopAt(1);
    });
    lib.defineArt("puzzleGameScreen", puzzleClipArt);
    lib.defineArt("congratzScreenPuzzle", congratzArt);
    lib.defineArt("puzzleScreen", puzzleScreenArt);
}

}  // namespace art
