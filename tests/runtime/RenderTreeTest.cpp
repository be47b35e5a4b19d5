/*
 * Draws small display trees and checks the pixels: masks, clip rectangles, group alpha, bitmap
 * drawing, stage scaling, cached frames, captures and PNG files. Tests of a single tree draw it
 * through `drawn` into a transparent bitmap and read chosen points, or compare every pixel with a
 * second bitmap that holds the mask alone. Tests of cached frames draw the same stage twice,
 * through a FrameRenderer and directly through Renderer, and expect nearly equal surfaces. The
 * FrameRenderer has to live through all frames of such a test, since what it keeps from one frame
 * to the next is what is being tried.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "RenderTestPixels.h"
#include "RenderTestShapes.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Text.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/render/Capture.h"
#include "runtime/render/FrameRenderer.h"
#include "runtime/render/Png.h"
#include "runtime/render/Renderer.h"

using namespace rt;
using pixels::near;

namespace {
// Read-back pixels carry their alpha in the top byte, while the fill colours given to `box` are
// 24-bit with alpha apart: a solid 0xFF0000 box reads as kRed.
constexpr std::uint32_t kRed = 0xFFFF0000, kClear = 0;

using shapes::box;

// The circle is centred on the shape's own origin, so (x, y) is its centre, where for `box` it is
// the top left corner.
std::shared_ptr<Shape> dot(double x, double y, double r) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x000000).drawCircle(0, 0, r).endFill();
    s->setPosition(x, y);
    return s;
}

// The bitmap starts fully transparent, so an untouched pixel reads as kClear. Drawing skips the
// object's own placement, which is why scenes are built inside a root container and the children's
// positions count.
std::shared_ptr<BitmapData> drawn(const DisplayObject& o, int w = 100, int h = 100) {
    auto b = std::make_shared<BitmapData>(w, h, true, 0);
    b->draw(o);
    return b;
}
}  // namespace

// Dots of radius 4 stand 10 apart, so column 30 runs through the middle of one and column 35 falls
// in the two-pixel gap between 34 and 36.
TEST(RenderMasks, AContainerOfSmallShapesMasksAndFollowsItsChangesButIsNotDrawn) {
    auto root = std::make_shared<Container>();
    auto content = root->addChild(box(0, 0, 80, 80, 0xFF0000));
    auto dots = std::make_shared<Container>();
    for (int i = 0; i < 8; ++i) dots->addChild(dot(10 + i * 10, 20, 4));
    dots->addChild(dot(90, 90, 6));  // beyond the content: shows nothing, being only a mask
    root->addChild(dots);
    content->setMask(dots);

    for (int frame = 0; frame < 3; ++frame) {
        // Moving the holder changes no dot itself, yet the masked area must move with it: the row
        // of dots lies at y 20, 40 and 60 in turn.
        dots->setY(frame * 20);
        auto b = drawn(*root);
        int y = 20 + frame * 20;
        EXPECT_TRUE(near(b->getPixel32(30, y), kRed)) << frame;  // inside a dot
        EXPECT_EQ(b->getPixel32(35, y), kClear) << frame;        // between dots
        EXPECT_EQ(b->getPixel32(30, y + 10), kClear) << frame;
        EXPECT_EQ(b->getPixel32(90, 90 + frame * 20), kClear) << frame;
    }
}

// Each mask is drawn once as a mask over a red box and once by itself; the alpha of the two must
// agree pixel by pixel.
TEST(RenderMasks, AnyKindOfObjectMasksWithItsDrawnCoverage) {
    auto picture = std::make_shared<BitmapData>(40, 40, true, 0);
    picture->fillRect({0, 0, 40, 20}, 0xFF000000);
    picture->fillRect({0, 20, 40, 20}, 0x80000000);  // half-transparent pixels mask by half
    auto text = std::make_shared<Text>("Ab", TextFormat{40, 0x000000});
    auto group = std::make_shared<Container>();
    group->addChild(dot(20, 20, 12));
    group->addChild(std::make_shared<Bitmap>(picture))->setX(40);
    std::vector<std::shared_ptr<DisplayObject>> masks = {dot(30, 30, 20), std::make_shared<Bitmap>(picture), text,
                                                         group};
    for (std::size_t k = 0; k < masks.size(); ++k) {
        auto mask = masks[k];
        // Added to where the mask already stands, so the dot ends at (40, 35) and the others at
        // (10, 5). A mask applied without its position would then miss.
        mask->setPosition(mask->x() + 10, mask->y() + 5);
        auto root = std::make_shared<Container>();
        root->addChild(box(0, 0, 100, 100, 0xFF0000))->setMask(mask);
        root->addChild(mask);
        auto masked = drawn(*root);
        // What the mask alone draws where it stands: the coverage the content must have.
        auto alone = std::make_shared<BitmapData>(100, 100, true, 0);
        // `draw` ignores the object's own placement, so its local matrix is passed in to put it
        // back where it masks.
        alone->draw(*mask, mask->localMatrix());
        int covered = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                std::uint32_t a = alone->getPixel32(x, y) >> 24;
                // Counted so that two empty pictures, which agree everywhere, cannot pass.
                covered += a > 0;
                ASSERT_NEAR(double(masked->getPixel32(x, y) >> 24), double(a), 2) << k << " at " << x << "," << y;
                // The colour is compared with alpha forced to full. Very faint pixels are left out
                // because Cairo stores colour multiplied by alpha: at alpha 8 a channel has only
                // nine levels, too coarse to give the red back closely.
                if (a > 8) ASSERT_TRUE(near(masked->getPixel32(x, y) | 0xFF000000, kRed, 3)) << k;
            }
        EXPECT_GT(covered, 100) << k;
    }
}

// A mask of one outline clips what it masks as it is drawn rather than through
// pictures of both: it must still show exactly its coverage, holes and all, over one
// piece or a faded holder whose overlapping pieces never show through each other.
TEST(RenderMasks, OneOutlineMasksLikeItsCoverageOverPiecesAndFadedHolders) {
    // Both circles belong to one fill, and the inner one is a hole: only the band between radius
    // 12 and 30 covers.
    auto ring = [] {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0x000000).drawCircle(0, 0, 30).drawCircle(0, 0, 12).endFill();
        return s;
    };
    // The offset sits on the ring inside its holder, so it survives the later setPosition on the
    // holder and puts the ring's centre at (53, 46).
    auto heldRing = [&] {
        auto holder = std::make_shared<Container>();
        holder->addChild(ring())->setPosition(8, -4);
        return holder;
    };
    auto piece = [] { return std::static_pointer_cast<DisplayObject>(box(0, 0, 100, 100, 0xFF0000)); };
    // The boxes overlap from x 30 to 70, under the ring. Faded as one holder they give alpha 0.5
    // throughout; faded one by one the overlap would reach 0.75.
    auto fadedPair = [] {
        auto holder = std::make_shared<Container>();
        holder->addChild(box(0, 0, 70, 100, 0xFF0000));
        holder->addChild(box(30, 0, 70, 100, 0xFF0000));
        holder->setAlpha(0.5);
        return std::static_pointer_cast<DisplayObject>(holder);
    };
    struct Case {
        const char* name;
        std::function<std::shared_ptr<DisplayObject>()> mask, content;
        // What the mask's own alpha is multiplied by to get the alpha expected of the masked
        // content.
        double alpha;
        int holeX;  // where the ring's hole lies
    };
    auto fadedPiece = [&] {
        auto p = piece();
        p->setAlpha(0.5);
        return p;
    };
    std::vector<Case> cases = {{"ring over a faded piece", ring, fadedPiece, 0.5, 45},
                               {"ring over a piece", ring, piece, 1, 45},
                               {"held ring over a piece", heldRing, piece, 1, 53},
                               {"ring over a faded pair", ring, fadedPair, 0.5, 45},
                               {"held ring over a faded pair", heldRing, fadedPair, 0.5, 53}};
    for (const auto& c : cases) {
        auto mask = c.mask();
        mask->setPosition(45, 50);
        auto root = std::make_shared<Container>();
        root->addChild(c.content())->setMask(mask);
        root->addChild(mask);
        auto masked = drawn(*root);
        auto alone = std::make_shared<BitmapData>(100, 100, true, 0);
        alone->draw(*mask, mask->localMatrix());
        int covered = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                // A pixel fully inside the ring has 255 alone, so 127.5 is expected under a
                // half-faded content, and edge pixels scale alike.
                double a = (alone->getPixel32(x, y) >> 24) * c.alpha;
                covered += a > 0;
                ASSERT_NEAR(double(masked->getPixel32(x, y) >> 24), a, 3) << c.name << " at " << x << "," << y;
            }
        // The band's area is about 2375 pixels, pi times (900 - 144), so 1000 leaves ample room
        // yet rules out an empty mask.
        EXPECT_GT(covered, 1000) << c.name;
        // Row 46 crosses both holes: it is the centre row of the held ring, and 4 above the centre
        // of the plain one at y 50, well within the radius of 12.
        EXPECT_EQ(masked->getPixel32(c.holeX, 46), kClear) << c.name << ": the hole shows";
    }
}

TEST(RenderMasks, CachedFramesFollowAMaskChangingEveryFrame) {
    auto stage = std::make_shared<Stage>(720, 1280);
    stage->setDeviceSize(180, 320);
    stage->addChild(box(0, 0, 720, 1280, 0xFFF0F8));
    auto panel = stage->addChild(box(100, 100, 500, 500, 0x9A7BFF));
    auto dots = std::make_shared<Container>();
    // Six columns by five rows, with radii of 20, 26 and 32 in turn.
    for (int i = 0; i < 30; ++i) dots->addChild(dot(120 + (i % 6) * 80, 120 + (i / 6) * 90, 20 + i % 3 * 6));
    stage->addChild(dots);
    panel->setMask(dots);
    stage->addChild(box(300, 700, 200, 200, 0x3FB8AF));

    FrameRenderer frames;
    cairo_surface_t* direct = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 180, 320);
    for (int frame = 0; frame < 6; ++frame) {
        // Four stage units make one device pixel here, so each step of 12 is 3 pixels.
        dots->setX(frame * 12);  // whole device pixels
        // One more dot goes out each frame and stays out, so the mask changes in content as well
        // as in place.
        dots->childAt(frame)->setVisible(false);
        // A change made only to the mask must count as a change of the stage, or the frame would
        // be skipped.
        EXPECT_TRUE(frames.render(*stage));
        Renderer::renderStage(*stage, direct);
        EXPECT_LE(pixels::largestDifference(frames.surface(), direct), 2) << frame;
    }
    cairo_surface_destroy(direct);
}

TEST(RenderMasks, MaskCoverageIgnoresItsFillsAlphaAndParentlessMasksSitBesideTheirUser) {
    auto root = std::make_shared<Container>();
    auto content = root->addChild(box(10, 10, 80, 80, 0xFF0000));
    auto hiddenFill = std::make_shared<Shape>();
    // A fill of alpha 0 would draw nothing, yet as a mask its outline covers in full.
    hiddenFill->graphics().beginFill(0x000000, 0).drawRect(0, 0, 30, 30).endFill();
    hiddenFill->setPosition(20, 20);  // in the root's space, as the content's sibling would be
    // The mask is never added to the tree. It covers 20 to 50 both ways, so (60, 60) and (15, 15)
    // lie on the content but outside the mask.
    content->setMask(hiddenFill);
    auto b = drawn(*root);
    EXPECT_TRUE(near(b->getPixel32(30, 30), kRed));
    EXPECT_EQ(b->getPixel32(60, 60), kClear);
    EXPECT_EQ(b->getPixel32(15, 15), kClear);
}

TEST(RenderMasks, ClipRectangleAndGroupAlpha) {
    auto root = std::make_shared<Container>();
    auto group = std::make_shared<Container>();
    group->addChild(box(0, 0, 60, 60, 0xFF0000));
    group->addChild(box(30, 30, 60, 60, 0xFF0000));
    group->setAlpha(0.5);
    group->setClipRect(Rect{0, 0, 70, 70});
    root->addChild(group);
    auto b = drawn(*root);
    // Alpha applies to the group as a whole: the overlap is no darker.
    EXPECT_TRUE(near(b->getPixel32(10, 10), 0x80FF0000, 4));
    // Inside both boxes, which overlap from 30 to 60. Fading each box apart would give alpha of
    // about 0xBF here instead of 0x80.
    EXPECT_TRUE(near(b->getPixel32(45, 45), 0x80FF0000, 4));
    EXPECT_EQ(b->getPixel32(80, 80), kClear);  // clipped away
}

// Upright, a clip rectangle between pixels cuts at the nearest whole ones: each pixel
// is in or out, none shaded by the edge; turned, the edge is shaded as drawn.
TEST(RenderMasks, AnUprightClipRectangleCutsAtWholePixels) {
    auto root = std::make_shared<Container>();
    auto group = std::make_shared<Container>();
    group->addChild(box(0, 0, 100, 100, 0xFF0000));
    group->setClipRect(Rect{10.3, 20.6, 50.4, 30.8});  // 10.3 .. 60.7 by 20.6 .. 51.4
    group->setScaleX(1.2);                             // 12.36 .. 72.84 on the bitmap
    root->addChild(group);
    auto b = drawn(*root);
    // The edges round to 12 and 73 across and to 21 and 51 down, so columns 12 to 72 and rows 21
    // to 50 are kept. Each pair takes the last pixel inside and its neighbour outside, and the
    // exact comparison refuses half-shaded ones.
    for (auto [x, y, inside] : {std::tuple{12, 30, true},
                                {11, 30, false},
                                {72, 30, true},
                                {73, 30, false},
                                {40, 21, true},
                                {40, 20, false},
                                {40, 50, true},
                                {40, 51, false}})
        EXPECT_EQ(b->getPixel32(x, y), inside ? kRed : kClear) << x << ", " << y;
    // A turned edge cannot follow whole pixels, so partly transparent pixels must now appear along
    // it.
    group->setRotation(30);
    auto turned = drawn(*root);
    int shaded = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            std::uint32_t a = turned->getPixel32(x, y) >> 24;
            shaded += a > 0 && a < 255;
        }
    EXPECT_GT(shaded, 20);
}

TEST(BitmapDraw, DrawsContentThroughTheMatrixIgnoringItsOwnPlacement) {
    // Placed far outside the 40 by 40 bitmap and turned, so that any use of its own placement
    // would leave the checked pixels empty. Through the matrix alone it covers 5 to 15 both ways.
    auto s = box(500, 400, 10, 10, 0x00FF00);
    s->setRotation(45);
    auto b = std::make_shared<BitmapData>(40, 40, true, 0);
    b->draw(*s, Matrix::translation(5, 5));
    EXPECT_TRUE(near(b->getPixel32(7, 7), 0xFF00FF00));
    EXPECT_TRUE(near(b->getPixel32(14, 14), 0xFF00FF00));
    EXPECT_EQ(b->getPixel32(20, 7), kClear);

    // Its own alpha and visibility, and serving as a mask, do not matter either.
    auto user = box(0, 0, 10, 10, 0);
    user->setMask(s);
    s->setVisible(false);
    s->setAlpha(0.2);
    auto again = std::make_shared<BitmapData>(40, 40, true, 0);
    again->draw(*s, Matrix::translation(5, 5));
    EXPECT_TRUE(near(again->getPixel32(7, 7), 0xFF00FF00));

    Graphics g;
    g.beginFill(0x0000FF).drawRect(0, 0, 5, 5).endFill();
    // In this product the translation acts first and the scaling after it: x 0 to 5 becomes 10 to
    // 15, then 20 to 30. Pixel 29 is therefore the last blue column; the other order would end at
    // 20.
    b->draw(g, Matrix::scaling(2, 2) * Matrix::translation(10, 0));
    EXPECT_TRUE(near(b->getPixel32(29, 9), 0xFF0000FF));
    EXPECT_EQ(b->getPixel32(31, 9), kClear);
}

TEST(BitmapDraw, OpaqueAndTransparentBitmapsKeepTheirFillAndReadBack) {
    BitmapData opaque(4, 4, false, 0x00123456);
    EXPECT_EQ(opaque.getPixel32(1, 1), 0xFF123456u);  // no alpha: always opaque
    opaque.draw(*box(0, 0, 2, 2, 0xFF0000, 0.5));
    // Half red over the fill: green 0x34 and blue 0x56 halve to 0x1A and 0x2B, red comes midway
    // between 0x12 and 0xFF, and alpha stays full.
    EXPECT_TRUE(near(opaque.getPixel32(0, 0), 0xFF8A1A2B, 3));

    BitmapData clear(4, 4, true, 0x80FF0000);
    EXPECT_TRUE(near(clear.getPixel32(2, 2), 0x80FF0000, 2));
    // Reading beside the bitmap gives 0; x 4 is the first column past a width of 4.
    EXPECT_EQ(clear.getPixel32(-1, 0), 0u);
    EXPECT_EQ(clear.getPixel32(4, 0), 0u);
}

TEST(RenderStage, DrawsAtDevicePixelsScaledCentredWithTheSpareRoomShowing) {
    auto stage = std::make_shared<Stage>(720, 1280);
    stage->addChild(box(0, 0, 10, 10, 0xFF0000));
    stage->addChild(box(-100, 600, 50, 50, 0x0000FF));  // left of the stage, in the spare room
    struct Case {
        int w, h;
        Point inBox, spare;
    };
    // 1080x2340: 1.5 pixels per unit, 210 pixels spare above and below.
    // 2000x1280: one pixel per unit, 640 spare at each side.
    for (Case c : {Case{1080, 2340, {14, 224}, {-1, -1}}, Case{2000, 1280, {649, 9}, {640 - 75, 625}}}) {
        stage->setDeviceSize(c.w, c.h);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, c.w, c.h);
        Renderer::renderStage(*stage, s);
        EXPECT_TRUE(near(pixels::at(s, int(c.inBox.x), int(c.inBox.y)), kRed)) << c.w;
        // Three pixels further both ways is past the corner, so a box drawn too large fails.
        EXPECT_FALSE(near(pixels::at(s, int(c.inBox.x) + 3, int(c.inBox.y) + 3), kRed)) << c.w;
        if (c.spare.x >= 0) EXPECT_TRUE(near(pixels::at(s, int(c.spare.x), int(c.spare.y)), 0xFF0000FF)) << c.w;
        cairo_surface_destroy(s);
    }
}

TEST(RenderStage, FrameRendererDrawsOnlyAfterAChangeAndItsCacheMatchesDirectDrawing) {
    auto stage = std::make_shared<Stage>(720, 1280);
    stage->setDeviceSize(360, 640);
    auto art = std::make_shared<Container>();
    for (int i = 0; i < 12; ++i) {
        auto s = std::make_shared<Shape>();
        s->graphics().lineStyle(3, 0x6B3B7A).beginLinearGradient({{0, 0xFFB3D9}, {1, 0x9A7BFF}}, {0, 0}, {80, 80});
        s->graphics().drawRoundRect(0, 0, 80, 60, 16).endFill();
        s->setPosition(40 + i * 50, 100 + i * 80);
        s->setRotation(i * 17);
        art->addChild(s);
    }
    stage->addChild(box(0, 0, 720, 1280, 0xFFF0F8));
    stage->addChild(art);
    // Sits between still art below and two translucent, overlapping boxes above, so kept pictures
    // must be put together in the right order to match.
    auto mover = stage->addChild(box(100, 100, 40, 40, 0x00AA00, 0.8));
    stage->addChild(box(20, 700, 200, 40, 0x3FB8AF, 0.5));
    stage->addChild(box(60, 720, 200, 40, 0xFFE066, 0.5));

    FrameRenderer frames;
    cairo_surface_t* direct = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 360, 640);
    EXPECT_TRUE(frames.render(*stage));
    // Nothing changed since the last frame, so render draws nothing and says so.
    EXPECT_FALSE(frames.render(*stage));
    Renderer::renderStage(*stage, direct);
    EXPECT_LE(pixels::largestDifference(frames.surface(), direct), 2);
    for (int frame = 1; frame <= 4; ++frame) {
        mover->setX(100 + frame * 8);  // whole device pixels: blits are exact
        EXPECT_TRUE(frames.render(*stage));
        Renderer::renderStage(*stage, direct);
        EXPECT_LE(pixels::largestDifference(frames.surface(), direct), 2) << frame;
    }
    for (int frame = 1; frame <= 4; ++frame) {
        // Two units make a pixel, so the mover's left edge lies at 74, 77.5, 81 and 84.5. Only its
        // middle is checked, since smoothing touches the edges.
        mover->setX(141 + frame * 7);  // half pixels: blitted smoothly while it moves
        EXPECT_TRUE(frames.render(*stage));
        EXPECT_TRUE(near(pixels::at(frames.surface(), int((161 + frame * 7) / 2), 60), 0xFF33B92F, 8));
    }
    // At rest, one more frame makes it exact again.
    EXPECT_TRUE(frames.render(*stage));
    Renderer::renderStage(*stage, direct);
    EXPECT_LE(pixels::largestDifference(frames.surface(), direct), 2);
    EXPECT_GT(frames.cache().entries(), 0u);
    // The exact frame settles the stage; without this check a renderer that redraws forever would
    // pass.
    EXPECT_FALSE(frames.render(*stage));
    cairo_surface_destroy(direct);
}

TEST(RenderStage, CachedPicturesFollowEveryChangeOfWhatTheyShow) {
    auto stage = std::make_shared<Stage>(720, 1280);
    stage->setDeviceSize(180, 320);
    auto texture = std::make_shared<BitmapData>(8, 8, true, 0xFF9A7BFF);
    auto cloth = std::make_shared<Shape>();
    cloth->graphics().beginBitmapFill(texture, Matrix::scaling(10, 10)).drawRect(0, 0, 300, 300).endFill();
    stage->addChild(cloth);
    auto strokes = std::make_shared<Shape>();
    strokes->graphics().lineStyle(20, 0xE85D9F).moveTo(400, 100).lineTo(600, 200);
    stage->addChild(strokes);
    auto group = std::make_shared<Container>();
    auto inner = group->addChild(box(0, 0, 100, 100, 0x3FB8AF));
    group->setPosition(100, 600);
    stage->addChild(group);

    FrameRenderer frames;
    cairo_surface_t* direct = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 180, 320);
    // The result of render is not looked at; only the picture it leaves is compared.
    auto check = [&](const char* what) {
        frames.render(*stage);
        Renderer::renderStage(*stage, direct);
        EXPECT_LE(pixels::largestDifference(frames.surface(), direct), 2) << what;
    };
    for (int i = 0; i < 4; ++i) {
        // Forces a redraw of an unchanged stage, so the changes below come after several frames of
        // the same scene.
        frames.invalidate();
        check("still");
    }
    // The shape itself is not touched; its kept picture must notice the change through the bitmap
    // that fills it.
    texture->fillRect({0, 0, 4, 4}, 0xFFFFE066);  // pixels of a bitmap a shape is painted with
    check("texture");
    strokes->graphics().lineTo(600, 600);  // a brush stroke growing
    check("stroke");
    inner->setVisible(false);  // deep inside a kept subtree
    check("hidden");
    group->setRotation(30);
    check("turned");
    cairo_surface_destroy(direct);
}

TEST(BitmapDraw, CaptureLeavesOutHiddenElementsAndPutsTheOriginTopLeft) {
    auto screen = std::make_shared<Container>();
    screen->setPosition(300, 200);
    // Neither the position nor the scale may reach the capture: the red box is expected from 10 to
    // 30, where a scale of 3 would start it at 30 and leave (12, 12) bare.
    screen->setScale(3);
    screen->addChild(box(10, 10, 20, 20, 0xFF0000));
    auto hidden = screen->addChild(box(50, 10, 20, 20, 0x0000FF));
    hidden->setVisible(false);
    auto shot = capture(*screen, 100, 50, 0xFFF6EC);
    EXPECT_EQ(shot->width(), 100);
    EXPECT_TRUE(near(shot->getPixel32(12, 12), kRed));
    EXPECT_EQ(shot->getPixel32(60, 20), 0xFFFFF6ECu);
    EXPECT_EQ(shot->getPixel32(5, 5), 0xFFFFF6ECu);
}

TEST(BitmapDraw, PngWrittenToAFileReadsBackTheSamePixels) {
    BitmapData b(8, 6, true, 0);
    // Opaque, clear and half-transparent pixels together, so that alpha has to survive the file
    // too.
    b.fillRect({0, 0, 4, 6}, 0xFF336699);
    b.setPixel32(7, 5, 0x80FF0000);
    // The process id keeps test runs at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("gg_png_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto path = (dir / "shot.png").string();
    ASSERT_TRUE(writePng(b, path));
    auto bytes = encodePng(b);
    ASSERT_GT(bytes.size(), 8u);
    // A PNG file opens with an 8-byte signature whose second to fourth bytes spell PNG.
    EXPECT_EQ(bytes[1], 'P');
    cairo_surface_t* back = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(pixels::largestDifference(back, b.surface()), 0);
    cairo_surface_destroy(back);
    // The directory `missing` was never made, so the write must report failure.
    EXPECT_FALSE(writePng(b, (dir / "missing" / "x.png").string()));
    std::filesystem::remove_all(dir);
}
