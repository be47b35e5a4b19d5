#include "art/JumperFairyArt.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/Draw.h"
#include "art/FairyLooks.h"
#include "art/Palette.h"
#include "art/SparkleArt.h"
#include "runtime/display/Bitmap.h"
#include "runtime/graphics/BitmapData.h"

namespace art {

using namespace colour;

namespace {
constexpr double kLine = 3.5;

void stroke(rt::Graphics& g, const char* path, double width, std::uint32_t fill, std::uint32_t line) {
    g.endFill();
    g.lineStyle(width + 2 * 2.5, line);
    g.drawPath(path);
    g.lineStyle(width, fill);
    g.drawPath(path);
    g.noLine();
}

// Wings spread wide behind her: each fairy has her own kind.
void drawWings(rt::Graphics& g, int fairy, const FairyLook& look) {
    std::uint32_t edge = shade(look.wingEdge, 0.35);
    g.lineStyle(kLine, edge);
    if (fairy == 2) {
        // Dragonfly wings: long and slim, two on each side.
        g.beginFill(vertical(tint(look.wing, 0.6), look.wing, -110, -40));
        g.drawPath("M -4 -72 Q -40 -118 -74 -104 Q -78 -88 -4 -68 Z M 4 -72 Q 40 -118 74 -104 Q 78 -88 4 -68 Z");
        g.drawPath("M -4 -64 Q -44 -60 -62 -36 Q -50 -28 -4 -60 Z M 4 -64 Q 44 -60 62 -36 Q 50 -28 4 -60 Z");
    } else if (fairy == 3) {
        // Crystal wings: faceted, with a shine on each facet.
        g.beginFill(vertical(tint(look.wing, 0.55), look.wing, -120, -40));
        g.drawPath("M -4 -70 L -44 -122 L -76 -96 L -58 -64 Z M 4 -70 L 44 -122 L 76 -96 L 58 -64 Z");
        g.drawPath("M -4 -62 L -58 -58 L -52 -30 L -16 -44 Z M 4 -62 L 58 -58 L 52 -30 L 16 -44 Z");
        g.endFill();
        g.lineStyle(1.8, white, 0.8);
        g.drawPath("M -44 -114 L -52 -74 M 44 -114 L 52 -74 M -50 -54 L -40 -38 M 50 -54 L 40 -38");
    } else {
        // Butterfly wings: round upper and lower wings with dots.
        g.beginFill(vertical(tint(look.wing, 0.5), look.wing, -124, -50));
        g.drawPath("M -4 -70 C -30 -130 -86 -124 -72 -84 C -66 -66 -30 -62 -4 -66 Z");
        g.drawPath("M 4 -70 C 30 -130 86 -124 72 -84 C 66 -66 30 -62 4 -66 Z");
        g.beginFill(vertical(tint(look.wing, 0.3), look.wingEdge, -66, -24));
        g.drawPath("M -4 -62 C -40 -62 -62 -30 -40 -26 C -26 -24 -10 -44 -4 -58 Z");
        g.drawPath("M 4 -62 C 40 -62 62 -30 40 -26 C 26 -24 10 -44 4 -58 Z");
        g.endFill();
        g.noLine();
        g.beginFill(white, 0.75);
        for (double s : {-1.0, 1.0}) {
            g.drawCircle(s * 50, -96, 7);
            g.drawCircle(s * 34, -106, 4);
            g.drawCircle(s * 36, -40, 5);
        }
        g.endFill();
    }
    g.endFill();
}

void drawHairBack(rt::Graphics& g, int fairy, const FairyLook& look) {
    g.lineStyle(kLine, shade(look.hairShade, 0.3));
    g.beginFill(vertical(tint(look.hair, 0.15), look.hairShade, -124, -60));
    if (fairy == 1) {
        // Two bouncy pigtails with ribbons.
        g.drawPath("M -22 -102 Q -50 -104 -52 -76 Q -52 -62 -40 -60 Q -44 -80 -22 -86 Z");
        g.drawPath("M 22 -102 Q 50 -104 52 -76 Q 52 -62 40 -60 Q 44 -80 22 -86 Z");
        g.drawCircle(0, -96, 26);
    } else if (fairy == 2) {
        // Long golden hair flying up with the bounce.
        g.drawPath("M -26 -96 Q -40 -60 -30 -48 Q -14 -58 0 -60 Q 14 -58 30 -48 Q 40 -60 26 -96 Z");
        g.drawCircle(0, -96, 27);
    } else {
        // Two round puffs of curls.
        g.drawCircle(-26, -112, 14);
        g.drawCircle(26, -112, 14);
        g.drawCircle(0, -96, 27);
    }
    g.endFill();
    if (fairy == 1) {
        g.lineStyle(2, shade(lemon, 0.5));
        g.beginFill(lemon);
        g.drawCircle(-40, -94, 5);
        g.drawCircle(40, -94, 5);
        g.endFill();
    }
}

void drawBody(rt::Graphics& g, const FairyLook& look) {
    const std::uint32_t skinLine = look.skinLine;
    // Legs tucked a little, as if in the middle of a hop.
    stroke(g, "M -6 -32 Q -10 -16 -14 -4 M 6 -32 Q 10 -16 12 -4", 6, look.skin, skinLine);
    g.lineStyle(2.5, shade(look.suitShade, 0.4));
    g.beginFill(look.suitShade);
    g.drawEllipse(-21, -8, 14, 8);
    g.drawEllipse(6, -8, 14, 8);
    // A twirling dress.
    g.lineStyle(kLine, shade(look.suitShade, 0.45));
    g.beginFill(vertical(tint(look.suit, 0.35), look.suitShade, -70, -26));
    g.drawPath(
        "M -10 -70 L 10 -70 Q 14 -52 30 -34 Q 24 -26 16 -30 Q 8 -22 0 -28 Q -8 -22 -16 -30 Q -24 -26 -30 -34 "
        "Q -14 -52 -10 -70 Z");
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.8);
    for (auto [x, y] : {std::pair{-12.0, -40.0}, {0.0, -48.0}, {13.0, -40.0}, {-4.0, -34.0}, {7.0, -58.0}})
        g.drawCircle(x, y, 2);
    g.endFill();
    // Arms raised with joy.
    stroke(g, "M -8 -64 Q -22 -72 -30 -88 M 8 -64 Q 22 -72 30 -88", 5, look.skin, skinLine);
    g.lineStyle(2, skinLine);
    g.beginFill(look.skin);
    g.drawCircle(-31, -90, 4.5);
    g.drawCircle(31, -90, 4.5);
    g.endFill();
}

void drawFace(rt::Graphics& g, int fairy, const FairyLook& look) {
    if (fairy == 2) {
        // Little elf ears.
        g.lineStyle(2.5, look.skinLine);
        g.beginFill(look.skin);
        g.drawPath("M -20 -96 L -32 -106 L -22 -86 Z M 20 -96 L 32 -106 L 22 -86 Z");
        g.endFill();
    }
    g.lineStyle(kLine, look.skinLine);
    g.beginFill(vertical(tint(look.skin, 0.35), look.skinShade, -116, -70));
    g.drawEllipse(-21, -114, 42, 44);
    g.endFill();
    // Fringe.
    g.lineStyle(kLine, shade(look.hairShade, 0.3));
    g.beginFill(vertical(tint(look.hair, 0.25), look.hair, -124, -96));
    g.drawPath("M -23 -94 Q -24 -124 0 -122 Q 24 -124 23 -94 Q 14 -108 4 -104 Q -10 -110 -23 -94 Z");
    g.endFill();
    if (fairy == 3) {
        g.lineStyle(2, shade(lemon, 0.5));
        g.beginFill(lemon);
        starPath(g, 0, -124, 5, 8, 3.5);
        g.endFill();
    }
    // Big eyes with two highlights each.
    g.noLine();
    g.beginFill(look.irisDark);
    g.drawEllipse(-12, -98, 8, 11);
    g.drawEllipse(4, -98, 8, 11);
    g.beginFill(look.iris);
    g.drawEllipse(-10.5, -94, 5, 6);
    g.drawEllipse(5.5, -94, 5, 6);
    g.beginFill(white);
    g.drawCircle(-9.5, -95.5, 2);
    g.drawCircle(6.5, -95.5, 2);
    g.drawCircle(-6.6, -90.6, 1);
    g.drawCircle(9.4, -90.6, 1);
    g.beginFill(look.cheek, 0.6);
    g.drawEllipse(-19, -88, 9, 5.5);
    g.drawEllipse(10, -88, 9, 5.5);
    g.endFill();
    if (look.freckles) {
        g.beginFill(shade(look.skinShade, 0.35), 0.7);
        for (auto [x, y] : {std::pair{-5.0, -86.0}, {-2.0, -84.5}, {2.0, -84.5}, {5.0, -86.0}}) g.drawCircle(x, y, 0.9);
        g.endFill();
    }
    if (look.beautySpot) {
        g.beginFill(lemon);
        starPath(g, 17, -93, 5, 3, 1.3);
        g.endFill();
    }
    // An open happy smile.
    g.lineStyle(1.8, shade(look.lips, 0.4));
    g.beginFill(look.lips);
    g.drawPath("M -5 -82 Q 0 -75 5 -82 Z");
    g.endFill();
}

// How far the wings are open at each frame of their flutter.
double openAt(int frame, int frames) { return 0.78 + 0.22 * std::cos((frame - 1) * 2 * M_PI / frames); }

// The wing flutter: the wings close a little and open again, about her middle.
void flutter(rt::Clip& wings) {
    for (int f = 1; f <= wings.totalFrames(); ++f) {
        double open = openAt(f, wings.totalFrames());
        wings.addFrameAction(f, [open](rt::Clip& w) { w.setScaleX(open); });
    }
}

// Spread wide around her shoulders, so they show beside her hair.
constexpr double kSpread = 1.4, kShoulderY = -66;

std::shared_ptr<rt::Clip> makeWings(int fairy, const FairyLook& look) {
    auto wings = std::make_shared<rt::Clip>(8);
    wings->setName("wings");
    wings->setMouseEnabled(false);
    auto shape = makeShape();
    drawWings(shape->graphics(), fairy, look);
    shape->setScale(kSpread);
    shape->setY(-kShoulderY * (kSpread - 1));
    wings->addChild(shape);
    flutter(*wings);
    return wings;
}

void drawBodyOf(rt::Graphics& g, int fairy, const FairyLook& look) {
    drawHairBack(g, fairy, look);
    drawBody(g, look);
    drawFace(g, fairy, look);
    twinkleSparkle(g, -40, -24, 6, white);
}

// The most pixels a side of a bitmap that the renderer keeps turned pictures of, so
// that one turning every frame is a copy of a picture made once for its angle.
constexpr double kTurnedSide = 256;

// A drawing painted once into a bitmap at `scale` pixels a unit, shown back at its
// own size: a picture that turns and flutters every frame is then one quick copy.
std::shared_ptr<rt::Bitmap> painted(const rt::Shape& drawing, double scale) {
    rt::Rect box = drawing.graphics().bounds();
    box = {box.x - 4, box.y - 4, box.width + 8, box.height + 8};
    scale = std::min({scale, kTurnedSide / box.width, kTurnedSide / box.height});
    auto data = std::make_shared<rt::BitmapData>(int(std::ceil(box.width * scale)), int(std::ceil(box.height * scale)));
    data->fillRect({0, 0, double(data->width()), double(data->height())}, 0);
    rt::Matrix place = rt::Matrix::compose(drawing.x(), drawing.y(), drawing.scaleX(), drawing.scaleY(), 0);
    data->draw(drawing.graphics(), rt::Matrix::scaling(scale, scale) * rt::Matrix::translation(-box.x, -box.y));
    auto bitmap = std::make_shared<rt::Bitmap>(data, true);
    rt::Point at = place.apply(box.x, box.y);
    bitmap->setPosition(at.x, at.y);
    bitmap->setScaleX(drawing.scaleX() / scale);
    bitmap->setScaleY(drawing.scaleY() / scale);
    bitmap->setMouseEnabled(false);
    return bitmap;
}

// The fairy as she is drawn, in shapes: for pictures and panels, which hold still.
void drawnFairy(rt::Clip& c, int fairy, int frame) {
    const FairyLook& look = fairyLook(fairy);
    auto glowShape = makeShape();
    glow(glowShape->graphics(), 0, -70, 80, look.wing, 0.35);
    c.addFrameChild(glowShape, frame, frame);
    c.addFrameChild(makeWings(fairy, look), frame, frame);
    auto body = makeShape();
    drawBodyOf(body->graphics(), fairy, look);
    c.addFrameChild(body, frame, frame);
}

// A drawing painted once through `place` into a bitmap at `scale` pixels a unit of
// its holder, shown back unsquashed; only the part of it within `part` (holder units).
// Under a turn it is then drawn from pictures shared between frames, where a squashed
// or large one would be filtered afresh every frame.
std::shared_ptr<rt::Bitmap> paintedThrough(const rt::Graphics& drawing, const rt::Matrix& place, double scale,
                                           const rt::Rect& part) {
    auto data =
        std::make_shared<rt::BitmapData>(int(std::lround(part.width * scale)), int(std::lround(part.height * scale)));
    data->fillRect({0, 0, double(data->width()), double(data->height())}, 0);
    data->draw(drawing, rt::Matrix::scaling(scale, scale) * rt::Matrix::translation(-part.x, -part.y) * place);
    auto bitmap = std::make_shared<rt::Bitmap>(data, true);
    bitmap->setPosition(part.x, part.y);
    bitmap->setScale(1 / scale);
    bitmap->setMouseEnabled(false);
    return bitmap;
}

// Wings painted through `place` as two bitmaps, one a side of her middle (x 0), each
// small enough to be kept turned; where they meet is behind her.
std::pair<std::shared_ptr<rt::Bitmap>, std::shared_ptr<rt::Bitmap>> paintedSides(const rt::Graphics& drawing,
                                                                                 const rt::Matrix& place,
                                                                                 double scale) {
    rt::Rect bounds = drawing.bounds();
    rt::Rect box = place.applyToRect({bounds.x - 4, bounds.y - 4, bounds.width + 8, bounds.height + 8});
    // Whole pixels on each side of the middle, so that the two halves meet on a pixel edge.
    double left = std::ceil(-box.x * scale) / scale, right = std::ceil((box.x + box.width) * scale) / scale;
    double top = std::floor(box.y * scale) / scale, height = std::ceil(box.height * scale + 1) / scale;
    return {paintedThrough(drawing, place, scale, {-left, top, left, height}),
            paintedThrough(drawing, place, scale, {0, top, right, height})};
}

std::shared_ptr<rt::Bitmap> copyOf(const rt::Bitmap& b) {
    auto copy = std::make_shared<rt::Bitmap>(b.bitmapData(), b.smoothing());
    copy->setPosition(b.x(), b.y());
    copy->setScaleX(b.scaleX());
    copy->setScaleY(b.scaleY());
    copy->setMouseEnabled(false);
    return copy;
}

// The same fairy painted into bitmaps, for the jumper, where she turns every frame.
// Her wings are painted at each width of their flutter, one picture a frame, so that
// nothing is squashed while she turns.
void paintedFairy(rt::Clip& c, int fairy) {
    const FairyLook& look = fairyLook(fairy);
    constexpr int kFlutterFrames = 8;
    using Sides = std::pair<std::shared_ptr<rt::Bitmap>, std::shared_ptr<rt::Bitmap>>;
    static std::shared_ptr<rt::Bitmap> bodies[3];
    static Sides wingPictures[3][kFlutterFrames];
    auto& body = bodies[fairy - 1];
    auto& wingPicture = wingPictures[fairy - 1];
    if (!body) {
        auto drawing = makeShape();
        drawBodyOf(drawing->graphics(), fairy, look);
        body = painted(*drawing, 1.8);
        rt::Graphics spread;
        drawWings(spread, fairy, look);
        for (int f = 1; f <= kFlutterFrames; ++f) {
            // The flutter is symmetric: its closing half shows the opening half's pictures.
            int same = kFlutterFrames + 2 - f;
            if (same < f) {
                wingPicture[f - 1] = wingPicture[same - 1];
                continue;
            }
            double open = openAt(f, kFlutterFrames);
            rt::Matrix place = rt::Matrix::compose(0, -kShoulderY * (kSpread - 1), kSpread * open, kSpread, 0);
            wingPicture[f - 1] = paintedSides(spread, place, 1.65 / kSpread);
        }
    }
    auto wings = std::make_shared<rt::Clip>(kFlutterFrames);
    wings->setName("wings");
    wings->setMouseEnabled(false);
    for (int f = 1; f <= kFlutterFrames; ++f) {
        wings->addFrameChild(copyOf(*wingPicture[f - 1].first), f, f);
        wings->addFrameChild(copyOf(*wingPicture[f - 1].second), f, f);
    }
    c.addFrameChild(wings, fairy, fairy);
    c.addFrameChild(copyOf(*body), fairy, fairy);
}
}  // namespace

void registerJumperFairyArt(rt::Library& lib) {
    lib.defineArt("Character", [](rt::Clip& c) {
        c.setTotalFrames(3);
        for (int fairy = 1; fairy <= 3; ++fairy) paintedFairy(c, fairy);
        c.stopAt(1);
    });
    lib.defineArt("fairyPortrait", [](rt::Clip& c) {
        c.setTotalFrames(3);
        for (int fairy = 1; fairy <= 3; ++fairy) drawnFairy(c, fairy, fairy);
        c.stopAt(1);
    });
}

}  // namespace art
