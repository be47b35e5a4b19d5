#include "art/PlayerSelectArt.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/ButtonArt.h"
#include "art/Draw.h"
#include "art/FairyLooks.h"
#include "art/Landscape.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/SparkleArt.h"
#include "art/SymbolNames.h"
#include "runtime/Runtime.h"

namespace art {

using namespace colour;

namespace {

// Rest rows chosen so that each fairy's feet touch her pedestal; the inner offsets put her
// feet at (360, 1010) when the game brings her to her front position with scale 1.
constexpr std::array<SelectFairyPlacement, 3> kPlacements{{
    {163.5, 1146.3, 0.62, -54, -236},
    {423.2, 1193.1, 0.62, -102, -376},
    {638.4, 1129.0, 0.62, -78, -208},
}};

// The looks the fairies start in, as the row shows them before the game dresses them
// from their records.
const std::array<std::vector<std::string>, 3> kDefaultLooks{{
    {"eyeA9", "eyebrows14", "hair10", "dress4", "shoes1", "manusi10", "earrings11", "tiara5"},
    {"eyeB6", "eyebrows13", "hair14", "bottom7", "top24", "shoes2", "earrings27", "tiara13"},
    {"eyeC4", "eyebrows13", "hair4", "dress18", "overtop28", "shoes3", "earrings10", "tiara28"},
}};

// A glowing flower the fairy stands on, seen a little from above.
void pedestal(rt::Container& c, double x, double y, std::uint32_t petals) {
    auto& g = addShape(c, x, y);
    glow(g, 0, -10, 170, tint(petals, 0.5), 0.45);
    groundShadow(g, 0, 18, 230, 40, 0.25);
    g.lineStyle(4, shade(petals, 0.45));
    for (int i = 0; i < 8; ++i) {
        double a = i * 3.14159265 / 4;
        double px = std::cos(a) * 74, py = std::sin(a) * 22;
        g.beginFill(vertical(tint(petals, 0.55), petals, py - 24, py + 24));
        g.drawEllipse(px - 46, py - 20, 92, 40);
    }
    g.lineStyle(3, shade(lemon, 0.45));
    g.beginFill(radial(white, lemon, 0, -4, 70));
    g.drawEllipse(-70, -18, 140, 36);
    g.endFill();
    g.noLine();
    shine(g, -20, -8, 50, 10, 0.5);
}

// The moon's light falling on the middle of the glade, where a fairy steps forward.
void moonbeam(rt::Container& c) {
    auto& g = addShape(c);
    g.beginFill(rt::LinearGradient{{{0, white, 0.0}, {0.5, lavender, 0.18}, {1, white, 0.28}}, {0, 220}, {0, 1050}});
    g.drawPath("M 510 200 L 610 200 L 640 1060 Q 360 1110 80 1060 Z");
    g.endFill();
}

void glade(rt::Clip& c) {
    duskSky(c, 620, 83);
    moon(c, 560, 250, 48);
    {
        auto& clouds = addShape(c);
        cloud(clouds, 90, 380, 150);
        cloud(clouds, 660, 400, 130);
        cloud(clouds, -320, 260, 230);
        cloud(clouds, 1050, 300, 230);
    }
    hills(c, 600, 50, tint(lilac, 0.35), lilac, 89);
    forestEdge(c, 660, 170, mix(violet, lilac, 0.4), 97);
    hills(c, 700, 36, tint(mint, 0.3), mix(mint, leaf, 0.5), 101);
    hills(c, 780, 26, tint(leaf, 0.4), leaf, 103);
    meadowDetails(c, -600, 820, 1320, 1950, 110, 107);
    // The spare room beside the glade is the village's edge, as on the hub: soft, in the
    // palette, standing in front of the meadow and whole wherever a common screen ends.
    villageOutskirts(c, 700, 780);
    moonbeam(c);
    // Only a tall phone reaches down to this one; the stage's own corners stay clear for
    // the name panel's buttons.
    mushroom(c, 360, 1400, 1.1, lemon, white);
    pedestal(c, 130, 1004, rose);
    pedestal(c, 360, 964, mint);
    pedestal(c, 590, 1004, lavender);
    fireflies(c, -600, 300, 1320, 1500, 46, 109);
}

void fairyButton(rt::Clip& c, int fairy) {
    const SelectFairyPlacement& p = kPlacements[static_cast<std::size_t>(fairy - 1)];
    // The wings flap by their horizontal scale about her middle: their clip sits on her
    // centre line at scale 1, the drawing inside it at her size.
    auto wings = addClip(c, p.innerX, 0, select::Wings);
    auto wingArt = rt::library().create("fairyWings" + std::to_string(fairy));
    wingArt->setPosition(0, p.innerY);
    wingArt->setScale(selectFigureScale);
    wings->addChild(wingArt);
    auto figure = rt::library().create("persDressupFig");
    figure->setName(select::Figure);
    figure->setPosition(p.innerX, p.innerY);
    figure->setScale(selectFigureScale);
    for (const auto& child : figure->children())
        if (child->kind() == rt::DisplayKind::Clip) child->setVisible(false);
    for (const char* perFairy : {"body", "eyelashesDefault"})
        if (auto clip = figure->child<rt::Clip>(perFairy)) {
            clip->setVisible(true);
            clip->gotoAndStop(fairy);
        }
    for (const auto& name : kDefaultLooks[static_cast<std::size_t>(fairy - 1)])
        if (auto clip = figure->childByName(name)) clip->setVisible(true);
    c.addChild(figure);
}

void namePanel(rt::Clip& c) {
    auto& g = addShape(c);
    // A ribbon banner with folded ends, the name on it.
    g.lineStyle(4, shade(raspberry, 0.4));
    g.beginFill(vertical(tint(raspberry, 0.2), shade(raspberry, 0.2), -40, 40));
    g.drawPath("M -190 -26 L -250 -30 L -226 4 L -250 40 L -170 36 Z M 190 -26 L 250 -30 L 226 4 L 250 40 L 170 36 Z");
    g.beginFill(vertical(tint(rose, 0.35), rose, -50, 50));
    g.drawPath("M -180 -46 Q 0 -62 180 -46 L 180 40 Q 0 24 -180 40 Z");
    g.endFill();
    g.lineStyle(2, white, 0.6);
    g.drawPath("M -168 -34 Q 0 -50 168 -34 M -168 28 Q 0 12 168 28");
    g.noLine();
    twinkleSparkle(g, -150, -60, 12, lemon);
    twinkleSparkle(g, 156, 46, 10, white);
    auto nameFrames = addClip(c, 0, -6, select::Names);
    nameFrames->setTotalFrames(3);
    for (int n = 1; n <= 3; ++n) {
        auto text = titleText(fairyLook(n).name, 54);
        nameFrames->addFrameChild(text, n, n);
    }
    nameFrames->stop();
    placeSymbol(c, select::CloseSymbol, names::CloseBtn, -275, 96);
    placeSymbol(c, select::ConfirmSymbol, select::SelectBtn, 275, 96);
}

}  // namespace

const SelectFairyPlacement& selectFairyPlacement(int fairy) {
    return kPlacements[static_cast<std::size_t>(fairy >= 1 && fairy <= 3 ? fairy - 1 : 0)];
}

void registerPlayerSelectArt(rt::Library& lib) {
    lib.defineArt(select::ConfirmSymbol, [](rt::Clip& c) { roundButton(c, 60, toneOf(leaf), Icon::Check, 76); });
    lib.defineArt(select::CloseSymbol, [](rt::Clip& c) { roundButton(c, 50, toneOf(raspberry), Icon::Cross, 58); });
    lib.defineArt("selectNamePanel", namePanel);
    for (int n = 1; n <= 3; ++n)
        lib.defineArt("selectPersBtn" + std::to_string(n), [n](rt::Clip& c) { fairyButton(c, n); });
    lib.defineArt(select::ScreenSymbol, [](rt::Clip& c) {
        glade(c);
        // The middle fairy stands a step back, so the two beside her overlap her wings.
        for (int n : {2, 1, 3}) {
            const SelectFairyPlacement& p = kPlacements[static_cast<std::size_t>(n - 1)];
            placeSymbol(c, "selectPersBtn" + std::to_string(n), "pers" + std::to_string(n) + "Btn", p.restX, p.restY,
                        p.restScale);
        }
        placeSymbol(c, "selectNamePanel", select::NamePanel, 360, 1120);
        placeSymbol(c, names::MoreGamesSymbol, names::MoreGamesBtn, 645, 170);
        placeSymbol(c, names::MenuBarSymbol, names::MenuBarChild, 75, 170);
        placeSymbol(c, names::TransitionSymbol, names::TransitionChild, 0, 0);
    });
}

}  // namespace art
