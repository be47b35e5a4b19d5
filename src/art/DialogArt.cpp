#include "art/DialogArt.h"

#include <cmath>

#include "art/ButtonArt.h"
#include "art/Draw.h"
#include "art/Icons.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/SparkleArt.h"
#include "art/SymbolNames.h"
#include "runtime/display/Bitmap.h"
#include "runtime/graphics/BitmapData.h"

namespace art {

using namespace colour;

void dialogVeil(rt::Clip& c) {
    auto& g = addShape(c);
    g.noLine();
    g.beginFill(shade(violet, 0.65), 0.55);
    g.drawRect(deviceLeft, deviceTop, deviceRight - deviceLeft, deviceBottom - deviceTop);
    g.endFill();
}

void dialogPanel(rt::Clip& c, double cx, double cy, double w, double h) {
    auto& g = addShape(c, cx, cy);
    g.noLine();
    g.beginFill(plum, 0.25);
    g.drawRoundRect(-w / 2, -h / 2 + 14, w, h, 48);
    g.lineStyle(5, plum);
    g.beginFill(vertical(white, cream, -h / 2, h / 2));
    g.drawRoundRect(-w / 2, -h / 2, w, h, 48);
    g.endFill();
    // A dotted lace border inside the panel.
    g.lineStyle(3, blush);
    g.drawRoundRect(-w / 2 + 16, -h / 2 + 16, w - 32, h - 32, 34);
    g.noLine();
    g.beginFill(rose, 0.7);
    for (double x = -w / 2 + 60; x <= w / 2 - 60; x += 40) {
        g.drawCircle(x, -h / 2 + 16, 4);
        g.drawCircle(x, h / 2 - 16, 4);
    }
    g.endFill();
}

namespace {
void sleepyMoon(rt::Clip& c, double x, double y) {
    auto& g = addShape(c, x, y);
    glow(g, 0, 0, 110, lemon, 0.5);
    g.lineStyle(5, shade(lemon, 0.45));
    g.beginFill(vertical(tint(lemon, 0.6), lemon, -60, 60));
    g.drawPath("M 10 -62 A 62 62 0 1 0 58 26 A 50 50 0 0 1 10 -62 Z");
    g.endFill();
    // Closed, smiling eyes, a rosy cheek, and a nightcap.
    g.lineStyle(4, plum);
    g.drawPath("M -30 -6 Q -22 2 -14 -6 M -36 22 Q -24 32 -10 24");
    g.noLine();
    g.beginFill(rose, 0.6);
    g.drawEllipse(-44, 2, 16, 10);
    g.endFill();
    g.lineStyle(4, shade(lilac, 0.5));
    g.beginFill(vertical(lavender, lilac, -90, -40));
    g.drawPath("M -40 -44 Q -10 -100 40 -88 Q 10 -76 4 -48 Q -20 -38 -40 -44 Z");
    g.beginFill(white);
    g.drawCircle(42, -88, 9);
    g.endFill();
    auto z = makeText("z z", 26, violet);
    z->setPosition(x + 70, y - 64 + z->y());
    c.addChild(z);
    auto& sparkles = addShape(c, x, y);
    twinkleSparkle(sparkles, 80, 20, 10, lemon);
    twinkleSparkle(sparkles, -80, -60, 8, white);
}

// The fairy flies off home past the sleepy moon, a trail of sparkles behind her: the
// game is going to sleep.
void flyingHome(rt::Clip& c, double x, double y) {
    auto& trail = addShape(c);
    for (int i = 0; i < 4; ++i) {
        double t = i / 3.0;
        double tx = x - 50 - t * 110, ty = y + 40 + t * 50;
        if (i % 2 == 0)
            twinkleSparkle(trail, tx, ty, 12 - t * 4, lemon);
        else
            starSparkle(trail, tx, ty, 9 - t * 3, blush, white);
    }
    glow(trail, x, y, 80, white, 0.6);
    auto wings = makeIcon(Icon::FairyWings, 110);
    auto figure = makeIcon(Icon::FairyFigure, 110);
    for (auto& part : {wings, figure}) {
        part->setPosition(x, y);
        part->setRotation(12);
        c.addChild(part);
    }
    wings->setScaleX(1.4);
    wings->setScaleY(1.45);
}

// The start screen in miniature, as a little card: the dusk sky, the moon, two mushroom
// cottages and the big play button the player knows from it.
void startCard(rt::Clip& c, double cx, double cy) {
    constexpr double w = 150, h = 220;
    auto card = addClip(c, cx, cy);
    card->setRotation(5);
    auto& g = addShape(*card);
    g.noLine();
    g.beginFill(plum, 0.22);
    g.drawRoundRect(-w / 2 + 6, -h / 2 + 10, w, h, 22);
    g.endFill();
    g.lineStyle(6, plum);
    g.beginFill(vertical(shade(lilac, 0.2), tint(rose, 0.4), -h / 2, h / 4));
    g.drawRoundRect(-w / 2, -h / 2, w, h, 22);
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.9);
    starPath(g, -44, -80, 4, 6, 2);
    starPath(g, 40, -60, 4, 5, 2);
    g.endFill();
    moon(*card, 38, -82, 14);
    auto& land = addShape(*card);
    land.lineStyle(3, shade(leaf, 0.5));
    land.beginFill(vertical(tint(leaf, 0.3), leaf, 20, h / 2));
    land.drawPath("M " + std::to_string(-w / 2 + 3) + " 30 Q -20 4 20 26 Q 50 40 " + std::to_string(w / 2 - 3) +
                  " 18 L " + std::to_string(w / 2 - 3) + " 88 Q " + std::to_string(w / 2 - 3) + " " +
                  std::to_string(h / 2 - 3) + " 50 " + std::to_string(h / 2 - 3) + " L -50 " +
                  std::to_string(h / 2 - 3) + " Q " + std::to_string(-w / 2 + 3) + " " + std::to_string(h / 2 - 3) +
                  " " + std::to_string(-w / 2 + 3) + " 88 Z");
    land.endFill();
    mushroom(*card, -44, 52, 0.45, rose, blush);
    mushroom(*card, 46, 44, 0.38, lagoon, sky);
    // The play button, pink and round, in the middle of the path.
    auto play = makeRoundBody(30, toneOf(rose));
    play->setPosition(0, 64);
    card->addChild(play);
    auto arrow = makeIcon(Icon::Play, 30);
    arrow->setPosition(2, 64);
    card->addChild(arrow);
    // The title, a ribbon of light where the letters would be.
    auto& title = addShape(*card, 0, -34);
    title.lineStyle(4, plum);
    title.beginFill(white);
    title.drawRoundRect(-52, -11, 104, 22, 11);
    title.endFill();
}

// One question of the quit panel: its picture above, a few words, on its own frame.
std::shared_ptr<rt::Clip> question(const std::string& words) {
    auto q = std::make_shared<rt::Clip>();
    auto text = makeText(words, 48, plum);
    text->setPosition(360, 694 + text->y());
    q->addChild(text);
    return q;
}

// The saved notice's big glow: the light of twenty wide translucent discs, as one disc
// of a radial gradient with their fall-off. Filling that gradient is slow per pixel
// (more than a third of a frame for a picture of it on a tall phone), and the notice
// first shows in the very frame that saves a picture: so it is filled once, into
// pixels a few times fewer than a big screen shows, and shared by every notice.
// Only light fading smoothly lies in it: enlarged, it looks no different.
constexpr double kNoticeGlowRadius = 240, kNoticeGlowAlpha = 0.75;
constexpr double kGlowPixelsPerUnit = 0.75;

const std::shared_ptr<rt::BitmapData>& noticeGlowPixels() {
    static const std::shared_ptr<rt::BitmapData> shared = [] {
        // At a share t of the radius, the discs left covering it are those whose step f
        // of the stack has 0.35 f^2 + 0.65 f >= t: their light is 1 - (1 - alpha)^(1 - f).
        std::vector<rt::GradientStop> stops;
        constexpr int kStops = 12;
        for (int i = 0; i <= kStops; ++i) {
            double t = double(i) / kStops;
            double f = (-0.65 + std::sqrt(0.65 * 0.65 + 4 * 0.35 * t)) / (2 * 0.35);
            stops.push_back({t, white, 1 - std::pow(1 - kNoticeGlowAlpha, 1 - f)});
        }
        rt::Graphics g;
        g.noLine();
        g.beginFill(rt::RadialGradient{stops, {0, 0}, kNoticeGlowRadius, {0, 0}});
        g.drawCircle(0, 0, kNoticeGlowRadius);
        g.endFill();
        // A pixel of clear edge all round, so the enlarged edge fades to nothing.
        int side = int(std::ceil(2 * kNoticeGlowRadius * kGlowPixelsPerUnit)) + 2;
        auto pixels = std::make_shared<rt::BitmapData>(side, side, true, 0);
        pixels->draw(g, rt::Matrix::translation(side / 2.0, side / 2.0) *
                            rt::Matrix::scaling(kGlowPixelsPerUnit, kGlowPixelsPerUnit));
        return pixels;
    }();
    return shared;
}

std::shared_ptr<rt::Bitmap> noticeGlow(double x, double y) {
    const auto& pixels = noticeGlowPixels();
    auto glow = std::make_shared<rt::Bitmap>(pixels, true);
    glow->setScale(1 / kGlowPixelsPerUnit);
    double half = pixels->width() / 2.0 / kGlowPixelsPerUnit;
    glow->setPosition(x - half, y - half);
    return glow;
}
}  // namespace

void registerDialogArt(rt::Library& lib) {
    // Painted with the rest of the start-up, not in the step that saves a picture.
    noticeGlowPixels();
    lib.defineArt(names::QuitYesSymbol, [](rt::Clip& c) { roundButton(c, 62, toneOf(leaf), Icon::Check, 74); });
    lib.defineArt(names::QuitNoSymbol, [](rt::Clip& c) { roundButton(c, 62, toneOf(raspberry), Icon::Cross, 74); });
    // One panel, two questions: frame "leaveGame" on the start screen (the game closes),
    // frame "backToStart" in the village (the start screen comes back).
    lib.defineArt(names::QuitPanelSymbol, [](rt::Clip& c) {
        c.setTotalFrames(2);
        c.addLabel(names::QuitLeaveGameLabel, 1);
        c.addLabel(names::QuitBackToStartLabel, 2);
        auto back = std::make_shared<rt::Clip>();
        dialogVeil(*back);
        dialogPanel(*back, 360, 640, 560, 560);
        c.addFrameChild(back, 1, 2);

        auto leave = question("Leave the game?");
        sleepyMoon(*leave, 300, 530);
        flyingHome(*leave, 470, 470);
        c.addFrameChild(leave, 1, 1);

        auto home = question("Back to the start?");
        startCard(*home, 430, 530);
        {
            // A round arrow pointing back to the card.
            auto badge = makeRoundBody(52, toneOf(lilac));
            badge->setPosition(250, 540);
            home->addChild(badge);
            auto arrow = makeIcon(Icon::Back, 62);
            arrow->setPosition(248, 540);
            home->addChild(arrow);
            auto& sparkles = addShape(*home);
            twinkleSparkle(sparkles, 530, 420, 14, lemon);
            twinkleSparkle(sparkles, 190, 470, 10, white);
        }
        c.addFrameChild(home, 2, 2);

        placeSymbol(c, names::QuitYesSymbol, names::YesBtn, 240, 810);
        placeSymbol(c, names::QuitNoSymbol, names::NoBtn, 480, 810);
        c.stopAt(1);
    });
    lib.defineArt(names::PictureSavedSymbol, [](rt::Clip& c) {
        c.setTotalFrames(2);
        auto notice = std::make_shared<rt::Clip>();
        notice->setPosition(360, 900);
        notice->setScale(1.25);
        notice->setMouseEnabled(false);
        notice->addChild(noticeGlow(0, -70));
        {
            // A little instant picture, tilted, with a heart on it.
            auto& g = addShape(*notice, 0, -130);
            g.noLine();
            g.beginFill(plum, 0.2);
            g.drawRoundRect(-78, -86, 156, 184, 14);
            g.lineStyle(4, plum);
            g.beginFill(white);
            g.drawRoundRect(-80, -96, 160, 184, 14);
            g.lineStyle(3, shade(sky, 0.4));
            g.beginFill(vertical(sky, tint(mint, 0.3), -80, 40));
            g.drawRoundRect(-64, -80, 128, 124, 8);
            g.endFill();
            g.noLine();
            g.beginFill(leaf);
            g.drawPath("M -64 20 Q -20 -10 20 14 Q 44 2 64 10 L 64 36 Q 64 44 56 44 L -56 44 Q -64 44 -64 36 Z");
            g.endFill();
            g.lineStyle(4, shade(raspberry, 0.3));
            g.beginFill(vertical(tint(rose, 0.3), raspberry, -50, 10));
            heartPath(g, 0, -22, 56);
            g.endFill();
            shine(g, -10, -34, 14, 10, 0.9);
            notice->children().back()->setRotation(-6);
            auto& sp = addShape(*notice, 0, -130);
            twinkleSparkle(sp, 88, -92, 18, lemon);
            twinkleSparkle(sp, -96, -30, 12, white);
            starSparkle(sp, 92, 30, 12, blush, lavender);
        }
        pillButtonBody(*notice, 240, 84, toneOf(rose));
        auto word = makeText("Saved!", 44, white, 4, plum);
        word->setY(word->y() + 2);
        notice->addChild(word);
        c.addFrameChild(notice, 2, 2);
        c.stopAt(1);
    });
}

}  // namespace art
