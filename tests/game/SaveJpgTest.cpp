/*
 * Checks how a display container is turned into a picture and handed to the picture service, and
 * how the notice of a saved picture appears, fades and goes. A capturing double stands in for the
 * service, so the tests can read single pixels and the name passed along, or have the picture
 * refused. The notice tests build on the same fixture and add a screen to show the notice on.
 * Their times are counted in frames, 30 to the second, so the notice's four seconds are 120
 * frames.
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
#include "com/utils/SavedNotice.h"
#include "com/utils/saveJpg.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Shape.h"
#include "runtime/graphics/BitmapData.h"
#include "support/TestRuntime.h"

namespace {

using game::saveJpg;

// Colours with an opaque alpha byte in front, the form in which getPixel32 returns them.
constexpr std::uint32_t Red = 0xFFFF0000;
constexpr std::uint32_t White = 0xFFFFFFFF;

std::shared_ptr<rt::Shape> square(double x, double y, double size, std::uint32_t rgb) {
    auto s = std::make_shared<rt::Shape>();
    // The mask drops the alpha byte, so Red can serve both as the fill here and as the expected
    // pixel in a test.
    s->graphics().beginFill(rgb & 0xFFFFFF);
    s->graphics().drawRect(0, 0, size, size);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

// Puts a capturing double in place of the runtime's picture service for each test. The trace is
// declared before the runtime, so it is there first and outlives it.
class SaveJpgTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::resetRun();
        auto fake = std::make_unique<test::CapturingPictures>();
        // The plain pointer has to be taken before the move hands ownership to the runtime's
        // services; it is valid as long as they keep the double.
        pictures = fake.get();
        t.runtime().services().pictures = std::move(fake);
    }

    test::TraceRecorder trace;
    test::TestRuntime t;
    test::CapturingPictures* pictures = nullptr;
};

TEST_F(SaveJpgTest, DrawsTheHolderFromItsOwnOriginOntoWhite) {
    auto holder = std::make_shared<rt::Container>();
    holder->setPosition(200, 300);  // where it stands on the stage does not matter
    // Neither position nor scale may reach the picture. With the scale applied, the red square
    // would cover 0 to 60 and the pixel at (25, 10) would be red instead of white.
    holder->setScale(3);
    holder->addChild(square(0, 0, 20, Red));
    auto hidden = square(40, 0, 20, 0x0000FF);
    hidden->setVisible(false);
    holder->addChild(hidden);
    holder->addChild(square(90, 90, 50, 0x00FF00));  // partly beyond the picture
    t.stage().addChild(holder);

    saveJpg::createJPG(100, 100, 100, *holder, "fairy");

    ASSERT_EQ(pictures->pictures.size(), 1u);
    const auto& p = *pictures->pictures[0];
    EXPECT_EQ(pictures->names[0], "fairy");
    EXPECT_EQ(p.width(), 100);
    EXPECT_EQ(p.height(), 100);
    EXPECT_EQ(p.getPixel32(10, 10), Red);
    EXPECT_EQ(p.getPixel32(25, 10), White);
    EXPECT_EQ(p.getPixel32(50, 10), White) << "an invisible child is not drawn";
    // The green square covers 90 to 140, so the part up to 100 is drawn and the rest is cut off at
    // the edge.
    EXPECT_EQ(p.getPixel32(95, 95), 0xFF00FF00u);
    EXPECT_EQ(p.getPixel32(60, 60), White) << "the background is opaque white";
}

TEST_F(SaveJpgTest, HalfSeenElementsShowWhereTheyStand) {
    // A sticker faded in over a drawing that came before it: both where they belong.
    auto holder = std::make_shared<rt::Container>();
    auto first = square(0, 0, 20, Red);
    // Placed at (30, 10) with size 20, it covers x 30 to 50 and y 10 to 30, so (40, 20) lies
    // inside.
    first->setPosition(30, 10);
    holder->addChild(first);
    auto faded = square(60, 60, 30, 0x0000FF);
    faded->setAlpha(0.5);
    holder->addChild(faded);

    saveJpg::createJPG(100, 100, 100, *holder, "fairy");

    const auto& p = *pictures->pictures[0];
    EXPECT_EQ(p.getPixel32(40, 20), Red);
    auto blended = p.getPixel32(75, 75);
    // Half-transparent blue over white keeps blue at 255 and halves red to about 128; the
    // tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(int(blended & 0xFF), 255, 2);
    EXPECT_NEAR(int((blended >> 16) & 0xFF), 128, 2);
    EXPECT_EQ(p.getPixel32(20, 75), White);
}

TEST_F(SaveJpgTest, QualityAndNameLeaveThePictureUnchanged) {
    auto holder = std::make_shared<rt::Container>();
    holder->addChild(square(5, 5, 30, Red));
    saveJpg::createJPG(100, 40, 40, *holder, "one");
    saveJpg::createJPG(10, 40, 40, *holder, "another");
    ASSERT_EQ(pictures->pictures.size(), 2u);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(pictures->pictures[0]->getPixel32(x, y), pictures->pictures[1]->getPixel32(x, y));
}

TEST_F(SaveJpgTest, ARefusedPictureIsReportedAndTheGameGoesOn) {
    pictures->refuse = true;
    auto holder = std::make_shared<rt::Container>();
    // Starts as true, so the false checked below can only come from the call.
    bool taken = true;
    EXPECT_NO_THROW(taken = saveJpg::createJPG(100, 720, 1280, *holder, "fairy"));
    EXPECT_FALSE(taken);
    pictures->refuse = false;
    // The same call succeeds once the service accepts pictures again, so the refusal has left
    // nothing behind.
    EXPECT_TRUE(saveJpg::createJPG(100, 720, 1280, *holder, "fairy"));
    bool reported = false;
    for (const auto& line : trace.lines)
        if (line["kind"] == "debug" && line["text"] == "Nu merge") reported = true;
    EXPECT_TRUE(reported);
}

// --- the saved notice ---

class SavedNoticeTest : public SaveJpgTest {
protected:
    void SetUp() override {
        // The base setup comes first: it resets the run and installs the picture double.
        SaveJpgTest::SetUp();
        rt::library().defineArt("pictureSavedScreen", [](rt::Clip& c) {
            c.setTotalFrames(2);
            // The art rests on frame 1, so finding the notice on frame 2 proves that showing it
            // chose the saved look.
            c.stopAt(1);
            c.addFrameChild(square(0, 0, 300, 0xFFE17A));
        });
        screen = std::make_shared<rt::Clip>();
        screen->addChild(square(0, 0, 10, 0x8FD3FF));
        t.stage().addChild(screen);
    }
    std::shared_ptr<rt::Clip> topOfScreen() const {
        return std::dynamic_pointer_cast<rt::Clip>(screen->childAt(screen->numChildren() - 1));
    }
    // The screen is given one square of its own in setup, so whatever it holds beyond that is a
    // notice.
    int noticesOnScreen() const { return screen->numChildren() - 1; }

    std::shared_ptr<rt::Clip> screen;
};

TEST_F(SavedNoticeTest, ShowsOnTopThenFadesAndGoesAfterFourSeconds) {
    auto notice = game::showPictureSaved(*screen);
    auto shown = notice->clip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(topOfScreen(), shown);
    EXPECT_EQ(shown->currentFrame(), 2);
    t.frames(1);
    EXPECT_EQ(shown->currentFrame(), 2) << "it rests on its saved look";

    // 1 + 87 = 88 frames, just under the 90 at which the fade begins. The next 29 lead to 117,
    // inside the fade, and 4 more to 121, past the end at 120.
    t.frames(87);  // just short of three seconds
    EXPECT_DOUBLE_EQ(shown->alpha(), 1);
    t.frames(29);  // fading
    EXPECT_EQ(noticesOnScreen(), 1);
    EXPECT_GT(shown->alpha(), 0);
    EXPECT_LT(shown->alpha(), 1);
    EXPECT_FALSE(notice->finished());
    t.frames(4);  // four seconds and a frame
    EXPECT_EQ(noticesOnScreen(), 0);
    EXPECT_TRUE(notice->finished());
}

// The notice rests for seconds over a screen that goes on moving: it is handed to the
// drawing to be made into pictures in its first frame, not over the frames after it.
TEST_F(SavedNoticeTest, IsMadeReadyForItsFirstFrame) {
    // Empties the list of drawings asked for so far, so that the one entry found afterwards must
    // be the notice's.
    t.runtime().takeDrawingsToPrepare();
    auto notice = game::showPictureSaved(*screen);
    auto asked = t.runtime().takeDrawingsToPrepare();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front().lock(), notice->clip());
}

TEST_F(SavedNoticeTest, TwoSavesInARowShowTwoNoticesEachGoingOnItsOwnTime) {
    auto first = game::showPictureSaved(*screen);
    t.frames(30);
    auto second = game::showPictureSaved(*screen);
    EXPECT_EQ(noticesOnScreen(), 2);
    // The first notice is now at 30 + 91 = 121 frames and gone, the second at 91 and still there;
    // 32 more bring the second to 123.
    t.frames(91);  // just past four seconds after the first
    EXPECT_EQ(noticesOnScreen(), 1);
    EXPECT_TRUE(first->finished());
    EXPECT_EQ(topOfScreen(), second->clip());
    t.frames(32);
    EXPECT_EQ(noticesOnScreen(), 0);
}

TEST_F(SavedNoticeTest, AScreenThatGoesFirstTakesTheNoticeAlong) {
    auto notice = game::showPictureSaved(*screen);
    // A weak pointer, so the test doesn't keep the clip alive itself. That it expires with the
    // screen shows that the notice object holds no ownership of the clip either.
    std::weak_ptr<rt::Clip> shown = notice->clip();
    screen->removeFromParent();
    screen.reset();
    EXPECT_TRUE(shown.expired());
    t.frames(150);  // the pending fade and removal find nothing to do
    EXPECT_TRUE(notice->finished());
}

TEST_F(SavedNoticeTest, DroppingTheNoticeEndsItsPendingRemoval) {
    auto notice = game::showPictureSaved(*screen);
    t.frames(100);  // fading
    // The fade and removal belong to the notice object, so a caller must keep it until it has
    // finished. Dropped at frame 100, it leaves its clip on the screen even at frame 160.
    notice.reset();
    t.frames(60);
    // The owner is gone, so its completion must not run (AddressSanitizer would see it).
    EXPECT_EQ(noticesOnScreen(), 1);
}

}  // namespace
