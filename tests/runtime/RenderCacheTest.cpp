#include <gtest/gtest.h>

#include <algorithm>

#include "RenderTestPixels.h"
#include "RenderTestShapes.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/render/ContentKeys.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/Renderer.h"

using namespace rt;

namespace {
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(720, 1280);
    cairo_surface_t* cached = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 360, 640);
    cairo_surface_t* direct = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 360, 640);
    Scene() { stage->setDeviceSize(360, 640); }
    ~Scene() {
        cairo_surface_destroy(cached);
        cairo_surface_destroy(direct);
    }
    int frame(RasterCache& cache) {
        Renderer::renderStage(*stage, cached, &cache);
        Renderer::renderStage(*stage, direct);
        return pixels::largestDifference(cached, direct);
    }
};
}  // namespace

TEST(RenderCache, StaysWithinItsBudgetAndLetsUnusedPicturesGo) {
    Scene s;
    for (int i = 0; i < 40; ++i) {
        auto blob = std::make_shared<Shape>();
        blob->graphics().lineStyle(4, 0x6B3B7A).beginFill(0xFFB3D9 + i).drawEllipse(0, 0, 200, 160).endFill();
        blob->setPosition((i % 5) * 120, (i / 5) * 150);
        s.stage->addChild(blob);
        // A pause between siblings breaks them into runs of two, each its own picture.
        if (i % 2) s.stage->addChild(std::make_shared<Shape>())->setRotation(i);
    }
    const std::size_t budget = 300 * 1024;
    RasterCache cache(budget, 5);
    for (int f = 0; f < 6; ++f) {
        for (const auto& child : s.stage->children())
            if (child->kind() == DisplayKind::Shape && static_cast<Shape&>(*child).graphics().empty())
                child->setRotation(child->rotation() + 1);  // keeps the pauses changing
        EXPECT_LE(s.frame(cache), 2) << f;
        EXPECT_LE(cache.bytes(), budget) << f;
    }
    EXPECT_GT(cache.bytes(), 0u);
    s.stage->removeChildren();
    for (int f = 0; f < 7; ++f) s.frame(cache);
    EXPECT_EQ(cache.bytes(), 0u);
    EXPECT_EQ(cache.entries(), 0u);
}

TEST(RenderCache, TurningSpritesShareTheirPicturesAndCloseToExact) {
    Scene s;
    auto data = std::make_shared<BitmapData>(32, 32, true, 0);
    data->fillRect({4, 4, 24, 24}, 0xFFE85D9F);
    std::vector<std::shared_ptr<Bitmap>> sprites;
    for (int i = 0; i < 50; ++i) {
        auto b = std::make_shared<Bitmap>(data);
        b->setPosition(40 + (i % 10) * 64, 60 + (i / 10) * 200);
        b->setAlpha(0.7);
        s.stage->addChild(b);
        sprites.push_back(b);
    }
    RasterCache cache;
    for (int f = 0; f < 4; ++f) {
        for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i]->setRotation(f * 10 + double(i % 3) * 0.25);
        // Turned to within half a degree of the truth: edges may differ, the rest must not.
        cairo_surface_t* c = s.cached;
        s.frame(cache);
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            Point centre = sprites[i]->localToGlobal({16, 16});
            int x = int(centre.x / 2), y = int(centre.y / 2);
            EXPECT_TRUE(pixels::near(pixels::at(c, x, y), pixels::at(s.direct, x, y), 3)) << f << " " << i;
        }
    }
    EXPECT_LE(cache.bytes(), std::size_t(96) << 20);
}

// Instances of one symbol show one drawing, so the cache keeps one picture for all
// of them while they move in whole pixels (a scrolling strip of look-alikes), and
// what it shows is exactly what drawing each one would show.
TEST(RenderCache, InstancesOfASymbolShareOnePicture) {
    Scene s;
    Library lib;
    lib.defineArt("sticker", [](Clip& c) {
        for (int i = 0; i < 2; ++i) {
            auto part = std::make_shared<Shape>();
            part->graphics().lineStyle(4, 0x6B3B7A).beginFill(i ? 0xFFFFFF : 0xF7A8C8).drawCircle(0, 0, 40 - 25 * i);
            c.addChild(part);
        }
    });
    std::vector<std::shared_ptr<Clip>> stickers;
    for (int i = 0; i < 20; ++i) {
        stickers.push_back(lib.create("sticker"));
        stickers.back()->setPosition(60 + (i % 5) * 130, 100 + (i / 5) * 260);
        s.stage->addChild(stickers.back());
    }
    RasterCache cache;
    for (int f = 0; f < 4; ++f) {
        for (const auto& sticker : stickers) sticker->setY(sticker->y() + 2);  // a whole device pixel
        EXPECT_LE(s.frame(cache), 2) << f;
    }
    EXPECT_GE(cache.entries(), 20u);
    EXPECT_EQ(cache.pictures(), 1u);

    // One that is drawn into afterwards shows its change (compared above); the
    // others keep sharing. The changed one keeps pictures of its parts a while.
    auto& own = static_cast<Shape&>(*stickers[3]->childAt(1)).graphics();
    own.beginFill(0x000000).drawRect(-5, -5, 10, 10);
    for (int f = 0; f < 3; ++f) {
        for (const auto& sticker : stickers) sticker->setY(sticker->y() + 2);
        EXPECT_LE(s.frame(cache), 2) << f;
    }
    EXPECT_GE(cache.pictures(), 2u);
    EXPECT_LE(cache.pictures(), 5u);
}

// A screen-sized subtree at rest is too big a picture for one frame's allowance: it is
// made a band at a time over several frames, its pieces drawn meanwhile, and every
// frame shows what a direct drawing shows (but for rounding where pieces stack), moving
// or not.
TEST(RenderCache, AScreenSizedSubtreeIsMadeOverSeveralFramesAndStaysExact) {
    Scene s;
    auto screen = std::make_shared<Container>();
    for (int i = 0; i < 6; ++i) {
        auto piece = std::make_shared<Shape>();
        piece->graphics().beginFill(0xFFB3D9 - i * 0x1020).drawEllipse(0, 0, 700, 500).endFill();
        piece->setPosition(-100 + i * 10, i * 180.5);
        screen->addChild(piece);
    }
    s.stage->addChild(screen);
    RasterCache cache;
    for (int f = 0; f < 12; ++f) EXPECT_LE(s.frame(cache), 2) << f;
    // Moved by part of a pixel while a new one is being made, it still comes to rest exact.
    cache.clear();
    for (int f = 0; f < 3; ++f) s.frame(cache);
    screen->setPosition(0.5, 0.25);
    for (int f = 0; f < 12; ++f) s.frame(cache);
    EXPECT_LE(s.frame(cache), 2);
}

// A holder seen once, then with a piece under a mask for a while, then back as it
// was: looks frames apart are no proof that it rests, so its picture waits for a
// second look running instead of being made at once, for nothing if the piece goes
// under the mask again.
TEST(RenderCache, AHolderBackFromMaskingWaitsForASecondLookBeforeItsPicture) {
    Scene s;
    auto holder = std::make_shared<Container>();
    std::shared_ptr<Shape> pieces[2];
    for (int i = 0; i < 2; ++i) {
        pieces[i] = std::make_shared<Shape>();
        pieces[i]->graphics().beginFill(0xFFB3D9 - i * 0x2040).drawEllipse(0, 0, 200, 120).endFill();
        pieces[i]->setPosition(100 + i * 150, 300);
        holder->addChild(pieces[i]);
    }
    auto bowl = std::make_shared<Shape>();
    bowl->graphics().beginFill(0).drawRect(0, 0, 720, 380).endFill();
    s.stage->addChild(holder);
    s.stage->addChild(bowl);
    RasterCache cache;
    s.frame(cache);  // seen once
    pieces[0]->setMask(bowl);
    for (int f = 0; f < 3; ++f) EXPECT_LE(s.frame(cache), 2) << f;
    auto before = cache.pictures();
    pieces[0]->setMask(nullptr);
    s.stage->removeChild(bowl.get());
    EXPECT_LE(s.frame(cache), 2);
    EXPECT_EQ(cache.pictures(), before) << "pictured on the first look back";
    EXPECT_LE(s.frame(cache), 2);
    EXPECT_GT(cache.pictures(), before) << "a holder at rest is pictured";
}

TEST(RenderCache, AHolderShowingOneBitmapIsDrawnAsTheBitmapWithNoPictureOfItsOwn) {
    // A screen-sized opaque backdrop at one bitmap pixel a screen pixel, in a holder
    // with hidden siblings (skies waiting for their turn): a picture of the holder,
    // or of the run of siblings, would be one more screen to blend every frame.
    Scene s;
    auto holder = std::make_shared<Clip>();
    auto backdrop = std::make_shared<BitmapData>(360, 640, false, 0xFF8FC7F0);
    backdrop->fillRect({0, 300, 360, 340}, 0xFFF7C6A3);
    for (int i = 0; i < 3; ++i) {
        auto b =
            std::make_shared<Bitmap>(i == 1 ? backdrop : std::make_shared<BitmapData>(360, 640, false, 0xFF402060));
        b->setScale(2);
        b->setVisible(i == 1);
        holder->addChild(b);
    }
    s.stage->addChild(holder);
    RasterCache cache;
    for (int f = 0; f < 4; ++f) EXPECT_EQ(s.frame(cache), 0) << f;
    EXPECT_EQ(cache.pictures(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
}

TEST(RenderCache, ArtMovedByPartOfAPixelIsCopiedCrispToAWholePixelAndExactOnceItRests) {
    // A tilted, outlined petal drifting down by a fraction of a device pixel a frame,
    // as a fairy bobs on the title screen.
    auto petal = [] {
        auto p = std::make_shared<Shape>();
        p->graphics().lineStyle(5, 0x6B3B7A).beginFill(0xF7A8C8).drawEllipse(-60, -90, 120, 180).endFill();
        p->setRotation(-12);
        return p;
    };
    Scene s;
    auto moving = s.stage->addChild(petal());
    moving->setPosition(300, 400);
    // Its twin is drawn exactly wherever the moving one might have been copied to.
    Scene twin;
    auto placed = twin.stage->addChild(petal());
    RasterCache cache;
    for (int f = 0; f < 12; ++f) {
        moving->setY(400 + f * 0.7);
        s.frame(cache);
        if (f < 3) continue;  // until a picture of it is kept
        EXPECT_FALSE(cache.softened().empty()) << f;
        // Crisp: the same pixels as the exact drawing of it at some whole pixel nearby.
        // (Where its picture was made, a few frames in, and whole pixels from there.)
        int best = 255;
        for (int made = 0; made <= 3 && best > 2; ++made)
            for (int k = -1; k <= 5 && best > 2; ++k) {
                placed->setPosition(300, 400 + made * 0.7 + 2 * k);
                Renderer::renderStage(*twin.stage, twin.direct);
                best = std::min(best, pixels::largestDifference(s.cached, twin.direct));
            }
        EXPECT_LE(best, 2) << f;
        EXPECT_LT(pixels::meanDifference(s.cached, s.direct), 1.0) << f;
    }
    // At rest, the next frame is the exact drawing.
    s.frame(cache);
    EXPECT_LE(s.frame(cache), 2);
}

// A holder whose pieces were pictured one by one while a sibling between them moved,
// then coming to rest, and a run of siblings that grows as the mover stops: their
// pictures are made from the pieces' own pictures where those show the pieces exactly,
// at whole pixels and between them, so a copy put a pixel off would show here. Art far
// bigger than the screen, of which only what showed is kept, must look as drawn too.
TEST(RenderCache, APictureMadeFromItsPiecesPicturesLooksAsDrawn) {
    struct Case {
        const char* name;
        double x, y;  // where the pieces lie
        double size;  // of each piece: above the screen's size, only what shows is kept
        bool holder;  // the pieces and the mover in a holder of their own, or on the stage
    };
    const Case cases[] = {
        {"holder on whole pixels", 40, 60, 200, true},
        {"holder between pixels", 40.25, 60.75, 200, true},
        {"holder of art bigger than the screen", -2700.5, -1300.25, 3000, true},
        {"run between pixels", 40.5, 60.25, 200, false},
        {"run of art bigger than the screen", -2650.25, -1350.5, 3000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        auto holder = c.holder ? std::make_shared<Container>() : nullptr;
        Container& parent = holder ? static_cast<Container&>(*holder) : *s.stage;
        if (holder) s.stage->addChild(holder);
        std::shared_ptr<Shape> mover;
        for (int i = 0; i < 3; ++i) {
            auto piece = std::make_shared<Shape>();
            piece->graphics()
                .lineStyle(3, 0x6B3B7A)
                .beginFill(0xFFB3D9 - std::uint32_t(i) * 0x2040)
                .drawRoundRect(0, 0, c.size, c.size * 0.8, 60)
                .endFill();
            piece->setPosition(c.x + i * 30, c.y + i * 45);
            parent.addChild(piece);
            // Between the pieces, one that keeps moving: nothing is pictured with it.
            if (i == 0) {
                mover = std::make_shared<Shape>();
                mover->graphics().beginFill(0x402060).drawCircle(0, 0, 30).endFill();
                parent.addChild(mover);
            }
        }
        RasterCache cache;
        for (int f = 0; f < 4; ++f) {
            mover->setPosition(100 + f * 7, 200 + f * 3);
            EXPECT_LE(s.frame(cache), 2) << "moving, frame " << f;
        }
        for (int f = 0; f < 4; ++f) EXPECT_LE(s.frame(cache), 2) << "at rest, frame " << f;
    }
}

// Keys remembered while a frame is drawn are the keys worked out afresh, and go with
// the frame: a piece that moves after it changes its holders' keys.
TEST(RenderCache, RememberedKeysAreTheKeysAndLastOneFrame) {
    auto outer = std::make_shared<Container>(), inner = std::make_shared<Container>();
    auto piece = shapes::box(10, 10, 40, 40, 0x9A7BFF);
    inner->addChild(piece);
    outer->addChild(inner);
    outer->addChild(shapes::box(80, 10, 40, 40, 0x3FB8AF));
    auto keyOf = [](const DisplayObject& o) {
        std::uint64_t h = 7;
        EXPECT_TRUE(subtreeKey(o, h));
        return h;
    };
    const std::uint64_t fresh = keyOf(*outer), freshInner = keyOf(*inner);
    {
        RememberedKeys frame;
        EXPECT_EQ(keyOf(*outer), fresh);
        EXPECT_EQ(keyOf(*inner), freshInner) << "a holder below, remembered from the walk above";
        EXPECT_EQ(keyOf(*outer), fresh) << "asked again";
    }
    piece->setX(11);
    EXPECT_NE(keyOf(*outer), fresh);
    RememberedKeys next;
    EXPECT_NE(keyOf(*inner), freshInner);
}

// A big picture growing frame by frame (a figure stepping forward) is painted only where
// it holds something; what it shows must stay exactly what one paint of it all shows,
// also after its pixels change where it was empty before.
TEST(RenderCache, AGrowingPictureIsPaintedWhereItHoldsSomethingExactly) {
    Scene s;
    auto data = std::make_shared<BitmapData>(300, 260, true, 0);
    data->fillRect({20, 30, 60, 90}, 0xFF7A3B6B);
    data->fillRect({70, 100, 40, 40}, 0x80204060);  // half see-through, straddling tiles
    auto picture = std::make_shared<Bitmap>(data, true);
    s.stage->addChild(picture);
    RasterCache cache;
    for (int f = 0; f < 8; ++f) {
        picture->setScale(0.8 + 0.07 * f);
        picture->setPosition(10.3 + 3 * f, 20.6 + f);
        if (f == 5) data->fillRect({230, 200, 50, 40}, 0xFF3B7A6B);  // where it was empty
        EXPECT_EQ(s.frame(cache), 0) << "frame " << f;
    }
    EXPECT_TRUE(cache.tilesOf(data));
    // Small or opaque, a picture is painted whole: there is nothing to leave out.
    auto small = std::make_shared<BitmapData>(100, 100, true, 0);
    auto opaque = std::make_shared<BitmapData>(300, 260, false, 0xFF808080);
    EXPECT_FALSE(cache.tilesOf(small));
    EXPECT_FALSE(cache.tilesOf(opaque));
}

// A picture made for where it shows, at a scale only a rounding error off its own size
// and a place a rounding error off whole pixels, is copied there pixel for pixel, as a
// plain paint at its own size lands, not filtered through the error.
TEST(RenderCache, APictureARoundingErrorOffItsOwnPixelsLandsOnThemExactly) {
    Scene s;
    auto data = std::make_shared<BitmapData>(120, 90, true, 0);
    data->fillRect({10, 10, 60, 40}, 0xC0703050);
    data->fillRect({50, 30, 50, 50}, 0xFF305070);
    auto picture = std::make_shared<Bitmap>(data, true);
    picture->setScale(2 * (1 + 1e-13));  // the stage shows 720 units on 360 pixels
    picture->setPosition(20 + 1e-9, 41.999999999);
    s.stage->addChild(picture);
    RasterCache cache;
    for (int f = 0; f < 3; ++f) {
        s.frame(cache);
        cairo_surface_t* expected = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 360, 640);
        cairo_t* cr = cairo_create(expected);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_surface(cr, data->surface(), 10, 21);
        cairo_paint(cr);
        cairo_destroy(cr);
        EXPECT_EQ(pixels::largestDifference(s.cached, expected), 0) << "frame " << f;
        cairo_surface_destroy(expected);
    }
}
