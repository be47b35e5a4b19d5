/*
 * Drives the game's menu bar through real taps and frames on a test stage, with simple coloured
 * boxes in place of its artwork. The fixture resets the shared Repository state, swaps in a
 * picture service that keeps what it is given, and registers the bar's class. A test then opens a
 * screen holding a bar, usually unfolds it, taps a part and reads the outcome from the display
 * list, Repository, the sound trace and the captured pictures. The state name and any muting must
 * be set before the bar joins the screen, since it arranges itself on joining.
 */
#include <gtest/gtest.h>

#include "GameEntry.h"

#include "support/CapturingPictures.h"
#include "support/TraceRecorder.h"

#include <memory>
#include <string>
#include <vector>

#include "com/data/Repository.h"
#include "com/sounds/FxSound.h"
#include "com/sounds/MusicSound.h"
#include "com/utils/menuButtons.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Shape.h"
#include "runtime/graphics/BitmapData.h"
#include "support/TestRuntime.h"

namespace {

using game::menuButtons;
using game::Repository;

// The picture tests count each sampled pixel that is not Meadow as foreign, so the other three
// colours must stay different from it.
constexpr std::uint32_t ControlRed = 0xFF0000;
constexpr std::uint32_t BarBlue = 0x0000FF;
constexpr std::uint32_t DarkLayer = 0x101010;
constexpr std::uint32_t Meadow = 0x9BDB6A;

// The offset goes into the drawing and the shape itself stays at 0, 0. Its bounds therefore start
// at x, y although its position does not.
std::shared_ptr<rt::Shape> box(double x, double y, double w, double h, std::uint32_t rgb) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(rgb);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// A button of the bar: a 90-unit square around its registration point.
std::shared_ptr<rt::Clip> button(const std::string& name, double x, double y, int frames) {
    auto b = std::make_shared<rt::Clip>(frames);
    b->setName(name);
    // Holds a two-frame button on its first look; the second is shown only when the bar asks for
    // it.
    b->stopAt(1);
    // Centred on the registration point, so the middle of the bounds, where the tests press, is
    // the button's own x, y even while it is scaled.
    b->addFrameChild(box(-45, -45, 90, 90, BarBlue));
    b->setPosition(x, y);
    return b;
}

// Stand-ins with the child names and frame counts of the real artwork. The dark layer
// is a bare drawing there; a clip is as good.
void defineStandIns(bool darkLayerIsClip = false) {
    // The flag is captured by value because the art runs later, when a bar is created. With the
    // bar at y 1100 the dark layer spans y -200 to 1300 and x -100 to 820, which covers the 720 by
    // 1280 stage. Calling this again changes the bars created afterwards.
    rt::library().defineArt("menuButoaneem", [darkLayerIsClip](rt::Clip& bar) {
        std::shared_ptr<rt::DisplayObject> dark = box(-100, -1300, 920, 1500, DarkLayer);
        if (darkLayerIsClip) {
            auto clip = std::make_shared<rt::Clip>();
            clip->addFrameChild(dark);
            dark = clip;
        }
        dark->setName("blackScreen");
        bar.addFrameChild(dark);
        bar.addFrameChild(button("rateBtn", 540, 0, 1));
        bar.addFrameChild(button("soundBtn", 420, 0, 2));
        bar.addFrameChild(button("saveBtn", 300, 0, 1));
        bar.addFrameChild(button("backBtn", 180, 0, 2));
        // Added last so that it lies above the others, which fold in beneath it at x 660.
        bar.addFrameChild(button("menuBtn", 660, 0, 2));
    });
    rt::library().defineArt("pictureSavedScreen", [](rt::Clip& c) {
        c.setTotalFrames(2);
        c.stopAt(1);
        c.addFrameChild(box(200, 500, 320, 200, 0xFFE17A));
    });
    rt::library().addSound("buttonSound", "unused.ogg");
    rt::library().addSound("saveSound", "unused.ogg");
}

class MenuButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::resetRun();
        auto fake = std::make_unique<test::CapturingPictures>();
        // The plain pointer is taken before ownership moves to the runtime's services; it stays
        // good while `t` holds that service.
        pictures = fake.get();
        t.runtime().services().pictures = std::move(fake);
        defineStandIns();
        game::registerMenuBarClasses(rt::library());
    }

    // A screen of `state` with a meadow background and the named controls as red
    // squares, and the bar placed at its lower edge.
    void openScreen(const std::string& state, const std::vector<std::string>& controls = {}) {
        // Set before the bar is added, because what the bar shows on joining depends on the state,
        // as with the hub's missing back button.
        Repository::GAME_STATE = state;
        host = std::make_shared<rt::Clip>();
        host->setName(state);
        host->addChild(box(0, 0, 720, 1280, Meadow));
        double x = 20;
        for (const auto& name : controls) {
            auto control = std::make_shared<rt::Clip>();
            control->setName(name);
            control->addChild(box(0, 0, 60, 60, ControlRed));
            // Controls stand 70 apart and are 60 wide, so they never overlap. The longest row has
            // seven, the last of them from x 440 to 500, still inside the 720 wide meadow.
            control->setPosition(x, 400);
            x += 70;
            host->addChild(control);
        }
        // The screen goes on the stage first, so the bar joins a live display when it is added to
        // it.
        t.stage().addChild(host);
        bar = rt::library().create<menuButtons>("menuButoaneem");
        // A failed assertion here returns from openScreen only; the calling test would carry on.
        ASSERT_TRUE(bar);
        // Placed before it is added, since the bar shifts itself from this position when it joins.
        bar->setPosition(0, 1100);
        host->addChild(bar);
    }
    rt::Clip& part(const std::string& name) const { return *bar->child<rt::Clip>(name); }
    // Returned as a plain display object because the dark layer may be a shape as well as a clip.
    rt::DisplayObject& darkLayer() const { return *bar->childByName("blackScreen"); }
    rt::DisplayObject& control(const std::string& name) const { return *host->childByName(name); }
    // Leaves the pointer down, so a test can look at the pressed state before it calls release or
    // slides away.
    void pressOn(const rt::DisplayObject& o) {
        auto c = o.bounds().centre();
        t.stage().post(rt::input::PointerDown{c.x, c.y});
        t.frames();
    }
    void release(const rt::DisplayObject& o) {
        auto c = o.bounds().centre();
        t.stage().post(rt::input::PointerUp{c.x, c.y});
        t.frames();
    }
    // The menu button toggles, so this opens only a folded bar. The 15 frames let the buttons
    // reach their places and the dark layer its full alpha.
    void unfold() {
        t.tap(part("menuBtn"));
        t.frames(15);
    }

    // Members are destroyed in reverse order: the bar and the screen go before the runtime they
    // live in, and the recorder outlasts the runtime.
    test::TraceRecorder trace;
    test::TestRuntime t;
    test::CapturingPictures* pictures = nullptr;
    std::shared_ptr<rt::Clip> host;
    std::shared_ptr<menuButtons> bar;
};

void expectAt(const rt::DisplayObject& o, double x, double y, double alpha) {
    SCOPED_TRACE(o.name());
    EXPECT_NEAR(o.x(), x, 1e-6);
    EXPECT_NEAR(o.y(), y, 1e-6);
    EXPECT_NEAR(o.alpha(), alpha, 1e-6);
}

TEST_F(MenuButtonsTest, JoinsFoldedWithTheOtherButtonsUnderTheMenuButton) {
    // Left over from an earlier screen on purpose: joining must clear it.
    Repository::menuOpened = true;
    openScreen("hairScreen");
    EXPECT_FALSE(Repository::menuOpened);
    for (const char* name : {"rateBtn", "soundBtn", "saveBtn", "backBtn"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(part(name).mouseChildren());
    }
    EXPECT_FALSE(part("menuBtn").mouseChildren());
    // The open places are kept in ix and iy while x already holds the folded place, so unfolding
    // knows where to go back to.
    EXPECT_DOUBLE_EQ(part("rateBtn").number("ix"), 540);
    EXPECT_DOUBLE_EQ(part("backBtn").number("ix"), 180);
    EXPECT_DOUBLE_EQ(part("saveBtn").number("iy"), 0);

    expectAt(part("rateBtn"), 660, 0, 0);
    expectAt(part("soundBtn"), 660, 0, 0);
    expectAt(part("saveBtn"), 660, 0, 0);
    // The back button folds one 120-unit step short of the menu button and keeps its alpha, so it
    // can be used with the menu closed.
    expectAt(part("backBtn"), 540, 0, 1);
    EXPECT_FALSE(darkLayer().visible());
    EXPECT_DOUBLE_EQ(darkLayer().alpha(), 0);
    EXPECT_EQ(part("menuBtn").currentFrame(), 1);
    EXPECT_EQ(part("soundBtn").currentFrame(), 1);
    EXPECT_TRUE(part("backBtn").visible());
}

TEST_F(MenuButtonsTest, MovesTowardsTheScreenEdgeLikeEveryPlacedButton) {
    Repository::measureScreen(720, 1480);  // 100 units of spare room above and below
    openScreen("hairScreen");
    // The spare height is 1480 - 1280 = 200, half of it below the stage, so the bar goes from 1100
    // to 1200.
    EXPECT_DOUBLE_EQ(bar->y(), 1200);
}

TEST_F(MenuButtonsTest, UnfoldsOverTheWholeScreenAndFoldsFromTheDarkLayer) {
    for (bool darkLayerIsClip : {false, true}) {
        SCOPED_TRACE(darkLayerIsClip ? "dark layer as a clip" : "dark layer as a drawing");
        defineStandIns(darkLayerIsClip);
        openScreen("hairScreen", {"moreGamesBtn"});
        host->addChild(box(0, 0, 10, 10, Meadow));  // something the screen put on top later

        t.tap(part("menuBtn"));
        EXPECT_TRUE(Repository::menuOpened);
        // The bar has to come to the front of its screen, or the box added later would lie above
        // the dark layer and the buttons.
        EXPECT_EQ(host->childAt(host->numChildren() - 1).get(), bar.get());
        EXPECT_TRUE(darkLayer().visible());
        EXPECT_EQ(part("menuBtn").currentFrame(), 2);
        t.frames(15);
        expectAt(part("rateBtn"), 540, 0, 1);
        expectAt(part("soundBtn"), 420, 0, 1);
        expectAt(part("saveBtn"), 300, 0, 1);
        expectAt(part("backBtn"), 180, 0, 1);
        EXPECT_DOUBLE_EQ(darkLayer().alpha(), 1);

        // The middle of the dark layer is at 360, 550 on the stage, clear of the buttons and of
        // the one control, so nothing else can take the tap.
        t.tap(darkLayer());
        EXPECT_FALSE(Repository::menuOpened);
        EXPECT_EQ(part("menuBtn").currentFrame(), 1);
        EXPECT_TRUE(darkLayer().visible()) << "it fades out first";
        t.frames(15);
        EXPECT_FALSE(darkLayer().visible());
        expectAt(part("rateBtn"), 660, 0, 0);
        expectAt(part("backBtn"), 540, 0, 1);

        // The dark layer's tap belonged to the open menu only.
        darkLayer().setVisible(true);
        darkLayer().setAlpha(1);
        t.tap(darkLayer());
        t.frames(15);
        EXPECT_TRUE(darkLayer().visible()) << "a fold would have faded and hidden it";
        // Takes this pass's screen off the stage, so that the next pass does not run on top of it.
        host->removeFromParent();
    }
}

TEST_F(MenuButtonsTest, TheMenuButtonTogglesAndAQuickRefoldIsNotUndoneByTheOldFade) {
    openScreen("hairScreen");
    unfold();
    t.tap(part("menuBtn"));
    EXPECT_FALSE(Repository::menuOpened);
    t.tap(part("menuBtn"));  // open again while the dark layer is still fading out
    EXPECT_TRUE(Repository::menuOpened);
    // Longer than the 15 frames a fold takes elsewhere in these tests, so the first fade's hiding
    // step would have shown itself by now.
    t.frames(20);
    EXPECT_TRUE(darkLayer().visible());
    EXPECT_DOUBLE_EQ(darkLayer().alpha(), 1);
    expectAt(part("saveBtn"), 300, 0, 1);
}

// Rate, sound and save all sit at the menu button's own place when folded. A tap that reached one
// of them would show as a store page, a changed volume or a picture.
TEST_F(MenuButtonsTest, FoldedButtonsUnderTheMenuButtonDoNotCatchItsTaps) {
    openScreen("hairScreen", {"moreGamesBtn"});
    t.tap(part("menuBtn"));
    EXPECT_TRUE(Repository::menuOpened);
    EXPECT_TRUE(pictures->pictures.empty());
    EXPECT_DOUBLE_EQ(Repository::FX_VOLUME, 0.5);
    for (const auto& l : trace.lines) EXPECT_NE(l["kind"], "url");
}

TEST_F(MenuButtonsTest, OnTheHubTheFoldedBarShowsOnlyTheMenuButton) {
    openScreen("villageScreen");
    std::vector<std::string> seen;
    for (const auto& child : bar->children())
        if (child->visible() && child->alpha() > 0) seen.push_back(child->name());
    // The back button keeps alpha 1 when folded on other screens, so here it must be made
    // invisible outright.
    EXPECT_EQ(seen, std::vector<std::string>{"menuBtn"});
    unfold();
    EXPECT_FALSE(part("backBtn").visible()) << "the hub has no back button, open or not";
}

TEST_F(MenuButtonsTest, PressedButtonsGiveAndSound) {
    openScreen("hairScreen");
    unfold();
    // Counted after unfolding, so that the tap which opened the menu is left out.
    int before = trace.count("sound", "buttonSound");
    pressOn(part("rateBtn"));
    EXPECT_DOUBLE_EQ(part("rateBtn").scaleX(), 0.9);
    EXPECT_DOUBLE_EQ(part("rateBtn").scaleY(), 0.9);
    EXPECT_EQ(trace.count("sound", "buttonSound"), before + 1);
    release(part("rateBtn"));
    EXPECT_DOUBLE_EQ(part("rateBtn").scaleX(), 1);

    // Sliding off the button lets it go as well.
    pressOn(part("soundBtn"));
    EXPECT_DOUBLE_EQ(part("soundBtn").scaleX(), 0.9);
    // The sound button stands at 420, 1100, so this point is far outside its 90-unit square while
    // the pointer is still down.
    t.stage().post(rt::input::PointerMove{360, 300});
    t.frames();
    EXPECT_DOUBLE_EQ(part("soundBtn").scaleX(), 1);
    t.stage().post(rt::input::PointerUp{360, 300});
    t.frames();

    pressOn(darkLayer());
    EXPECT_DOUBLE_EQ(darkLayer().scaleX(), 1);
    EXPECT_EQ(trace.count("sound", "buttonSound"), before + 2) << "the dark layer is no button";
}

TEST_F(MenuButtonsTest, RateOpensTheStorePage) {
    openScreen("hairScreen");
    unfold();
    t.tap(part("rateBtn"));
    int opened = 0;
    for (const auto& l : trace.lines)
        if (l["kind"] == "url" && l["address"] == Repository::RATING_LINK) ++opened;
    EXPECT_EQ(opened, 1);
}

TEST_F(MenuButtonsTest, SoundToggleSwitchesBothPlayersAndTheLook) {
    openScreen("hairScreen");
    unfold();
    struct Step {
        double fx, music;
        int frame;
    };
    // Switching on sets fixed volumes of 1 and 0.3. It does not bring back the effects volume of
    // 0.5 that an untouched game starts with, and the third step shows that the toggle keeps
    // alternating.
    for (Step expected : {Step{0, 0, 2}, Step{1, 0.3, 1}, Step{0, 0, 2}}) {
        t.tap(part("soundBtn"));
        EXPECT_DOUBLE_EQ(Repository::FX_VOLUME, expected.fx);
        EXPECT_DOUBLE_EQ(Repository::MUSIC_VOLUME, expected.music);
        EXPECT_DOUBLE_EQ(game::FxSound::player().volume(), expected.fx);
        EXPECT_DOUBLE_EQ(game::MusicSound::player().volume(), expected.music);
        EXPECT_EQ(part("soundBtn").currentFrame(), expected.frame);
    }
}

TEST_F(MenuButtonsTest, AMutedGameShowsTheSoundOffLookFromTheStart) {
    // Muted before the bar exists, so the look has to come from the stored state and not from a
    // tap.
    Repository::setSoundOn(false);
    openScreen("hairScreen");
    EXPECT_EQ(part("soundBtn").currentFrame(), 2);
}

// Every screen with a picture row: the picture shows neither the bar, nor its dark
// layer, nor the screen's listed controls, which all come back at once.
struct RowCase {
    const char* state;
    std::vector<std::string> controls;
};

// Inherits the fixture, so each row starts from the same reset run and fresh bar.
class SavedPictureRows : public MenuButtonsTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(SavedPictureRows, LeaveTheControlsOutOfThePicture) {
    const auto& row = GetParam();
    Repository::GAME_ID = "org.glimmerglade.fairies";
    openScreen(row.state, row.controls);
    unfold();
    t.tap(part("saveBtn"));

    ASSERT_EQ(pictures->pictures.size(), 1u);
    EXPECT_EQ(pictures->names[0], "org.glimmerglade.fairies");
    const auto& p = *pictures->pictures[0];
    EXPECT_EQ(p.width(), 720);
    EXPECT_EQ(p.height(), 1280);
    int foreign = 0;
    // Sampling each fifth pixel is fine enough: a 60-unit control spans 12 by 12 samples, so none
    // can slip between them.
    for (int y = 0; y < p.height(); y += 5)
        for (int x = 0; x < p.width(); x += 5)
            if (p.getPixel(x, y) != Meadow) ++foreign;
    EXPECT_EQ(foreign, 0) << "only the screen's own scenery belongs in the picture";

    EXPECT_TRUE(bar->visible());
    // Looks among the screen's children, so a row's own saveBtn is not mistaken for the bar's
    // button of the same name.
    for (const auto& name : row.controls) EXPECT_TRUE(control(name).visible()) << name;
    EXPECT_EQ(trace.count("sound", "saveSound"), 1);
    EXPECT_FALSE(Repository::menuOpened);
}

// The state doubles as the test's name, so each state may appear once and must hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryScreen, SavedPictureRows,
    ::testing::Values(
        RowCase{"dressupScreen",
                {"moreGamesBtn", "slider", "dressupButtonsHolder", "bgSlider", "mySlider", "drawElem", "makeupHolder"}},
        RowCase{"makeupScreen",
                {"moreGamesBtn", "slider", "makeupButtonsHolder", "bgSlider", "mySlider", "drawElem", "makeupHolder"}},
        RowCase{"cleanupScreen", {"moreGamesBtn"}}, RowCase{"hairScreen", {"moreGamesBtn"}},
        RowCase{"manicureAnimScreen", {"moreGamesBtn", "manicureBtn"}},
        RowCase{"manicureScreen", {"moreGamesBtn", "manicureAnimBtn", "slider", "bgBtn", "saveBtn"}},
        RowCase{"photoScreen", {"saveBtn", "bgBtn", "stickerSlider", "slider", "recicle", "moreGamesBtn", "princeBtn"}},
        RowCase{"puzzleScreen", {"moreGamesBtn"}}, RowCase{"playerSelectScreen", {"moreGamesBtn"}},
        RowCase{"villageScreen", {"moreGamesBtn"}}),
    [](const auto& info) { return std::string(info.param.state); });

// This state has no picture row. The sound and the fold still happen, but no picture is taken and
// no notice is made.
TEST_F(MenuButtonsTest, SavingWhereNoPictureBelongsOnlySoundsAndFolds) {
    openScreen("tutorialPhoto", {"moreGamesBtn"});
    unfold();
    t.tap(part("saveBtn"));
    EXPECT_EQ(trace.count("sound", "saveSound"), 1);
    EXPECT_FALSE(Repository::menuOpened);
    EXPECT_TRUE(pictures->pictures.empty());
    EXPECT_EQ(host->childByName("instance"), nullptr);
    EXPECT_TRUE(bar->notices().empty());
}

TEST_F(MenuButtonsTest, AWardrobeWithItsBackgroundStripHiddenKeepsItHidden) {
    for (bool stripShown : {false, true}) {
        SCOPED_TRACE(stripShown ? "strip shown" : "strip hidden");
        openScreen("dressupScreen", {"moreGamesBtn", "bgSlider", "mySlider"});
        control("bgSlider").setVisible(stripShown);
        unfold();
        t.tap(part("saveBtn"));
        EXPECT_EQ(bar->bgSliderWasVisible, stripShown);
        EXPECT_EQ(control("bgSlider").visible(), stripShown);
        // mySlider was visible in both passes, yet it ends up as the background strip was: with
        // the strip hidden it stays hidden after the picture.
        EXPECT_EQ(control("mySlider").visible(), stripShown);
        EXPECT_TRUE(control("moreGamesBtn").visible());
        host->removeFromParent();
    }
}

TEST_F(MenuButtonsTest, AControlHiddenBeforeThePictureStaysHidden) {
    // Outside the painting categories the wardrobe's brush is put away.
    openScreen("makeupScreen", {"moreGamesBtn", "drawElem"});
    // Hidden after the screen opens and before the save, so bringing the controls back must
    // respect what each one was, not simply show the whole row.
    control("drawElem").setVisible(false);
    unfold();
    t.tap(part("saveBtn"));
    ASSERT_EQ(pictures->pictures.size(), 1u);
    EXPECT_FALSE(control("drawElem").visible());
    EXPECT_TRUE(control("moreGamesBtn").visible());
}

TEST_F(MenuButtonsTest, EachSaveShowsItsOwnNoticeOverTheScreen) {
    openScreen("hairScreen", {"moreGamesBtn"});
    unfold();
    t.tap(part("saveBtn"));
    ASSERT_EQ(bar->notices().size(), 1u);
    // Holding the clip lets the test ask for its parent after the notice has left the screen.
    auto first = bar->notices()[0]->clip();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), host.get());
    EXPECT_EQ(first->currentFrame(), 2);
    EXPECT_EQ(host->childAt(host->numChildren() - 1), first);

    unfold();
    t.tap(part("saveBtn"));
    ASSERT_EQ(bar->notices().size(), 2u);
    auto second = bar->notices()[1]->clip();
    EXPECT_EQ(pictures->pictures.size(), 2u);
    EXPECT_NE(first, second);
    // The first save was 17 frames before the second: each leaves four seconds after its own.
    t.frames(120 - 17 + 1);
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(second->parent(), host.get());
    t.frames(17);
    EXPECT_FALSE(second->parent());
}

TEST_F(MenuButtonsTest, ARefusedPictureShowsNoSavedNotice) {
    openScreen("hairScreen", {"moreGamesBtn"});
    // Counted before the save, so a notice added to the screen in spite of the refusal would
    // change the number.
    int before = host->numChildren();
    pictures->refuse = true;
    unfold();
    t.tap(part("saveBtn"));
    EXPECT_TRUE(bar->notices().empty());
    EXPECT_EQ(host->numChildren(), before);
    EXPECT_TRUE(control("moreGamesBtn").visible());
    // The next picture that is taken is confirmed as usual.
    pictures->refuse = false;
    unfold();
    t.tap(part("saveBtn"));
    EXPECT_EQ(bar->notices().size(), 1u);
}

TEST_F(MenuButtonsTest, AScreenClosedUnderAPendingNoticeLeavesNothingBehind) {
    openScreen("hairScreen", {"moreGamesBtn"});
    unfold();
    t.tap(part("saveBtn"));
    std::weak_ptr<rt::DisplayObject> notice = bar->notices()[0]->clip();
    // Weak pointers watch without owning. Once the fixture's own pointers are reset and the screen
    // has left the stage, anything still alive would be held by the pending notice.
    std::weak_ptr<menuButtons> gone = bar;
    bar.reset();
    host->removeFromParent();
    host.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(notice.expired());
    // Runs past the notice's 120 frames, so a timer that outlived the screen would fire here.
    t.frames(150);
}

TEST_F(MenuButtonsTest, LeavingTheStageClosesTheMenuAndEndsItsListeners) {
    openScreen("hairScreen");
    unfold();
    ASSERT_TRUE(Repository::menuOpened);
    // The bar's parent leaves, not the bar itself, so it must also notice the removal of an
    // ancestor.
    host->removeFromParent();
    EXPECT_FALSE(Repository::menuOpened);
    int sounds = trace.count("sound", "buttonSound");
    // Off the display the bar hears nothing, whatever is sent to it.
    rt::Event click(rt::events::Click);
    // Sent straight to the button, because a pointer cannot reach it once it is off the stage.
    part("menuBtn").dispatch(click);
    EXPECT_FALSE(Repository::menuOpened);
    EXPECT_EQ(trace.count("sound", "buttonSound"), sounds);
}

TEST_F(MenuButtonsTest, ABarMovedToAnotherScreenComesBackFoldedAndAnswering) {
    openScreen("hairScreen");
    double barX = bar->x(), barY = bar->y();
    unfold();
    auto second = std::make_shared<rt::Clip>();
    t.stage().addChild(second);
    second->addChild(bar);  // straight from one parent to the other
    t.frames();
    EXPECT_FALSE(Repository::menuOpened);
    EXPECT_FALSE(darkLayer().visible());
    EXPECT_DOUBLE_EQ(part("rateBtn").alpha(), 0);
    // Arranged once in its life: the move does not push it again.
    EXPECT_DOUBLE_EQ(bar->x(), barX);
    EXPECT_DOUBLE_EQ(bar->y(), barY);

    // If the move had left a second set of listeners, one tap would toggle twice and the menu
    // would still read as closed.
    t.tap(part("menuBtn"));
    EXPECT_TRUE(Repository::menuOpened);
    t.frames(20);
    t.tap(part("menuBtn"));
    EXPECT_FALSE(Repository::menuOpened);
    EXPECT_DOUBLE_EQ(part("menuBtn").scaleX(), 1);

    // Off and on again in the same parent, as a strip recycles its items.
    second->removeChild(bar.get());
    second->addChild(bar);
    t.tap(part("menuBtn"));
    EXPECT_TRUE(Repository::menuOpened);
}

}  // namespace
