// The artwork's contract with the game: the symbols it creates by name, the instance
// names it looks up, and the timelines it plays and listens to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "art/Art.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/graphics/BitmapData.h"
#include "support/TestRuntime.h"

namespace {

// Fixture that registers the artwork with the library before a test body runs and gives the test
// its own runtime `t`. Tests of drawing data alone create symbols straight from the library; those
// that need frames to run or taps to land go through `staged`, which puts the symbol on the stage
// of `t`.
class ArtSymbols : public ::testing::Test {
protected:
    ArtSymbols() { art::registerAll(rt::library()); }

    // A symbol on the stage, past its first frame.
    std::shared_ptr<rt::Clip> staged(const std::string& symbol) {
        // The symbol stays on the stage after this returns, so a test that stages several has them
        // all there, the latest on top, unless it removes them.
        auto c = rt::library().create(symbol);
        t.stage().addChild(c);
        t.frames();
        return c;
    }
    // A missing child is recorded as a failure but does not stop the test, so the result can be
    // null and the caller has to check it before use.
    std::shared_ptr<rt::Clip> childClip(const rt::Clip& parent, const std::string& name) {
        auto c = parent.child<rt::Clip>(name);
        EXPECT_TRUE(c) << name;
        return c;
    }

    test::TestRuntime t;
};

// A symbol the game creates by name, with the instance names looked up in it. An empty list also
// says that the symbol may draw nothing when new.
struct SymbolCase {
    const char* symbol;
    std::vector<const char*> children;
};

const std::vector<SymbolCase> kSymbols = {
    {"playBtnIntro", {}},
    {"soundBtncopynn", {}},
    {"privacyBtnIntro", {}},
    {"moreGamesBtnnnnn", {}},
    {"moreGamesBtn2_1623", {}},
    {"bat1", {}},
    {"bat2", {}},
    {"tranzitionAnim", {}},
    {"blitzAnim", {}},
    {"pictureSavedScreen", {}},
    {"introScreen", {"playBtn", "soundBtn", "privacyBtn", "moreGamesBtn", "tranzition_mc"}},
    {"menuButoaneem", {"blackScreen", "rateBtn", "soundBtn", "saveBtn", "backBtn", "menuBtn"}},
    {"confirmQuitScreenGame", {"yesBtn", "noBtn"}},
    {"villageScreen",
     {"playerSelectBtn", "cleanupBtn", "hairBtn", "dressupBtn", "makeupBtn", "photoBtn", "manicureBtn", "miniGamesBtn",
      "menuButtons", "moreGamesBtn", "tranzition_mc"}},
    {"choseMiniGameScreen", {"puzzleBtn", "jumperBtn", "closeBtn"}},
};

TEST_F(ArtSymbols, EverySymbolExistsWithTheChildrenTheGameLooksUp) {
    for (const auto& s : kSymbols) {
        ASSERT_TRUE(rt::library().has(s.symbol)) << s.symbol;
        auto c = rt::library().create(s.symbol);
        // Empty bounds are a failure only where children are listed: "tranzitionAnim", "blitzAnim"
        // and "pictureSavedScreen" rest on an empty first frame, and their lists are empty.
        EXPECT_FALSE(c->localBounds().empty() && s.children.size() > 0) << s.symbol << " draws nothing";
        for (const char* name : s.children) EXPECT_TRUE(c->childByName(name)) << s.symbol << "." << name;
    }
}

TEST_F(ArtSymbols, ScreensFillAnObjectTheGameMade) {
    auto screen = std::make_shared<rt::Clip>();
    // Here the library fills an object that already exists, where `create` makes its own; both
    // ways have to give the named children.
    rt::library().build("introScreen", *screen);
    EXPECT_TRUE(screen->childByName("playBtn"));
}

TEST_F(ArtSymbols, ScreensReachIntoTheSpareRoomOnEverySide) {
    for (const char* screen : {"introScreen", "villageScreen", "confirmQuitScreenGame", "choseMiniGameScreen"}) {
        auto r = rt::library().create(screen)->localBounds();
        // The stage is 720 by 1280, so these limits ask for 600 units more at the left and right
        // (720 + 600 = 1320) and 700 more above and below (1280 + 700 = 1980).
        EXPECT_LE(r.left(), -600) << screen;
        EXPECT_LE(r.top(), -700) << screen;
        EXPECT_GE(r.right(), 1320) << screen;
        EXPECT_GE(r.bottom(), 1980) << screen;
    }
}

TEST_F(ArtSymbols, RestingTransitionLetsTapsThroughToTheButtons) {
    auto intro = staged("introScreen");
    auto play = intro->childByName("playBtn");
    // The transition is the screen's topmost child, so it would be the first to take this tap if
    // its resting frame had anything to hit. The button's own position serves as the stage point
    // because the screen is left where it was added.
    auto target = t.stage().pointerTargetAt(play->x(), play->y());
    bool inPlay = false;
    // The hit may be a shape deep inside the button, so the walk goes up through the parents and
    // accepts the button at any level.
    for (auto* o = target.get(); o; o = o->parent()) inPlay = inPlay || o == play.get();
    EXPECT_TRUE(inPlay) << "the tap went to " << target->name();
}

TEST_F(ArtSymbols, TransitionIsTheTopmostChildOfEveryScreen) {
    for (const char* screen : {"introScreen", "villageScreen"}) {
        auto c = rt::library().create(screen);
        // Stops the test on an empty screen, where the index below would be -1.
        ASSERT_GT(c->numChildren(), 0);
        EXPECT_EQ(c->childAt(c->numChildren() - 1)->name(), "tranzition_mc") << screen;
        // At the origin the transition's own coordinates are the screen's, so a cover that spans
        // the device in its own space also spans it when placed.
        EXPECT_EQ(c->childByName("tranzition_mc")->x(), 0);
        EXPECT_EQ(c->childByName("tranzition_mc")->y(), 0);
    }
}

// Placed symbols come from the library, so a class the game links to a symbol is
// what ends up on the screen.
class LinkedButton : public rt::Clip {};

TEST_F(ArtSymbols, PlacedSymbolsAreBuiltThroughTheLibrary) {
    // Both links are made before the screens are created, because the class is picked while a
    // placed symbol is being built. "playBtnIntro" is what the intro places as "playBtn", and
    // "menuButoaneem" is what the village places as "menuButtons".
    rt::library().linkClass<LinkedButton>("playBtnIntro");
    rt::library().linkClass<LinkedButton>("menuButoaneem");
    auto intro = rt::library().create("introScreen");
    EXPECT_TRUE(std::dynamic_pointer_cast<LinkedButton>(intro->childByName("playBtn")));
    auto village = rt::library().create("villageScreen");
    EXPECT_TRUE(std::dynamic_pointer_cast<LinkedButton>(village->childByName("menuButtons")));
}

TEST_F(ArtSymbols, ButtonsAreBigEnoughToPress) {
    struct Where {
        const char* screen;
        std::vector<const char*> buttons;
    };
    const std::vector<Where> all = {
        {"introScreen", {"playBtn", "soundBtn", "privacyBtn", "moreGamesBtn"}},
        {"villageScreen",
         {"playerSelectBtn", "cleanupBtn", "hairBtn", "dressupBtn", "makeupBtn", "photoBtn", "manicureBtn",
          "miniGamesBtn", "moreGamesBtn"}},
        {"confirmQuitScreenGame", {"yesBtn", "noBtn"}},
        {"choseMiniGameScreen", {"puzzleBtn", "jumperBtn", "closeBtn"}},
        {"menuButoaneem", {"rateBtn", "soundBtn", "saveBtn", "backBtn", "menuBtn"}},
    };
    for (const auto& w : all) {
        auto screen = rt::library().create(w.screen);
        for (const char* b : w.buttons) {
            auto button = screen->childByName(b);
            // Ends the test at the first missing button, since the size checks below go through
            // the pointer.
            ASSERT_TRUE(button) << b;
            EXPECT_GE(button->width(), 90) << w.screen << "." << b;
            EXPECT_GE(button->height(), 90) << w.screen << "." << b;
        }
    }
}

TEST_F(ArtSymbols, ActivityButtonsLieOnTheStage) {
    auto village = rt::library().create("villageScreen");
    for (const char* b : {"playerSelectBtn", "cleanupBtn", "hairBtn", "dressupBtn", "makeupBtn", "photoBtn",
                          "manicureBtn", "miniGamesBtn"}) {
        // The bounds are taken in the village's coordinates, so the button's place and scale
        // count, and they can be compared with the 720 by 1280 stage directly.
        auto r = village->childByName(b)->bounds(village.get());
        EXPECT_GE(r.left(), 0) << b;
        EXPECT_GE(r.top(), 0) << b;
        EXPECT_LE(r.right(), 720) << b;
        EXPECT_LE(r.bottom(), 1280) << b;
    }
}

// Each hub sign shows pixels painted once from its own drawing, which stays in it unseen
// as its tap area: the pixels must look as the drawing does, in its place, and the
// square they fill must take a tap only where the round sign (and a floating sign's
// halo) reaches, as the drawing always did.
TEST_F(ArtSymbols, HubSignsLookAsTheirDrawingAndTakeTapsOnlyWhereItReaches) {
    for (const char* symbol :
         {"villageActivityBtn_playerSelect", "villageActivityBtn_hair", "villageActivityBtn_dressup",
          "villageActivityBtn_cleanup", "villageActivityBtn_makeup", "villageActivityBtn_manicure",
          "villageActivityBtn_photo", "villageActivityBtn_miniGames"}) {
        SCOPED_TRACE(symbol);
        auto sign = staged(symbol);
        // Moves the sign to the middle of the stage, so that the tap checks further down probe
        // points on the stage and not around its corner.
        sign->setPosition(360, 640);
        // The painted pixels are expected in the last child, a container holding exactly one
        // bitmap; all children before it are the drawing. A child added after it would be taken
        // for the pixels and fail here.
        auto pixels = std::dynamic_pointer_cast<rt::Container>(sign->children().back());
        ASSERT_TRUE(pixels);
        ASSERT_EQ(pixels->children().size(), 1u);
        ASSERT_TRUE(std::dynamic_pointer_cast<rt::Bitmap>(pixels->children().front()));

        // Drawn at the tablet's scale through the pixels, and through the drawing.
        constexpr double scale = 1.6;
        rt::Rect box = sign->localBounds();
        // The 4 extra pixels leave a margin of 2 on each side, so that soft edges are compared too
        // and not cut off. The translation below puts the box there: with box.x = -100 the left
        // edge scales to -160, is moved by 2 + 160 = 162 and lands on pixel 2.
        int w = int(std::ceil(box.width * scale)) + 4, h = int(std::ceil(box.height * scale)) + 4;
        auto drawn = [&](bool throughPixels) {
            // Shows one side and hides the other: with `throughPixels` true the pixels get alpha 1
            // and the drawing 0, with false the reverse. The alphas stay that way after the call.
            for (const auto& child : sign->children()) child->setAlpha((child == pixels) == throughPixels ? 1 : 0);
            auto out = std::make_unique<rt::BitmapData>(w, h, true, 0);
            out->draw(*sign, rt::Matrix::translation(2 - box.x * scale, 2 - box.y * scale) *
                                 rt::Matrix::scaling(scale, scale));
            return out;
        };
        auto viaPixels = drawn(true), viaDrawing = drawn(false);
        // Called for its effect on the alphas, the image being dropped: the second call above left
        // the drawing visible, and the tap checks below must run with the drawing unseen and the
        // pixels shown.
        drawn(true);
        double total = 0;
        int largest = 0, lit = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t a = viaPixels->getPixel32(x, y), b = viaDrawing->getPixel32(x, y);
                // Counts the pixels the drawing touches. Without the check that they exceed a
                // third of the image, two blank images would agree perfectly and pass.
                lit += (b >> 24) > 0;
                // Compares the four 8-bit channels one by one; alpha bytes 0x80 and 0x7E, for
                // example, add 2 to the total.
                for (int shift = 0; shift < 32; shift += 8) {
                    int d = std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
                    total += d, largest = std::max(largest, d);
                }
            }
        EXPECT_GT(lit, w * h / 3) << "the sign draws next to nothing";
        // The total is spread over four channels a pixel, so the images may differ by less than
        // one level on average, while a single channel, as on a resampled edge, may be off by up
        // to 64.
        EXPECT_LT(total / (4.0 * w * h), 1.0);
        EXPECT_LE(largest, 64);

        // Over the pixels' square, the sign takes the tap exactly where its drawing lies.
        rt::Rect square = pixels->bounds(&t.stage());
        // Counts disagreements both ways: a tap taken where the drawing has nothing, and a tap
        // missed where it has something. Points lie 5 units apart, starting 1 inside the square,
        // so its corners outside a round sign are probed as well.
        int wrong = 0;
        for (double y = square.y + 1; y < square.bottom(); y += 5)
            for (double x = square.x + 1; x < square.right(); x += 5) {
                bool onDrawing = false;
                for (const auto& child : sign->children())
                    if (child != pixels) onDrawing = onDrawing || child->hitTestPoint(x, y, true);
                // This asks the stage, as a real tap would, while the check above asks the
                // drawing's shapes directly. The sign counts as hit when the target is the sign
                // itself or anything inside it.
                auto target = t.stage().pointerTargetAt(x, y);
                bool onSign = false;
                for (auto* o = target.get(); o; o = o->parent()) onSign = onSign || o == sign.get();
                wrong += onSign != onDrawing;
            }
        EXPECT_EQ(wrong, 0);
        sign->removeFromParent();
    }
}

TEST_F(ArtSymbols, MenuBarIsAuthoredUnfoldedInItsStackingOrder) {
    auto bar = rt::library().create("menuButoaneem");
    // Listed back to front with each child's y. The four folding buttons stand 110 apart from 115
    // to 445, and "menuBtn" sits at the bar's origin.
    const std::vector<std::pair<const char*, double>> order = {{"blackScreen", 0}, {"rateBtn", 115}, {"soundBtn", 225},
                                                               {"saveBtn", 335},   {"backBtn", 445}, {"menuBtn", 0}};
    int last = -1;
    for (const auto& [name, y] : order) {
        auto o = bar->childByName(name);
        ASSERT_TRUE(o) << name;
        int at = bar->childIndex(o.get());
        // Indices have to rise from name to name but may leave gaps, so unnamed art between the
        // buttons is allowed. Starting from -1 lets the first name sit at index 0.
        EXPECT_GT(at, last) << name << " is out of order";
        last = at;
        if (std::string(name) != "blackScreen") {
            EXPECT_EQ(o->x(), 0) << name;
            EXPECT_EQ(o->y(), y) << name;
        }
    }
    // After the loop `last` is the index of "menuBtn", so this also rules out unnamed art above
    // it.
    EXPECT_EQ(last, bar->numChildren() - 1) << "menuBtn is on top";
    // The veil covers a device around the bar wherever the bar is placed.
    auto veil = bar->childByName("blackScreen")->bounds(bar.get());
    // 1400 is more than the stage's longer side of 1280, so a bar at the right edge, x = 720,
    // still has a veil from -680 to 2120.
    EXPECT_LE(veil.left(), -1400);
    EXPECT_LE(veil.top(), -1400);
    EXPECT_GE(veil.right(), 1400);
    EXPECT_GE(veil.bottom(), 1400);
}

TEST_F(ArtSymbols, TwoLookButtonsRestOnTheFirstLookAndShowAnotherOnTheSecond) {
    // Runs the same steps on a button whether it stands alone or inside a bar or screen. The
    // assertion on null leaves this lambda only, so the remaining buttons are still checked.
    auto check = [&](const std::shared_ptr<rt::Clip>& b, const std::string& what) {
        ASSERT_TRUE(b) << what;
        EXPECT_EQ(b->totalFrames(), 2) << what;
        // Three more frames would carry a playing two-frame clip off frame 1, so this shows that
        // it stops there by itself.
        t.frames(3);
        EXPECT_EQ(b->currentFrame(), 1) << what;
        EXPECT_FALSE(b->isPlaying()) << what;
        // A copy of the child list, compared by object and not by appearance. Frame 2 has to hold
        // a different list, and going back to frame 1 has to bring back the same objects, not new
        // ones that look alike.
        auto first = b->children();
        b->gotoAndStop(2);
        EXPECT_NE(b->children(), first) << what << " looks the same on both frames";
        EXPECT_FALSE(b->localBounds().empty()) << what;
        b->gotoAndStop(1);
        EXPECT_EQ(b->children(), first) << what;
    };
    check(staged("soundBtncopynn"), "soundBtncopynn");
    auto bar = staged("menuButoaneem");
    for (const char* name : {"soundBtn", "backBtn", "menuBtn"}) check(childClip(*bar, name), name);
    auto intro = staged("introScreen");
    check(childClip(*intro, "soundBtn"), "introScreen.soundBtn");
}

TEST_F(ArtSymbols, PictureSavedNoticeShowsOnlyOnItsSecondFrame) {
    auto notice = staged("pictureSavedScreen");
    EXPECT_EQ(notice->totalFrames(), 2);
    // Further frames must not carry the notice on to its second frame: it stays empty until it is
    // sent there.
    t.frames(2);
    EXPECT_EQ(notice->currentFrame(), 1);
    EXPECT_TRUE(notice->localBounds().empty());
    notice->gotoAndStop(2);
    EXPECT_FALSE(notice->localBounds().empty());
}

// The notice's glow is painted once and shared: the second notice of a session must not
// fill the gradient again. Its light is brightest in the middle and gone before its edge,
// so enlarged it shows no rim.
TEST_F(ArtSymbols, SavedNoticeGlowIsSharedAndFadesOutBeforeItsEdge) {
    // The glow is reachable only on frame 2, as the first child of the notice's first child. If
    // those are not a container and a bitmap the result is null, which the assertion below
    // catches.
    auto glowOf = [](const std::shared_ptr<rt::Clip>& notice) {
        notice->gotoAndStop(2);
        auto inner = std::dynamic_pointer_cast<rt::Container>(notice->children().at(0));
        return inner ? std::dynamic_pointer_cast<rt::Bitmap>(inner->children().at(0)) : nullptr;
    };
    auto first = glowOf(staged("pictureSavedScreen"));
    auto second = glowOf(staged("pictureSavedScreen"));
    ASSERT_TRUE(first && second);
    // Compares addresses, not contents. The first bitmap is still held here, so an equal address
    // means one shared image and not memory used again.
    EXPECT_EQ(first->bitmapData(), second->bitmapData());

    const auto& pixels = *first->bitmapData();
    int mid = pixels.width() / 2;
    // 0.75 * 255 is 191.25, so the alpha in the middle may be 188 to 195.
    EXPECT_NEAR(double(pixels.getPixel32(mid, mid) >> 24), 0.75 * 255, 4);
    // Probes the middle of the left, top and right edges and one corner; the alpha has to be
    // exactly zero there, as even a faint value would show as a rim once enlarged.
    for (auto [x, y] : {std::pair{0, mid}, {mid, 0}, {pixels.width() - 1, mid}, {0, 0}})
        EXPECT_EQ(pixels.getPixel32(x, y) >> 24, 0u) << x << "," << y;
}

// Whether an object draws anything at a stage point.
bool covers(const rt::DisplayObject& o, double x, double y) { return o.hitTestPoint(x, y, true); }

TEST_F(ArtSymbols, TransitionClosesOverTheWholeDeviceAndOpensAgain) {
    // The timeline is frame 1 at rest, 2 to 41 closing and 42 to 81 opening, with "closed" sent on
    // 41 and "opened" on 81. The listeners count the events and note the frame, so a repeated or
    // misplaced event fails.
    auto tr = staged("tranzitionAnim");
    int closed = 0, opened = 0, closedAt = 0, openedAt = 0;
    rt::Handle h1 = tr->on("closed", [&](rt::Event&) { ++closed, closedAt = tr->currentFrame(); });
    rt::Handle h2 = tr->on("opened", [&](rt::Event&) { ++opened, openedAt = tr->currentFrame(); });
    EXPECT_EQ(tr->totalFrames(), 81);
    EXPECT_EQ(tr->frameOfLabel("close"), 2);
    EXPECT_EQ(tr->frameOfLabel("open"), 42);

    t.frames(5);
    EXPECT_EQ(tr->currentFrame(), 1);
    EXPECT_FALSE(tr->isPlaying());
    EXPECT_TRUE(tr->localBounds().empty()) << "the resting transition shows nothing";

    tr->gotoAndPlay("close");
    // The jump lands on frame 2 at once, so 19 steps lead to 21, and the 20 further down to 41.
    t.frames(19);
    EXPECT_EQ(tr->currentFrame(), 21);
    // This point lies outside the stage, above and to the left, where spare room shows on some
    // devices. The cover closes from the outside in, so it is covered before the middle is.
    EXPECT_TRUE(covers(*tr, -600, -800)) << "half closed: the corners are covered";
    EXPECT_FALSE(covers(*tr, 360, 640)) << "half closed: the middle still shows through";
    t.frames(20);
    EXPECT_EQ(tr->currentFrame(), 41);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(closedAt, 41);
    // Steps spent waiting on frame 41 must neither move the timeline nor send "closed" again.
    t.frames(3);
    EXPECT_EQ(tr->currentFrame(), 41) << "waits shut until told to open";
    EXPECT_EQ(closed, 1);
    // Nine points from the middle out to 700 units beyond the stage's sides (720 + 700 = 1420) and
    // 900 beyond its top and bottom (1280 + 900 = 2180).
    for (double x : {-700.0, 360.0, 1420.0})
        for (double y : {-900.0, 640.0, 2180.0}) EXPECT_TRUE(covers(*tr, x, y)) << x << "," << y;

    tr->gotoAndPlay("open");
    EXPECT_TRUE(covers(*tr, 360, 640)) << "the opening starts shut";
    // From frame 42, 19 steps lead to 61 and 20 more to 81, mirroring the closing: now the middle
    // clears first while the corners are still covered.
    t.frames(19);
    EXPECT_EQ(tr->currentFrame(), 61);
    EXPECT_FALSE(covers(*tr, 360, 640));
    EXPECT_TRUE(covers(*tr, -600, -800));
    t.frames(20);
    EXPECT_EQ(tr->currentFrame(), 81);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(openedAt, 81);
    t.frames(1);
    EXPECT_EQ(tr->currentFrame(), 1) << "plays on past the end and rests on frame 1";
    t.frames(3);
    EXPECT_EQ(tr->currentFrame(), 1);
    EXPECT_FALSE(tr->isPlaying());
    EXPECT_TRUE(tr->localBounds().empty());
    EXPECT_EQ(opened, 1);
}

// The sparkles riding the iris's edge show a short run of looks, turned and grown as
// they spin, painted once and shared by every cover: each look whole (no point of the
// star cut off by its square) and centred on the sparkle, so it spins in place.
TEST_F(ArtSymbols, TransitionEdgeSparklesShowWholeCentredLooksSharedByEveryCover) {
    auto first = staged("tranzitionAnim"), second = staged("tranzitionAnim");
    // Drawn back to front: the cover, the stars scattered over it, the edge's sparkles,
    // the star in the middle.
    constexpr std::size_t kStars = 64, kEdge = 18;
    // 1 + 64 + 18 + 1 = 84 children. The lookup below goes by position, so this check comes first:
    // the edge sparkles are the children at 65 to 82.
    ASSERT_EQ(first->numChildren(), 1 + kStars + kEdge + 1);
    // Fetches the image a sparkle shows now. It is called anew on each frame because the sparkle
    // changes its image as it spins; a child of another kind gives null.
    auto edgePixels = [&](const rt::Clip& cover, std::size_t i) {
        auto holder = std::dynamic_pointer_cast<rt::Container>(cover.children().at(1 + kStars + i));
        EXPECT_TRUE(holder);
        auto bitmap = holder ? std::dynamic_pointer_cast<rt::Bitmap>(holder->children().front()) : nullptr;
        EXPECT_TRUE(bitmap);
        return bitmap ? bitmap->bitmapData() : nullptr;
    };
    first->gotoAndPlay("close");
    second->gotoAndPlay("close");
    // Holds each distinct image by address, so its size at the end is the number of images painted
    // for all the sparkles together.
    std::set<const rt::BitmapData*> looks;
    for (int frame = 0; frame < 16; ++frame) {
        t.frames();
        for (std::size_t i = 0; i < kEdge; ++i) {
            auto pixels = edgePixels(*first, i);
            ASSERT_TRUE(pixels);
            // Both covers were started together and are on the same frame, so the same sparkle
            // must show the very same image object in each.
            EXPECT_EQ(pixels, edgePixels(*second, i)) << "sparkle " << i;
            // An image met before has been measured already; the insertion fails for it and the
            // loop moves on to the next sparkle.
            if (!looks.insert(pixels.get()).second) continue;
            int w = pixels->width(), h = pixels->height();
            double mass = 0, mx = 0, my = 0;
            int edgeLit = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    double a = pixels->getPixel32(x, y) >> 24;
                    // Sums the alpha-weighted position. The 0.5 takes the middle of each pixel, so
                    // an even row of 4 pixels averages (0.5 + 1.5 + 2.5 + 3.5) / 4 = 2, exactly
                    // half its width.
                    mass += a, mx += a * (x + 0.5), my += a * (y + 0.5);
                    if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && a > 0) ++edgeLit;
                }
            // Stopping here also keeps the divisions below from dividing by zero.
            ASSERT_GT(mass, 0) << "sparkle " << i << " shows nothing";
            EXPECT_EQ(edgeLit, 0) << "sparkle " << i << " is cut off by its square";
            EXPECT_NEAR(mx / mass, w / 2.0, 2) << "sparkle " << i;
            EXPECT_NEAR(my / mass, h / 2.0, 2) << "sparkle " << i;
        }
    }
    // One look a step of each kind's spin: a quarter turn for the twinkle, a fifth for the
    // two stars.
    EXPECT_EQ(looks.size(), 15u + 12u + 12u);
}

TEST_F(ArtSymbols, TransitionCanBeReopenedFromTheClosedListener) {
    auto tr = staged("tranzitionAnim");
    rt::Handle h = tr->on("closed", [&](rt::Event&) { tr->gotoAndPlay("open"); });
    tr->gotoAndPlay("close");
    t.frames(39);  // frames 3 to 41: the listener moves straight on
    // The listener runs while frame 41 is being entered, and its jump to "open" takes effect
    // within that same step, hence 42.
    EXPECT_EQ(tr->currentFrame(), 42);
    EXPECT_TRUE(tr->isPlaying()) << "the stop on the closed frame must not undo the listener";
}

TEST_F(ArtSymbols, LightBurstRestsHiddenAndReportsHalfWayThrough) {
    auto burst = staged("blitzAnim");
    int done = 0, doneAt = 0;
    rt::Handle h = burst->on("blitzDone", [&](rt::Event&) { ++done, doneAt = burst->currentFrame(); });
    EXPECT_EQ(burst->totalFrames(), 20);
    t.frames(3);
    EXPECT_EQ(burst->currentFrame(), 1);
    EXPECT_TRUE(burst->localBounds().empty());

    // Frame 2 is the first of the burst. From there 8 steps reach frame 10, where "blitzDone" is
    // sent, 10 more reach the last frame, 20, and one more wraps round to frame 1.
    burst->gotoAndPlay(2);
    EXPECT_TRUE(covers(*burst, 360, 640));
    t.frames(8);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(doneAt, 10);
    t.frames(10);
    EXPECT_EQ(burst->currentFrame(), 20);
    t.frames(1);
    EXPECT_EQ(burst->currentFrame(), 1);
    // Two steps at rest show that the wrap does not start a second run, which would send
    // "blitzDone" again.
    t.frames(2);
    EXPECT_EQ(burst->currentFrame(), 1);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_EQ(done, 1);
}

TEST_F(ArtSymbols, SparklesAreSmallAndCentred) {
    for (const char* s : {"bat1", "bat2"}) {
        auto c = rt::library().create(s);
        auto r = c->localBounds();
        // The centre has to lie on the symbol's own origin, within 1 across and 2 down, so that
        // turning or scaling a sparkle leaves it in place.
        EXPECT_NEAR(r.centre().x, 0, 1) << s;
        EXPECT_NEAR(r.centre().y, 0, 2) << s;
        EXPECT_GE(r.width, 20) << s;
        EXPECT_LE(r.width, 40) << s;
    }
}

}  // namespace
