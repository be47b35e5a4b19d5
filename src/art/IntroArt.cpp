#include "art/IntroArt.h"

#include "art/Draw.h"
#include "art/FigureAnchors.h"
#include "art/Icons.h"
#include "art/Landscape.h"
#include "art/Palette.h"
#include "art/PlayerSelectArt.h"
#include "art/Scenery.h"
#include "art/SparkleArt.h"
#include "runtime/Runtime.h"

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace art {

using namespace colour;

namespace {
// The three fairies fly over the village in the clothes they start in: the character
// select's own fairies, so the title shows the very girls the player will care for.
struct Flyer {
    int fairy;
    double x, y;  // where her feet hover
    double scale, degrees;
    int phase;  // frames into the bob, so the three do not rise and fall together
};

// Fairy dust falling from under her feet: the sign that she is in the air.
void fairyDust(rt::Container& c, double size) {
    auto& dust = addShape(c);
    glow(dust, 0, 10, size * 3.2, tint(lemon, 0.5), 0.5);
    for (int i = 0; i < 6; ++i) {
        double t = i / 5.0;
        double x = (i % 2 ? 1 : -1) * (8 + 22 * t), y = 18 + 70 * t;
        if (i % 2 == 0)
            twinkleSparkle(dust, x, y, size * (1 - t * 0.5), lemon);
        else
            starSparkle(dust, x, y, size * 0.8 * (1 - t * 0.4), blush, white);
    }
}

void flyingFairy(rt::Clip& screen, const Flyer& f) {
    // Her feet lie at (innerX, innerY) inside the select screen's fairy, at its scale 1.
    const SelectFairyPlacement& p = selectFairyPlacement(f.fairy);
    // She hovers: wings beating every half second, bobbing gently, on a loop.
    constexpr int kBeat = 12, kBob = 60;
    auto flyer = addClip(screen, f.x, f.y);
    flyer->setMouseEnabled(false);
    flyer->setTotalFrames(kBob);
    flyer->setRotation(f.degrees);
    auto girl = rt::library().create("selectPersBtn" + std::to_string(f.fairy));
    girl->setMouseEnabled(false);
    girl->setScale(f.scale);
    girl->setPosition(-p.innerX * f.scale, -p.innerY * f.scale);
    flyer->addChild(girl);
    fairyDust(*flyer, 14);
    // Each wing pose holds for two frames and comes back every beat: the beat's few
    // poses are drawings of their own, shown in turn, so that each is kept as an exact
    // picture that only moves with her bob, instead of one drawing squeezed to every
    // pose and blitted resampled.
    auto poses = std::make_shared<std::vector<std::pair<double, std::weak_ptr<rt::DisplayObject>>>>();
    if (auto wings = girl->child<rt::Clip>(select::Wings)) {
        auto drawing = wings->numChildren() > 0 ? wings->children().front() : nullptr;
        for (int held = 0; held <= kBeat / 2 && drawing; held += 2) {
            auto holder = addClip(*wings, 0, 0);
            holder->setScaleX(0.8 + 0.2 * std::cos(2 * M_PI * held / kBeat));
            auto copy = rt::library().create("fairyWings" + std::to_string(f.fairy));
            copy->setPosition(drawing->x(), drawing->y());
            copy->setScale(drawing->scaleX());
            holder->addChild(copy);
            poses->emplace_back(holder->scaleX(), holder);
        }
        if (drawing) wings->removeChild(drawing.get());
    }
    auto pose = [flyer = flyer.get(), poses, f](int frame) {
        const int held = (frame - 1 + f.phase) / 2 * 2;
        double scale = 0.8 + 0.2 * std::cos(2 * M_PI * held / kBeat);
        for (const auto& [at, weak] : *poses)
            if (auto holder = weak.lock()) holder->setVisible(std::abs(at - scale) < 1e-9);
        flyer->setY(f.y + 9 * std::sin(2 * M_PI * (frame - 1 + f.phase) / kBob));
    };
    pose(1);
    for (int frame = 1; frame <= kBob; ++frame) flyer->addFrameAction(frame, [pose, frame](rt::Clip&) { pose(frame); });
}

// The two beside fly a little further back, so the one in the middle leads.
const Flyer kFlyers[] = {{1, 150, 800, 0.42, -12, 20}, {3, 576, 790, 0.42, 11, 40}, {2, 362, 850, 0.5, -4, 0}};

// The soft light around each flying fairy. It never moves, so it lies with the
// meadow under the fireflies, in one picture with it, rather than over them, where
// it would be blended again every frame that a fairy or a firefly near it moves.
void fairyHalos(rt::Clip& screen) {
    for (const Flyer& f : kFlyers) {
        const double height = figure::height * selectFigureScale * f.scale;
        auto& halo = addShape(screen);
        glow(halo, f.x, f.y - height * 0.5, height * 0.55, white, 0.45);
    }
}

void flyingFairies(rt::Clip& screen) {
    for (const Flyer& f : kFlyers) flyingFairy(screen, f);
}

void titleBlock(rt::Clip& screen) {
    auto title = titleText("Glimmerglade", 90);
    title->setPosition(360, 318);
    screen.addChild(title);
    auto& sparkles = addShape(screen);
    for (auto [x, y, r] :
         {std::tuple{64.0, 268.0, 18.0}, {664.0, 300.0, 14.0}, {612.0, 252.0, 9.0}, {96.0, 372.0, 9.0}})
        twinkleSparkle(sparkles, x, y, r, lemon);
    auto& ribbon = addShape(screen, 360, 420);
    ribbon.lineStyle(4, shade(lilac, 0.5));
    ribbon.beginFill(vertical(tint(lavender, 0.5), lavender, -28, 28));
    ribbon.drawRoundRect(-200, -28, 400, 56, 28);
    ribbon.endFill();
    shine(ribbon, 0, -12, 340, 14, 0.5);
    auto sub = makeText("Fairy Care & Dress-up", 30, plum);
    sub->setPosition(360, 420 + sub->y() + 2);
    screen.addChild(sub);
}
}  // namespace

void registerIntroArt(rt::Library& lib) {
    lib.defineArt("introScreen", [](rt::Clip& c) {
        // Sky: horizon, seed, moon, clouds. Ground: meadow, path top and width, forest, hilliness.
        landscape(c, {{760, 7, {560, 190, 42}, {{120, 560, 180}, {640, 620, 150}, {-260, 300, 220}, {1000, 380, 240}}},
                      {900, 880, 70, 170, 1.2},
                      90,
                      // A far cottage on the hillside, under the flying fairy.
                      [](rt::Container& far) { house(far, 450, 812, 0.42, tint(peach, 0.2), lilac); }});
        house(c, 120, 970, 0.78, tint(peach, 0.15), rose);
        house(c, 610, 960, 0.7, tint(blush, 0.2), lagoon);
        lantern(c, 270, 930, 0.9);
        lantern(c, 472, 930, 0.9);
        mushroom(c, 230, 1085, 0.8, rose, lemon);
        mushroom(c, 520, 1120, 0.65, lagoon, mint);
        mushroom(c, 60, 1150, 1.05, raspberry, lemon);
        mushroom(c, 665, 1175, 0.95, lilac, lavender);
        // Whole on the shortest screens, and beside the path's middle rather than on it.
        mushroom(c, 470, 1262, 0.7, violet, lavender);
        fairyHalos(c);
        fireflies(c, -600, 500, 1320, 1400, 36, 5);
        flyingFairies(c);
        titleBlock(c);
        placeSymbol(c, "playBtnIntro", "playBtn", 360, 960);
        placeSymbol(c, "moreGamesBtnnnnn", "moreGamesBtn", 75, 170);
        placeSymbol(c, "soundBtncopynn", "soundBtn", 645, 170);
        placeSymbol(c, "privacyBtnIntro", "privacyBtn", 70, 1210);
        placeSymbol(c, "tranzitionAnim", "tranzition_mc", 0, 0);
    });
}

}  // namespace art
