// Whole pictures compared with stored ones, to catch any change in how things look.
// After a deliberate change, run with GG_UPDATE_GOLDEN=1 to store the new pictures
// (then look at them before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "RenderTestPixels.h"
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

namespace {
// Antialiasing may shift by a step or two between library builds; real changes
// move pixels much further.
constexpr int kTolerance = 8;

// GG_TEST_DATA has to be defined by the build as a path; "paintings" then gives
// golden/paintings.png below it.
std::filesystem::path goldenPath(const std::string& name) {
    return std::filesystem::path(GG_TEST_DATA) / "golden" / (name + ".png");
}

// Borrows `actual`, which the caller still has to release. The ASSERT lines return from this
// function only, so a test calling it carries on after a failure here.
void expectLooksLikeGolden(cairo_surface_t* actual, const std::string& name) {
    auto path = goldenPath(name);
    // Only the variable's presence counts: even GG_UPDATE_GOLDEN=0 stores the picture, and nothing
    // is compared in such a run.
    if (std::getenv("GG_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(writePng(actual, path.string()));
        return;
    }
    // For a file it can't read, cairo returns a surface in an error state rather than null, so the
    // status is checked before the surface is used.
    cairo_surface_t* golden = cairo_image_surface_create_from_png(path.string().c_str());
    ASSERT_EQ(cairo_surface_status(golden), CAIRO_STATUS_SUCCESS)
        << "missing " << path << "; GG_UPDATE_GOLDEN=1 makes it";
    // The comparison below loops over one surface's size and reads the same places in the other,
    // so a smaller golden would be read out of bounds.
    ASSERT_EQ(cairo_image_surface_get_width(golden), cairo_image_surface_get_width(actual));
    ASSERT_EQ(cairo_image_surface_get_height(golden), cairo_image_surface_get_height(actual));
    int worst = pixels::largestDifference(actual, golden);
    // One channel of one pixel is enough: a difference of 8 passes, 9 fails.
    if (worst > kTolerance) {
        auto out = std::filesystem::temp_directory_path() / ("gg_actual_" + name + ".png");
        writePng(actual, out.string());
        ADD_FAILURE() << name << " differs from its golden picture by " << worst << "; this run drew " << out;
    }
    cairo_surface_destroy(golden);
}

// Two columns of each colour, so the picture's scale sets the stripe width: at 3 a stripe is 6
// units wide, at 20 it is 40.
std::shared_ptr<BitmapData> stripes() {
    auto b = std::make_shared<BitmapData>(4, 4, true, 0xFFFFE1F0);
    b->fillRect({0, 0, 2, 4}, 0xFF9A7BFF);
    return b;
}

std::shared_ptr<Container> paintings() {
    auto root = std::make_shared<Container>();
    auto petal = std::make_shared<Shape>();
    auto& g = petal->graphics();
    // The gradient spans -30 to 30, the same height as the outline below.
    g.lineStyle(3, 0x6B3B7A).beginLinearGradient({{0, 0xFFB3D9}, {1, 0xE85D9F}}, {0, -30}, {0, 30});
    g.moveTo(0, -30).cubicTo(25, -30, 25, 20, 0, 30).cubicTo(-25, 20, -25, -30, 0, -30).endFill();
    petal->setPosition(35, 40);
    petal->setRotation(20);
    root->addChild(petal);
    auto sun = std::make_shared<Shape>();
    sun->graphics().beginRadialGradient({{0, 0xFFFFFF}, {0.5, 0xFFE066}, {1, 0xFFA500, 0}}, {0, 0}, 28, {-8, -8});
    sun->graphics().drawCircle(0, 0, 28).endFill();
    sun->setPosition(88, 36);
    root->addChild(sun);
    auto cloth = std::make_shared<Shape>();
    // The scale is equal on both axes, so it makes no difference which of turning and scaling
    // comes first.
    cloth->graphics().beginBitmapFill(stripes(), Matrix::rotation(30) * Matrix::scaling(3, 3), true, false);
    cloth->graphics().drawRoundRect(10, 80, 100, 34, 12).endFill();
    // With stripes 40 units wide, the colour changes at x = 40, within the stroke's run from 12 to
    // 108.
    cloth->graphics().lineBitmapStyle(6, stripes(), Matrix::scaling(20, 20), false);
    cloth->graphics().moveTo(12, 130).curveTo(60, 100, 108, 130);
    root->addChild(cloth);
    auto faded = std::make_shared<Container>();
    auto a = std::make_shared<Shape>();
    a->graphics().beginFill(0x3FB8AF).drawCircle(40, 145, 10).drawCircle(52, 145, 10).endFill();
    faded->addChild(a);
    // Set on the container, not the shape, so the fade has to reach the circles through their
    // parent.
    faded->setAlpha(0.6);
    root->addChild(faded);
    return root;
}

std::shared_ptr<Container> maskedAndWords() {
    auto root = std::make_shared<Container>();
    auto picture = std::make_shared<Shape>();
    picture->graphics().beginLinearGradient({{0, 0x9A7BFF}, {1, 0x3FB8AF}}, {0, 0}, {120, 160});
    picture->graphics().drawRect(0, 0, 120, 100).endFill();
    root->addChild(picture);
    auto holes = std::make_shared<Container>();
    // Radii grow from 6 to 14 on a grid 40 by 32 apart, so no two circles touch, and the last one
    // ends at (108, 96), inside the 120 by 100 picture.
    for (int i = 0; i < 9; ++i) {
        auto d = std::make_shared<Shape>();
        d->graphics().beginFill(0).drawCircle(0, 0, 6 + i).endFill();
        d->setPosition(14 + (i % 3) * 40, 18 + (i / 3) * 32);
        holes->addChild(d);
    }
    root->addChild(holes);
    picture->setMask(holes);
    auto word = std::make_shared<Text>("Hello", TextFormat{30, 0x6B3B7A, TextAlign::Centre, 2, 0xFFFFFF});
    // Below the picture, which ends at y = 100, and at the middle of the 120 wide drawing.
    word->setPosition(60, 112);
    root->addChild(word);
    return root;
}
}  // namespace

TEST(RenderGolden, GradientsStrokesBitmapFillsAndAlpha) {
    auto shot = capture(*paintings(), 120, 160, 0xFFF6EC);
    expectLooksLikeGolden(shot->surface(), "paintings");
}

TEST(RenderGolden, MaskOfManyPiecesAndOutlinedText) {
    auto shot = capture(*maskedAndWords(), 120, 160, 0xFFF6EC);
    expectLooksLikeGolden(shot->surface(), "masked_text");
}

TEST(RenderGolden, StageOnATallScreenWithTheSpareRoomDrawnTheSameCachedOrNot) {
    auto stage = std::make_shared<Stage>(720, 1280);
    stage->setDeviceSize(90, 220);  // 0.125 pixels per unit, 30 pixels spare above and below
    auto sky = std::make_shared<Shape>();
    // The spare 30 pixels are 240 units, so the screen shows y from -240 to 1520; the sky covers
    // all of that.
    sky->graphics().beginLinearGradient({{0, 0xBFE3FF}, {1, 0xFFE1F0}}, {0, -300}, {0, 1580});
    sky->graphics().drawRect(-200, -300, 1120, 1880).endFill();
    stage->addChild(sky);
    auto art = paintings();
    art->setScale(6);
    art->setPosition(0, -200);  // reaching into the room above the stage
    stage->addChild(art);
    auto low = maskedAndWords();
    low->setScale(5);
    // The word lands at 900 + 112 * 5 = 1460, in the room below the stage's end at 1280.
    low->setPosition(60, 900);
    stage->addChild(low);

    cairo_surface_t* direct = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 90, 220);
    // No cache is passed, so this picture is the reference for the cached one below as well as for
    // the golden file.
    Renderer::renderStage(*stage, direct);
    expectLooksLikeGolden(direct, "stage_tall");
    FrameRenderer frames;
    for (int i = 0; i < 5; ++i) {  // until whole runs of art are kept as pictures
        frames.invalidate();
        frames.render(*stage);
    }
    // Both pictures come from the same libraries in the same run, so the limit is tighter than
    // kTolerance. This check also runs when goldens are being stored.
    EXPECT_LE(pixels::largestDifference(frames.surface(), direct), 2);
    cairo_surface_destroy(direct);
}
