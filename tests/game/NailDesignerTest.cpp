/*
 * Plays the nail designer by taps, drags and the back key on a full game session, then checks the
 * display tree, the screen's public state and the traced sounds. Work happens in three states:
 * "game", where a choice reaches the five nails of the selected hand, "fingerMode", where it
 * reaches the one zoomed nail, and "done", the finished look. A typical path opens a category,
 * chooses an element from its strip, and then strokes the nail or answers a confirmation. Frames
 * must be stepped after a screen change or an opened strip.
 */
#include <gtest/gtest.h>

#include <functional>

#include "com/data/Repository.h"
#include "com/screens/manicureScreen.h"
#include "com/utils/SavedNotice.h"
#include "runtime/display/Bitmap.h"
#include "support/GameSession.h"

using game::Repository;

namespace {

// The colour of an untouched canvas pixel, used as the baseline for telling painted nails from
// bare ones.
constexpr std::uint32_t BareNail = 0xFFD1C1;

// The nail designer reached as a player reaches it: hub, hand care, its nail button.
class NailDesigner : public ::testing::Test {
public:
    void SetUp() override {
        // Tests also call SetUp themselves to start over. The old screen handle and session are
        // dropped first, since a plain assignment would build the new session while the old one
        // was still alive.
        screen.reset();
        session_.reset();
        session_ = std::make_unique<test::GameSession>();
        S().tap("playBtn");
        S().frames(90);
        S().tap("manicureBtn");
        S().frames(90);
        // The same button name serves twice: on the hub it leads to the hand care, and there it
        // leads to the nail designer. The 90 frames between taps let each screen change finish.
        S().tap("manicureBtn");
        S().frames(90);
        ASSERT_EQ(Repository::GAME_STATE, "manicureScreen");
        screen = std::dynamic_pointer_cast<game::manicureScreen>(S().find("manicureScreen"));
        ASSERT_TRUE(screen);
        // Sounds of the way here are dropped, so counts in a test start at zero.
        S().trace.clear();
    }

    std::shared_ptr<rt::Container> nail(int n) { return screen->nail(n); }
    std::shared_ptr<rt::DisplayObject> part(const std::string& name) { return screen->childByName(name); }
    // A missing part counts as hidden, so expecting false does not prove that the part exists.
    // Alpha is not looked at; tests that care compare it separately.
    bool shown(const std::string& name) {
        auto p = part(name);
        return p && p->visible();
    }
    static bool shownIn(const rt::Container& holder, const std::string& name) {
        auto c = holder.childByName(name);
        return c && c->visible();
    }
    // Canvases are found by type among the nail's direct children, in child order, so back() is
    // the topmost. The result is empty while the nail wears tips.
    static std::vector<std::shared_ptr<rt::Bitmap>> canvases(const rt::Container& nl) {
        std::vector<std::shared_ptr<rt::Bitmap>> found;
        for (const auto& c : nl.children())
            if (auto b = std::dynamic_pointer_cast<rt::Bitmap>(c)) found.push_back(b);
        return found;
    }
    // Counts since the trace was last cleared, so a test clears it right before the action it
    // wants to measure.
    int sounds(const std::string& name) { return S().trace.count("sound", name); }

    void tapAt(double x, double y) { S().runtime.tap(x, y); }
    void tap(const rt::DisplayObject& o) { S().runtime.tap(o); }
    void tapNail(int n) { tap(*nail(n)); }
    // Opens a category from the bar that is shown, and waits for its strip to roll in.
    void open(const std::string& category) {
        S().tap(category + "Btn");
        S().frames(40);
        ASSERT_TRUE(screen->openStrip()) << category;
    }
    // Gives null both when no strip is open and when the open strip has no such element.
    std::shared_ptr<rt::DisplayObject> element(const std::string& name) {
        return screen->openStrip() ? screen->openStrip()->childByName(name) : nullptr;
    }
    // A failed ASSERT in a helper returns from that helper alone; the calling test goes on and
    // records its own failures.
    void choose(const std::string& name) {
        auto e = element(name);
        ASSERT_TRUE(e) << name;
        tap(*e);
    }
    // Presses an element, moves the finger `dx` along the strip, and lets go there.
    void dragOn(const std::string& name, double dx) {
        auto e = element(name);
        ASSERT_TRUE(e) << name;
        // The centre is taken once, before the press, because the element may move with the strip.
        // With dx = -40 the finger goes to -10, -20, -30 and -40 from there, one step a frame.
        auto c = e->bounds().centre();
        auto& stage = S().stage();
        stage.post(rt::input::PointerDown{c.x, c.y});
        S().frames();
        for (int i = 1; i <= 4; ++i) {
            stage.post(rt::input::PointerMove{c.x + dx * i / 4, c.y});
            S().frames();
        }
        stage.post(rt::input::PointerUp{c.x + dx, c.y});
        S().frames();
    }
    // A stroke across the zoomed nail, one stamp a frame.
    void stroke(double x0, double y0, double x1, double y1, int frames) {
        auto& stage = S().stage();
        stage.post(rt::input::PointerDown{x0, y0});
        S().frames();
        // The finger moves in equal steps and reaches the end point on the last move: from x 300
        // to 420 in 10 frames is 12 units a frame.
        for (int i = 1; i <= frames; ++i) {
            stage.post(rt::input::PointerMove{x0 + (x1 - x0) * i / frames, y0 + (y1 - y0) * i / frames});
            S().frames();
        }
        stage.post(rt::input::PointerUp{x1, y1});
        S().frames();
    }
    // Leaves the nail zoomed with its paint strip open, so a test that wants hand scope next must
    // go back first. The name's prefix picks the category: "sparklePaint2" opens sparklePaint,
    // other names open matPaint.
    void paintNail(int n, const std::string& paint = "matPaint3") {
        tapNail(n);
        open(paint.rfind("sparkle", 0) == 0 ? "sparklePaint" : "matPaint");
        choose(paint);
        stroke(300, 400, 420, 560, 10);
    }
    void answer(const char* button) {
        ASSERT_TRUE(screen->myConfirmScreen) << "no confirmation open";
        S().tap(button);
    }
    // The colour a zoomed nail's canvas holds at a stage point.
    std::uint32_t paintAt(int n, double x, double y) {
        auto nl = nail(n);
        auto c = canvases(*nl);
        if (c.empty()) return 0;
        // The conversion undoes the nail's place, scale and turn, so the stage point of a stroke
        // can be looked up in canvas pixels. A nail without a canvas has already returned 0.
        auto p = c.back()->globalToLocal({x, y});
        return c.back()->bitmapData()->getPixel(int(p.x), int(p.y));
    }

    test::GameSession& S() { return *session_; }

    // Declared before the screen handle, so at the end the handle is released first, the same
    // order as in SetUp.
    std::unique_ptr<test::GameSession> session_;
    std::shared_ptr<game::manicureScreen> screen;
};

TEST_F(NailDesigner, OpensOnTheFirstHandWithBareNailsAndTheFormStrip) {
    EXPECT_EQ(screen->manicureState, "game");
    EXPECT_EQ(screen->handSelected, 1);
    EXPECT_EQ(screen->nailsNumber, 10);
    EXPECT_EQ(screen->nailForms, 6);
    EXPECT_EQ(screen->sliderType, "in");
    ASSERT_TRUE(screen->openStrip());
    EXPECT_EQ(screen->openStrip()->name(), "formSlider");
    EXPECT_EQ(part("sliderSecound")->alpha(), 1);
    for (const char* on : {"pers1", "handBtn1", "nextBtn", "tapHere", "sliderZoomOut"}) EXPECT_TRUE(shown(on)) << on;
    for (const char* off : {"pers2", "handBtn2", "finger", "sliderZoomIn", "saveBtn", "bgBtn", "menuButtons"})
        EXPECT_FALSE(shown(off)) << off;
    // Nails 1 to 5 belong to the first hand and 6 to 10 to the second. The hidden hand's nails are
    // prepared as fully as the visible ones.
    for (int n = 1; n <= 10; ++n) {
        auto nl = nail(n);
        EXPECT_EQ(nl->visible(), n <= 5) << n;
        EXPECT_TRUE(shownIn(*nl, "masks1") && shownIn(*nl, "nailsOver1")) << n;
        EXPECT_FALSE(shownIn(*nl, "masks2") || shownIn(*nl, "tips1") || shownIn(*nl, "gem0")) << n;
        auto c = canvases(*nl);
        ASSERT_EQ(c.size(), 1u) << n;
        EXPECT_EQ(c[0]->bitmapData()->width(), 300);
        EXPECT_EQ(c[0]->bitmapData()->getPixel(150, 300), BareNail);
        // The form's mask clips the canvas, so a new form must also become the canvas's mask.
        EXPECT_EQ(c[0]->mask(), nl->childByName("masks1"));
        EXPECT_FALSE(nl->flag("colorChanged"));
    }
}

TEST_F(NailDesigner, SwitchingHandsHidesTheHintForGood) {
    S().tap("handBtn1");
    EXPECT_EQ(screen->handSelected, 2);
    EXPECT_FALSE(shown("tapHere"));
    EXPECT_TRUE(shown("pers2") && shown("handBtn2"));
    EXPECT_FALSE(shown("pers1") || shown("handBtn1"));
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(nail(n)->visible(), n > 5) << n;
    ASSERT_TRUE(screen->openStrip()) << "the open strip stays";
    // Going back to the first hand must not bring the hint back, although it was visible there at
    // the start.
    S().tap("handBtn2");
    EXPECT_EQ(screen->handSelected, 1);
    EXPECT_FALSE(shown("tapHere"));
}

TEST_F(NailDesigner, ZoomingTurnsTheSecondHandsNailsAndLeavingRestoresThem) {
    struct Case {
        int hand, nail;
        double rotation;
    };
    for (Case c : {Case{1, 3, 0}, Case{2, 8, 180}}) {
        SCOPED_TRACE(c.nail);
        // The button is named after the hand that is showing, so handBtn1 switches to hand 2 and
        // handBtn2 to hand 1.
        if (screen->handSelected != c.hand) S().tap(c.hand == 2 ? "handBtn1" : "handBtn2");
        auto nl = nail(c.nail);
        // Taken before the zoom, which overwrites position, scale and rotation; leaving must give
        // back exactly these values.
        double x = nl->x(), y = nl->y(), s = nl->scaleX(), r = nl->rotation();
        tapNail(c.nail);
        EXPECT_EQ(screen->manicureState, "fingerMode");
        EXPECT_EQ(screen->myCurrentNail, "nail" + std::to_string(c.nail));
        EXPECT_EQ(nl->x(), 355);
        EXPECT_EQ(nl->y(), 490);
        EXPECT_EQ(nl->scaleX(), 1);
        EXPECT_DOUBLE_EQ(nl->rotation(), c.rotation);
        EXPECT_TRUE(shown("finger") && shown("sliderZoomIn"));
        for (int n = 1; n <= 10; ++n) EXPECT_EQ(nail(n)->visible(), n == c.nail) << n;
        // Strokes go to the current canvas, so it must be the zoomed nail's own.
        EXPECT_EQ(screen->currentCanvas(), canvases(*nl).back());
        S().back();
        S().rearmBack();
        EXPECT_EQ(screen->manicureState, "game");
        EXPECT_EQ(Repository::GAME_STATE, "manicureScreen") << "nail mode's back key never asks";
        EXPECT_EQ(nl->x(), x);
        EXPECT_EQ(nl->y(), y);
        EXPECT_EQ(nl->scaleX(), s);
        EXPECT_EQ(nl->rotation(), r);
        EXPECT_FALSE(screen->openStrip());
        EXPECT_EQ(part("sliderSecound")->alpha(), 0);
        EXPECT_FALSE(shown("moreGamesBtn") || shown("menuButtons"));
    }
}

TEST_F(NailDesigner, TheFinishedLookComesBackToTheSameHandExactly) {
    // Starts from the second hand, so that a return to the default first hand would be noticed.
    S().tap("handBtn1");
    // One row per nail, holding x, y, scaleX and rotation; nail n is at index n - 1.
    std::vector<std::array<double, 4>> before;
    for (int n = 1; n <= 10; ++n)
        before.push_back({nail(n)->x(), nail(n)->y(), nail(n)->scaleX(), nail(n)->rotation()});
    auto hand2 = screen->hand(2);
    double hx = hand2->x(), hs = hand2->scaleX();
    S().tap("nextBtn");
    EXPECT_EQ(screen->manicureState, "done");
    // The finished look moves and shrinks the hands and nails, so the comparisons after the return
    // are not trivially true.
    EXPECT_EQ(hand2->x(), 509);
    EXPECT_EQ(nail(8)->x(), 537);
    EXPECT_DOUBLE_EQ(nail(8)->scaleX(), 0.12);
    for (const char* on : {"pers1", "pers2", "saveBtn", "bgBtn", "menuButtons", "moreGamesBtn"})
        EXPECT_TRUE(shown(on)) << on;
    for (const char* off : {"nextBtn", "tapHere", "sliderZoomIn", "sliderZoomOut", "handBtn1", "handBtn2", "finger"})
        EXPECT_FALSE(shown(off)) << off;
    tapNail(3);
    EXPECT_EQ(screen->manicureState, "done") << "nails take no tap in the finished look";
    S().back();
    S().rearmBack();
    EXPECT_EQ(screen->manicureState, "game");
    EXPECT_EQ(screen->handSelected, 2);
    EXPECT_EQ(hand2->x(), hx);
    EXPECT_EQ(hand2->scaleX(), hs);
    for (int n = 1; n <= 10; ++n) {
        // These are exact comparisons of doubles: the old values have to be put back as stored,
        // since undoing the move by arithmetic could leave a rounding error.
        EXPECT_EQ(nail(n)->x(), before[n - 1][0]) << n;
        EXPECT_EQ(nail(n)->y(), before[n - 1][1]) << n;
        EXPECT_EQ(nail(n)->scaleX(), before[n - 1][2]) << n;
        EXPECT_EQ(nail(n)->rotation(), before[n - 1][3]) << n;
        EXPECT_EQ(nail(n)->visible(), n > 5) << n;
    }
    EXPECT_FALSE(screen->openStrip());
    EXPECT_FALSE(shown("moreGamesBtn") || shown("menuButtons") || shown("saveBtn"));
}

TEST_F(NailDesigner, ABarTapReplacesTheStripOrClosesItBesideTheButtons) {
    // Holding the first strip keeps its address in use, so the pointer comparison below really
    // tells two strips apart.
    auto first = screen->openStrip();
    S().tap("formBtn");
    ASSERT_TRUE(screen->openStrip());
    EXPECT_NE(screen->openStrip(), first) << "a second tap opens a fresh strip";
    EXPECT_FALSE(first->parent());
    // A tap on the bar's plank between buttons opens nothing.
    tapAt(360, 1150);
    EXPECT_FALSE(screen->openStrip());
    EXPECT_EQ(part("sliderSecound")->alpha(), 1) << "the backdrop keeps its alpha";
}

TEST_F(NailDesigner, FormsAndTipsReplaceEachOtherOnTheirScope) {
    // Nail 2 gets both paint and a gem, to show that a new form or tips removes the one and spares
    // the other.
    paintNail(2);
    open("gem");
    choose("gem4");
    S().back();
    S().rearmBack();
    // Hand scope: all five nails take the form; paint and tips go, the gem stays.
    open("form");
    choose("form3");
    answer("yesBtn");
    for (int n = 1; n <= 5; ++n) {
        auto nl = nail(n);
        EXPECT_TRUE(shownIn(*nl, "masks3") && shownIn(*nl, "nailsOver3")) << n;
        EXPECT_FALSE(shownIn(*nl, "masks1")) << n;
        auto c = canvases(*nl);
        // The painted canvas is replaced, not joined by a second one, so exactly one bare canvas
        // remains.
        ASSERT_EQ(c.size(), 1u) << n;
        EXPECT_EQ(c[0]->bitmapData()->getPixel(150, 300), BareNail) << n;
        EXPECT_EQ(c[0]->mask(), nl->childByName("masks3")) << n;
    }
    EXPECT_TRUE(shownIn(*nail(2), "gem4"));
    EXPECT_TRUE(shownIn(*nail(7), "masks1")) << "the other hand keeps its form";
    // Tips: forms hidden and canvases gone on the five nails.
    open("tips");
    choose("tips5");
    answer("yesBtn");
    for (int n = 1; n <= 5; ++n) {
        auto nl = nail(n);
        EXPECT_TRUE(shownIn(*nl, "tips5")) << n;
        // A worn tip carries the active flag as well as being visible.
        EXPECT_TRUE(nl->childByName("tips5")->flag("active"));
        for (int j = 1; j <= 6; ++j)
            EXPECT_FALSE(shownIn(*nl, "masks" + std::to_string(j)) || shownIn(*nl, "nailsOver" + std::to_string(j)));
        EXPECT_TRUE(canvases(*nl).empty()) << n;
    }
    EXPECT_TRUE(shownIn(*nail(2), "gem4"));
    // A nail-scope form on a tipped nail brings back a form and a bare canvas.
    tapNail(4);
    open("form");
    choose("form6");
    auto nl = nail(4);
    EXPECT_TRUE(shownIn(*nl, "masks6"));
    EXPECT_FALSE(shownIn(*nl, "tips5"));
    ASSERT_EQ(canvases(*nl).size(), 1u);
    // The tips had removed this nail's canvas, so the screen has to adopt the new one for later
    // strokes to land on it.
    EXPECT_EQ(screen->currentCanvas(), canvases(*nl)[0]);
    EXPECT_TRUE(shownIn(*nail(3), "tips5")) << "only the zoomed nail changes";
}

TEST_F(NailDesigner, ConfirmationsAskOnceAndADeclineChangesNothing) {
    // Each row runs twice, once declined and once accepted. nailScope decides whether the choice
    // is made on the zoomed nail or on the whole hand, and soundOnYes is how many category sounds
    // the yes alone must cause.
    struct Case {
        const char* name;
        bool paintFirst, nailScope;
        const char* category;
        const char* element;
        int soundOnYes;
    };
    for (Case c :
         {Case{"hand form", true, false, "form", "form2", 0}, Case{"nail form", true, true, "form", "form4", 1},
          Case{"tips unpainted", false, false, "tips", "tips3", 1}}) {
        SCOPED_TRACE(c.name);
        // Each row needs a fresh session, because a question once declined is not asked again.
        SetUp();
        if (c.paintFirst) {
            paintNail(1);
            if (!c.nailScope) {
                S().back();
                S().rearmBack();
            }
        }
        open(c.category);
        choose(c.element);
        ASSERT_TRUE(screen->myConfirmScreen);
        std::string shownElement = c.element;
        // Tips are shown under the element's own name, forms under their mask: "form2" without its
        // first four letters gives "masks2".
        auto applied = [&] {
            return shownIn(*nail(1),
                           c.category == std::string("tips") ? shownElement : "masks" + shownElement.substr(4));
        };
        answer("noBtn");
        EXPECT_FALSE(screen->myConfirmScreen);
        EXPECT_FALSE(applied()) << "declined, yet applied";
        if (c.paintFirst) EXPECT_NE(paintAt(1, 0, 0) + canvases(*nail(1)).size(), 0u);
        S().trace.clear();
        // The same choice again takes effect at once, and its category sound is counted from the
        // clear just above.
        choose(c.element);
        EXPECT_FALSE(screen->myConfirmScreen) << "asked a second time";
        EXPECT_TRUE(applied());
        EXPECT_EQ(sounds("subcategorySound"), 1);
        // Once more from the start, this time saying yes.
        SetUp();
        if (c.paintFirst) {
            paintNail(1);
            if (!c.nailScope) {
                S().back();
                S().rearmBack();
            }
        }
        open(c.category);
        choose(c.element);
        S().trace.clear();
        answer("yesBtn");
        EXPECT_TRUE(applied());
        EXPECT_EQ(sounds("subcategorySound"), c.soundOnYes);
    }
}

TEST_F(NailDesigner, DragsSelectOnlyWhereTheStripAllowsThem) {
    // nailMode says which bar offers the category, and selects whether a 40-unit drag on element 2
    // already chooses it.
    struct Case {
        const char* category;
        bool nailMode, selects;
        // Whether element 2 of the category is what the fairy now wears or holds.
        std::function<bool(NailDesigner&)> chosen;
    };
    // Builds a check for one clip on nail 3. The lambda captures the pointer by value, which stays
    // valid because it points to a string literal.
    auto onNail3 = [](const char* clip) { return [clip](NailDesigner& t) { return shownIn(*t.nail(3), clip); }; };
    auto picked = [](NailDesigner& t) { return t.screen->myObjectNumber == 2; };
    std::vector<Case> cases{
        {"matPaint", true, false, picked},
        {"ring", false, false, picked},
        {"gem", true, true, onNail3("gem2")},
        {"stickNail", true, true, onNail3("stickNail2")},
        {"tatoos", false, true, [](NailDesigner& t) { return shownIn(*t.screen->hand(1), "tatoos2"); }},
        {"form", false, true, [](NailDesigner& t) { return t.screen->currentForm == 2; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        SetUp();
        if (c.nailMode) tapNail(3);
        open(c.category);
        std::string name = c.category + std::string("2");
        // Far beyond the tap range: paints and rings must stay unchosen after it, while the other
        // rows take the element.
        dragOn(name, -40);
        EXPECT_EQ(c.chosen(*this), c.selects);
        EXPECT_FALSE(screen->brushReady());
        // Within ten units it is a tap.
        dragOn(name, 10);
        // This holds for all rows, as a 10-unit move still counts as a tap. Rows that refused the
        // drag change their answer here.
        EXPECT_TRUE(c.chosen(*this));
    }
}

TEST_F(NailDesigner, TapsBesideTheElementsClickButChangeNothing) {
    tapNail(3);
    open("gem");
    choose("gem1");
    S().trace.clear();
    // Below the elements, still on the strip's row: the strip itself.
    auto strip = screen->openStrip();
    rt::Event click(rt::events::Click, true);
    // Dispatching on the strip itself makes it the target, which a pointer tap on an element would
    // not do.
    strip->dispatch(click);
    EXPECT_EQ(sounds("subcategorySound"), 1);
    EXPECT_TRUE(shownIn(*nail(3), "gem1"));
    S().back();
    S().rearmBack();
    open("ring");
    choose("ring3");
    EXPECT_TRUE(screen->openStrip()->childByName("ring3")->flag("canAnim"));
    S().trace.clear();
    rt::Event ringClick(rt::events::Click, true);
    screen->openStrip()->dispatch(ringClick);
    EXPECT_EQ(sounds("subcategorySound"), 1);
    EXPECT_FALSE(screen->openStrip()->childByName("ring3")->flag("canAnim")) << "the pulse stops";
    // The click beside the elements stops the pulse but keeps the choice, so ring 3 stays
    // selected.
    EXPECT_EQ(screen->myObjectNumber, 3);
}

TEST_F(NailDesigner, RingsPreviewAtHalfAlphaAndStayWhenPlaced) {
    open("ring");
    choose("ring4");
    auto hand = screen->hand(1);
    // Choosing a ring previews it in all five slots at once; a slot keeps it only after being
    // tapped.
    for (int i = 1; i <= 5; ++i) {
        auto slot = hand->child<rt::Container>("ring" + std::to_string(i));
        ASSERT_TRUE(slot);
        EXPECT_TRUE(slot->visible());
        EXPECT_EQ(slot->alpha(), 0.5) << i;
        EXPECT_TRUE(shownIn(*slot, "ring4"));
    }
    auto slot2 = hand->child<rt::Container>("ring2");
    tap(*slot2);
    EXPECT_EQ(slot2->alpha(), 1);
    EXPECT_TRUE(slot2->flag("active"));
    // The new design goes to the four unplaced slots, while slot 2 waits for its own tap.
    choose("ring7");
    EXPECT_TRUE(shownIn(*slot2, "ring4")) << "a placed ring keeps its design until its slot is tapped";
    EXPECT_TRUE(shownIn(*hand->child<rt::Container>("ring1"), "ring7"));
    tap(*slot2);
    EXPECT_TRUE(shownIn(*slot2, "ring7") && !shownIn(*slot2, "ring4"));
    // Leaving the ring category clears the previews through alpha, so unplaced slots go to 0 and
    // the placed one stays at 1.
    open("tatoos");
    for (int i = 1; i <= 5; ++i) {
        auto slot = hand->child<rt::Container>("ring" + std::to_string(i));
        EXPECT_EQ(slot->alpha(), i == 2 ? 1 : 0) << i;
    }
    // Tapping a slot now places nothing.
    tap(*hand->child<rt::Container>("ring1"));
    EXPECT_FALSE(hand->childByName("ring1")->flag("active"));
}

TEST_F(NailDesigner, EveryStrokeFramePaintsTheZoomedNailOnly) {
    tapNail(3);
    open("matPaint");
    choose("matPaint1");
    EXPECT_TRUE(screen->brushReady());
    // Read from nail 2, which is hidden while nail 3 is zoomed, to show that the stroke does not
    // reach a neighbour.
    std::uint32_t before7 = canvases(*nail(2))[0]->bitmapData()->getPixel(150, 300);
    stroke(355, 500, 360, 505, 3);
    EXPECT_TRUE(nail(3)->flag("colorChanged"));
    // Looks at the stroke's end point, where the last move was made.
    EXPECT_NE(paintAt(3, 360, 505), BareNail);
    EXPECT_EQ(canvases(*nail(2))[0]->bitmapData()->getPixel(150, 300), before7);
    // A stroke far outside the nail still marks it painted; nothing is drawn there.
    S().back();
    S().rearmBack();
    tapNail(4);
    open("sparklePaint");
    choose("sparklePaint2");
    // The zoomed nail sits at (355, 490), so this stroke passes well clear of it. The painted flag
    // follows the stroke, not the pixels it changed.
    stroke(40, 120, 60, 140, 2);
    EXPECT_TRUE(nail(4)->flag("colorChanged"));
    EXPECT_EQ(canvases(*nail(4))[0]->bitmapData()->getPixel(150, 300), BareNail);
}

TEST_F(NailDesigner, ANailWithoutItsCanvasPaintsNoOtherNail) {
    paintNail(5);
    S().back();
    S().rearmBack();
    open("tips");
    choose("tips1");
    answer("yesBtn");
    // The tips took the canvases of nails 1 to 5, so this nail has nothing to paint on. The second
    // hand's canvases are still there, and a lookup that fell through to one of them would colour
    // a hidden nail.
    tapNail(2);
    open("matPaint");
    choose("matPaint4");
    stroke(355, 490, 365, 500, 3);
    for (int n = 6; n <= 10; ++n) EXPECT_EQ(canvases(*nail(n))[0]->bitmapData()->getPixel(150, 300), BareNail) << n;
    // The stroke must not bring a canvas back either, here on the nail that was painted before.
    EXPECT_TRUE(canvases(*nail(5)).empty());
}

TEST_F(NailDesigner, OnlyTheLastChosenPaintPulses) {
    tapNail(1);
    open("matPaint");
    choose("matPaint1");
    // A few frames let the first paint's pulse get under way, so the next choice has a changed
    // scale to restore.
    S().frames(3);
    choose("matPaint2");
    S().frames(20);
    auto strip = screen->openStrip();
    EXPECT_FALSE(strip->childByName("matPaint1")->flag("canAnim"));
    EXPECT_TRUE(strip->childByName("matPaint2")->flag("canAnim"));
    // Each element keeps its resting scale in iscaleX, and a stopped pulse must return to it
    // instead of freezing midway.
    EXPECT_DOUBLE_EQ(strip->childByName("matPaint1")->scaleX(), strip->childByName("matPaint1")->number("iscaleX"));
    EXPECT_NE(strip->childByName("matPaint2")->scaleX(), 1.1);
    EXPECT_TRUE(screen->brushReady());
}

TEST_F(NailDesigner, HandModeAsksBeforeLeavingToTheHandCare) {
    // In hand mode the back key opens the question and sets the game state to quitScreen until it
    // is answered; a no puts the state back.
    S().back();
    EXPECT_EQ(Repository::GAME_STATE, "quitScreen");
    ASSERT_TRUE(screen->myConfirmScreen);
    answer("noBtn");
    EXPECT_EQ(Repository::GAME_STATE, "manicureScreen");
    EXPECT_FALSE(screen->myConfirmScreen);
    // The button on the screen leads to the same question as the back key.
    S().tap("manicureAnimBtn");
    answer("yesBtn");
    S().frames(90);
    EXPECT_EQ(Repository::GAME_STATE, "manicureAnimScreen");
    // The screen has left the tree even though the fixture's handle still keeps the object alive.
    EXPECT_FALSE(S().find("manicureScreen"));
}

TEST_F(NailDesigner, TheMenusBackAsksInTheFinishedLookAndLeavesToTheHub) {
    S().tap("nextBtn");
    auto bar = std::dynamic_pointer_cast<rt::Container>(part("menuButtons"));
    auto back = bar->findByName("backBtn");
    tap(*back);
    ASSERT_TRUE(screen->myConfirmScreen);
    EXPECT_EQ(Repository::GAME_STATE, "manicureScreen") << "the menu's question leaves the state";
    // The back key acts as in the finished look, behind the open panel.
    S().back();
    // The back key returns to hand mode without closing the question, so the panel still waits for
    // its answer.
    EXPECT_EQ(screen->manicureState, "game");
    ASSERT_TRUE(screen->myConfirmScreen);
    answer("noBtn");
    EXPECT_EQ(Repository::GAME_STATE, "manicureScreen");
    S().rearmBack();
    S().tap("nextBtn");
    // The handle taken earlier still works, because the menu bar stays on the screen when the
    // finished look is left and entered again.
    tap(*back);
    answer("yesBtn");
    S().frames(90);
    EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
}

// Looks at the screen the moment its picture is handed over.
class WatchingPictures : public rt::PictureLibrary {
public:
    // Notes which controls are visible during the call, as they may be back by the time a test
    // could look. The picture itself is not kept, and the return value tells the screen whether it
    // was stored.
    bool add(const rt::BitmapData&, const std::string&) override {
        ++pictures;
        for (const char* name : {"slider", "saveBtn", "bgBtn", "manicureAnimBtn", "menuButtons", "moreGamesBtn"})
            if (auto o = screen->childByName(name); o && o->visible()) shownAtCapture.push_back(name);
        return !refuse;
    }
    std::shared_ptr<rt::Container> screen;
    // Never cleared between pictures, so an empty list speaks for all the saves so far.
    std::vector<std::string> shownAtCapture;
    int pictures = 0;
    bool refuse = false;
};

TEST_F(NailDesigner, SavingTakesOnePictureWithoutTheControls) {
    auto watch = std::make_unique<WatchingPictures>();
    // The raw pointer is taken before ownership moves to the runtime's services, and is good for
    // as long as they keep the object.
    auto* pictures = watch.get();
    pictures->screen = screen;
    S().runtime.runtime().services().pictures = std::move(watch);
    S().tap("nextBtn");
    for (bool refuse : {false, true}) {
        SCOPED_TRACE(refuse);
        pictures->refuse = refuse;
        int before = pictures->pictures;
        tap(*part("saveBtn"));
        // The trace is not cleared between the two passes, so the count goes from 1 to 2. The
        // sound belongs to the tap and comes even when the picture is refused.
        EXPECT_EQ(sounds("saveSound"), refuse ? 2 : 1);
        // The picture is not expected at once; these frames give the screen time to hide its
        // controls, hand the picture over and show them again.
        S().frames(12);
        EXPECT_EQ(pictures->pictures, before + 1);
        EXPECT_TRUE(pictures->shownAtCapture.empty());
        for (const char* name : {"slider", "saveBtn", "bgBtn", "manicureAnimBtn", "menuButtons", "moreGamesBtn"})
            EXPECT_TRUE(shown(name)) << name;
        // The saved notice only for a picture that was taken.
        auto* notice = screen->savedNotice();
        // After a refusal either no notice at all or a finished one is right, hence the two-part
        // test.
        EXPECT_EQ(notice && !notice->finished(), !refuse);
        // Long enough for the first pass's notice to finish, which would otherwise look like a
        // notice for the refused picture.
        S().frames(130);
    }
}

TEST_F(NailDesigner, TheBackdropButtonCyclesThroughEveryBackdrop) {
    S().tap("nextBtn");
    auto bg = std::dynamic_pointer_cast<rt::Clip>(part("myBg"));
    ASSERT_GE(bg->totalFrames(), 5);
    std::vector<int> seen;
    // One tap per backdrop, starting from frame 1: with five frames the list would be 2, 3, 4, 5,
    // 1.
    for (int i = 0; i < bg->totalFrames(); ++i) {
        S().tap("bgBtn");
        seen.push_back(bg->currentFrame());
    }
    EXPECT_EQ(seen.front(), 2);
    EXPECT_EQ(seen.back(), 1) << "from the last backdrop back to the first";
}

TEST_F(NailDesigner, TheArtworkHoldsEveryDecorationTheScreenAsksFor) {
    auto problems = game::checkLibrary(rt::library(), game::manicureScreen::playContracts());
    // The problems are joined into one text, so a failure prints all of them at once.
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
    // Each ring slot holds every design the ring strip offers.
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(screen->hand(2)->child<rt::Container>("ring" + std::to_string(i))->childByName("ring10"));
}

}  // namespace

namespace {

TEST_F(NailDesigner, HandsAndFingerWearTheChosenFairysSkin) {
    for (int fairy : {3, 2}) {
        SCOPED_TRACE(fairy);
        // The skin is expected on a newly built screen, so the test changes the fairy first, then
        // leaves to the hand care and comes in again.
        Repository::persSelected = fairy;
        S().back();
        answer("yesBtn");
        S().frames(90);
        ASSERT_EQ(Repository::GAME_STATE, "manicureAnimScreen");
        S().tap("manicureBtn");
        S().frames(90);
        // Coming back builds another screen object, so the old handle has to be replaced before
        // anything is checked.
        screen = std::dynamic_pointer_cast<game::manicureScreen>(S().find("manicureScreen"));
        ASSERT_TRUE(screen);
        // The skin clip has its frames in fairy order, so the frame number equals the fairy's
        // number.
        for (int h = 1; h <= 2; ++h) EXPECT_EQ(screen->hand(h)->child<rt::Clip>("skin")->currentFrame(), fairy);
        EXPECT_EQ(std::dynamic_pointer_cast<rt::Clip>(part("finger"))->currentFrame(), fairy);
        // Makes the back key ready again for the next round, which starts with it.
        S().rearmBack();
    }
}

}  // namespace

// The finished look on a phone, a tall phone and a tablet: no button covers another or
// a hand, and the back button returns to its corner with the hand.
TEST(NailDesignerLayout, TheFinishedLooksButtonsStandApartAndClearOfTheHands) {
    // Each size needs a session with its own config, so this test does without the fixture. The
    // first pair sets the element type for the bare braces after it.
    for (auto [w, h] : {std::pair{720, 1280}, {1080, 2340}, {1536, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        rt::RuntimeConfig config;
        config.deviceWidth = w;
        config.deviceHeight = h;
        test::GameSession game(config);
        game.tap("playBtn");
        game.frames(90);
        game.tap("manicureBtn");
        game.frames(90);
        game.tap("manicureBtn");
        game.frames(90);
        auto screen = std::dynamic_pointer_cast<game::manicureScreen>(game.find("manicureScreen"));
        ASSERT_TRUE(screen);
        auto back = screen->childByName("manicureAnimBtn");
        // A copy taken in hand mode, since the finished look may move this button.
        const rt::Point home{back->x(), back->y()};
        game.tap("nextBtn");
        ASSERT_EQ(screen->manicureState, "done");
        auto bar = std::dynamic_pointer_cast<rt::Container>(screen->childByName("menuButtons"));
        std::vector<std::pair<std::string, rt::Rect>> buttons;
        for (const char* name : {"manicureAnimBtn", "moreGamesBtn", "saveBtn", "bgBtn"})
            buttons.emplace_back(name, screen->childByName(name)->bounds());
        // These two sit inside the menu bar, so they are looked up there and not among the
        // screen's direct children.
        for (const char* name : {"menuBtn", "backBtn"}) buttons.emplace_back(name, bar->findByName(name)->bounds());
        // The comparisons are strict, so rectangles that merely share an edge do not overlap: with
        // spans 0 to 10 and 10 to 20, 10 < 10 is false.
        auto overlap = [](const rt::Rect& a, const rt::Rect& b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        };
        // Starting j after i tests each pair once and never a button against itself: six buttons
        // give 15 pairs.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(overlap(buttons[i].second, buttons[j].second))
                    << buttons[i].first << " and " << buttons[j].first;
        for (const char* hand : {"pers1", "pers2"})
            for (const char* name : {"saveBtn", "bgBtn"})
                EXPECT_FALSE(overlap(screen->childByName(hand)->bounds(), screen->childByName(name)->bounds()))
                    << name << " on " << hand;
        // In the finished look this button leads back to hand mode without a question, unlike in
        // hand mode, where it asks before leaving.
        game.tap("manicureAnimBtn");
        EXPECT_EQ(screen->manicureState, "game");
        EXPECT_DOUBLE_EQ(back->x(), home.x);
        EXPECT_DOUBLE_EQ(back->y(), home.y);
    }
}
