// The fairy figures as the wardrobe and the studio use them: every child the default looks
// ask for is there, on all three fairies, and contact sheets of the figures and of every
// eye variant are written under the build folder for review.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "art/Art.h"
#include "art/EyeArt.h"
#include "art/FairyLooks.h"
#include "com/data/Repository.h"
#include "com/data/SetupPersData.h"
#include "com/utils/FigureComposer.h"
#include "runtime/render/Renderer.h"
#include "support/TestRuntime.h"

using game::Repository;

namespace {

// Each test gets a freshly started runtime with the art registered and Repository at its defaults,
// so what one test does to a figure or the stage does not reach the next.
class FairyFigures : public ::testing::Test {
protected:
    // The runtime is built in the initializer list, so it is running before the body registers the
    // art with rt::library(). config() has to be static because it is called before the members
    // exist.
    FairyFigures() : t(config()) {
        Repository::resetToDefaults();
        art::registerAll(rt::library());
        game::SetupPersData::setupPers();
    }
    // Repository is static and outlives the fixture, so it is put back here as well for whichever
    // test runs next in the process.
    ~FairyFigures() override { Repository::resetToDefaults(); }
    // The size equals the surface made in writeSheet; change both together, or the stage and its
    // picture no longer match.
    static rt::RuntimeConfig config() {
        rt::RuntimeConfig c;
        c.deviceWidth = 1440;
        c.deviceHeight = 1280;
        return c;
    }
    // Builds one fairy's figure in her default choices, but leaves it off the stage; a caller that
    // wants it drawn adds it.
    std::shared_ptr<rt::Clip> composed(const char* symbol, int fairy, bool makeup) {
        auto figure = rt::library().create(symbol);
        game::composeFigure(*figure, fairy, makeup ? Repository::makeupKeys(fairy) : Repository::dressupKeys(fairy),
                            flaps);
        // The close-up's own wings, such as "wing2" for fairy 2, are switched on here by hand
        // after the figure is composed.
        if (makeup) figure->childByName("wing" + std::to_string(fairy))->setVisible(true);
        return figure;
    }
    // Looks at direct children only, and skips hidden ones and those that are not clips. As the
    // result is a set, two shown clips of the same name count once.
    static std::set<std::string> shownClips(const rt::Clip& figure) {
        std::set<std::string> names;
        for (const auto& c : figure.children())
            if (c->visible() && c->kind() == rt::DisplayKind::Clip) names.insert(c->name());
        return names;
    }
    // The folder is relative to the working directory, and an existing sheet is overwritten.
    // Callers run at least one frame before they call this.
    void writeSheet(const std::string& file) {
        std::filesystem::create_directories("fairy_sheets");
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1440, 1280);
        rt::Renderer::renderStage(t.stage(), surface);
        // This also catches a surface that could not be created: cairo then hands back an error
        // surface, and writing it returns that error.
        EXPECT_EQ(cairo_surface_write_to_png(surface, ("fairy_sheets/" + file).c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(surface);
    }

    // Declared before flaps, so the handles are destroyed while the runtime still exists.
    test::TestRuntime t;
    rt::Handles flaps;
};

TEST_F(FairyFigures, EachFairysDressUpFigureWearsHerWholeDefaultLook) {
    // Indexed by fairy number less one. The sets are compared whole, so an extra shown clip fails
    // the test just as a missing one does. The second fairy wears a top and bottom where the
    // others wear a dress.
    const std::set<std::string> looks[3] = {
        {"body", "eyelashesDefault", "hair10", "tiara5", "eyeA9", "earrings11", "eyebrows14", "dress4", "wings32",
         "manusi10", "shoes1"},
        {"body", "eyelashesDefault", "hair14", "tiara13", "eyeB6", "earrings27", "eyebrows13", "top24", "bottom7",
         "wings29", "shoes2"},
        {"body", "eyelashesDefault", "hair4", "tiara28", "eyeC4", "earrings10", "eyebrows13", "dress18", "wings22",
         "overtop28", "shoes3"},
    };
    for (int n = 1; n <= 3; ++n) {
        auto figure = composed("persDressupFig", n, false);
        EXPECT_EQ(shownClips(*figure), looks[n - 1]) << "fairy " << n;
        EXPECT_EQ(figure->child<rt::Clip>("body")->currentFrame(), n);
        // The fallback pair and every painted layer are there too.
        for (const char* name : {"top1", "bottom1", "eyeshadowHolder", "blushHolder"})
            EXPECT_TRUE(figure->childByName(name)) << name;
        // Each figure carries the painted layers of all three letters, not just its own fairy's:
        // six holders, from "lipsAHolder" to "eyelashesCHolder".
        for (char letter : {'A', 'B', 'C'})
            for (const char* key : {"lips", "eyelashes"})
                EXPECT_TRUE(figure->childByName(key + std::string(1, letter) + "Holder")) << key << letter;
        // The numbers repeat the wings in the table above. A clip can be present and shown yet
        // hold next to nothing, so its width is checked too.
        EXPECT_GT(figure->child<rt::Clip>("wings" + std::string(n == 1 ? "32" : n == 2 ? "29" : "22"))->width(), 500);
    }
}

TEST_F(FairyFigures, TheMakeupCloseUpHasEachFairysOwnWingsAndNoWingVariants) {
    for (int n = 1; n <= 3; ++n) {
        auto figure = composed("persMakeupFig", n, true);
        for (int w = 1; w <= 3; ++w) EXPECT_TRUE(figure->childByName("wing" + std::to_string(w)));
        // rfind with position 0 tests for a prefix. "wing1" passes, since its fifth character is a
        // digit, while a variant such as "wings32" fails.
        for (const auto& child : figure->children()) EXPECT_NE(child->name().rfind("wings", 0), 0u) << child->name();
        EXPECT_TRUE(shownClips(*figure).count("hair" + std::string(n == 1 ? "10" : n == 2 ? "14" : "4")));
    }
}

TEST_F(FairyFigures, EveryFairyHasFullRowsOfHerOwnVariantsNumberedWithoutGaps) {
    for (const char* key : {"eye", "lips", "eyelashes"}) {
        for (char letter : {'A', 'B', 'C'}) {
            std::string category = key + std::string(1, letter);
            // Counts up to the first missing number, so a gap would end the count early and show
            // up in the loop below.
            int count = 0;
            while (rt::library().has(category + std::to_string(count + 1))) ++count;
            EXPECT_GE(count, 10) << category;
            // With variants 1 to 12, count is 12 and 13 is already known to be missing, so the
            // search for strays starts at 14.
            for (int v = count + 2; v <= 99; ++v) EXPECT_FALSE(rt::library().has(category + std::to_string(v))) << v;
        }
    }
}

TEST_F(FairyFigures, ContactSheetsOfTheFiguresAndTheEyes) {
    for (bool makeup : {false, true}) {
        // Without this the dress-up figures would still stand behind the makeup ones on the second
        // sheet.
        t.stage().removeChildren();
        for (int n = 1; n <= 3; ++n) {
            auto figure = composed(makeup ? "persMakeupFig" : "persDressupFig", n, makeup);
            figure->setScale(makeup ? 0.6 : 0.62);
            // The three figures stand at x -120, 360 and 840.
            figure->setPosition(-120 + (n - 1) * 480, makeup ? 1000 : 1220);
            t.stage().addChild(figure);
        }
        t.frames(10);
        writeSheet(makeup ? "makeup_figures.png" : "dressup_figures.png");
    }
    // Every eye variant on every fairy's face: one row per fairy, twelve heads a row.
    t.stage().removeChildren();
    for (int n = 1; n <= 3; ++n) {
        for (int v = 1; v <= art::eyeVariantCount(); ++v) {
            auto head = art::makeFairyHead(n, 0.36, false, v);
            // Heads are 114 apart, from -300 to 954 for the twelfth; the rows lie at y 200, 600
            // and 1000.
            head->setPosition(-300 + ((v - 1) % 12) * 114, 200 + (n - 1) * 400);
            t.stage().addChild(head);
        }
    }
    t.frames(1);
    writeSheet("eyes.png");
    // Each fairy's lip and lash swatches, a row each.
    t.stage().removeChildren();
    // Runs on through both keys, so lips take rows 0 to 2 and eyelashes rows 3 to 5, at y 100 to
    // 700.
    int row = 0;
    for (const char* key : {"lips", "eyelashes"}) {
        for (int n = 1; n <= 3; ++n, ++row) {
            for (int v = 1; v <= 99; ++v) {
                auto swatch = rt::library().tryCreate(key + std::string(1, art::fairyLetter(n)) + std::to_string(v));
                // The first missing number ends the row, which relies on variants being numbered
                // without gaps.
                if (!swatch) break;
                swatch->setPosition(-300 + (v - 1) * 100, 100 + row * 120);
                t.stage().addChild(swatch);
            }
        }
    }
    t.frames(1);
    writeSheet("swatches.png");
}

}  // namespace

namespace {

// What the wardrobe will ask of a figure, for every category it offers in that mode: a
// clip for every variant the library holds (and its companion), a paint layer that takes
// strokes for every painted key.
TEST_F(FairyFigures, EveryVariantLayerAndCompanionTheWardrobeAsksForIsOnTheFigure) {
    for (bool makeup : {false, true}) {
        // The figure is taken straight from the library and not composed, so this checks what the
        // symbol itself holds, whatever a fairy wears.
        auto figure = rt::library().create(makeup ? "persMakeupFig" : "persDressupFig");
        int variants = 0;
        for (const auto& row : Repository::categories()) {
            if (makeup ? !row.makeup : !row.dressup) continue;
            for (int n = 1; n <= 3; ++n) {
                std::string key = Repository::elementKey(row.name, n);
                if (row.chosenBy == game::ChosenBy::Painting) {
                    auto layer = figure->child<rt::Container>(key + "Holder");
                    // An ASSERT, because the next two lines dereference the layer.
                    ASSERT_TRUE(layer) << key;
                    EXPECT_TRUE(game::paintOf(*layer)) << key;
                    EXPECT_GT(layer->localBounds().width, 0) << key;
                    continue;
                }
                for (int i = 1; i <= 99; ++i) {
                    std::string name = key + std::to_string(i);
                    // Skips a missing number instead of stopping, so variants after a gap are
                    // checked too.
                    if (!rt::library().has(name)) continue;
                    ++variants;
                    EXPECT_TRUE(figure->childByName(name)) << (makeup ? "makeup " : "dress-up ") << name;
                    if (rt::library().has(name + "Aux")) EXPECT_TRUE(figure->childByName(name + "Aux")) << name;
                }
            }
        }
        // Keeps the test from passing because the library or the category list came up nearly
        // empty. A key shared by several fairies is counted once for each.
        EXPECT_GT(variants, makeup ? 10 : 30);
    }
}

// The dress-up and makeup figures of the three fairies on each screen shape, for review.
TEST(FairyFigureShots, OnEveryScreenShape) {
    // Does not use the fixture, whose device size is fixed: every size needs its own runtime, so
    // the set-up is repeated inside the loop.
    for (auto [w, h] : {std::pair{720, 1280}, {1080, 2340}, {1536, 2048}}) {
        Repository::resetToDefaults();
        rt::RuntimeConfig config;
        config.deviceWidth = w;
        config.deviceHeight = h;
        test::TestRuntime t(config);
        art::registerAll(rt::library());
        game::SetupPersData::setupPers();
        rt::Handles flaps;
        for (bool makeup : {false, true}) {
            t.stage().removeChildren();
            for (int n = 1; n <= 3; ++n) {
                auto figure = rt::library().create(makeup ? "persMakeupFig" : "persDressupFig");
                game::composeFigure(*figure, n, makeup ? Repository::makeupKeys(n) : Repository::dressupKeys(n), flaps);
                if (makeup) figure->childByName("wing" + std::to_string(n))->setVisible(true);
                figure->setScale(makeup ? 0.42 : 0.36);
                // The figures step down diagonally, at x 120, 360 and 600, so that three fit on a
                // narrow screen.
                figure->setPosition(120 + (n - 1) * 240, makeup ? 560 + (n - 1) * 330 : 440 + (n - 1) * 400);
                t.stage().addChild(figure);
            }
            t.frames(3);
            std::filesystem::create_directories("fairy_sheets");
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            rt::Renderer::renderStage(t.stage(), surface);
            // Mode and size are both in the name, as in "makeup_720x1280.png", so the six pictures
            // do not overwrite each other.
            std::string file = std::string("fairy_sheets/") + (makeup ? "makeup_" : "dressup_") + std::to_string(w) +
                               "x" + std::to_string(h) + ".png";
            EXPECT_EQ(cairo_surface_write_to_png(surface, file.c_str()), CAIRO_STATUS_SUCCESS);
            cairo_surface_destroy(surface);
        }
    }
    Repository::resetToDefaults();
}

}  // namespace
