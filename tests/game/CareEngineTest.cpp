// The care-step engine on a small screen of its own: every tool family, the pull that
// starts a drag, painting and washing the dot layer, step changes, checks and award.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameClasses.h"
#include "art/Art.h"
#include "com/data/Repository.h"
#include "com/screens/animEngine.h"
#include "com/sounds/FxSound.h"
#include "runtime/core/Assets.h"
#include "runtime/display/Shape.h"
#include "support/TestRuntime.h"
#include "support/TraceRecorder.h"

namespace {

using game::animEngine;
using game::Repository;
using game::specialSlider;
using game::StepTable;

// One record per tool, starting with the name from which its button, check and overlay names are
// built and ending with its animation type. "work" and "turn" share type 5, but only "work" asks
// for removeObject; the 30 in the last record is the angle it turns to while dragged. "ghost" is
// left out on purpose, as the slider has a button for it.
const StepTable kTable{
    {"paint", false, false, false, 0, false, "none", 1},        {"cream", false, false, false, 0, false, "none", 2},
    {"dus1", false, false, false, 0, true, "none", 4},          {"rub", false, false, false, 0, false, "none", 3},
    {"work", false, false, false, 0, false, "removeObject", 5}, {"drop", false, false, false, 0, false, "none", 7},
    {"turn", true, false, false, 30, true, "none", 5},
};

// The rectangle is in local units, so callers pass negative offsets to centre it on the parent's
// origin: box(-20, -20, 40, 40) reaches 20 units each way.
std::shared_ptr<rt::Shape> box(double x, double y, double w, double h) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(0xFF8FB8);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<rt::Clip> clip(const std::string& name, double x, double y, int frames = 1, double size = 40) {
    auto c = std::make_shared<rt::Clip>(frames);
    c->setName(name);
    c->setPosition(x, y);
    c->addChild(box(-size / 2, -size / 2, size, size));
    // Clips with several frames are held on frame 1, so a later frame number in a test shows that
    // something moved them.
    if (frames > 1) c->stopAt(1);
    return c;
}

// A tool 80 units square whose hit zone is the 40-unit box just above its middle.
// A step group with a strip to swipe on behind its tools.
std::shared_ptr<rt::Clip> group(const std::string& name) {
    auto g = std::make_shared<rt::Clip>();
    g->setName(name);
    g->setPosition(360, 1100);
    // With the group at (360, 1100) the strip covers x 20 to 700 and y 1020 to 1180. The leftmost
    // tool starts at x 80, so a press at (40, 1150) hits the strip and no tool.
    g->addChild(box(-340, -80, 680, 160));
    return g;
}

std::shared_ptr<rt::Clip> tool(const std::string& name, double x, int frames = 1) {
    auto t = clip(name + "Btn", x, 0, frames, 80);
    auto zone = box(-20, -20, 40, 40);
    zone->setName("hitZone");
    // Raised by 20, the zone covers y -40 to 0 of the tool, so the point that works lies a little
    // above the tool's centre, which follows the pointer.
    zone->setY(-20);
    zone->setVisible(false);
    t->addChild(zone);
    auto anim = clip("anim", 10, 0, 4);
    // Once started, the animation loops over frames 2 to 4; frame 1 is left for the tool at rest.
    anim->addFrameAction(4, [](rt::Clip& c) { c.gotoAndPlay(2); });
    t->addChild(anim);
    // A tool with several frames plays through once and stops on frame 1 again, so a frame above 1
    // means that it is playing.
    if (frames > 1) t->addFrameAction(frames, [](rt::Clip& c) { c.gotoAndStop(1); });
    return t;
}

void defineArt() {
    auto& lib = rt::library();
    // start() calls this for each screen it builds, so definitions already in the library are left
    // as they are.
    if (lib.has("careTestScreen")) return;
    game::registerGameClasses(lib);
    art::registerAll(lib);
    lib.addSoundFolder(rt::assetPath("sounds"));
    lib.linkClass<specialSlider>("careTestSlider");
    lib.defineArt("careTestScreen", [](rt::Clip& c) {
        c.addChild(clip("pers", 360, 500, 3, 400));
        auto eyes = std::make_shared<rt::Clip>();
        eyes->setName("eyes");
        auto ochi = clip("ochi", 360, 450, 8);
        // Parked on frame 5, not on the 1 that clip() gives: the drag test expects frame 2, which
        // the engine has to set itself.
        ochi->stopAt(5);
        eyes->addChild(ochi);
        c.addChild(eyes);
        c.addChild(clip("paintMask", 360, 500, 3, 400));
        c.addChild(clip("creamMask", 360, 500, 3, 400));
        // The three objects stand at x 280, 360 and 440 on y 300, 40 units wide with gaps of 40,
        // so a tool can be led from one to the next.
        for (int n = 1; n <= 3; ++n) c.addChild(clip("rubRemove" + std::to_string(n), 200 + n * 80, 300));
        for (int n = 1; n <= 2; ++n) {
            auto work = clip("work" + std::to_string(n), 200 + n * 120, 650, 5);
            work->stopAt(5);
            c.addChild(work);
        }
        c.addChild(clip("workAnim", 0, 0, 3));
        auto holder = std::make_shared<rt::Clip>();
        holder->setName("maskHolder_mc");
        c.addChild(holder);
        // This zone covers x 160 to 560 and y 250 to 750. The sound test goes in and out of it by
        // moving between y 1000 and y 500.
        auto zone = box(160, 250, 400, 500);
        zone->setName("soundHolder");
        zone->setVisible(false);
        c.addChild(zone);
        c.addChild(clip("bgSlider", 360, 1150, 1, 700));
        auto bar = std::make_shared<rt::Clip>();
        bar->setName("menuButtons");
        bar->addChild(clip("backBtn", 60, 60, 2));
        c.addChild(bar);
        auto cover = rt::library().create("tranzitionAnim");
        cover->setName("tranzition_mc");
        c.addChild(cover);
    });
    lib.defineArt("careTestSlider", [](rt::Clip& c) {
        auto g1 = group("grup1");
        // Added to the group's x of 360, the four slots lie at stage x 120, 280, 440 and 600, the
        // last two right of the middle of the stage.
        for (auto [name, x] : {std::pair{"paint", -240.0}, {"cream", -80.0}, {"dus1", 80.0}, {"turn", 240.0}}) {
            g1->addChild(tool(name, x));
            g1->addChild(clip(std::string(name) + "Bifa", x + 40, -40));
        }
        c.addChild(g1);
        auto g2 = group("grup2");
        g2->addChild(tool("rub", -150, 6));
        g2->addChild(clip("rubBifa", -110, -40));
        g2->addChild(tool("work", 0, 6));
        g2->addChild(clip("workBifa", 40, -40));
        g2->addChild(tool("ghost", 150));  // a button that no record names
        c.addChild(g2);
        auto g3 = group("grup3");
        g3->addChild(tool("drop", 0));
        g3->addChild(clip("dropBifa", 40, -40));
        c.addChild(g3);
        // Beyond maxSteps: neither hidden nor counted.
        auto g4 = clip("grup4", 700, 40, 1, 10);
        g4->addChild(clip("paintBifa", 0, 0));
        c.addChild(g4);
    });
}

class CareTestScreen : public animEngine {
public:
    explicit CareTestScreen(const StepTable& table) : animEngine("careTestScreen") {
        // Only a pointer to the table is kept, so the table must outlive the screen; kTable lives
        // as long as the program.
        myElementsArray = &table;
        mySlider = createSlider("careTestSlider", 3);
    }
};

class CareEngine : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // Builds everything anew, so a test may call it again after SetUp to get another state or
    // screen height. The old screen goes before the runtime that displayed it, and GAME_STATE is
    // set before the new screen is constructed and added, since the expected behaviour differs
    // from state to state.
    void start(const std::string& state = "cleanupScreen", double deviceHeight = 1280) {
        screen.reset();
        runtime.reset();
        rt::RuntimeConfig config;
        config.deviceHeight = int(deviceHeight);
        runtime = std::make_unique<test::TestRuntime>(config);
        Repository::resetToDefaults();
        Repository::measureScreen(720, deviceHeight);
        game::FxSound::player().reset();
        defineArt();
        Repository::GAME_STATE = state;
        screen = std::make_shared<CareTestScreen>(kTable);
        runtime->stage().addChild(screen);
        frames(85);  // the transition opens the screen
        // Sounds played while the screen opened are dropped, so counts in the tests cover their
        // own actions only.
        trace.clear();
    }

    void frames(int n = 1) { runtime->frames(n); }
    void press(double x, double y) {
        runtime->stage().post(rt::input::PointerDown{x, y});
        frames();
    }
    // Moves in a straight line from wherever the pointer is now, with one event and one frame per
    // step. The number of steps is therefore also the time spent: 30 steps take 30 frames, and the
    // frame counter of a drag runs on during them.
    void moveTo(double x, double y, int steps = 1) {
        double x0 = runtime->stage().pointerX(), y0 = runtime->stage().pointerY();
        for (int i = 1; i <= steps; ++i) {
            runtime->stage().post(rt::input::PointerMove{x0 + (x - x0) * i / steps, y0 + (y - y0) * i / steps});
            frames();
        }
    }
    void release() {
        // Released where the pointer already is, so the release adds no movement of its own.
        runtime->stage().post(rt::input::PointerUp{runtime->stage().pointerX(), runtime->stage().pointerY()});
        frames();
    }
    // The stage point of a tool of the current group.
    rt::Point toolAt(const std::string& name) { return button(name)->bounds().centre(); }
    // Looks in the group of the current step only, so a test must swipe to a tool's step before it
    // asks for that tool.
    std::shared_ptr<rt::Clip> button(const std::string& name) {
        return screen->mySlider->group(screen->mySlider->stepNumber)->child<rt::Clip>(name + "Btn");
    }
    // Press on a tool and pull it up over the face.
    void pickUp(const std::string& name, double toX = 360, double toY = 500) {
        auto p = toolAt(name);
        press(p.x, p.y);
        // 120 units straight up is more than the 100 that start a drag, and with no sideways
        // movement the slider has no swipe to follow. Only then does the tool travel to its
        // target, in four frames.
        moveTo(p.x, p.y - 120);
        moveTo(toX, toY, 4);
    }
    void swipe(double dx) {
        press(40, 1150);
        moveTo(40 + dx, 1150, 5);
        release();
        // The step changes some frames after the release; these let the new group come to rest
        // before the test goes on.
        frames(12);
    }
    int dots() { return screen->maskHolder()->numChildren(); }
    // Takes the group number, unlike button(), so a check can be read whichever step is showing.
    std::shared_ptr<rt::DisplayObject> check(int group, const std::string& name) {
        return screen->mySlider->group(group)->childByName(name + "Bifa");
    }
    int ochiFrame() { return screen->child<rt::Container>("eyes")->child<rt::Clip>("ochi")->currentFrame(); }

    // Members are destroyed in reverse order: the screen first, then the runtime it was displayed
    // on, and the recorder last. Keep this order when adding fields.
    test::TraceRecorder trace;
    std::unique_ptr<test::TestRuntime> runtime;
    std::shared_ptr<CareTestScreen> screen;
};

TEST_F(CareEngine, SetUpHidesTheOverlaysAndCountsTheChecksOfItsStepsOnly) {
    EXPECT_FALSE(screen->childByName("paintMask")->visible());
    EXPECT_FALSE(screen->childByName("creamMask")->visible());
    // Four in group 1, two in group 2, one in group 3; group 4 lies beyond maxSteps.
    EXPECT_EQ(screen->totalChecks, 7);
    EXPECT_FALSE(check(1, "paint")->visible());
    EXPECT_TRUE(screen->mySlider->child<rt::Container>("grup4")->childByName("paintBifa")->visible());
    // The slider sits under the transition, which opens the screen.
    EXPECT_EQ(screen->childIndex(screen->mySlider.get()) + 2,
              screen->childIndex(screen->childByName("tranzition_mc").get()));
}

TEST_F(CareEngine, APullOfMoreThanOneHundredUnitsStartsTheDrag) {
    auto p = toolAt("paint");
    press(p.x, p.y);
    // The pointer is now about 117 units from the press in a straight line, but only 100 above it.
    // The tool is still merely armed, so it is the upward part that counts, and one unit more
    // starts the drag.
    moveTo(p.x + 60, p.y - 100, 3);
    EXPECT_TRUE(screen->armed());
    EXPECT_FALSE(screen->following());
    moveTo(p.x + 60, p.y - 101);
    EXPECT_TRUE(screen->following());
    EXPECT_EQ(ochiFrame(), 2) << "the eyes close from frame 2";
    moveTo(300, 500, 3);
    // The slider gave up its swipe: the group went back to rest.
    frames(10);
    EXPECT_DOUBLE_EQ(screen->mySlider->group(1)->x(), 360);
    EXPECT_NEAR(button("paint")->bounds().centre().x, 300, 1);
    release();
    EXPECT_DOUBLE_EQ(button("paint")->x(), -240);
    EXPECT_DOUBLE_EQ(button("paint")->y(), 0);
    frames(5);
    EXPECT_EQ(ochiFrame(), 1) << "the eyes open again from frame 6";
}

TEST_F(CareEngine, ASidewaysSwipeOverAToolChangesTheStepWithoutTakingTheTool) {
    auto p = toolAt("paint");
    press(p.x, p.y);
    // 200 units sideways is enough for a step change, while 40 units up is short of a drag, so the
    // slider wins the gesture.
    moveTo(p.x - 200, p.y - 40, 5);
    release();
    frames(12);
    EXPECT_EQ(screen->mySlider->stepNumber, 2);
    EXPECT_FALSE(screen->following());
}

TEST_F(CareEngine, OnlyDiagonalMovesPaintAndAtMostOneDotStartsEveryTenthOfASecond) {
    pickUp("paint", 300, 500);
    // Pulling the tool to the face may already have painted, so only dots added after this point
    // are judged.
    int before = dots();
    moveTo(500, 500, 12);  // purely horizontal
    moveTo(500, 700, 12);  // purely vertical
    EXPECT_EQ(dots(), before);
    // The 30 moves take one second, which holds ten tenths; the range of 9 to 11 leaves room for
    // one dot at either end.
    moveTo(300, 500, 30);  // diagonal, one second at 30 frames a second
    EXPECT_GE(dots() - before, 9);
    EXPECT_LE(dots() - before, 11);
    EXPECT_EQ(screen->revealedOverlay(), screen->childByName("paintMask"));
    EXPECT_TRUE(screen->childByName("paintMask")->visible());
    release();
}

TEST_F(CareEngine, TheCreamSoundAndOneVoiceLinePlayOverTheFaceOnly) {
    pickUp("paint", 360, 1000);  // below the face
    EXPECT_EQ(trace.count("sound", "cremaMp3"), 0);
    moveTo(360, 500, 3);
    moveTo(300, 450, 10);
    EXPECT_EQ(trace.count("sound", "cremaMp3"), 1);
    EXPECT_EQ(trace.count("sound", "voicemask1"), 1);
    moveTo(360, 1000, 3);
    EXPECT_EQ(trace.count("soundStop", "cremaMp3"), 1);
    moveTo(360, 500, 3);
    EXPECT_EQ(trace.count("sound", "cremaMp3"), 2);
    EXPECT_EQ(trace.count("sound", "voicemask2"), 0) << "one voice line per drag";
    release();
}

TEST_F(CareEngine, VoiceLinesCycleThroughAsManyAsTheAssetsHold) {
    // The assets hold four mask voices.
    for (int drag = 0; drag < 5; ++drag) {
        // With four voices the fifth drag is the one that shows the cycle going back to the first.
        pickUp("paint", 360, 500);
        release();
    }
    std::vector<std::string> names;
    for (const auto& l : trace.all("sound"))
        if (std::string(l["name"]).rfind("voicemask", 0) == 0) names.push_back(l["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"voicemask1", "voicemask2", "voicemask3", "voicemask4", "voicemask1"}));
}

TEST_F(CareEngine, FiftyFiveFramesOfOneDragTickTheCheckOnce) {
    pickUp("paint", 360, 500);
    // Picking up the tool has already used some frames of the count, so only the difference up to
    // 54 is run, one frame short of the tick.
    frames(54 - screen->counter);
    ASSERT_EQ(screen->counter, 54);
    release();
    EXPECT_FALSE(check(1, "paint")->visible()) << "the count starts again at every release";
    pickUp("paint", 360, 500);
    frames(54 - screen->counter);
    EXPECT_FALSE(check(1, "paint")->visible());
    frames(1);
    EXPECT_TRUE(check(1, "paint")->visible());
    EXPECT_EQ(trace.count("sound", "clingMp3"), 1);
    EXPECT_EQ(screen->totalChecks, 6);
    // Another full round of 55 frames in the same drag must neither play the sound nor lower the
    // count of open checks again.
    frames(55);
    EXPECT_EQ(trace.count("sound", "clingMp3"), 1) << "a ticked check stays ticked, silently";
    EXPECT_EQ(screen->totalChecks, 6);
    release();
}

TEST_F(CareEngine, ATappedMaskStaysArmedAndALaterTouchHighAbovePaintsWithIt) {
    auto p = toolAt("paint");
    press(p.x, p.y);
    release();
    EXPECT_EQ(screen->myObject, "paint");
    EXPECT_TRUE(screen->armed());
    // The tap was at y 1100, so this touch lies 500 units above it, far over the 100 a drag needs,
    // although the tool itself is not touched.
    press(400, 600);  // a later touch, far above the tap point
    moveTo(300, 500, 10);
    EXPECT_TRUE(screen->following());
    EXPECT_GT(dots(), 0);
    EXPECT_NEAR(button("paint")->bounds().centre().x, 300, 1);
    release();
    EXPECT_EQ(screen->myObject, "paint") << "a mask keeps its name after the release";
    EXPECT_DOUBLE_EQ(button("paint")->x(), -240);
}

TEST_F(CareEngine, ATappedShowerForgetsItsNameSoALaterTouchOnlyClosesTheEyes) {
    auto p = toolAt("dus1");
    press(p.x, p.y);
    release();
    // With the name gone there is no tool for the next touch to move, unlike the mask in the test
    // before, which keeps its name.
    EXPECT_EQ(screen->myObject, "");
    press(400, 600);
    frames(2);
    EXPECT_GT(ochiFrame(), 1);
    EXPECT_DOUBLE_EQ(button("dus1")->x(), 80) << "the shower stays in its slot";
    release();
}

TEST_F(CareEngine, AShowerWashesAwayTheDotsItPassesOver) {
    pickUp("paint", 200, 400);
    moveTo(520, 700, 30);
    release();
    int painted = dots();
    // Enough dots are needed for the later comparison with half of them to mean something.
    ASSERT_GT(painted, 5);
    pickUp("dus1", 200, 400);
    EXPECT_EQ(trace.count("sound", "dusMp3"), 1);
    // The shower follows the same diagonal that was painted; the frames after it give the last
    // dots time to go.
    moveTo(520, 700, 30);
    frames(8);
    EXPECT_LT(dots(), painted / 2);
    release();
    EXPECT_EQ(trace.count("soundStop", "dusMp3"), 1);
    EXPECT_TRUE(screen->dusUsed);
}

TEST_F(CareEngine, ACreamFadesAwayAfterItsReleaseAndTakesTheDotsWithIt) {
    pickUp("cream", 200, 400);
    moveTo(400, 600, 10);
    release();
    auto cream = screen->childByName("creamMask");
    // The name is cleared at the release, so the overlay still fading is held in tempObject. It is
    // partly there after 45 frames and gone, dots included, after 95.
    EXPECT_EQ(screen->tempObject, cream);
    EXPECT_EQ(screen->myObject, "");
    frames(45);
    EXPECT_GT(cream->alpha(), 0);
    EXPECT_GT(dots(), 0);
    frames(50);
    EXPECT_EQ(cream->alpha(), 0);
    EXPECT_EQ(dots(), 0);
}

TEST_F(CareEngine, TheDotLayerRevealsOneOverlayAtATime) {
    pickUp("paint");
    release();
    pickUp("cream");
    EXPECT_EQ(screen
                  ->childByName("cream"
                                "Mask")
                  ->mask(),
              screen->maskHolder());
    EXPECT_EQ(screen->childByName("paintMask")->mask(), nullptr) << "the earlier overlay shows whole";
    release();
}

struct StepChangeCase {
    const char* name;
    // Must point to a string, never be null: the test reads its first character to decide whether
    // to tap.
    const char* thenTapped;  // a tool of the same step tapped after the mask, or none
    bool fadesOverlay;
};

class StepChange : public CareEngine, public ::testing::WithParamInterface<StepChangeCase> {};

// Each case paints, may tap a second tool of the same step, then swipes to step 2. The tool used
// last decides: after a mask or a shower the overlay and its dots are cleared, while a working
// tool leaves them as they were.
TEST_P(StepChange, FadesTheLastMaskOnlyAfterAMaskOrAShower) {
    pickUp("paint", 250, 450);
    moveTo(450, 650, 20);
    release();
    const auto& c = GetParam();
    if (*c.thenTapped) {
        auto p = toolAt(c.thenTapped);
        press(p.x, p.y);
        release();
        frames(10);  // the strip settles back after the tap
    }
    swipe(-200);
    ASSERT_EQ(screen->mySlider->stepNumber, 2);
    auto overlay = screen->childByName("paintMask");
    if (c.fadesOverlay) {
        EXPECT_FALSE(overlay->visible());
        // The fade ends with the overlay hidden but its alpha back at 1, so it can be shown again
        // later.
        EXPECT_EQ(overlay->alpha(), 1);
        EXPECT_EQ(dots(), 0);
        EXPECT_EQ(overlay->mask(), nullptr);
        EXPECT_FALSE(screen->dusUsed);
    } else {
        EXPECT_TRUE(overlay->visible());
        EXPECT_GT(dots(), 0);
        EXPECT_EQ(overlay->mask(), screen->maskHolder());
    }
}

INSTANTIATE_TEST_SUITE_P(CareEngine, StepChange,
                         ::testing::Values(StepChangeCase{"AfterAMask", "", true},
                                           StepChangeCase{"AfterAShower", "dus1", true},
                                           StepChangeCase{"AfterAWorkingTool", "turn", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CareEngine, ARubbingToolFadesWhatItTouchesAndTicksWhenNothingIsLeft) {
    swipe(-200);
    // The target is the place of rubRemove1. The hit zone then covers y 260 to 300 and overlaps
    // the object, which spans 280 to 320.
    pickUp("rub", 280, 300);
    EXPECT_EQ(trace.count("sound", "facial1"), 1) << "a rubbing tool speaks at once";
    EXPECT_EQ(button("rub")->currentFrame() > 1, true) << "the tool plays as it starts working";
    moveTo(360, 300, 4);
    moveTo(440, 300, 4);
    auto last = screen->childByName("rubRemove3");
    frames(20);
    EXPECT_TRUE(last->visible()) << "each frame over it starts its fade anew";
    EXPECT_LT(last->alpha(), 1);
    // Away from the objects no fade is started anew, so the ones under way can run out within the
    // next frames.
    moveTo(600, 900, 2);
    frames(16);
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(screen->childByName("rubRemove" + std::to_string(n))->visible()) << n;
    // Rubbing counts no frames on the facial cleanup.
    frames(60);
    EXPECT_FALSE(check(2, "rub")->visible());
    release();
}

// Same tool and objects under another GAME_STATE: here a faded object stays visible at alpha 0
// where the cleanup screen hides it, and the drag's frame count ticks the check.
TEST_F(CareEngine, OnTheHandCareScreenFadedObjectsStayAtAlphaZeroAndRubbingCounts) {
    start("manicureAnimScreen");
    swipe(-200);
    pickUp("rub", 280, 300);
    moveTo(600, 900, 2);
    frames(30);
    EXPECT_TRUE(screen->childByName("rubRemove1")->visible());
    EXPECT_EQ(screen->childByName("rubRemove1")->alpha(), 0);
    EXPECT_FALSE(check(2, "rub")->visible());
    // The counter has been running since the drag began, so this runs only the frames still needed
    // to reach 55.
    frames(55 - screen->counter);
    EXPECT_TRUE(check(2, "rub")->visible()) << "55 frames of one drag";
    release();
}

TEST_F(CareEngine, AWorkingToolAdvancesItsObjectsAndItsAnimationFrameByFrame) {
    swipe(-200);
    pickUp("work", 320, 650);
    auto first = screen->child<rt::Clip>("work1");
    EXPECT_GT(first->currentFrame(), 1);
    EXPECT_EQ(trace.count("sound", "workMp3"), 0) << "a tool without a sound works silently";
    EXPECT_EQ(screen->child<rt::Clip>("workAnim")->currentFrame(), 3) << "stops at its last frame";
    moveTo(440, 650, 3);
    frames(10);
    EXPECT_EQ(first->currentFrame(), 5);
    EXPECT_EQ(screen->child<rt::Clip>("work2")->currentFrame(), 5);
    // The drag has lasted about 19 frames, well short of 55, so the tick cannot come from the
    // frame count; both objects have reached their last frame.
    EXPECT_TRUE(check(2, "work")->visible());
    release();
}

TEST_F(CareEngine, APressOnAButtonThatNoRecordNamesTakesNothing) {
    swipe(-200);
    auto p = toolAt("ghost");
    press(p.x, p.y);
    // A pull of 150 units would start a drag with a tool from the table, so the missing record
    // alone keeps the button in its slot.
    moveTo(p.x, p.y - 150, 3);
    EXPECT_EQ(screen->animationType, 0);
    EXPECT_FALSE(screen->following());
    release();
    EXPECT_DOUBLE_EQ(button("ghost")->x(), 150);
}

TEST_F(CareEngine, ADropToolDropsOnReleaseUnlessTheSliderMoved) {
    struct Dropper : CareTestScreen {
        using CareTestScreen::CareTestScreen;
        std::vector<std::string> drops;
        // Records the names instead of dropping anything, so the test can count the calls the
        // engine makes.
        void dropTool(const std::string& name) override { drops.push_back(name); }
    };
    runtime->stage().removeChild(screen.get());
    auto dropper = std::make_shared<Dropper>(kTable);
    screen = dropper;
    runtime->stage().addChild(screen);
    // The screen was replaced after SetUp, so its own transition has to open before it takes
    // swipes.
    frames(85);
    swipe(-200);
    swipe(-200);
    ASSERT_EQ(screen->mySlider->stepNumber, 3);
    auto p = toolAt("drop");
    press(p.x, p.y);
    release();
    EXPECT_EQ(dropper->drops, std::vector<std::string>{"drop"}) << "a press and release drops it";
    frames(10);
    press(p.x, p.y);
    // 30 units are too few to change the step but enough to move the group, and that movement
    // alone must prevent a second drop.
    moveTo(p.x + 30, p.y, 3);  // the group follows 30 units
    release();
    EXPECT_EQ(dropper->drops.size(), 1u);
}

TEST_F(CareEngine, ATurningToolIsMirroredOnTheOtherHalfOfTheStage) {
    auto p = toolAt("turn");
    press(p.x, p.y);
    moveTo(p.x, p.y - 120);
    // The stage is 720 units wide, so x 200 is in the left half and gives +30, while x 600 is in
    // the right half and gives -30.
    moveTo(200, 500, 3);  // picked right of its group's origin: only turned
    EXPECT_DOUBLE_EQ(button("turn")->rotation(), 30);
    moveTo(600, 500, 3);
    EXPECT_DOUBLE_EQ(button("turn")->rotation(), -30);
    EXPECT_GT(button("turn")->child<rt::Clip>("anim")->currentFrame(), 1);
    release();
    EXPECT_DOUBLE_EQ(button("turn")->rotation(), 0);
    EXPECT_EQ(button("turn")->child<rt::Clip>("anim")->currentFrame(), 1);
}

TEST_F(CareEngine, TheLastCheckGivesTheAwardAndATickLooksOnlyInTheCurrentStep) {
    // Set to 1 so that the next tick counted is the last one.
    screen->totalChecks = 1;
    // Step 1 is showing, so no check called "rub" is found in its group and the count must stay at
    // 1.
    screen->actionDone("rub");  // its check lies in step 2
    EXPECT_EQ(screen->totalChecks, 1);
    screen->actionDone("paint");
    EXPECT_EQ(screen->totalChecks, 0);
    auto back = screen->child<rt::Container>("menuButtons")->child<rt::Clip>("backBtn");
    EXPECT_EQ(back->currentFrame(), 2);
}

TEST_F(CareEngine, TheHairScreenWaitsForOneCheckBeyondTheCount) {
    start("hairScreen");
    screen->totalChecks = 1;
    // This tick uses up the count, which on the other screen tested gives the award at once; here
    // the back button changes only with the next one.
    screen->actionDone("paint");
    auto back = screen->child<rt::Container>("menuButtons")->child<rt::Clip>("backBtn");
    EXPECT_EQ(back->currentFrame(), 1);
    screen->actionDone("cream");
    EXPECT_EQ(back->currentFrame(), 2);
}

TEST_F(CareEngine, ATallScreenMovesTheStripToItsBottomEdge) {
    start("cleanupScreen", 1560);  // 720 x 1560 stage units: 140 to spare above and below
    double offset = Repository::verticalOffset();
    ASSERT_DOUBLE_EQ(offset, 140);
    // The slider itself stays at 0 and its groups and points are moved one by one: 1560 - 1280
    // leaves 280 units, half of which, 140, is added to each y.
    EXPECT_DOUBLE_EQ(screen->mySlider->y(), 0);
    EXPECT_DOUBLE_EQ(screen->mySlider->group(1)->y(), 1100 + offset);
    EXPECT_DOUBLE_EQ(screen->mySlider->myPointPanel->y(), 1225 + offset);
    EXPECT_DOUBLE_EQ(screen->childByName("bgSlider")->y(), 1150 + offset);
}

TEST_F(CareEngine, TearDownStopsEverythingAndLetsGoOfThePointer) {
    pickUp("paint");
    // Torn down in the middle of a drag. The moves and the release that follow check nothing by
    // themselves; they must just run without a tool or children to act on.
    screen->deconstructAnim();
    EXPECT_FALSE(screen->following());
    EXPECT_EQ(screen->numChildren(), 0);
    moveTo(100, 100, 3);
    release();
    frames(3);
}

struct SwipeCase {
    const char* name;
    int fromStep;
    // Signed distance of the swipe: negative goes left towards the next step, positive right
    // towards the one before.
    double dx;
    bool changes;
    // Equal to fromStep when no change is expected, so the checks on the group at rest hold for
    // every case.
    int toStep;
};

class Swipe : public CareEngine, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipe, ChangesTheStepOnlyBeyondOneHundredUnitsTowardsANeighbour) {
    const auto& c = GetParam();
    for (int i = 1; i < c.fromStep; ++i) swipe(-200);
    ASSERT_EQ(screen->mySlider->stepNumber, c.fromStep);
    int changes = 0;
    int stepAtEvent = 0;
    auto listening = screen->mySlider->on("changedStep", [&](rt::Event&) {
        // Stores the step number as it is during the event, which shows that listeners still see
        // the step being left.
        ++changes;
        stepAtEvent = screen->mySlider->stepNumber;
    });
    press(40, 1150);
    moveTo(40 + c.dx, 1150, 5);
    release();
    EXPECT_EQ(changes, c.changes ? 1 : 0);
    if (c.changes) EXPECT_EQ(stepAtEvent, c.fromStep) << "sent at the release, before the step changes";
    EXPECT_EQ(screen->mySlider->stepNumber, c.fromStep);
    frames(10);
    EXPECT_EQ(screen->mySlider->stepNumber, c.toStep);
    auto current = screen->mySlider->group(c.toStep);
    EXPECT_DOUBLE_EQ(current->x(), 360);
    EXPECT_DOUBLE_EQ(current->alpha(), 1);
    for (int i = 1; i <= 3; ++i) {
        auto point = screen->mySlider->myPointPanel->child<rt::Clip>("point" + std::to_string(i));
        // The point of the current step shows frame 1 and the other points frame 2.
        EXPECT_EQ(point->currentFrame(), i == c.toStep ? 1 : 2) << i;
    }
    if (c.changes)
        EXPECT_DOUBLE_EQ(screen->mySlider->group(c.fromStep)->x(), c.fromStep < c.toStep ? -640 : 1360)
            << "the group it left waits beside the stage";
}

INSTANTIATE_TEST_SUITE_P(CareEngine, Swipe,
                         ::testing::Values(SwipeCase{"RightOnTheFirstStep", 1, 150, false, 1},
                                           SwipeCase{"LeftByExactlyOneHundred", 1, -100, false, 1},
                                           SwipeCase{"LeftByOneHundredAndOne", 1, -101, true, 2},
                                           SwipeCase{"RightFromTheSecondStep", 2, 150, true, 1},
                                           SwipeCase{"LeftOnTheLastStep", 3, -150, false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CareEngine, APressWhileTheStepChangesDoesNotMoveTheStrip) {
    press(40, 1150);
    moveTo(-160, 1150, 5);
    release();
    // Only the frame of the release has passed, so this press falls within the change to step 2.
    // If it moved the strip, the 300 units to the right would be enough to go back to step 1.
    press(300, 1150);
    moveTo(600, 1150, 3);
    release();
    frames(10);
    EXPECT_EQ(screen->mySlider->stepNumber, 2);
    EXPECT_DOUBLE_EQ(screen->mySlider->group(2)->x(), 360);
}

TEST(CareStepTables, HoldTheToolsOfEachScreenInOrder) {
    auto names = [](const StepTable& t) {
        std::vector<std::string> n;
        for (const auto& r : t) n.push_back(r.nume);
        return n;
    };
    EXPECT_EQ(names(Repository::cleanupSteps),
              (std::vector<std::string>{"mascaVerde", "mascaAlbastra", "mascaRoz", "mascaMaro", "mascaCearcane", "dus1",
                                        "dus2", "dus3", "dus4", "cos", "shadowCos", "penseta"}));
    EXPECT_EQ(Repository::hairSteps.size(), 11u);
    EXPECT_EQ(Repository::manicureSteps.size(), 8u);
    for (const StepTable* table : {&Repository::cleanupSteps, &Repository::hairSteps, &Repository::manicureSteps})
        for (const auto& r : *table) {
            EXPECT_FALSE(r.animDown) << r.nume;
            // "oil" is the only tool in the three tables with animBtn set, so a new record that
            // sets it needs this check changed too.
            EXPECT_EQ(r.animBtn, r.nume == "oil") << r.nume;
        }
    // Records are read by position here and below, so adding or moving a tool in these tables
    // shifts what is checked.
    const auto& oil = Repository::manicureSteps[4];
    EXPECT_EQ(oil.nume, "oil");
    EXPECT_TRUE(oil.flip && oil.animDraged);
    EXPECT_EQ(oil.dragRotation, 40);
    EXPECT_EQ(Repository::manicureSteps[1].dragRotation, 20);
    EXPECT_EQ(Repository::cleanupSteps[11].animationType, 3);
    EXPECT_EQ(Repository::cleanupSteps[11].specialAnimation, "removeObject");
}

}  // namespace
