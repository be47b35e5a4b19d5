// The character select as a player meets it: the row, a fairy brought forward with her
// name, confirming or going back, and the analytics event on leaving.
#include <gtest/gtest.h>

#include <cmath>

#include "art/Art.h"
#include "art/PlayerSelectArt.h"
#include "com/data/Repository.h"
#include "com/screens/playerSelectNamePanel.h"
#include "com/screens/playerSelectScreen.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "support/GameSession.h"

using game::Repository;

namespace {

class PlayerSelect : public ::testing::Test {
protected:
    PlayerSelect() {
        game.tap("playBtn");
        game.frames(85);
        enterSelect();
    }
    void enterSelect() {
        game.tap("playerSelectBtn");
        game.frames(125);
    }
    std::shared_ptr<rt::DisplayObject> fairy(int n) { return game.find("pers" + std::to_string(n) + "Btn"); }
    std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const auto& e : game.trace.all("event")) out.push_back(e.value("action", ""));
        return out;
    }
    test::GameSession game;
};

TEST_F(PlayerSelect, PickingCrystaMakesHerTheChosenFairy) {
    ASSERT_EQ(Repository::GAME_STATE, "playerSelectScreen");
    EXPECT_FALSE(game.find("panouPers"));
    game.tap("pers3Btn");
    game.frames(20);
    auto panel = game.find("panouPers");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Clip>(game.find("namePers"))->currentFrame(), 3);
    EXPECT_EQ(fairy(3)->x(), 438);
    EXPECT_EQ(fairy(3)->scaleX(), 1);
    EXPECT_EQ(fairy(1)->alpha(), 0);
    game.tap("selectBtn");
    EXPECT_EQ(Repository::persSelected, 3);
    EXPECT_EQ(events(), std::vector<std::string>{"levelSelected/Crysta"});
    game.frames(90);
    EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
}
}  // namespace

namespace {

TEST_F(PlayerSelect, GoingBackFromTheRowNamesTheFairyChosenBefore) {
    game.tap("pers3Btn");
    game.frames(20);
    game.tap("selectBtn");
    game.frames(90);
    enterSelect();
    game.tap("pers2Btn");
    game.frames(20);
    game.tap("closeBtn");
    game.frames(20);
    EXPECT_FALSE(game.find("panouPers"));
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(fairy(n)->alpha(), 1) << n;
        EXPECT_EQ(fairy(n)->scaleX(), fairy(n)->number("iscaleX")) << n;
        EXPECT_TRUE(fairy(n)->mouseEnabled()) << n;
    }
    game.tap("backBtn");
    EXPECT_EQ(Repository::persSelected, 3);
    EXPECT_EQ(events(), (std::vector<std::string>{"levelSelected/Crysta", "levelSelected/Crysta"}));
    game.frames(90);
    EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
}

TEST_F(PlayerSelect, TheBackKeyLeavesWithoutTheTappedFairy) {
    game.tap("pers2Btn");
    game.frames(20);
    game.back();
    EXPECT_EQ(Repository::persSelected, 1);
    EXPECT_EQ(events(), std::vector<std::string>{"levelSelected/Vivuva"});
    game.frames(90);
    EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
}

TEST_F(PlayerSelect, TapsOnTheFadedFairiesDoNothing) {
    auto one = fairy(1);
    auto at = one->localToGlobal({0, -300});
    game.tap("pers2Btn");
    game.frames(20);
    double x = fairy(2)->x();
    int voices = static_cast<int>(game.trace.all("sound").size());
    game.runtime.tap(at.x, at.y);
    game.frames(20);
    EXPECT_EQ(fairy(2)->x(), x);
    EXPECT_EQ(one->alpha(), 0);
    EXPECT_EQ(static_cast<int>(game.trace.all("sound").size()), voices);
    game.tap("selectBtn");
    EXPECT_EQ(Repository::persSelected, 2);
}

TEST_F(PlayerSelect, TheVoicesGoOnCountingAndStartAgainAfterTheLast) {
    auto voices = [&] {
        std::vector<std::string> out;
        for (const auto& s : game.trace.all("sound"))
            if (s.value("name", "").rfind("genericsound", 0) == 0) out.push_back(s.value("name", ""));
        return out;
    };
    ASSERT_EQ(voices(), std::vector<std::string>{"genericsound1"});
    int last = 1;
    while (rt::library().hasSound("genericsound" + std::to_string(last + 1))) ++last;
    for (int i = 0; i < last; ++i) {
        game.tap("pers1Btn");
        game.frames(20);
        game.tap("closeBtn");
        game.frames(20);
    }
    auto played = voices();
    ASSERT_EQ(static_cast<int>(played.size()), last + 1);
    for (int i = 0; i < last; ++i)
        EXPECT_EQ(played[static_cast<std::size_t>(i)], "genericsound" + std::to_string(i + 1));
    EXPECT_EQ(played.back(), "genericsound1");
}

TEST_F(PlayerSelect, WingsFlapAndEachFairyWearsHerRecord) {
    auto wings = std::dynamic_pointer_cast<rt::Container>(fairy(2))->childByName("wings");
    double a = wings->scaleX();
    game.frames(10);
    EXPECT_NE(wings->scaleX(), a);
    EXPECT_LT(std::min(a, wings->scaleX()), 1);
    auto figure = std::dynamic_pointer_cast<rt::Container>(fairy(2))->child<rt::Container>("figure");
    EXPECT_TRUE(figure->childByName("hair14")->visible());
    EXPECT_TRUE(figure->childByName("top24")->visible());
    EXPECT_FALSE(figure->childByName("wings29")->visible());  // her own wings flap behind her
}

}  // namespace

namespace {

// The glade reaches into the spare room of every screen shape, so a tall phone or a wide
// tablet shows scenery beside the fairies, never emptiness.
TEST(PlayerSelectArt, TheGladeFillsTheSpareRoom) {
    test::TestRuntime t;
    art::registerAll(rt::library());
    auto r = rt::library().create(art::select::ScreenSymbol)->localBounds();
    EXPECT_LE(r.left(), -600);
    EXPECT_LE(r.top(), -700);
    EXPECT_GE(r.right(), 1320);
    EXPECT_GE(r.bottom(), 1980);
}

}  // namespace

namespace {

std::vector<std::shared_ptr<rt::Bitmap>> shownPictures(const rt::Container& button) {
    std::vector<std::shared_ptr<rt::Bitmap>> out;
    for (const auto& child : button.children())
        if (auto b = std::dynamic_pointer_cast<rt::Bitmap>(child); b && b->visible()) out.push_back(b);
    return out;
}

// While she moves she is shown by one picture of her figure, which must cover the whole
// figure and, in front, fall on whole device pixels (unsoftened); back in the row she is
// her vectors again.
TEST_F(PlayerSelect, AMovingFairyIsOnePictureOfHerFigure) {
    auto button = std::dynamic_pointer_cast<rt::Container>(fairy(2));
    auto figure = button->child<rt::Container>("figure");
    game.tap("pers2Btn");
    game.frames(4);
    EXPECT_FALSE(figure->visible());
    EXPECT_EQ(shownPictures(*button).size(), 1u);
    game.frames(20);
    auto shown = shownPictures(*button);
    ASSERT_EQ(shown.size(), 1u);
    rt::Rect drawn = figure->bounds(button.get()), pictured = shown[0]->bounds(button.get());
    EXPECT_LE(pictured.x, drawn.x);
    EXPECT_LE(pictured.y, drawn.y);
    EXPECT_GE(pictured.right(), drawn.right());
    EXPECT_GE(pictured.bottom(), drawn.bottom());
    rt::Matrix toDevice = rt::stage().deviceMatrix() * shown[0]->globalMatrix();
    EXPECT_NEAR(toDevice.a, 1, 1e-9);
    EXPECT_NEAR(toDevice.d, 1, 1e-9);
    EXPECT_NEAR(toDevice.tx, std::round(toDevice.tx), 1e-6);
    EXPECT_NEAR(toDevice.ty, std::round(toDevice.ty), 1e-6);
    game.tap("closeBtn");
    game.frames(20);
    EXPECT_TRUE(figure->visible());
    EXPECT_TRUE(shownPictures(*button).empty());
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.62);
}

// The name panel grows in and shrinks away as one picture of it at a time, never
// enlarged; open, its ribbon and name are a picture on whole device pixels and its
// buttons their own vectors.
TEST_F(PlayerSelect, TheNamePanelGrowsAsPicturesAndOpensOnWholePixels) {
    auto screen = std::dynamic_pointer_cast<rt::Container>(game.find("playerSelectScreen"));
    ASSERT_TRUE(screen);
    auto panel = screen->child<rt::Container>("panouPers");
    ASSERT_TRUE(panel);
    auto close = panel->childByName("closeBtn"), names = panel->childByName("namePers");
    game.tap("pers2Btn");
    for (int frame = 1; frame < 15; ++frame) {
        game.frames(1);
        auto shown = shownPictures(*panel);
        ASSERT_EQ(shown.size(), 1u) << "frame " << frame;
        rt::Matrix toDevice = rt::stage().deviceMatrix() * shown[0]->globalMatrix();
        EXPECT_LE(toDevice.a, 1 + 1e-9) << "frame " << frame;
        EXPECT_GE(toDevice.a, game::SelectNamePanel::SizeStep - 0.02) << "frame " << frame;
        EXPECT_DOUBLE_EQ(shown[0]->alpha(), panel->scaleX());
        EXPECT_EQ(close->alpha(), 0);
        EXPECT_EQ(names->alpha(), 0);
    }
    game.frames(6);
    auto shown = shownPictures(*panel);
    ASSERT_EQ(shown.size(), 1u);
    rt::Matrix toDevice = rt::stage().deviceMatrix() * shown[0]->globalMatrix();
    EXPECT_NEAR(toDevice.a, 1, 1e-9);
    EXPECT_NEAR(toDevice.tx, std::round(toDevice.tx), 1e-6);
    EXPECT_NEAR(toDevice.ty, std::round(toDevice.ty), 1e-6);
    rt::Point button = close->bounds(panel.get()).centre();
    EXPECT_FALSE(shown[0]->bounds(panel.get()).contains(button.x, button.y));  // the ribbon only
    EXPECT_EQ(close->alpha(), 1);
    EXPECT_EQ(panel->alpha(), 1);
    game.tap("closeBtn");
    game.frames(20);
    EXPECT_FALSE(panel->visible());
    EXPECT_TRUE(shownPictures(*panel).empty());
    EXPECT_EQ(names->alpha(), 1);
}

// The two fairies left in the row keep beating their wings while they fade out, wait
// hidden and fade back in, as every shown pair of wings does; meanwhile their wings are
// one picture at a time, shrunk a little and never visibly enlarged.
TEST_F(PlayerSelect, FadingFairiesKeepTheirWingsBeating) {
    struct Watched {
        int fairy;
        std::shared_ptr<rt::Container> wings;
        double last = 0, lowest = 1, highest = 0;
        int stillFor = 0, longestStill = 0;
    };
    std::vector<Watched> watched;
    for (int n : {1, 3})
        watched.push_back({n, std::dynamic_pointer_cast<rt::Container>(fairy(n))->child<rt::Container>("wings")});
    for (auto& w : watched) {
        ASSERT_TRUE(w.wings);
        w.last = w.wings->scaleX();
    }
    auto watch = [&](const char* way, int frame) {
        for (auto& w : watched) {
            double beat = w.wings->scaleX();
            w.stillFor = beat == w.last ? w.stillFor + 1 : 0;
            w.longestStill = std::max(w.longestStill, w.stillFor);
            w.lowest = std::min(w.lowest, beat), w.highest = std::max(w.highest, beat);
            w.last = beat;
            auto shown = shownPictures(*w.wings);
            ASSERT_EQ(shown.size(), 1u) << "fairy " << w.fairy << ' ' << way << " frame " << frame;
            rt::Matrix toDevice = rt::stage().deviceMatrix() * shown[0]->globalMatrix();
            for (double scale : {toDevice.a, toDevice.d}) {
                EXPECT_GE(scale, 0.75) << "fairy " << w.fairy << ' ' << way << " frame " << frame;
                EXPECT_LE(scale, 1.1) << "fairy " << w.fairy << ' ' << way << " frame " << frame;
            }
        }
    };
    game.tap("pers2Btn");
    for (int frame = 1; frame <= 75; ++frame) game.frames(1), watch("fading and hidden", frame);
    EXPECT_EQ(fairy(1)->alpha(), 0);
    game.tap("closeBtn");
    for (int frame = 1; frame < 14; ++frame) game.frames(1), watch("back", frame);
    for (const auto& w : watched) {
        EXPECT_LE(w.longestStill, 1) << "fairy " << w.fairy;  // at most the frame a beat turns
        EXPECT_LT(w.lowest, 0.6) << "fairy " << w.fairy;      // folded and opened again
        EXPECT_GT(w.highest, 0.9) << "fairy " << w.fairy;
    }
    game.frames(10);
    for (const auto& w : watched) {
        EXPECT_TRUE(shownPictures(*w.wings).empty()) << "fairy " << w.fairy;
        double beat = w.wings->scaleX();
        game.frames(2);
        EXPECT_NE(w.wings->scaleX(), beat) << "fairy " << w.fairy;  // still beating in the row
    }
}

// The two left in the row fade out and back in as one picture of their figure each,
// made exactly where and as large as they stand (on whole device pixels, unscaled), and
// are their vectors again once the row rests.
TEST_F(PlayerSelect, FadingFairiesAreOnePictureOfTheirFigure) {
    game.tap("pers2Btn");
    auto check = [&](const char* way, int frame) {
        for (int n : {1, 3}) {
            auto button = std::dynamic_pointer_cast<rt::Container>(fairy(n));
            auto shown = shownPictures(*button);
            ASSERT_EQ(shown.size(), 1u) << "fairy " << n << ' ' << way << " frame " << frame;
            EXPECT_FALSE(button->child<rt::Container>("figure")->visible()) << "fairy " << n;
            rt::Matrix toDevice = rt::stage().deviceMatrix() * shown[0]->globalMatrix();
            EXPECT_NEAR(toDevice.a, 1, 1e-9) << "fairy " << n;
            EXPECT_NEAR(toDevice.d, 1, 1e-9) << "fairy " << n;
            EXPECT_NEAR(toDevice.tx, std::round(toDevice.tx), 1e-6) << "fairy " << n;
            EXPECT_NEAR(toDevice.ty, std::round(toDevice.ty), 1e-6) << "fairy " << n;
        }
    };
    for (int frame = 1; frame <= 20; ++frame) game.frames(1), check("fading", frame);
    game.tap("closeBtn");
    for (int frame = 1; frame < 14; ++frame) game.frames(1), check("back", frame);
    game.frames(10);
    for (int n : {1, 3}) {
        auto button = std::dynamic_pointer_cast<rt::Container>(fairy(n));
        EXPECT_TRUE(shownPictures(*button).empty()) << "fairy " << n;
        EXPECT_TRUE(button->child<rt::Container>("figure")->visible()) << "fairy " << n;
    }
    // Brought forward in turn, the one faded before leaves her row picture behind.
    game.tap("pers1Btn");
    game.frames(4);
    auto button = std::dynamic_pointer_cast<rt::Container>(fairy(1));
    EXPECT_EQ(shownPictures(*button).size(), 1u);
    EXPECT_GT(std::abs(button->scaleX()), 0.62);
}

// Moving to the front and back, her figure and her beating wings are each one picture
// shrunk by no more than a quarter (more is filtered at many times the cost) and never
// visibly enlarged, in every frame of the way.
TEST_F(PlayerSelect, EveryFrameOfTheMoveShrinksItsPicturesALittle) {
    auto button = std::dynamic_pointer_cast<rt::Container>(fairy(2));
    auto wings = button->child<rt::Container>("wings");
    auto check = [&](const char* way, int frame) {
        for (const auto& holder : {button, wings}) {
            auto shown = shownPictures(*holder);
            ASSERT_EQ(shown.size(), 1u) << way << " frame " << frame;
            rt::Matrix toDevice = rt::stage().deviceMatrix() * shown[0]->globalMatrix();
            for (double scale : {toDevice.a, toDevice.d}) {
                EXPECT_GE(scale, 0.75) << way << " frame " << frame;
                EXPECT_LE(scale, 1.1) << way << " frame " << frame;
            }
        }
    };
    game.tap("pers2Btn");
    for (int frame = 1; frame <= 30; ++frame) game.frames(1), check("forward", frame);
    game.tap("closeBtn");
    for (int frame = 1; frame < 14; ++frame) game.frames(1), check("back", frame);
    game.frames(10);
    EXPECT_TRUE(shownPictures(*wings).empty());
}

}  // namespace
