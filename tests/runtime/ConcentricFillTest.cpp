// Radial light filled by the renderer's own span loop must look as cairo would paint
// the same fill, wherever it is drawn: scaled, clipped, into a group, over a backdrop.
#include <gtest/gtest.h>

#include "RenderTestPixels.h"
#include "runtime/graphics/Graphics.h"
#include "runtime/render/CairoPaint.h"
#include "runtime/render/ConcentricFill.h"

using namespace rt;

namespace {

// One picture to paint three ways. `hole` is a fraction of the gradient's radius, not a length:
// 0.25 of a radius of 40 units cuts a window of 10.
struct Case {
    const char* name;
    std::vector<GradientStop> stops;
    double hole;        // 0: none
    double scale;       // the context's transform
    bool clipped;       // drawn through two damage rectangles
    bool grouped;       // into a group pushed on the context
    bool disc = false;  // a disc as wide as the gradient instead of the whole square
};

// A backdrop with some colour and some holes in it, so blending shows.
cairo_surface_t* backdrop(int w, int h) {
    // The left half is translucent, the middle third of the right half is opaque and the rest
    // stays transparent, so a fill meets all three kinds of pixel. The caller destroys the
    // surface.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 0.2, 0.5, 0.3, 0.8);
    cairo_rectangle(cr, 0, 0, w / 2.0, h);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.9, 0.8, 0.1);
    cairo_rectangle(cr, w / 2.0, h / 3.0, w / 2.0, h / 3.0);
    cairo_fill(cr);
    cairo_destroy(cr);
    return s;
}

// Paints the case on `s`, through cairo's own gradient (`reference`), through the span
// loop, or through the runtime's drawing of a shape, which takes the loop where it applies.
enum class Through { Cairo, Loop, Shape };
void paint(cairo_surface_t* s, const Case& c, Through through) {
    cairo_t* cr = cairo_create(s);
    // Clips are set before the scale, so they are in pixels whatever the case's scale. The two
    // rectangles do not touch, so the clip cannot be reduced to a single box.
    if (c.clipped) {
        cairo_rectangle(cr, 0, 0, 120, 50);
        cairo_rectangle(cr, 30, 90, 150, 70);
        cairo_clip(cr);
    }
    // Clipping first makes cairo size the group to the clip, so the group's own surface does not
    // start at the context's origin and the loop has to allow for the offset.
    if (c.grouped) {
        cairo_rectangle(cr, 10, 20, 170, 150);
        cairo_clip(cr);
        cairo_push_group(cr);
    }
    cairo_scale(cr, c.scale, c.scale);
    // Dividing by the scale keeps the picture the same size in pixels: at scale 2 the side is 100,
    // the centre (45, 55) and the radius 40, which land at 200, (90, 110) and 80.
    double side = 200 / c.scale, cx = side * 0.45, cy = side * 0.55, radius = side * 0.4;
    if (through == Through::Cairo) {
        // Cairo pads a gradient by default, so the corners of the square beyond the radius take
        // the last stop's colour. The loop must do the same.
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
        for (const auto& stop : c.stops)
            cairo_pattern_add_color_stop_rgba(p, stop.offset, ((stop.color >> 16) & 0xFF) / 255.0,
                                              ((stop.color >> 8) & 0xFF) / 255.0, (stop.color & 0xFF) / 255.0,
                                              stop.alpha);
        if (c.disc)
            cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
        else
            cairo_rectangle(cr, 0, 0, side, side);
        if (c.hole > 0) cairo_arc(cr, cx, cy, c.hole * radius, 0, 2 * M_PI);
        // With the even-odd rule the inner circle lies inside two outlines and is left unpainted,
        // which makes the window.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    } else if (through == Through::Loop) {
        // No window is an empty optional rather than a radius of zero; otherwise the fraction
        // becomes a length in the same units as the gradient.
        std::optional<double> hole;
        if (c.hole > 0) hole = c.hole * radius;
        Rect box = c.disc ? Rect{cx - radius, cy - radius, 2 * radius, 2 * radius} : Rect{0, 0, side, side};
        // A refusal would leave the bare backdrop, so it is reported here and not only as a
        // difference in the pixels.
        EXPECT_TRUE(fillConcentric(cr, {c.stops, {cx, cy}, radius, {cx, cy}}, {box, hole, c.disc}));
    } else {
        Graphics g;
        g.beginRadialGradient(c.stops, {cx, cy}, radius);
        if (c.disc)
            g.drawCircle(cx, cy, radius);
        else
            g.drawRect(0, 0, side, side);
        if (c.hole > 0) g.drawCircle(cx, cy, c.hole * radius);
        g.endFill();
        drawGraphics(cr, g);
    }
    // Inside the group the fill blended with transparency; only this paint puts it over the
    // backdrop, through the clip still in force.
    if (c.grouped) {
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
}

}  // namespace

TEST(ConcentricFill, PaintsWhatCairoPaints) {
    // The cover is clear out to 0.3 of the radius and half opaque at 0.32. A window of 0.31
    // therefore cuts through the fade, where alpha is 0.25, and its edge shows.
    const std::vector<GradientStop> cover = {
        {0.3, 0xFFFFFF, 0}, {0.32, 0xFFFFFF, 0.5}, {0.34, 0x8844CC, 1}, {0.7, 0xCCAAEE, 1}, {1, 0x663399, 1}};
    // This light fades to alpha 0 at the radius, so a disc of that radius has no visible rim. The
    // disc cases use it for that reason.
    const std::vector<GradientStop> light = {{0, 0xFFEE88, 0.9}, {0.5, 0xFFEE88, 0.3}, {1, 0xFFEE88, 0}};
    const Case cases[] = {
        {"opaque cover", cover, 0, 1, false, false},
        {"cover with window", cover, 0.31, 1, false, false},
        {"translucent light", light, 0, 1, false, false},
        {"light with window, scaled", light, 0.25, 2, false, false},
        {"cover, clipped", cover, 0.31, 1.5, true, false},
        {"light in a group", light, 0.2, 1, true, true},
        {"one stop", {{0.5, 0x3366CC, 0.6}}, 0, 1, false, false},
        {"glow", light, 0, 1, false, false, true},
        {"glow scaled between pixels, clipped", light, 0, 1.37, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Painting blends into what is there, so each way needs a fresh copy of the backdrop.
        cairo_surface_t* expected = backdrop(200, 200);
        cairo_surface_t* loop = backdrop(200, 200);
        cairo_surface_t* shape = backdrop(200, 200);
        paint(expected, c, Through::Cairo);
        paint(loop, c, Through::Loop);
        paint(shape, c, Through::Shape);
        // Steps of colour and the window's antialiased edge may differ a little; the
        // picture as a whole may not.
        EXPECT_LT(pixels::meanDifference(expected, loop), 0.25);
        EXPECT_LE(pixels::largestDifference(expected, loop), 24);
        // No tolerance here: a shape is expected to reach the same loop with the same values, so
        // even one step of colour means it was drawn another way.
        EXPECT_EQ(pixels::largestDifference(loop, shape), 0);
        for (auto* surface : {expected, loop, shape}) cairo_surface_destroy(surface);
    }
}

// A refusal must return false and leave the surface alone, so that the caller can still hand the
// fill to cairo. Each case spoils one condition of a fill that is otherwise accepted.
TEST(ConcentricFill, LeavesToCairoWhatItCannotPaintExactly) {
    RadialGradient g{{{0, 0xFFFFFF}, {1, 0x000000}}, {50, 50}, 40, {50, 50}};
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    cairo_t* cr = cairo_create(s);
    struct Refusal {
        const char* name;
        void (*setUp)(cairo_t*);
        ConcentricFill fill;
        RadialGradient gradient;
    };
    RadialGradient offCentre = g;
    offCentre.focal = {40, 50};
    RadialGradient farOff{{{0, 0xFFFFFF}, {1, 0x000000}}, {1e9, 50}, 40, {1e9, 50}};
    RadialGradient speck{{{0, 0xFFFFFF}, {1, 0x000000}}, {50, 50}, 0.2, {50, 50}};
    // Each entry breaks one thing: the window of 45 does not fit a box reaching 30 from the
    // centre, the speck is 0.4 pixels across, and the round clip is not made of rectangles, unlike
    // the clip of two boxes accepted above.
    const Refusal refusals[] = {
        {"turned", [](cairo_t* c) { cairo_rotate(c, 0.3); }, {{0, 0, 100, 100}, {}}, g},
        {"stretched", [](cairo_t* c) { cairo_scale(c, 1, 2); }, {{0, 0, 100, 100}, {}}, g},
        {"edge between pixels", [](cairo_t*) {}, {{10.5, 0, 50, 100}, {}}, g},
        {"window out of the box", [](cairo_t*) {}, {{20, 20, 60, 60}, 45.0}, g},
        {"focal off the centre", [](cairo_t*) {}, {{0, 0, 100, 100}, {}}, offCentre},
        {"other operator", [](cairo_t* c) { cairo_set_operator(c, CAIRO_OPERATOR_ADD); }, {{0, 0, 100, 100}, {}}, g},
        {"centre far off the screen", [](cairo_t*) {}, {{0, 0, 100, 100}, {}}, farOff},
        {"smaller than a pixel", [](cairo_t*) {}, {{0, 0, 100, 100}, {}}, speck},
        {"disc still lit at its edge", [](cairo_t*) {}, {{10, 10, 80, 80}, {}, true}, g},
        {"round clip", [](cairo_t* c) { cairo_arc(c, 50, 50, 30, 0, 6.3), cairo_clip(c); }, {{0, 0, 100, 100}, {}}, g},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        // Save and restore keep one case's transform, operator or clip from causing the next
        // case's refusal.
        cairo_save(cr);
        r.setUp(cr);
        EXPECT_FALSE(fillConcentric(cr, r.gradient, r.fill));
        cairo_restore(cr);
    }
    EXPECT_EQ(pixels::at(s, 50, 50), 0u);  // nothing painted by any of them
    // The same gradient on the restored context is accepted, so the refusals came from what each
    // case changed.
    EXPECT_TRUE(fillConcentric(cr, g, {{0, 0, 100, 100}, {}}));
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
