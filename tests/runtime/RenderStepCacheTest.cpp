// Art whose scale or turn keeps changing (wings flapping, a fairy stepping forward,
// a spinning star) is blitted from pictures made at steps of scale, shared by every
// object showing the same content, and drawn exactly again once it rests.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestPixels.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/Renderer.h"

using namespace rt;

namespace {

struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(720, 1280);
    cairo_surface_t* cached = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 360, 640);
    cairo_surface_t* direct = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 360, 640);
    Library lib;
    Scene() {
        stage->setDeviceSize(360, 640);
        // A pair of wings: two outlined, layered petals.
        lib.defineArt("wings", [](Clip& c) {
            for (int side : {-1, 1}) {
                auto petal = std::make_shared<Shape>();
                petal->graphics()
                    .lineStyle(5, 0x6B3B7A)
                    .beginFill(side < 0 ? 0xB8E6FF : 0xF7A8C8)
                    .drawEllipse(side < 0 ? -150 : 10, -90, 140, 180)
                    .endFill();
                c.addChild(petal);
            }
        });
    }
    ~Scene() {
        cairo_surface_destroy(cached);
        cairo_surface_destroy(direct);
    }
    std::shared_ptr<Clip> wings(double x, double y) {
        auto w = lib.create("wings");
        w->setPosition(x, y);
        stage->addChild(w);
        return w;
    }
    void frame(RasterCache& cache) {
        Renderer::renderStage(*stage, cached, &cache);
        Renderer::renderStage(*stage, direct);
    }
};

// A beat of the wings: folding to half their width and opening again, over 30 frames.
double flap(int f) { return 0.75 + 0.25 * std::cos(f * M_PI / 15); }

}  // namespace

TEST(RenderStepCache, FlappingWingsShareSteppedPicturesAndSharpenAtRest) {
    // How many pictures a number of pairs flapping together make over two beats.
    auto picturesMade = [](int pairs, int& afterFirstBeat) {
        Scene s;
        std::vector<std::shared_ptr<Clip>> all;
        for (int i = 0; i < pairs; ++i) all.push_back(s.wings(200 + 320 * (i % 2), 250 + 400 * (i / 2)));
        RasterCache cache;
        for (int f = 0; f < 60; ++f) {
            for (auto& w : all) w->setScaleX(flap(f));
            s.frame(cache);
            EXPECT_LT(pixels::meanDifference(s.cached, s.direct), 1.0) << f;
            if (f == 29) afterFirstBeat = int(cache.stepsMade());
        }
        return int(cache.stepsMade());
    };
    int oneFirst = 0, fourFirst = 0;
    int one = picturesMade(1, oneFirst), four = picturesMade(4, fourFirst);
    EXPECT_GT(one, 0);
    EXPECT_EQ(one, oneFirst) << "the second beat draws from the first one's pictures";
    EXPECT_EQ(four, one) << "look-alike wings share their pictures";

    // Folded part way and left there: the next frame draws them exactly.
    Scene s;
    auto w = s.wings(360, 640);
    RasterCache cache;
    for (int f = 0; f < 8; ++f) w->setScaleX(flap(f)), s.frame(cache);
    EXPECT_GT(cache.stepPictures(), 0u);
    EXPECT_FALSE(cache.softened().empty());
    s.frame(cache);
    EXPECT_LE(pixels::largestDifference(s.cached, s.direct), 2);
}

// Wings big enough that the steps of one beat take more than a quarter of the budget
// (a close-up's wings filling half a phone's screen) keep all of them: no beat pushes
// out a step the next one needs, so none is made twice.
TEST(RenderStepCache, BigWingsKeepEveryStepOfTheirBeat) {
    auto run = [](std::size_t budget, int frames) {
        Scene s;
        auto w = s.wings(360, 640);
        w->setScale(2.5);
        RasterCache cache(budget);
        for (int f = 0; f < frames; ++f) w->setScaleX(2.5 * flap(f)), s.frame(cache);
        return std::pair{cache.stepsMade(), cache.stepBytes()};
    };
    auto [oneBeat, bytes] = run(std::size_t(256) << 20, 30);
    ASSERT_GT(oneBeat, 1u);
    const std::size_t budget = bytes * 7 / 2;  // the beat's steps: over a quarter of it
    auto [threeBeats, kept] = run(budget, 90);
    EXPECT_EQ(threeBeats, oneBeat) << "the later beats draw from the first one's pictures";
    EXPECT_EQ(kept, bytes);
}

// Folding for the first time, wings reach steps narrower than the ones drawn so far:
// those are shrunk from the next wider step (drawn from the art, or shrunk itself a
// few times at most), and look as the art drawn there would. Wings growing on both
// axes (a fairy leaning in) have no such step to shrink from.
TEST(RenderStepCache, NarrowerStepsAreShrunkFromAWiderOneDrawnFromTheArt) {
    struct Case {
        const char* what;
        double fromX, toX, fromY, toY;
        bool shrinks;
    };
    const Case cases[] = {
        {"folding sideways", 1, 0.5, 1, 1, true},
        {"folding a big close-up's wings", 2.5, 1.25, 2.5, 2.5, true},
        {"opening sideways", 0.5, 1, 1, 1, false},
        {"shrinking on both axes", 1, 0.5, 1, 0.5, false},
    };
    for (const auto& c : cases) {
        Scene s;
        auto w = s.wings(360, 640);
        RasterCache cache;
        for (int f = 0; f <= 15; ++f) {
            double t = (1 - std::cos(f * M_PI / 15)) / 2;
            w->setScaleX(c.fromX + (c.toX - c.fromX) * t);
            w->setScaleY(c.fromY + (c.toY - c.fromY) * t);
            s.frame(cache);
            EXPECT_LT(pixels::meanDifference(s.cached, s.direct), 1.0) << c.what << ", frame " << f;
        }
        EXPECT_EQ(cache.stepsShrunk() > 0, c.shrinks) << c.what;
        EXPECT_LT(cache.stepsShrunk(), cache.stepsMade()) << c.what << ": the widest is drawn from the art";
    }
}

// Wings that beat at one size, grow with their figure (a close-up zooming in) and beat
// on at the new size are filled from the art once there, at their widest, the moment
// they beat again, whichever way they are going: every other step of the new beat is
// shrunk from it, and all look as the art drawn there would.
TEST(RenderStepCache, WingsBeatingAtANewSizeAreFilledOnceAtTheirWidest) {
    struct Case {
        const char* what;
        int restFrames;  // of the beat at the new size before it is looked at
    };
    const Case cases[] = {
        {"folding at first", 0},
        {"opening at first", 15},
    };
    for (const auto& c : cases) {
        Scene s;
        auto w = s.wings(360, 640);
        RasterCache cache;
        int f = 0;
        auto beat = [&](double size, int frames) {
            for (int i = 0; i < frames; ++i, ++f) {
                w->setScaleX(size * flap(f));
                s.frame(cache);
                EXPECT_LT(pixels::meanDifference(s.cached, s.direct), 1.0) << c.what << ", frame " << f;
            }
        };
        beat(1, 30 + c.restFrames);
        // Growing to 1.4 times its size over 30 frames, beating on.
        for (int i = 1; i <= 30; ++i, ++f) {
            w->setScaleY(1 + 0.4 * i / 30);
            w->setScaleX(w->scaleY() * flap(f));
            s.frame(cache);
        }
        std::size_t filled = cache.stepsMade() - cache.stepsShrunk();
        beat(1.4, 60);
        EXPECT_EQ(cache.stepsMade() - cache.stepsShrunk(), filled + 1) << c.what << ": one fill of the art";
    }
}

// Wings flap sideways only: their height is drawn exactly, at its own sub-pixel
// place, so horizontal edges stay as crisp as the drawing's.
TEST(RenderStepCache, AnAxisThatKeepsItsScaleIsNotResampled) {
    Scene s;
    auto bar = std::make_shared<Shape>();
    bar->graphics().beginFill(0x6B3B7A).drawRect(-200, 0, 400, 61.4).endFill();
    bar->setPosition(360, 300.3);
    s.stage->addChild(bar);
    RasterCache cache;
    for (int f = 0; f < 12; ++f) {
        bar->setScaleX(flap(f));
        s.frame(cache);
        for (int y = 140; y < 190; ++y)
            EXPECT_TRUE(pixels::near(pixels::at(s.cached, 180, y), pixels::at(s.direct, 180, y), 2)) << f << " " << y;
    }
    EXPECT_GT(cache.stepPictures(), 0u);
}

// Only turning, art keeps its scale: one picture serves every angle.
TEST(RenderStepCache, TurningArtIsBlittedFromOnePicture) {
    Scene s;
    auto star = s.wings(360, 640);
    RasterCache cache;
    for (int f = 0; f < 20; ++f) {
        star->setRotation(f * 7.5);
        s.frame(cache);
        EXPECT_LT(pixels::meanDifference(s.cached, s.direct), 1.0) << f;
    }
    EXPECT_EQ(cache.stepsMade(), 1u);
}

// Growing without end (a zoom that never stops) makes a new step now and then, but
// the pictures kept stay within their share of the budget, and what does not fit
// is drawn directly, never wrongly.
TEST(RenderStepCache, ALongTweenStaysWithinItsShareOfTheBudget) {
    Scene s;
    auto w = s.wings(360, 640);
    const std::size_t budget = std::size_t(2) << 20;
    RasterCache cache(budget);
    for (int f = 0; f < 90; ++f) {
        w->setScale(0.2 * std::pow(1.04, f));
        s.frame(cache);
        EXPECT_LE(cache.stepBytes(), budget / 3) << f;
        EXPECT_LT(pixels::meanDifference(s.cached, s.direct), 1.0) << f;
    }
    EXPECT_GT(cache.stepsMade(), 3u);
}

// Many pieces nudged bigger at once, then left: none is made anew for the nudge
// (each is drawn from its picture at rest, near enough), and a frame makes only so
// many exact pictures, the rest standing in from their last ones, until all are
// exact a few frames later.
TEST(RenderStepCache, PiecesComingToRestAreMadeExactOverAFewFrames) {
    Scene s;
    std::vector<std::shared_ptr<Clip>> all;
    std::vector<std::shared_ptr<Shape>> pauses;
    for (int i = 0; i < 8; ++i) {
        all.push_back(s.wings(180 + 360 * (i % 2), 160 + 300 * (i / 2)));
        // Each its own drawing, so that none shares another's pictures.
        auto dot = std::make_shared<Shape>();
        dot->graphics().beginFill(0x3FB8AF).drawCircle(-20 + i * 5, 0, 12).endFill();
        all.back()->addChild(dot);
        // A pause that keeps changing, so each piece is kept on its own, not in a run.
        pauses.push_back(std::make_shared<Shape>());
        s.stage->addChild(pauses.back());
    }
    RasterCache cache;
    auto frame = [&] {
        for (auto& p : pauses) p->setRotation(p->rotation() + 1);
        s.frame(cache);
    };
    for (int f = 0; f < 3; ++f) frame();
    ASSERT_LE(pixels::largestDifference(s.cached, s.direct), 2);

    for (auto& w : all) w->setScale(1.05);
    frame();
    EXPECT_EQ(cache.stepsMade(), 0u);
    EXPECT_LT(pixels::meanDifference(s.cached, s.direct), 1.0);

    int frames = 0;
    bool wasPartly = false;
    do {
        frame();
        wasPartly = wasPartly || pixels::largestDifference(s.cached, s.direct) > 2;
        EXPECT_LT(pixels::meanDifference(s.cached, s.direct), 1.0);
    } while (cache.approximate() && ++frames < 20);
    EXPECT_TRUE(wasPartly) << "the frame after the nudge made every picture";
    EXPECT_LT(frames, 20);
    EXPECT_LE(pixels::largestDifference(s.cached, s.direct), 2);
}

// A picture saved mid-flap, through the screen's cache, is drawn exactly: stepped
// pictures serve the screen only.
TEST(RenderStepCache, ACaptureThroughTheCacheIsExact) {
    Scene s;
    auto w = s.wings(360, 640);
    RasterCache cache;
    for (int f = 0; f < 6; ++f) w->setScaleX(flap(f)), s.frame(cache);
    auto shot = [&](RasterCache* c) {
        cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 360, 640);
        cairo_t* cr = cairo_create(out);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        w->setScaleX(flap(7));
        Renderer::renderContent(cr, *s.stage, Matrix::scaling(0.5, 0.5), c);
        cairo_destroy(cr);
        return out;
    };
    cairo_surface_t* cached = shot(&cache);
    cairo_surface_t* direct = shot(nullptr);
    EXPECT_LE(pixels::largestDifference(cached, direct), 2);
    cairo_surface_destroy(cached);
    cairo_surface_destroy(direct);
}

// Wings beating on a tilted, bobbing fairy: a turned blit costs several times a
// scaled one, so each pose gets its own picture, the next beat draws from them,
// and they come to rest exactly.
TEST(RenderStepCache, TiltedWingsComeBackToTheirPoses) {
    Scene s;
    auto w = s.wings(360, 640);
    w->setRotation(12);
    RasterCache cache;
    std::size_t afterTwoBeats = 0;
    for (int f = 0; f < 90; ++f) {
        w->setScaleX(flap(f / 2 * 2));         // each pose held two frames, as the intro's are
        w->setY(640 + 9 * std::sin(f * 0.3));  // bobbing
        s.frame(cache);
        EXPECT_LT(pixels::meanDifference(s.cached, s.direct), 1.0) << f;
        if (f == 59) afterTwoBeats = cache.stepsMade();
    }
    EXPECT_GT(afterTwoBeats, 0u);
    EXPECT_EQ(cache.stepsMade(), afterTwoBeats);
    // Still at last: drawn exactly.
    s.frame(cache);
    s.frame(cache);
    EXPECT_LE(pixels::largestDifference(s.cached, s.direct), 2);
}

// Wings cut off by the frame of the figure they belong to soften only what shows:
// the part of their picture beyond the clip needs no sharpening next frame.
TEST(RenderStepCache, SoftenedOnlyWithinTheClipOfTheArt) {
    Scene s;
    auto holder = std::make_shared<Clip>();
    holder->setClipRect(Rect{200, 500, 320, 200});
    s.stage->addChild(holder);
    auto w = s.lib.create("wings");
    w->setPosition(360, 640);
    holder->addChild(w);
    RasterCache cache;
    for (int f = 0; f < 8; ++f) w->setScaleX(flap(f)), s.frame(cache);
    ASSERT_FALSE(cache.softened().empty());
    // The clip on the half-size device, with a pixel of antialiasing around it.
    Rect shown{99, 249, 162, 102};
    for (const Rect& r : cache.softened()) {
        EXPECT_GE(r.x, shown.x);
        EXPECT_GE(r.y, shown.y);
        EXPECT_LE(r.x + r.width, shown.x + shown.width);
        EXPECT_LE(r.y + r.height, shown.y + shown.height);
    }
}
