#include "art/VillageArt.h"

#include <cmath>
#include <memory>
#include <vector>

#include "art/ButtonArt.h"
#include "art/Draw.h"
#include "art/Landscape.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/SparkleArt.h"
#include "art/SymbolNames.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/graphics/BitmapData.h"

namespace art {

using namespace colour;

namespace {
struct Activity {
    const char* instance;
    const char* symbol;
    std::uint32_t tone;
    Icon icon;
    double iconDegrees;
    double x, y;
    // Stands on a wooden post (in the lower half of the stage, where the game never
    // moves a button); otherwise floats with a halo of its own, which moves with it.
    bool onPost;
};

// Each bubble's colour is chosen against its icon, so the picture reads from arm's length
// (no skin on peach, no pink on rose), and neighbours differ.
const std::vector<Activity>& activities() {
    static const std::vector<Activity> list = {
        {"playerSelectBtn", "villageActivityBtn_playerSelect", lilac, Icon::FairySwap, 0, 360, 400, false},
        {"hairBtn", "villageActivityBtn_hair", lemon, Icon::Comb, -10, 222, 655, true},
        {"dressupBtn", "villageActivityBtn_dressup", mint, Icon::Dress, 0, 498, 655, true},
        {"cleanupBtn", "villageActivityBtn_cleanup", lagoon, Icon::FaceBubbles, 0, 110, 850, true},
        {"makeupBtn", "villageActivityBtn_makeup", sky, Icon::Lipstick, 22, 610, 850, true},
        {"manicureBtn", "villageActivityBtn_manicure", violet, Icon::Hand, 0, 205, 1075, true},
        {"photoBtn", "villageActivityBtn_photo", rose, Icon::CameraHeart, 0, 515, 1075, true},
        {"miniGamesBtn", "villageActivityBtn_miniGames", leaf, Icon::PuzzleStar, 0, 360, 1188, false},
    };
    return list;
}

constexpr double kRadius = 64;
constexpr double kIcon = 84;

void signPost(rt::Container& c, double x, double y) {
    auto& g = addShape(c, x, y);
    groundShadow(g, 0, 118, 70, 16);
    g.lineStyle(4, shade(0xB0785A, 0.45));
    g.beginFill(vertical(tint(0xB0785A, 0.25), 0xB0785A, 40, 118));
    g.drawRoundRect(-8, 40, 16, 80, 6);
    g.endFill();
    flower(g, -22, 112, 9, blush);
    flower(g, 20, 116, 7, lemon);
    grassTuft(g, 4, 120, 20);
}

void halo(rt::Container& c) {
    auto& g = addShape(c);
    glow(g, 0, 0, kRadius * 1.4, white, 0.7);
    twinkleSparkle(g, -kRadius - 14, -kRadius + 4, 14, lemon);
    twinkleSparkle(g, kRadius + 10, kRadius - 16, 11, white);
    starSparkle(g, kRadius + 6, -kRadius + 2, 9, blush, lavender);
}

// A sign as drawn: its halo when it floats, its round body and its icon.
void signArt(rt::Clip& c, const Activity& a) {
    if (!a.onPost) halo(c);
    roundButtonBody(c, kRadius, toneOf(a.tone));
    c.addChild(makeIcon(a.icon, kIcon, a.iconDegrees));
}

// A sign's body and icon are filled with gradients cairo computes pixel by pixel, through
// dozens of paths: a picture of one costs one to three milliseconds, paid in the very
// frames the opening iris reaches its sign, two or three signs a frame. So each sign is
// painted once, with the rest of the start-up, into pixels as many a unit as the
// largest screens show, shared by every hub, and its picture is a smooth copy of them.
constexpr double kSignPixelsPerUnit = 1.6;

struct SignPixels {
    std::shared_ptr<rt::BitmapData> pixels;
    double left, top;  // where the pixels' corner lies, in the sign's units
};

SignPixels paintSign(const Activity& a) {
    rt::Clip art;
    signArt(art, a);
    rt::Rect box = art.localBounds();
    // A pixel of clear edge all round, so the copy's edge fades as the drawing's did.
    double left = std::floor(box.x * kSignPixelsPerUnit) - 1, top = std::floor(box.y * kSignPixelsPerUnit) - 1;
    int w = int(std::ceil(box.right() * kSignPixelsPerUnit) - left) + 1;
    int h = int(std::ceil(box.bottom() * kSignPixelsPerUnit) - top) + 1;
    auto pixels = std::make_shared<rt::BitmapData>(w, h, true, 0);
    pixels->draw(art,
                 rt::Matrix::translation(-left, -top) * rt::Matrix::scaling(kSignPixelsPerUnit, kSignPixelsPerUnit));
    return {pixels, left / kSignPixelsPerUnit, top / kSignPixelsPerUnit};
}

const std::vector<SignPixels>& signPixels() {
    static const std::vector<SignPixels> painted = [] {
        std::vector<SignPixels> made;
        for (const auto& a : activities()) made.push_back(paintSign(a));
        return made;
    }();
    return painted;
}

// The sign's drawing stays in it, unseen, as its tap area (the halo and the round body,
// as ever); its pixels show over it and take no taps of their own, so the square they
// fill answers the pointer no more than it did.
void showSign(rt::Clip& c, const Activity& a, const SignPixels& painted) {
    signArt(c, a);
    for (const auto& child : c.children()) child->setAlpha(0);
    auto bitmap = std::make_shared<rt::Bitmap>(painted.pixels, true);
    bitmap->setScale(1 / kSignPixelsPerUnit);
    bitmap->setPosition(painted.left, painted.top);
    auto holder = std::make_shared<rt::Container>();
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    holder->addChild(bitmap);
    c.addChild(holder);
}

void scenery(rt::Clip& c) {
    auto valley = std::make_shared<rt::Container>();
    valley->setName(names::VillageValley);
    villageValley(*valley);
    c.addChild(valley);
    house(c, 100, 740, 0.72, tint(peach, 0.15), rose);
    house(c, 625, 740, 0.72, tint(blush, 0.2), lagoon);
    house(c, 360, 880, 0.95, tint(lavender, 0.3), violet);
    lantern(c, 258, 905, 0.8);
    lantern(c, 462, 905, 0.8);
    house(c, 78, 1130, 0.6, tint(mint, 0.4), raspberry);
    house(c, 644, 1140, 0.6, tint(lemon, 0.45), lilac);
    mushroom(c, 360, 1010, 0.55, rose, lemon);
    mushroom(c, 190, 960, 0.5, lemon, white);
    mushroom(c, 540, 965, 0.5, lilac, lavender);
    // Whole where the shortest screens end (1280) and where the tallest phones do (1420).
    mushroom(c, 62, 1268, 0.8, violet, lavender);
    mushroom(c, 660, 1270, 0.85, rose, lemon);
    mushroom(c, 360, 1404, 1.0, lemon, white);
    fireflies(c, -600, 380, 1320, 1500, 40, 37);
}
}  // namespace

void villageValley(rt::Container& c) {
    // Sky: horizon, seed, moon, clouds. Ground: meadow, path top and width, forest, hilliness.
    landscape(c, {{560, 13, {590, 300, 36}, {{110, 300, 170}, {620, 430, 130}, {-300, 180, 240}, {1020, 260, 220}}},
                  {660, 640, 60, 160, 1},
                  110});
}

void registerVillageArt(rt::Library& lib) {
    const auto& signs = signPixels();  // painted with the rest of the start-up
    for (std::size_t i = 0; i < activities().size(); ++i) {
        const Activity& a = activities()[i];
        lib.defineArt(a.symbol, [a, painted = signs[i]](rt::Clip& c) { showSign(c, a, painted); });
    }
    lib.defineArt("villageScreen", [](rt::Clip& c) {
        scenery(c);
        for (const auto& a : activities())
            if (a.onPost) signPost(c, a.x, a.y);
        for (const auto& a : activities()) placeSymbol(c, a.symbol, a.instance, a.x, a.y);
        placeSymbol(c, "moreGamesBtnnnnn", "moreGamesBtn", 645, 170);
        placeSymbol(c, "menuButoaneem", "menuButtons", 75, 170);
        placeSymbol(c, "tranzitionAnim", "tranzition_mc", 0, 0);
    });
}

}  // namespace art
