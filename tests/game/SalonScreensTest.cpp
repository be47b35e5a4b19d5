// The hair salon and the hand care as the hub opens them: what each visit starts with,
// the hair's own reactions to the curlers and to step changes, the one-at-a-time hand
// bath, the way on to the nail designer and the way back.
#include <gtest/gtest.h>

#include "com/data/Repository.h"
#include "com/screens/hairScreen.h"
#include "com/screens/manicureAnimScreen.h"
#include "runtime/Runtime.h"
#include "support/GameSession.h"

namespace {

using game::Repository;

// Shared base for both care screens: it opens a screen from the hub and turns swipes and taps into
// pointer events. Frames are run after each event, so the screen has handled it before the next
// one is posted.
struct Salon : ::testing::Test {
    void open(const char* hubButton, int fairy = 1) {
        session.frames(2);
        session.tap("playBtn");
        session.frames(100);
        // The selection must be set before the hub button is tapped, as the screen takes the frame
        // of its figures from it; fairy 3 puts them on frame 3.
        Repository::persSelected = fairy;
        session.tap(hubButton);
        session.frames(90);
    }
    void press(double x, double y) {
        session.stage().post(rt::input::PointerDown{x, y});
        session.frames();
    }
    void moveTo(double x, double y, int steps = 1) {
        // The start is read once before the loop, because the pointer's position changes with each
        // posted move. From 600 to 250 in 8 steps the pointer goes 43.75 units at a time and ends
        // exactly on 250.
        double x0 = session.stage().pointerX(), y0 = session.stage().pointerY();
        for (int i = 1; i <= steps; ++i) {
            session.stage().post(rt::input::PointerMove{x0 + (x - x0) * i / steps, y0 + (y - y0) * i / steps});
            session.frames();
        }
    }
    void release() {
        session.stage().post(rt::input::PointerUp{session.stage().pointerX(), session.stage().pointerY()});
        session.frames();
    }
    rt::Point centre(const std::string& name) {
        auto object = session.find(name);
        // A fatal assertion can't be used in a function that returns a value, so a missing object
        // is recorded as a failure and a default point is returned.
        EXPECT_TRUE(object) << name;
        return object ? object->bounds().centre() : rt::Point{};
    }
    // Swipes the strip one step on (to the left) and waits the change out.
    void nextStep() {
        press(600, 1195);
        moveTo(250, 1195, 8);
        release();
        session.frames(12);
    }
    test::GameSession session;
};

// Reads the hair screen through its child names. A strand on frame 1 is plain and on frame 2 holds
// a curler, while the curler's button in step 4 of the strip is hidden as long as it is in her
// hair. Apart from the screen lookup these helpers don't check for null, so the salon must be open
// first.
struct HairSalon : Salon {
    std::shared_ptr<game::hairScreen> screen() {
        return std::dynamic_pointer_cast<game::hairScreen>(session.find("hairScreen"));
    }
    double alpha(const char* name) { return screen()->childByName(name)->alpha(); }
    int strandFrame(int k) { return screen()->strand(k)->currentFrame(); }
    bool curlerShown(int k) {
        return screen()->mySlider->group(4)->childByName("bigudiu" + std::to_string(k) + "Btn")->visible();
    }
    void toCurlers() {
        // The strip opens on step 1, so three swipes lead to step 4, where the curlers are.
        for (int i = 0; i < 3; ++i) nextStep();
        ASSERT_EQ(screen()->mySlider->stepNumber, 4);
    }
    void curl(int k) {
        session.tap("bigudiu" + std::to_string(k) + "Btn");
        session.frames(2);
    }
    // All four curlers on, the helmet down and up, and the finished hair faded in.
    void finishHair() {
        for (int k = 1; k <= 4; ++k) curl(k);
        // The helmet's way down takes HelmetDownFrame frames; the 50 after it cover its way up and
        // the fade to the finished hair.
        session.frames(game::hairScreen::HelmetDownFrame + 50);
    }
};

TEST_F(HairSalon, OpensOnHerOwnHairWithTheCurlerCheckBeyondTheCount) {
    open("hairBtn", 3);
    auto s = screen();
    ASSERT_TRUE(s);
    EXPECT_EQ(Repository::GAME_STATE, "hairScreen");
    for (const char* name : {"pers", "parDefault", "parDus", "parFinal"})
        EXPECT_EQ(s->child<rt::Clip>(name)->currentFrame(), 3) << name;
    EXPECT_EQ(alpha("parDefault"), 1);
    EXPECT_EQ(alpha("parDus"), 0);
    EXPECT_EQ(alpha("parFinal"), 0);
    // Three showers, three treatments and the perfume; the curlers' one check is extra.
    EXPECT_EQ(s->totalChecks, 7);
    EXPECT_TRUE(session.find("dus1Btn") && session.find("dus3Btn"));
    // The curlers' check mark starts hidden; its visibility is what later tells whether the check
    // has been ticked.
    EXPECT_FALSE(s->mySlider->group(4)->childByName("bigudiuBifa")->visible());
    EXPECT_EQ(s->child<rt::Clip>("casca")->currentFrame(), 1);
}

TEST_F(HairSalon, FourCurlersBringTheHelmetDownAndLeaveHerHairCurled) {
    open("hairBtn");
    toCurlers();
    auto s = screen();
    auto helmet = s->child<rt::Clip>("casca");
    // Counts the helmet's own event, so that coming down twice for one set of curlers would be
    // noticed.
    int downs = 0;
    auto counting = helmet->on("cascaDown", [&](rt::Event&) { ++downs; });
    for (int k = 1; k <= 3; ++k) curl(k);
    EXPECT_EQ(strandFrame(1), 2);
    EXPECT_EQ(strandFrame(3), 2);
    // Three curlers must leave the fourth strand plain and the helmet at rest on frame 1; it is
    // the fourth that sets it going.
    EXPECT_EQ(strandFrame(4), 1);
    EXPECT_FALSE(curlerShown(2));
    EXPECT_EQ(helmet->currentFrame(), 1);
    curl(4);
    EXPECT_GT(helmet->currentFrame(), 1);
    EXPECT_TRUE(s->mySlider->group(4)->childByName("bigudiuBifa")->visible());
    // The check is ticked as soon as the fourth curler is on, before the helmet is down: the count
    // goes from 7 to 6.
    EXPECT_EQ(s->totalChecks, 6);
    session.frames(game::hairScreen::HelmetDownFrame);
    EXPECT_EQ(downs, 1);
    session.frames(50);
    EXPECT_EQ(alpha("parFinal"), 1);
    EXPECT_EQ(alpha("parDus"), 0);
    EXPECT_EQ(helmet->currentFrame(), 1);
    for (int k = 1; k <= 4; ++k) {
        // Once the hair is finished the curlers are back in the strip and the strands plain, ready
        // for another round.
        EXPECT_TRUE(curlerShown(k)) << k;
        EXPECT_EQ(strandFrame(k), 1) << k;
    }
    EXPECT_EQ(s->totalChecks, 6) << "the second tick of the curler check counts nothing";
}

TEST_F(HairSalon, ACurlerOnFinishedHairStartsAgainFromWetPlainStrands) {
    open("hairBtn");
    toCurlers();
    finishHair();
    ASSERT_EQ(alpha("parFinal"), 1);
    curl(3);
    EXPECT_EQ(alpha("parFinal"), 0);
    EXPECT_EQ(alpha("parDus"), 1);
    // Strand 1 held a curler in the round before. It must be plain now, with just the newly used
    // strand 3 on frame 2.
    EXPECT_EQ(strandFrame(1), 1);
    EXPECT_EQ(strandFrame(3), 2);
    EXPECT_FALSE(curlerShown(3));
}

TEST_F(HairSalon, AStepChangeWetsTheHairAgainAndTakesTheCurlersOffButKeepsTheirCheck) {
    open("hairBtn");
    toCurlers();
    finishHair();
    auto s = screen();
    ASSERT_TRUE(s->mySlider->group(4)->childByName("bigudiuBifa")->visible());
    // Two curlers of a new, unfinished round, so that the step change has something to take off.
    curl(1);
    curl(2);
    // Back one step, to the perfume.
    press(150, 1195);
    // Swiping right goes back one step, the opposite of nextStep.
    moveTo(500, 1195, 8);
    release();
    session.frames(50);
    EXPECT_EQ(s->mySlider->stepNumber, 3);
    EXPECT_EQ(alpha("parDus"), 1);
    EXPECT_EQ(alpha("parFinal"), 0);
    EXPECT_EQ(alpha("parDefault"), 0);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(curlerShown(k)) << k;
        EXPECT_EQ(strandFrame(k), 1) << k;
    }
    // The tick was earned in the finished round and survives the step change, although the curlers
    // themselves are reset.
    EXPECT_TRUE(s->mySlider->group(4)->childByName("bigudiuBifa")->visible());
}

TEST_F(HairSalon, ACurlerPressedAndSwipedAwayIsNotDropped) {
    open("hairBtn");
    toCurlers();
    auto c = centre("bigudiu1Btn");
    press(c.x, c.y);
    // Six moves of 10 units turn the press into a swipe, so the release must not count as a tap on
    // the curler.
    moveTo(c.x + 60, c.y, 6);  // the strip follows sideways, less than a step
    release();
    session.frames(12);
    EXPECT_EQ(strandFrame(1), 1);
    EXPECT_TRUE(curlerShown(1));
}

TEST_F(HairSalon, TheAwardComesWithTheLastOfTheSevenChecksAndTheCurlers) {
    open("hairBtn");
    auto s = screen();
    auto back = s->child<rt::Container>("menuButtons")->child<rt::Clip>("backBtn");
    toCurlers();
    finishHair();
    EXPECT_EQ(back->currentFrame(), 1) << "the curlers alone are not the whole care";
    // The counted checks ticked directly, as their tools would in their own steps.
    s->totalChecks = 0;
    s->actionDone("bigudiu");  // already ticked: nothing
    EXPECT_EQ(back->currentFrame(), 1);
    // Hiding the mark makes the check count as not yet ticked, so the same call now takes effect.
    s->mySlider->group(4)->childByName("bigudiuBifa")->setVisible(false);
    s->actionDone("bigudiu");
    // The count starts at 7 but eight checks can be ticked, the seven counted ones and the
    // curlers' extra one. The award is therefore due when it falls to -1, not at 0, and shows as
    // frame 2 of the back button.
    EXPECT_EQ(s->totalChecks, -1);
    EXPECT_EQ(back->currentFrame(), 2);
}

TEST_F(HairSalon, BackClosesThroughTheTransitionToTheHub) {
    open("hairBtn");
    session.back();
    EXPECT_EQ(Repository::GAME_STATE, "transition");
    session.rearmBack();
    session.back();  // does nothing while the cover closes
    session.frames(60);
    EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
    EXPECT_FALSE(session.find("hairScreen"));
}

// Hand care on the same kind of strip; the bath is in step 3, two swipes from the opening step.
struct HandCare : Salon {
    std::shared_ptr<game::manicureAnimScreen> screen() {
        return std::dynamic_pointer_cast<game::manicureAnimScreen>(session.find("manicureAnimScreen"));
    }
    void toBath() {
        nextStep();
        nextStep();
        ASSERT_EQ(screen()->mySlider->stepNumber, 3);
    }
};

TEST_F(HandCare, OpensWithHerHandsDryAndTheNextButtonPlain) {
    open("manicureBtn", 2);
    auto s = screen();
    ASSERT_TRUE(s);
    EXPECT_EQ(Repository::GAME_STATE, "manicureAnimScreen");
    EXPECT_EQ(s->child<rt::Clip>("pers")->currentFrame(), 2);
    EXPECT_EQ(s->childByName("prosopRemove1")->alpha(), 0);
    EXPECT_EQ(s->child<rt::Clip>("manicureBtn")->currentFrame(), 1);
    EXPECT_EQ(s->totalChecks, 8);
    EXPECT_TRUE(s->mySlider->group(2)->childByName("oilAnim"));
}

TEST_F(HandCare, OneBathAtATimeAndEachEndsWhereItStarted) {
    open("manicureBtn");
    toBath();
    auto s = screen();
    auto hands = s->childByName("pers");
    auto nail = s->childByName("acetona7");
    // Both resting heights are noted before the first bath, so that the later comparisons would
    // show any drift left by one bath or added up over two.
    double handsY = hands->y(), nailY = nail->y();
    session.tap("mainiInApaBtn");
    EXPECT_TRUE(s->bathRunning());
    // The first bath ticks its check at the start, not at the end: 8 becomes 7.
    EXPECT_EQ(s->totalChecks, 7);
    session.frames(20);
    double sunk = hands->y();
    EXPECT_GT(sunk, handsY + 50);
    EXPECT_TRUE(hands->mask());
    // A second start from the sunken position would take that as the resting height and leave the
    // hands too low.
    session.tap("mainiInApaBtn");  // while the hands are in the water: nothing
    // Two seconds from the first drop the one bath is over, not started over.
    session.frames(40);
    EXPECT_FALSE(s->bathRunning());
    EXPECT_DOUBLE_EQ(hands->y(), handsY);
    EXPECT_DOUBLE_EQ(nail->y(), nailY);
    EXPECT_FALSE(hands->mask());
    EXPECT_EQ(s->childByName("prosopRemove1")->alpha(), 1);
    EXPECT_TRUE(s->childByName("starManicure20")->visible());
    // A bath after the last one has ended is a new one.
    session.tap("mainiInApaBtn");
    EXPECT_TRUE(s->bathRunning());
    // 75 frames outlast the roughly 60 of a bath, so the hands must be back at the height noted
    // before the first one.
    session.frames(75);
    EXPECT_DOUBLE_EQ(hands->y(), handsY);
    EXPECT_DOUBLE_EQ(nail->y(), nailY);
}

TEST_F(HandCare, TheNextButtonLeadsToTheNailDesignerWithoutTheAward) {
    open("manicureBtn");
    session.tap("manicureBtn");
    session.frames(5);
    EXPECT_FALSE(session.find("manicureAnimScreen"));
    // The screen view is counted in the trace, so opening the nail designer twice would fail as
    // much as not opening it.
    EXPECT_EQ(session.trace.count("screenView", Repository::GAME_ID + "/manicure-screen"), 1);
}

TEST_F(HandCare, TheNextButtonDuringABathLeavesNothingRunning) {
    open("manicureBtn");
    toBath();
    session.tap("mainiInApaBtn");
    // Ten frames leave the bath well under way. The 80 frames after the button outlast what
    // remained of it, so anything still moving the closed screen's objects would have had time to
    // run.
    session.frames(10);
    session.tap("manicureBtn");
    session.frames(80);
    EXPECT_FALSE(session.find("manicureAnimScreen"));
    EXPECT_EQ(session.trace.count("screenView", Repository::GAME_ID + "/manicure-screen"), 1);
}

}  // namespace
