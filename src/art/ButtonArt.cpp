#include "art/ButtonArt.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/Draw.h"
#include "art/Palette.h"
#include "art/SymbolNames.h"

namespace art {

using namespace colour;

Tone toneOf(std::uint32_t base) { return {tint(base, 0.45), base, shade(base, 0.55)}; }

void roundButtonBody(rt::Clip& c, double r, Tone tone) { c.addChild(makeRoundBody(r, tone)); }

std::shared_ptr<rt::Shape> makeRoundBody(double r, Tone tone) {
    auto body = makeShape();
    auto& g = body->graphics();
    // The shadow sits a little below, the body's outline 4-5 units, then a rim of light.
    g.noLine();
    g.beginFill(plum, 0.2);
    g.drawEllipse(-r * 0.98, -r * 0.82, r * 1.96, r * 2.0);
    g.endFill();
    double line = r > 60 ? 5 : 4;
    ball(g, 0, 0, r, tone.light, tone.base, tone.outline, line);
    g.lineStyle(2, white, 0.45);
    g.drawCircle(0, 0, r - line - 2);
    shine(g, -r * 0.12, -r * 0.55, r * 1.1, r * 0.52, 0.6);
    return body;
}

void pillButtonBody(rt::Clip& c, double w, double h, Tone tone, double radius) {
    double rr = radius < 0 ? h / 2 : radius;
    auto& g = addShape(c);
    g.noLine();
    g.beginFill(plum, 0.2);
    g.drawRoundRect(-w / 2, -h / 2 + std::min(14.0, h * 0.12), w, h, rr);
    g.lineStyle(5, tone.outline);
    g.beginFill(vertical(tone.light, tone.base, -h / 2, h / 2));
    g.drawRoundRect(-w / 2, -h / 2, w, h, rr);
    g.endFill();
    g.lineStyle(2, white, 0.45);
    g.drawRoundRect(-w / 2 + 7, -h / 2 + 7, w - 14, h - 14, rr - 7);
    if (radius < 0) shine(g, 0, -h * 0.24, w * 0.8, h * 0.3, 0.6);
}

void roundButton(rt::Clip& c, double r, Tone tone, Icon icon, double iconSize) {
    roundButtonBody(c, r, tone);
    c.addChild(makeIcon(icon, iconSize));
}

void twoLookButton(rt::Clip& c, double r, Tone tone, Icon first, Icon second, double iconSize) {
    c.setTotalFrames(2);
    // Each frame is one whole look, body and icon: a button that keeps changing its
    // look (the menu's lines and cross) shows again a look whose picture it kept, where
    // a body shared by both looks would make the picture of the whole button anew at
    // every change.
    for (auto [frame, icon] : {std::pair{1, first}, std::pair{2, second}}) {
        auto look = std::make_shared<rt::Clip>();
        look->addChild(makeRoundBody(r, tone));
        look->addChild(makeIcon(icon, iconSize));
        c.addFrameChild(look, frame, frame);
    }
    c.stopAt(1);
}

void twoLookButton(rt::Clip& c, double r, Tone firstTone, Icon first, Tone secondTone, Icon second, double iconSize,
                   bool glowing) {
    c.setTotalFrames(2);
    if (glowing) {
        auto halo = makeShape();
        glow(halo->graphics(), 0, 0, r * 1.6, lemon, 0.85);
        c.addFrameChild(halo, 2, 2);
    }
    c.addFrameChild(makeRoundBody(r, firstTone), 1, 1);
    c.addFrameChild(makeRoundBody(r, secondTone), 2, 2);
    c.addFrameChild(makeIcon(first, iconSize), 1, 1);
    c.addFrameChild(makeIcon(second, iconSize), 2, 2);
    c.stopAt(1);
}

void registerButtonArt(rt::Library& lib) {
    lib.defineArt(names::PlayButtonSymbol, [](rt::Clip& c) {
        // A ring of light around the big play button draws the eye first.
        auto& halo = addShape(c);
        glow(halo, 0, 0, 125, lemon, 0.55);
        roundButtonBody(c, 85, toneOf(rose));
        auto& rim = addShape(c);
        rim.noLine();
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4 + M_PI / 8;
            rim.beginFill(white, 0.9);
            twinklePath(rim, 98 * std::cos(a), 98 * std::sin(a), i % 2 ? 9 : 13);
            rim.endFill();
        }
        c.addChild(makeIcon(Icon::Play, 92));
    });
    lib.defineArt(names::SoundButtonSymbol,
                  [](rt::Clip& c) { twoLookButton(c, 48, toneOf(lagoon), Icon::SoundOn, Icon::SoundOff, 60); });
    lib.defineArt(names::PrivacyButtonSymbol,
                  [](rt::Clip& c) { roundButton(c, 45, toneOf(violet), Icon::Shield, 58); });
    lib.defineArt(names::MoreGamesSymbol, [](rt::Clip& c) { roundButton(c, 48, toneOf(lilac), Icon::Tiles, 60); });
    lib.defineArt(names::MoreGamesPlainSymbol, [](rt::Clip& c) {
        roundButton(c, 48, toneOf(apricot), Icon::Tiles, 58);
        auto& g = addShape(c, 30, -32);
        g.lineStyle(2.5, shade(lemon, 0.5));
        g.beginFill(white);
        twinklePath(g, 0, 0, 14);
        g.endFill();
    });
}

}  // namespace art
