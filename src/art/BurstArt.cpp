/*
 * Draws a flash of light as a 20-frame clip: a coloured wash over the whole device and, above it,
 * a glow with twelve rays. Both shapes are drawn once; the action on each frame then only changes
 * their visibility, alpha, scale and rotation, with the brightness taken from burstStrength. The
 * clip rests on frame 1, where nothing shows, and reports blitzDone on frame 10, while the light
 * is still fading.
 */
#include "art/BurstArt.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "art/Draw.h"
#include "art/Palette.h"

namespace art {

using namespace colour;

namespace {
constexpr int kLast = 20, kDone = 10;

// Brightness of the burst on a frame: a quick swell, then a long soft fade.
double burstStrength(int frame) {
    // Frame 1 gives 0, frames 2 to 4 give 1/3, 2/3 and 1, then each frame loses 1/16: frame 10
    // gives 0.625 and frame 20 gives 0.
    if (frame < 2) return 0;
    if (frame <= 4) return (frame - 1) / 3.0;
    return std::max(0.0, 1 - (frame - 4) / double(kLast - 4));
}
}  // namespace

void registerBurstArt(rt::Library& lib) {
    lib.defineArt("blitzAnim", [](rt::Clip& c) {
        c.setTotalFrames(kLast);
        auto wash = makeShape();
        {
            auto& g = wash->graphics();
            g.noLine();
            g.beginFill(tint(lemon, 0.6), 0.9);
            g.drawRect(deviceLeft, deviceTop, deviceRight - deviceLeft, deviceBottom - deviceTop);
            g.endFill();
        }
        auto burst = makeShape(360, 640);
        {
            auto& g = burst->graphics();
            glow(g, 0, 0, 260, white, 1);
            g.noLine();
            for (int i = 0; i < 12; ++i) {
                double a = i * M_PI / 6, len = i % 2 ? 230 : 330;
                g.beginFill(white, 0.55);
                g.moveTo(18 * std::cos(a + M_PI / 2), 18 * std::sin(a + M_PI / 2));
                g.lineTo(len * std::cos(a), len * std::sin(a));
                g.lineTo(18 * std::cos(a - M_PI / 2), 18 * std::sin(a - M_PI / 2));
                g.closePath();
                g.endFill();
            }
        }
        c.addChild(wash);
        c.addChild(burst);
        auto show = [wash, burst](int frame) {
            double s = burstStrength(frame);
            wash->setVisible(s > 0);
            burst->setVisible(s > 0);
            wash->setAlpha(s);
            // The rays hold full brightness longer than the wash: on frame 6, s is 0.875 and 0.875
            // * 1.2 is capped at 1.
            burst->setAlpha(std::min(1.0, s * 1.2));
            burst->setScale(0.6 + 0.12 * frame);
            burst->setRotation(frame * 3.0);
        };
        // Poses frame 1 at once, so both shapes are hidden even before a frame action has run.
        show(1);
        for (int f = 1; f <= kLast; ++f) c.addFrameAction(f, [show, f](rt::Clip&) { show(f); });
        c.stopAt(1);
        c.dispatchAt(kDone, "blitzDone");
    });
}

}  // namespace art
