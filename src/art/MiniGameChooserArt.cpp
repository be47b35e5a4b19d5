/*
 * Builds two picture cards, a close button and the panel that carries them. The cards and the
 * button are defined as symbols of their own, and the screen's builder then places them by symbol
 * name under shorter instance names. A name changed in a definition must therefore change in the
 * matching placeSymbol call too. Within each card the body, the picture window, the figures and
 * the sparkles are added in that order, back to front.
 */
#include "art/MiniGameChooserArt.h"

#include <cmath>

#include "art/ButtonArt.h"
#include "art/DialogArt.h"
#include "art/Draw.h"
#include "art/Icons.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/SparkleArt.h"

namespace art {

using namespace colour;

namespace {
constexpr double kCardW = 440, kCardH = 270, kCorner = 44;

// The picture area of a card: a window inside the card's rim.
void pictureWindow(rt::Graphics& g, std::uint32_t top, std::uint32_t bottom) {
    // The window is inset 22 on each side of a card centred on the origin: 440 by 270 leaves 396
    // by 226, with the gradient running from -113 to 113.
    g.lineStyle(4, shade(top, 0.55));
    g.beginFill(vertical(top, bottom, -kCardH / 2 + 22, kCardH / 2 - 22));
    g.drawRoundRect(-kCardW / 2 + 22, -kCardH / 2 + 22, kCardW - 44, kCardH - 44, kCorner - 20);
    g.endFill();
}

void puzzleCard(rt::Clip& c) {
    pillButtonBody(c, kCardW, kCardH, toneOf(mint), kCorner);
    auto& g = addShape(c);
    pictureWindow(g, tint(sky, 0.4), tint(mint, 0.5));
    // Four pieces of a picture, the last one lifting out of place.
    const std::uint32_t fills[] = {rose, lemon, lilac, lagoon};
    for (int i = 0; i < 4; ++i) {
        auto piece = makeIcon(Icon::PuzzleStar, 100);
        // Only the icon's shape object is kept: its drawing is cleared and replaced by a path in
        // the card's own units, which is why the scale is set back to 1 below.
        piece->graphics().clear();
        auto& p = piece->graphics();
        p.lineStyle(5, shade(fills[i], 0.55));
        p.beginFill(vertical(tint(fills[i], 0.4), fills[i], -40, 40));
        p.drawPath(
            "M -34 -30 L -10 -30 Q -14 -46 0 -46 Q 14 -46 10 -30 L 34 -30 L 34 -6 Q 48 -10 48 4 "
            "Q 48 18 34 14 L 34 34 L -34 34 Z");
        p.endFill();
        shine(p, -10, -14, 30, 12, 0.7);
        bool loose = i == 3;
        // Column is i % 2 and row is i / 2. Piece 0 lands at (-40, -32), while piece 3 would sit
        // at (34, 38) but is pushed to (68, 46) and turned.
        piece->setPosition(-40 + (i % 2) * 74 + (loose ? 34 : 0), -32 + (i / 2) * 70 + (loose ? 8 : 0));
        piece->setRotation(loose ? 18 : 0);
        piece->setScale(1.0);
        c.addChild(piece);
    }
    auto& sp = addShape(c);
    twinkleSparkle(sp, 130, -60, 18, lemon);
    twinkleSparkle(sp, -150, 70, 12, white);
    starSparkle(sp, 150, 60, 14, lemon, white);
}

void jumperCard(rt::Clip& c) {
    pillButtonBody(c, kCardW, kCardH, toneOf(sky), kCorner);
    auto& g = addShape(c);
    pictureWindow(g, tint(lilac, 0.3), tint(blush, 0.4));
    cloud(g, -120, 80, 120);
    cloud(g, 10, 20, 110);
    cloud(g, 130, 70, 100);
    // The fairy's hop: a dotted arc of sparkles from one cloud to the next.
    g.noLine();
    for (int i = 0; i < 6; ++i) {
        // Dividing by 5.0 makes t run from 0 to exactly 1 over six dots. The arc starts and ends
        // at y 40, at x -120 and -20, and the dots grow from radius 3 to 5 as they become more
        // opaque.
        double t = i / 5.0, x = -120 + t * 100, y = 40 - std::sin(t * M_PI) * 70;
        g.beginFill(white, 0.5 + 0.5 * t);
        g.drawCircle(x, y, 3 + t * 2);
    }
    g.endFill();
    auto fairy = makeIcon(Icon::Fairy, 120, 14);
    fairy->setPosition(10, -52);
    c.addChild(fairy);
    auto& sp = addShape(c);
    twinkleSparkle(sp, 80, -80, 16, lemon);
    twinkleSparkle(sp, -60, -70, 10, white);
    starSparkle(sp, 160, -10, 12, blush, white);
}
}  // namespace

void registerMiniGameChooserArt(rt::Library& lib) {
    lib.defineArt("chooserPuzzleBtn", puzzleCard);
    lib.defineArt("chooserJumperBtn", jumperCard);
    lib.defineArt("chooserCloseBtn", [](rt::Clip& c) { roundButton(c, 46, toneOf(raspberry), Icon::Cross, 56); });
    lib.defineArt("choseMiniGameScreen", [](rt::Clip& c) {
        dialogVeil(c);
        dialogPanel(c, 360, 650, 560, 780);
        {
            // A crown of stars over the panel instead of a heading.
            auto& g = addShape(c, 360, 262);
            starSparkle(g, 0, 0, 36, lemon, white);
            starSparkle(g, -70, 18, 22, blush, white);
            starSparkle(g, 70, 18, 22, lavender, white);
        }
        // The cards are 270 high and their centres 325 apart, which leaves 55 between them.
        placeSymbol(c, "chooserPuzzleBtn", "puzzleBtn", 360, 485);
        placeSymbol(c, "chooserJumperBtn", "jumperBtn", 360, 810);
        placeSymbol(c, "chooserCloseBtn", "closeBtn", 618, 292);
    });
}

}  // namespace art
