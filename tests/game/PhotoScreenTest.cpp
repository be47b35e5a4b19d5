// The photo studio as a player meets it from the hub: the tutorial once a run, the fairy
// as her record says, the random prince, posing with pinches and turns, the backdrops,
// stickers from the strip into the scene and into the trash, clearing them all, the
// picture without the controls, and leaving through the question.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "com/data/Repository.h"
#include "com/screens/photoScreen.h"
#include "com/utils/FigureComposer.h"
#include "com/utils/publicMethods.h"
#include "runtime/Runtime.h"
#include "runtime/library/Library.h"
#include "support/CapturingPictures.h"
#include "support/GameSession.h"

using game::Repository;

namespace {

// A picture library that notes, at the moment it is handed a picture, which of the
// studio's controls were showing.
class WatchingPictures : public test::CapturingPictures {
public:
    // Notes the visible controls before the base class stores the picture, so the set describes
    // the very moment of capture. It starts afresh on each call, so only the latest picture
    // counts.
    bool add(const rt::BitmapData& picture, const std::string& nameHint) override {
        shownAtCapture.clear();
        if (screen)
            for (const char* name :
                 {"menuButtons", "saveBtn", "bgBtn", "stickerSlider", "slider", "recicle", "moreGamesBtn", "princeBtn"})
                if (auto c = screen->childByName(name); c && c->visible()) shownAtCapture.insert(name);
        return CapturingPictures::add(picture, nameHint);
    }
    // Not owned. Null until open() sets it, and then a picture is stored with no controls noted;
    // each open() points it at the new studio.
    rt::Container* screen = nullptr;
    std::set<std::string> shownAtCapture;
};

class Studio : public ::testing::Test {
protected:
    // Brings every test to the hub with the watching library already in place, so no picture can
    // reach another one.
    Studio() {
        auto fake = std::make_unique<WatchingPictures>();
        // The plain pointer is taken before the move below empties `fake`; from then on the
        // runtime's services own the library and the fixture only looks at it.
        pictures = fake.get();
        game.runtime.runtime().services().pictures = std::move(fake);
        game.tap("playBtn");
        game.frames(85);
    }

    void open(int fairy = 1) {
        // The choice is made before the tap, because the studio dresses its fairy from it while
        // opening.
        Repository::persSelected = fairy;
        game.tap("photoBtn");
        game.frames(90);
        // A failed ASSERT ends only this helper, not the calling test; here it also keeps a null
        // screen from being handed to the library below.
        ASSERT_TRUE(screen()) << "the studio did not open";
        pictures->screen = screen();
    }
    // Opens the studio past its tutorial.
    void openReady(int fairy = 1) {
        open(fairy);
        // The tutorial comes up on the first visit only, so a test that opens the studio
        // repeatedly gets past this line without a tap on later rounds.
        if (Repository::GAME_STATE == "tutorialPhoto") game.tap("tutorialScreen");
        ASSERT_EQ(Repository::GAME_STATE, "photoScreen");
    }
    void leave() {
        game.tap("backBtn");
        ASSERT_EQ(Repository::GAME_STATE, "quitScreen");
        game.tap("yesBtn");
        // After "yes" the state is "transition" for a while; the frames let it run out before the
        // village is expected.
        game.frames(90);
        ASSERT_EQ(Repository::GAME_STATE, "villageScreen");
    }
    // Looked up anew on each call and null while no studio is open, so a pointer from before
    // leave() must not be kept for use after it.
    game::photoScreen* screen() { return dynamic_cast<game::photoScreen*>(game.find("photoScreen").get()); }
    std::shared_ptr<rt::Container> scene() { return screen()->child<rt::Container>("stickerHolder"); }
    std::shared_ptr<rt::Clip> pers() { return scene()->child<rt::Clip>("pers"); }
    std::shared_ptr<rt::Clip> prince() { return scene()->child<rt::Clip>("prince"); }
    std::shared_ptr<rt::DisplayObject> lid() {
        return screen()->child<rt::Container>("recicle")->childByName("topRecicle");
    }
    // The notice exists only once a picture has been taken, so each link is tested first and a
    // missing one counts as not shown.
    bool noticeShown() {
        auto* s = screen();
        return s && s->savingScreen && s->savingScreen->clip() && s->savingScreen->clip()->visible();
    }
    // The camera, not the menu bar's own save button of the same name.
    void tapCamera() { game.runtime.tap(*screen()->childByName("saveBtn")); }
    int stickers() {
        int n = 0;
        // rfind with position 0 is a prefix test, and its bool adds 0 or 1. The fairy and the
        // prince share this holder but lack the prefix, and the strip's own items are named
        // without the underscore, as "stiker12".
        for (const auto& c : scene()->children()) n += c->name().rfind("stiker_", 0) == 0;
        return n;
    }

    // A tap on a sticker of the strip, after swiping it into view, with the finger
    // drifting `drift` units sideways between press and release.
    void tapStrip(const std::string& name, double drift = 0) {
        auto strip = screen()->child<rt::Container>("stickerSlider");
        auto item = strip->childByName(name);
        ASSERT_TRUE(item) << "no sticker " << name << " on the strip";
        // Slides the strip so that the item's x comes to 360, half the 720 width: an item at 1000
        // puts the strip at -640. The press point is read only after that, as the item has moved.
        strip->setX(360 - item->x());
        game.frames();
        auto c = item->bounds().centre();
        game.stage().post(rt::input::PointerDown{c.x, c.y});
        game.frames();
        // Move and release are queued with no frame between them, so the whole drift arrives at
        // once like a quick flick.
        game.stage().post(rt::input::PointerMove{c.x + drift, c.y});
        game.stage().post(rt::input::PointerUp{c.x + drift, c.y});
        game.frames();
        // Puts the strip back in the same place whatever the swipe did to it, then leaves 20
        // frames for things to settle.
        strip->setX(360 - item->x());
        game.frames(20);
    }
    // Drags an object by its middle to a stage point, over `steps` frames, and lets go.
    void drag(const rt::DisplayObject& o, rt::Point to, int steps = 10) {
        // Read once before the press, because the object's own centre moves along with the drag.
        auto from = o.bounds().centre();
        game.stage().post(rt::input::PointerDown{from.x, from.y});
        game.frames();
        // Evenly spaced moves on a straight line: from x 300 to 200 in ten steps they fall at 290,
        // 280 and so on, and the last lands exactly on the target. The product is a double before
        // the division, so no step is rounded to a whole number.
        for (int i = 1; i <= steps; ++i) {
            game.stage().post(
                rt::input::PointerMove{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
            game.frames();
        }
        game.stage().post(rt::input::PointerUp{to.x, to.y});
        game.frames();
    }
    rt::Point trashPoint() {
        // The middle of the hit zone, not of the whole bin, whose lid moves.
        auto zone = screen()->child<rt::Container>("recicle")->childByName("hitZone");
        return zone->bounds().centre();
    }
    // A point on a figure's chest, where nothing of the other figure lies.
    rt::Point chest(const rt::DisplayObject& o) { return o.localToGlobal({0, -560}); }
    void pinch(const rt::DisplayObject& o, double scale) {
        // Worked out again for every pinch, since a figure that has grown or turned carries its
        // chest to another stage point.
        auto c = chest(o);
        game.stage().post(rt::input::Pinch{c.x, c.y, scale});
        game.frames();
    }

    test::GameSession game;
    WatchingPictures* pictures = nullptr;
};

// ---- The tutorial ----------------------------------------------------------------------

TEST_F(Studio, TheTutorialShowsOnTheFirstVisitOnlyAndTheBackKeyClosesIt) {
    open();
    EXPECT_EQ(Repository::GAME_STATE, "tutorialPhoto");
    EXPECT_TRUE(game.find("tutorialScreen"));
    // The flag is already down while the tutorial is still showing, so closing it is not what uses
    // it up.
    EXPECT_FALSE(Repository::tutorialAvailable);
    game.rearmBack();
    game.back();
    EXPECT_EQ(Repository::GAME_STATE, "photoScreen");
    EXPECT_FALSE(game.find("tutorialScreen"));
    leave();
    // The second visit goes through open(), not openReady(), which would tap a returning tutorial
    // away unseen.
    open();
    EXPECT_EQ(Repository::GAME_STATE, "photoScreen");
    EXPECT_FALSE(game.find("tutorialScreen"));
}

// ---- The fairy and the prince ---------------------------------------------------------------

TEST_F(Studio, FairyTwoWearsExactlyHerRecordAndThePaintOfTheWardrobe) {
    auto& record = Repository::persRecord(2);
    // The paint goes into the record before the studio opens, as the figure is dressed from the
    // record at that point.
    rt::Graphics brush;
    brush.lineStyle(12, 0xE0568F).moveTo(-20, -730).lineTo(20, -730);
    record.setStrokes("lipsB", brush.commands());
    openReady(2);
    auto figure = pers();
    EXPECT_EQ(figure->child<rt::Clip>("body")->currentFrame(), 2);
    EXPECT_EQ(figure->child<rt::Clip>("eyelashesDefault")->currentFrame(), 2);
    EXPECT_EQ(Repository::TOTAL_ELEMENTS_ARRAY, Repository::dressupKeys(2));

    std::set<std::string> expected{"body", "eyelashesDefault"};
    for (const auto& key : Repository::dressupKeys(2)) {
        // Empty keys wear nothing. A painted key shows as its holder, here "lipsBHolder"; any
        // other shows as key plus variant, so "hair" with variant 14 would be "hair14".
        if (record.isEmpty(key)) continue;
        expected.insert(Repository::isColoring(key) ? key + "Holder" : key + std::to_string(record.variant(key)));
    }
    std::set<std::string> shown;
    for (const auto& c : figure->children())
        if (c->kind() == rt::DisplayKind::Clip && c->visible()) shown.insert(c->name());
    // Comparing whole sets catches a missing piece as well as one that should be hidden.
    EXPECT_EQ(shown, expected);
    ASSERT_TRUE(shown.count("lipsBHolder")) << "the painted lips are not on her";
    auto layer = figure->child<rt::Container>("lipsBHolder");
    EXPECT_EQ(game::paintOf(*layer)->graphics().commands().size(), brush.commands().size());
}

TEST_F(Studio, EveryPrincePartTakesALookBeforeItsLastFrameAndHisWingsFlap) {
    openReady();
    std::map<std::string, std::set<int>> seen;
    // Enough draws to see every look: if four looks are equally likely, a given one stays unseen
    // with a chance of 0.75 to the power 200, about 1e-25.
    for (int i = 0; i < 200; ++i) {
        screen()->randomPrince();
        for (const auto& c : prince()->children())
            if (auto part = std::dynamic_pointer_cast<rt::Clip>(c)) seen[part->name()].insert(part->currentFrame());
    }
    ASSERT_GE(seen.size(), 4u);
    for (const auto& [name, frames] : seen) {
        int total = prince()->child<rt::Clip>(name)->totalFrames();
        ASSERT_GE(total - 1, 4) << name << " has fewer than four looks";
        // Together the three checks prove that exactly the frames 1 to total - 1 appeared: with
        // five frames, four different values from 1 to 4. The last frame is never a look.
        EXPECT_EQ(frames.size(), std::size_t(total - 1)) << name;
        EXPECT_EQ(*frames.begin(), 1) << name;
        EXPECT_EQ(*frames.rbegin(), total - 1) << name << " showed its last frame";
    }
    auto wings = prince()->childByName("wings");
    double before = wings->scaleX();
    game.frames(10);
    EXPECT_NE(wings->scaleX(), before) << "his wings stand still";
    // The new-prince button keeps them flapping.
    game.tap("princeBtn");
    // Read after the tap, so the difference below comes from flapping and not from the change of
    // prince.
    before = wings->scaleX();
    game.frames(10);
    EXPECT_NE(wings->scaleX(), before);
}

TEST_F(Studio, PinchStepsStayWithinTheScaleLimits) {
    struct Case {
        std::vector<double> steps;
        double scale;
    };
    // Steps multiply: 1.1 three times gives 1.331, and a fourth would give 1.4641, which is over
    // the limit while 1.4 is allowed. A step that would leave the range is dropped whole, not cut
    // to the limit: 2 leaves the scale at 1, and 0.9 after 1.1 would give 0.99, so 1.1 stays.
    for (const Case& c : {Case{{2}, 1}, Case{{1.1}, 1.1}, Case{{1.1, 1.1}, 1.21}, Case{{1.1, 1.1, 1.1}, 1.331},
                          Case{{1.1, 1.1, 1.1, 1.1}, 1.331}, Case{{0.9}, 1}, Case{{1.1, 0.9}, 1.1}, Case{{1.4}, 1.4},
                          Case{{1.2, 1 / 1.2}, 1}}) {
        // Each case gets a newly opened studio, so both figures start again at scale 1.
        openReady();
        for (const char* name : {"pers", "prince"}) {
            auto o = scene()->childByName(name);
            for (double step : c.steps) pinch(*o, step);
            EXPECT_NEAR(o->scaleX(), c.scale, 1e-9) << name << " after " << c.steps.size() << " steps";
            EXPECT_NEAR(o->scaleY(), c.scale, 1e-9) << name;
        }
        leave();
    }
}

TEST_F(Studio, TheFairyAndThePrinceTurnAndFollowTheFinger) {
    openReady();
    auto figure = pers();
    auto c = chest(*figure);
    game.stage().post(rt::input::Rotate{c.x, c.y, 15});
    game.frames();
    game.stage().post(rt::input::Rotate{c.x, c.y, -5});
    game.frames();
    // Turns are steps that add up, 15 - 5 = 10, not absolute angles.
    EXPECT_NEAR(figure->rotation(), 10, 1e-9);

    // Pressed, she comes to the top of the scene and keeps the finger where it took her.
    auto princeFigure = prince();
    // A copy of the numbers, since the figure itself moves below. The grip is on his chest, so a
    // figure that jumped to put its origin under the finger would miss the expected place.
    rt::Point at{princeFigure->x(), princeFigure->y()};
    auto grip = chest(*princeFigure);
    game.stage().post(rt::input::PointerDown{grip.x, grip.y});
    game.frames();
    game.stage().post(rt::input::PointerMove{grip.x - 70, grip.y + 35});
    game.frames();
    game.stage().post(rt::input::PointerUp{grip.x - 70, grip.y + 35});
    game.frames();
    EXPECT_EQ(scene()->children().back(), princeFigure);
    // The scene is drawn at 0.7, so 35 down is likewise 50 scene units. The tolerance of just over
    // one unit allows for the dropped fraction, which the trunc check below asks for.
    EXPECT_NEAR(princeFigure->x(), at.x - 100, 1.01);  // 70 stage units are 100 scene units
    EXPECT_NEAR(princeFigure->y(), at.y + 50, 1.01);
    EXPECT_EQ(princeFigure->x(), std::trunc(princeFigure->x()));
    // Let go, he stays.
    game.stage().post(rt::input::PointerMove{10, 10});
    game.frames(3);
    EXPECT_NEAR(princeFigure->x(), at.x - 100, 1.01);
}

TEST_F(Studio, TheBackgroundButtonCyclesEveryPlace) {
    openReady();
    auto bg = screen()->child<rt::Clip>("myBg");
    ASSERT_GE(bg->totalFrames(), 5);
    std::vector<int> frames;
    // As many taps as there are frames, starting from frame 1: with five frames the order is 2, 3,
    // 4, 5 and back to 1.
    for (int i = 0; i < bg->totalFrames(); ++i) {
        game.tap("bgBtn");
        frames.push_back(bg->currentFrame());
    }
    std::vector<int> expected;
    for (int f = 2; f <= bg->totalFrames(); ++f) expected.push_back(f);
    expected.push_back(1);
    EXPECT_EQ(frames, expected);
}

// ---- Stickers -----------------------------------------------------------------------------

TEST_F(Studio, ATapOnTheStripAddsItsStickerUnlessTheFingerSwiped) {
    struct Case {
        const char* sticker;
        double drift;
        bool added;
    };
    openReady();
    // The limit is tried from both sides and in both directions: a drift of 10 units is still a
    // tap, 11 is a swipe.
    for (Case c : {Case{"stiker12", 0, true}, Case{"stiker1", 10, true}, Case{"stiker21", -10, true},
                   Case{"stiker7", 11, false}, Case{"stiker7", -11, false}}) {
        // The trace and the scene keep filling up over the loop, so each case is measured against
        // its own starting counts.
        int before = stickers(), sounds = game.trace.count("sound", "stickerSound");
        tapStrip(c.sticker, c.drift);
        EXPECT_EQ(stickers(), before + (c.added ? 1 : 0)) << c.sticker << " drift " << c.drift;
        EXPECT_EQ(game.trace.count("sound", "stickerSound"), sounds + (c.added ? 1 : 0)) << c.sticker;
        if (!c.added) continue;
        auto top = scene()->children().back();
        // The strip's "stiker12" becomes "stiker_12" in the scene.
        std::string symbol = "stiker_" + std::to_string(game::publicMethods::getNumber(c.sticker));
        EXPECT_EQ(top->name(), symbol);
        // A new sticker lands at one fixed place, wherever on the strip it was tapped.
        EXPECT_EQ(top->x(), 376);
        EXPECT_EQ(top->y(), 756);
    }
}

TEST_F(Studio, AStickerDroppedOnTheTrashGoesAndOneDroppedElsewhereStays) {
    openReady();
    tapStrip("stiker12");
    auto sticker = scene()->children().back();
    ASSERT_EQ(sticker->name(), "stiker_12");

    // Elsewhere: it stays where it was let go, the lid shut.
    drag(*sticker, {200, 400});
    EXPECT_EQ(sticker->parent(), scene().get());
    // Whole scene units are 0.7 stage units apart, so the centre cannot be expected to match the
    // finger exactly.
    EXPECT_NEAR(sticker->bounds().centre().x, 200, 1.5);
    EXPECT_NEAR(sticker->bounds().centre().y, 400, 1.5);
    // The lid slides rather than jumps; 20 frames let it come to rest before its height is
    // compared.
    game.frames(20);
    EXPECT_NEAR(lid()->y(), game::photoScreen::LidClosedY, 1e-6);

    // Held over the trash, the lid opens.
    auto from = sticker->bounds().centre();
    auto to = trashPoint();
    game.stage().post(rt::input::PointerDown{from.x, from.y});
    game.frames();
    game.stage().post(rt::input::PointerMove{to.x, to.y});
    game.frames(20);
    EXPECT_TRUE(screen()->recicleOpened);
    EXPECT_NEAR(lid()->y(), game::photoScreen::LidOpenY, 1e-6);
    // Counted while the sticker is still held, which ties the sound to the release and not to the
    // lid's opening.
    int gunoi = game.trace.count("sound", "gunoiSound");
    game.stage().post(rt::input::PointerUp{to.x, to.y});
    game.frames(20);
    // The test's own shared pointer keeps the removed sticker alive, so its missing parent can
    // still be asked for.
    EXPECT_EQ(sticker->parent(), nullptr);
    EXPECT_EQ(stickers(), 0);
    EXPECT_EQ(game.trace.count("sound", "gunoiSound"), gunoi + 1);
    EXPECT_FALSE(screen()->recicleOpened);
    EXPECT_NEAR(lid()->y(), game::photoScreen::LidClosedY, 1e-6);
    EXPECT_FALSE(screen()->stickSelected);
}

TEST_F(Studio, ClearingAllStickersKeepsTheFairyAndThePrince) {
    struct Case {
        const char* answer;
        int left;
    };
    openReady();
    // "No" comes first and leaves its three stickers, so the second round has nothing to add and
    // clears those same ones. From an empty scene the loop adds stiker2, stiker3 and stiker4.
    for (Case c : {Case{"noBtn", 3}, Case{"yesBtn", 0}}) {
        while (stickers() < 3) tapStrip("stiker" + std::to_string(stickers() + 2));
        game.tap("hitRecicleBtn");
        EXPECT_TRUE(game.find("confirmPannel"));
        // Unlike the question on leaving, this panel does not change the game state.
        EXPECT_EQ(Repository::GAME_STATE, "photoScreen");
        game.tap(c.answer);
        EXPECT_FALSE(game.find("confirmPannel"));
        EXPECT_EQ(stickers(), c.left) << c.answer;
        EXPECT_TRUE(pers()) << c.answer;
        EXPECT_TRUE(prince()) << c.answer;
        // The 2 stands for the fairy and the prince, so nothing else may be left in the holder.
        EXPECT_EQ(scene()->numChildren(), 2 + c.left);
    }
}

// ---- The picture ---------------------------------------------------------------------------

TEST_F(Studio, ThePictureLeavesOutTheControlsAndTheNoticeFadesAfterThreeSeconds) {
    openReady();
    tapStrip("stiker3");
    tapCamera();
    EXPECT_EQ(game.trace.count("sound", "saveSound"), 1);
    EXPECT_TRUE(pictures->pictures.empty()) << "the picture came before the flash";
    game.frames(12);
    ASSERT_EQ(pictures->pictures.size(), 1u);
    EXPECT_EQ(pictures->pictures[0]->width(), 720);
    EXPECT_EQ(pictures->pictures[0]->height(), 1280);
    // The message is only evaluated on failure, when the set has a first element to read.
    EXPECT_TRUE(pictures->shownAtCapture.empty()) << *pictures->shownAtCapture.begin() << " is in the picture";
    for (const char* name : {"saveBtn", "bgBtn", "stickerSlider", "slider", "recicle", "princeBtn"})
        EXPECT_TRUE(screen()->childByName(name)->visible()) << name << " did not come back";
    ASSERT_TRUE(screen()->savingScreen);
    EXPECT_TRUE(noticeShown());
    // Whole-number division gives 90 frames, 2970 ms at 33 ms each, so the notice is looked at
    // just before its three seconds are up. The 45 frames after that cover the fade.
    game.frames(3000 / 33);
    EXPECT_TRUE(noticeShown());
    game.frames(45);
    EXPECT_TRUE(screen()->savingScreen->finished());
    EXPECT_FALSE(noticeShown());
}

TEST_F(Studio, ARefusedPictureShowsNoNotice) {
    // Set before the tap, so that the one picture taken is refused.
    pictures->refuse = true;
    openReady();
    tapCamera();
    game.frames(12);
    EXPECT_FALSE(screen()->savingScreen);
}

TEST_F(Studio, LeavingRightAfterAPictureLeavesNothingBehind) {
    openReady();
    tapCamera();
    game.frames(12);
    ASSERT_TRUE(noticeShown());
    // A weak pointer, because a shared one would itself keep the clip alive and the check below
    // could never pass.
    std::weak_ptr<rt::Clip> notice = screen()->savingScreen->clip();
    leave();
    // Together with the 90 frames inside leave(), longer than the notice would have lasted, so
    // anything still timed for it has had its turn.
    game.frames(150);
    EXPECT_TRUE(notice.expired());
    EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
}

// ---- Leaving -------------------------------------------------------------------------------

TEST_F(Studio, BackAsksFirstAndNoStaysInTheStudio) {
    openReady();
    game.rearmBack();
    game.back();
    EXPECT_EQ(Repository::GAME_STATE, "quitScreen");
    ASSERT_TRUE(game.find("confirmQuitScreen"));
    game.tap("noBtn");
    EXPECT_EQ(Repository::GAME_STATE, "photoScreen");
    EXPECT_FALSE(game.find("confirmQuitScreen"));
    game.tap("backBtn");
    EXPECT_EQ(Repository::GAME_STATE, "quitScreen");
    game.tap("yesBtn");
    // Checked before any frame runs: the answer starts the transition at once, and the village
    // comes only when it is over.
    EXPECT_EQ(Repository::GAME_STATE, "transition");
    game.frames(90);
    EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
    EXPECT_FALSE(game.find("photoScreen"));
}

TEST(StudioArt, TheStudiosOwnSymbolsKeepWhatTheScreenAsks) {
    test::GameSession game;
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the entries.
    EXPECT_EQ(game::checkLibrary(rt::library(), game::photoScreen::studioContracts()), std::vector<std::string>{});
}

}  // namespace
