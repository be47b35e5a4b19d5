/*
 * Draws small vector pictures through Graphics and checks the resulting pixels against colours
 * worked out from the geometry. A test records commands on a Graphics, hands it to paint, which
 * draws it on a fresh transparent bitmap, and reads pixels back with alpha in the top byte, then
 * red, green and blue. Painted colours are compared within a tolerance, while untouched pixels
 * must equal the clear value exactly. The last two tests compare whole pictures: a replayed
 * drawing with its source, and clipped drawings with the unclipped one.
 */
#include <gtest/gtest.h>

#include "RenderTestPixels.h"
#include "runtime/display/Shape.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/graphics/Graphics.h"
#include "runtime/graphics/PaintedPaths.h"
#include "runtime/render/CairoPaint.h"

using namespace rt;
using pixels::near;

namespace {
// Fully transparent, and also what paint starts from, so a pixel equal to it has had nothing drawn
// on it.
constexpr std::uint32_t kClear = 0;

std::shared_ptr<BitmapData> paint(const Graphics& g, int w = 100, int h = 100) {
    auto b = std::make_shared<BitmapData>(w, h, true, kClear);
    b->draw(g);
    return b;
}

// Four colours in a 2x2 bitmap: red, green / blue, white.
std::shared_ptr<BitmapData> checker() {
    auto b = std::make_shared<BitmapData>(2, 2, true, 0);
    b->setPixel32(0, 0, 0xFFFF0000);
    b->setPixel32(1, 0, 0xFF00FF00);
    b->setPixel32(0, 1, 0xFF0000FF);
    b->setPixel32(1, 1, 0xFFFFFFFF);
    return b;
}
// Checks containment only: bounds larger than needed still pass, bounds that cut into r fail.
bool drawnBoundsCover(const Graphics& g, const Rect& r) {
    Rect b = drawnBounds(g);
    return b.x <= r.x && b.y <= r.y && b.right() >= r.right() && b.bottom() >= r.bottom();
}
}  // namespace

TEST(GraphicsPaint, SolidFillKeepsColourAndAlpha) {
    Graphics g;
    g.beginFill(0x3366CC, 0.5).drawRect(10, 10, 50, 50).endFill();
    auto b = paint(g);
    // Half of 255 rounds to an alpha of 0x80, while the colour must read back at full strength,
    // not darkened by the alpha. The tolerance absorbs the rounding.
    EXPECT_TRUE(near(b->getPixel32(30, 30), 0x803366CC, 4));
    EXPECT_EQ(b->getPixel32(5, 5), kClear);
}

TEST(GraphicsPaint, LinearAndRadialGradientsRunBetweenTheirStops) {
    Graphics linear;
    linear.beginLinearGradient({{0, 0xFF0000}, {1, 0x0000FF}}, {0, 0}, {100, 0}).drawRect(0, 0, 100, 100).endFill();
    auto l = paint(linear);
    EXPECT_TRUE(near(l->getPixel32(1, 50), 0xFFFF0000, 8));
    EXPECT_TRUE(near(l->getPixel32(98, 50), 0xFF0000FF, 8));
    // Half-way along the 100 pixel axis, red has fallen to about half and blue has risen to about
    // half.
    EXPECT_TRUE(near(l->getPixel32(50, 50), 0xFF7F0080, 8));

    Graphics radial;
    radial.beginRadialGradient({{0, 0xFFFFFF}, {1, 0x000000, 0}}, {50, 50}, 40).drawRect(0, 0, 100, 100).endFill();
    auto r = paint(radial);
    EXPECT_TRUE(near(r->getPixel32(50, 50), 0xFFFFFFFF, 8));
    // (50, 80) is 30 from the centre of a radius of 40, about three quarters of the way to the
    // transparent stop, so its alpha must be lower than at the centre.
    EXPECT_GT(pixels::channel(r->getPixel32(50, 50), 24), pixels::channel(r->getPixel32(50, 80), 24));
    EXPECT_EQ(r->getPixel32(2, 2) >> 24, 0u);  // beyond the last stop: its transparent colour
}

TEST(GraphicsPaint, BitmapFillsRepeatOrContinueTheirEdgeAndSmoothOnlyWhenAsked) {
    struct Case {
        bool repeat, smooth;
        std::uint32_t beyondRight;  // at (25, 5), past the 20x20 picture
    };
    // The 2x2 checker scaled by 10 covers 20x20. Repeating maps x 25 back to 5, the red texel; not
    // repeating holds the last column, which is green in the top row.
    for (Case c : {Case{true, false, 0xFFFF0000}, Case{false, false, 0xFF00FF00}}) {
        Graphics g;
        g.beginBitmapFill(checker(), Matrix::scaling(10, 10), c.repeat, c.smooth).drawRect(0, 0, 60, 60).endFill();
        auto b = paint(g);
        EXPECT_TRUE(near(b->getPixel32(5, 5), 0xFFFF0000)) << c.repeat;
        EXPECT_TRUE(near(b->getPixel32(15, 15), 0xFFFFFFFF)) << c.repeat;
        EXPECT_TRUE(near(b->getPixel32(25, 5), c.beyondRight)) << c.repeat;
        // Unsmoothed, neighbouring texels meet with a hard edge.
        EXPECT_TRUE(near(b->getPixel32(9, 5), 0xFFFF0000)) << c.repeat;
        EXPECT_TRUE(near(b->getPixel32(10, 5), 0xFF00FF00)) << c.repeat;
    }
    Graphics smooth;
    smooth.beginBitmapFill(checker(), Matrix::scaling(10, 10), false, true).drawRect(0, 0, 20, 20).endFill();
    // Pixel 10 lies about midway between the texel centres at x 5 and 15, so red and green both
    // contribute. Row 2 is above the first row's centre at y 5, which keeps the blue and white row
    // out of the blend.
    std::uint32_t edge = paint(smooth)->getPixel32(10, 2);
    EXPECT_GT(pixels::channel(edge, 16), 40);  // red and green blend where the texels meet
    EXPECT_GT(pixels::channel(edge, 8), 40);
}

TEST(GraphicsPaint, LineThicknessCapsAndJoins) {
    // The path runs from x 20 to 80 at y 50, and a thickness of 10 covers y 45 to 55. Square and
    // round caps add half the thickness, reaching back to x 15; a butt cap stops at 20.
    auto line = [](LineCap cap) {
        Graphics g;
        g.lineStyle(10, 0x000000, 1, cap, LineJoin::Round).moveTo(20, 50).lineTo(80, 50);
        return paint(g);
    };
    auto butt = line(LineCap::Butt), square = line(LineCap::Square), round = line(LineCap::Round);
    for (auto& b : {butt, square, round}) {
        EXPECT_TRUE(near(b->getPixel32(50, 46), 0xFF000000));  // within half the thickness
        EXPECT_EQ(b->getPixel32(50, 40), kClear);
    }
    EXPECT_EQ(butt->getPixel32(17, 50), kClear);
    EXPECT_TRUE(near(square->getPixel32(17, 50), 0xFF000000));
    EXPECT_TRUE(near(round->getPixel32(17, 50), 0xFF000000));
    EXPECT_TRUE(near(square->getPixel32(15, 45), 0xFF000000));
    EXPECT_EQ(round->getPixel32(15, 45), kClear);  // the round cap's corner is cut away

    // The two legs meet in a peak at (50, 20). Above it a miter of this angle reaches to about y
    // 11, a round join to y 15 and a bevel only to about y 17. Row 13 therefore separates the
    // miter from the other two, and row 16 the round join from the bevel.
    auto corner = [](LineJoin join) {
        Graphics g;
        g.lineStyle(10, 0x000000, 1, LineCap::Butt, join).moveTo(10, 80).lineTo(50, 20).lineTo(90, 80);
        return paint(g);
    };
    auto miter = corner(LineJoin::Miter), bevel = corner(LineJoin::Bevel), roundJoin = corner(LineJoin::Round);
    EXPECT_TRUE(near(miter->getPixel32(50, 13), 0xFF000000));
    EXPECT_EQ(bevel->getPixel32(50, 13), kClear);
    EXPECT_EQ(roundJoin->getPixel32(50, 13), kClear);
    EXPECT_TRUE(near(roundJoin->getPixel32(50, 16), 0xFF000000));
    EXPECT_EQ(bevel->getPixel32(50, 16), kClear);
}

TEST(GraphicsPaint, UnrepeatedBitmapLineContinuesTheEdgePixelsBeyondTheBitmap) {
    auto redBlue = std::make_shared<BitmapData>(2, 1, true, 0);
    redBlue->setPixel32(0, 0, 0xFFFF0000);
    redBlue->setPixel32(1, 0, 0xFF0000FF);
    Graphics g;
    // With no scaling the bitmap covers only x 0 to 2 and y 0 to 1, so nearly the whole line,
    // which spans y 7 to 13, takes its colour from the continued edge.
    g.lineBitmapStyle(6, redBlue, {}, false, false).moveTo(0, 10).lineTo(100, 10);
    auto b = paint(g);
    EXPECT_TRUE(near(b->getPixel32(0, 10), 0xFFFF0000));
    EXPECT_TRUE(near(b->getPixel32(50, 10), 0xFF0000FF));
    EXPECT_TRUE(near(b->getPixel32(99, 8), 0xFF0000FF));
}

TEST(GraphicsPaint, PenAndFillCarryOverAChangeOfLineStyle) {
    // The line starts where the pen was put, not at the origin.
    Graphics line;
    line.moveTo(10, 10).lineStyle(4, 0xFF0000).lineTo(90, 10);
    auto l = paint(line);
    // A line begun at the origin would pass x 15 at a y of about 1.7 and miss this pixel.
    EXPECT_TRUE(near(l->getPixel32(15, 10), 0xFFFF0000));
    EXPECT_EQ(l->getPixel32(3, 3), kClear);

    // One fill around a square whose sides change outline half-way.
    Graphics square;
    square.beginFill(0x00AA00).moveTo(10, 10).lineTo(90, 10);
    // The style changes while the fill is open, and the points before and after it must still form
    // one shape. The fourth side, from (10, 90) back to (10, 10), has no lineTo of its own.
    square.lineStyle(2, 0x000000).lineTo(90, 90).lineTo(10, 90).endFill();
    auto s = paint(square);
    EXPECT_TRUE(near(s->getPixel32(50, 50), 0xFF00AA00));
    EXPECT_TRUE(near(s->getPixel32(20, 80), 0xFF00AA00));
    EXPECT_TRUE(near(s->getPixel32(90, 50), 0xFF000000, 40));  // outline over the fill

    // The pointer finds exactly what is drawn.
    EXPECT_TRUE(square.hitTest(20, 80));
    EXPECT_TRUE(line.hitTest(15, 10));
    EXPECT_FALSE(line.hitTest(3, 3));
    // A thickness of 4 around y 10 spans 8 to 12, so the bounds have to include the outline and
    // not just the path.
    EXPECT_TRUE(drawnBoundsCover(line, {10, 8, 80, 4}));
}

TEST(GraphicsPaint, ReplayedCommandsDrawTheSameAsTheOriginal) {
    Shape stroke;
    auto& g = stroke.graphics();
    g.lineStyle(12, 0xE85D9F, 0.7, LineCap::Round, LineJoin::Round).moveTo(10, 50).curveTo(40, 0, 60, 50);
    g.cubicTo(70, 80, 90, 70, 95, 40).noLine().beginFill(0x6B3B7A).drawCircle(30, 70, 12).endFill();
    g.beginBitmapFill(checker(), Matrix::scaling(4, 4)).drawEllipse(60, 60, 30, 20).endFill();
    Shape copy;
    copy.graphics().replay(stroke.graphics().commands());
    auto a = paint(stroke.graphics()), b = paint(copy.graphics());
    EXPECT_EQ(pixels::largestDifference(a->surface(), b->surface()), 0);
    // Two empty bitmaps would also be identical; the centre of the filled circle shows that
    // something was drawn.
    EXPECT_NE(a->getPixel32(30, 70), kClear);
}

// Drawn through a clip holding only part of the drawing, the paths lying wholly
// outside are left out: what shows inside the clip is the same pixels as the whole
// drawing cut to it, for fills, outlines reaching past their paths (wide miter joins,
// caps) and a pen carried from a path outside into one inside.
TEST(GraphicsPaint, PathsOutsideTheClipAreLeftOutAndTheRestIsUnchanged) {
    Graphics g;
    g.beginFill(0xE85D9F).drawCircle(20, 20, 15).endFill();
    g.beginFill(0x3FB8AF).drawRect(60, 10, 30, 30).endFill();
    g.lineStyle(12, 0x6B3B7A, 1, LineCap::Square, LineJoin::Miter)
        .moveTo(10, 50)
        .lineTo(45, 60)
        .lineTo(10, 70);                      // a sharp tip
    g.lineStyle(6, 0xFFE066).lineTo(90, 90);  // from where the last outline ended
    g.beginFill(0x9A7BFF, 0.6).moveTo(50, 50).curveTo(95, 55, 70, 95).lineTo(50, 50).endFill();
    struct Cut {
        const char* what;
        Rect clip;
    };
    // The sharp path turns at x 45 but the second clip starts at 52, so only the outline's reach
    // beyond the corner can matter there. The fourth clip ends at x 60, exactly where the square
    // begins. The empty clip must leave the bitmap untouched.
    const Cut cuts[] = {
        {"a band across the middle", {0, 45, 100, 20}},
        {"just past the sharp tip", {52, 50, 48, 20}},
        {"a corner", {75, 75, 25, 25}},
        {"a sliver left of the square", {45, 0, 15, 45}},
        {"nothing", {0, 0, 0, 0}},
    };
    auto whole = paint(g);
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.what);
        auto cut = std::make_shared<BitmapData>(100, 100, true, kClear);
        cairo_t* cr = cairo_create(cut->surface());
        cairo_rectangle(cr, c.clip.x, c.clip.y, c.clip.width, c.clip.height);
        cairo_clip(cr);
        drawGraphics(cr, g, false);
        cairo_destroy(cr);
        // Cairo may hold drawing back, so the surface is flushed before its pixels are read
        // directly.
        cairo_surface_flush(cut->surface());
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                // Right and bottom edges are exclusive. The clips lie on whole pixels, so no pixel
                // is partly covered and those outside can be required to be exactly clear.
                bool inside = x >= c.clip.x && x < c.clip.right() && y >= c.clip.y && y < c.clip.bottom();
                // (Cairo rounds a clipped blend a few steps off here and there.)
                if (inside)
                    ASSERT_TRUE(near(cut->getPixel32(x, y), whole->getPixel32(x, y), 8)) << x << "," << y;
                else
                    ASSERT_EQ(cut->getPixel32(x, y), kClear) << x << "," << y;
            }
    }
}
