// A veil over the screen (one flat translucent rectangle, fading in and out) is filled
// straight instead of through a picture: it must look as the fading shape drawn
// through a group always did, and art that is more than one flat rectangle must keep
// every part of itself.
#include <gtest/gtest.h>

#include <functional>

#include "RenderTestPixels.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/CairoPaint.h"
#include "runtime/render/FrameRenderer.h"

using namespace rt;

namespace {

struct VeilCase {
    const char* what;
    std::function<void(Graphics&)> draw;
    double x, y, scale, rotation;
};

// Stripes of many colours under the veil, so that a wrong blend shows in every channel.
std::shared_ptr<Shape> stripes() {
    auto s = std::make_shared<Shape>();
    const std::uint32_t colours[] = {0xF2C14E, 0x3FB8AF, 0xE85D9F, 0x6B3B7A, 0xFFFFFF, 0x101020};
    for (int i = 0; i < 12; ++i) s->graphics().beginFill(colours[i % 6]).drawRect(i * 30, 0, 30, 640).endFill();
    return s;
}

// The veil as it was drawn before: its own drawing into a group, painted with its alpha.
void drawAsGroup(cairo_t* cr, const Shape& veil, const Matrix& m, double alpha) {
    cairo_push_group(cr);
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
    drawGraphics(cr, veil.graphics(), false);
    cairo_pop_group_to_source(cr);
    cairo_identity_matrix(cr);
    cairo_paint_with_alpha(cr, alpha);
}

}  // namespace

TEST(FlatVeil, FadingLooksAsThroughAGroupWhateverItsShape) {
    const VeilCase cases[] = {
        {"covering the whole screen",
         [](Graphics& g) { g.beginFill(0x2A1B3D, 0.55).drawRect(-2600, -2600, 5200, 5200).endFill(); }, 0, 0, 1, 0},
        {"covering the screen from between pixels, scaled",
         [](Graphics& g) { g.beginFill(0x3FB8AF, 0.3).drawRect(-100, -100, 400, 600).endFill(); }, 2.5, 0.75, 1.4, 0},
        {"on whole pixels inside the screen",
         [](Graphics& g) { g.beginFill(0x2A1B3D, 0.55).drawRect(40, 60, 200, 300).endFill(); }, 0, 0, 1, 0},
        {"between pixels, scaled",
         [](Graphics& g) { g.beginFill(0xE85D9F, 0.8).drawRect(10.3, 20.6, 150.2, 200.7).endFill(); }, 3.5, 1.25, 1.3,
         0},
        {"turned (not a box on the screen)",
         [](Graphics& g) { g.beginFill(0x2A1B3D, 0.55).drawRect(60, 60, 200, 200).endFill(); }, 0, 0, 1, 20},
        {"with an outline",
         [](Graphics& g) {
             g.lineStyle(6, 0xFFE066);
             g.beginFill(0x2A1B3D, 0.55).drawRect(40, 60, 200, 300).endFill();
         },
         0, 0, 1, 0},
        {"a rectangle and a hole cut from it",
         [](Graphics& g) { g.beginFill(0x2A1B3D, 0.55).drawRect(0, 0, 360, 640).drawCircle(180, 300, 80).endFill(); },
         0, 0, 1, 0},
        {"two rectangles of two colours",
         [](Graphics& g) {
             g.beginFill(0x2A1B3D, 0.55).drawRect(0, 0, 200, 640).endFill();
             g.beginFill(0x3FB8AF, 0.4).drawRect(150, 100, 200, 200).endFill();
         },
         0, 0, 1, 0},
        {"a gradient",
         [](Graphics& g) {
             g.beginFill(LinearGradient{{{0, 0x2A1B3D, 0.2}, {1, 0x2A1B3D, 0.9}}, {0, 0}, {0, 640}})
                 .drawRect(0, 0, 360, 640)
                 .endFill();
         },
         0, 0, 1, 0},
    };
    // Drawn into the window's opaque frame and into a frame with alpha, as timed runs draw.
    for (cairo_format_t format : {CAIRO_FORMAT_RGB24, CAIRO_FORMAT_ARGB32})
        for (const VeilCase& c : cases) {
            auto stage = std::make_shared<Stage>(360, 640);
            stage->setDeviceSize(360, 640);
            auto under = stripes();
            stage->addChild(under);
            auto veil = std::make_shared<Shape>();
            c.draw(veil->graphics());
            veil->setPosition(c.x, c.y);
            veil->setScale(c.scale);
            veil->setRotation(c.rotation);
            stage->addChild(veil);

            FrameRenderer frames;
            cairo_surface_t* kept = cairo_image_surface_create(format, 360, 640);
            cairo_surface_t* expected = cairo_image_surface_create(format, 360, 640);
            // Fading in, resting there a few frames (when the cache would keep a picture),
            // then fading out again.
            for (double alpha : {0.1, 0.25, 0.5, 0.8, 1.0, 1.0, 1.0, 1.0, 0.6, 0.3}) {
                veil->setAlpha(alpha);
                frames.renderInto(*stage, kept);
                cairo_t* cr = cairo_create(expected);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_paint(cr);
                drawGraphics(cr, under->graphics(), false);
                drawAsGroup(cr, *veil, veil->localMatrix(), alpha);
                cairo_destroy(cr);
                // Folding the alpha into the colour rounds once instead of twice.
                EXPECT_LE(pixels::largestDifference(kept, expected), 2)
                    << c.what << ", alpha " << alpha << ", format " << format;
            }
            cairo_surface_destroy(kept);
            cairo_surface_destroy(expected);
        }
}
