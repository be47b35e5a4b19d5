// The wardrobe as a player meets it, driven from the hub: the category rows and the
// element column, the dress, top and bottom rules, clearing, the chimes, the wings, and
// painting make-up that lasts for the run.
#include <gtest/gtest.h>

#include <set>

#include "com/data/Repository.h"
#include "com/data/SetupPersData.h"
#include "com/particleEffect/StarOn.h"
#include "com/screens/dressupScreen.h"
#include "com/utils/CustomSliderVertical.h"
#include "com/utils/FigureComposer.h"
#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"
#include "support/GameSession.h"

using game::Repository;

namespace {

constexpr int StripFrames = 32;  // the column rolls to its top limit in a second

// Each test gets its own game session and starts in the hub: the constructor taps play and lets
// the cover close and open again. The helpers that use ASSERT return void because those assertions
// need it, and a failure in one ends that helper only, not the test that called it.
class Wardrobe : public ::testing::Test {
protected:
    Wardrobe() {
        game.tap("playBtn");
        game.frames(85);
    }

    // From the hub into the wardrobe, in dress-up or make-up, as fairy `fairy`.
    void open(int fairy, bool makeup = false) {
        // Set before the tap, because the wardrobe is built for the fairy selected at that moment.
        Repository::persSelected = fairy;
        game.tap(makeup ? "makeupBtn" : "dressupBtn");
        game.frames(90);
        ASSERT_TRUE(screen()) << "the wardrobe did not open";
    }
    // Leaves persSelected alone, so the same fairy comes back on a newly made screen. The flag
    // picks the mode to return in, which need not be the mode that was left.
    void leaveAndReturn(bool makeup = false) {
        game.tap("backBtn");
        game.frames(90);
        ASSERT_EQ(Repository::GAME_STATE, "villageScreen");
        game.tap(makeup ? "makeupBtn" : "dressupBtn");
        game.frames(90);
    }
    // Looked up afresh on every call, since leaving the wardrobe takes the screen off the display
    // and the next visit makes another. Null while the wardrobe is not open; the raw pointer must
    // not be kept across a visit to the hub.
    game::dressupScreen* screen() { return dynamic_cast<game::dressupScreen*>(game.find("dressupScreen").get()); }
    std::shared_ptr<rt::DisplayObject> figureChild(const std::string& name) {
        return screen()->pers ? screen()->pers->childByName(name) : nullptr;
    }
    // False both for a hidden child and for one the figure does not have, so a check that
    // something is not shown passes in either case.
    bool shown(const std::string& name) {
        auto c = figureChild(name);
        return c && c->visible();
    }
    // Follows persSelected, so it gives the record of the fairy last opened. The record belongs to
    // Repository and outlives the screen.
    game::CharacterRecord& record() { return Repository::persRecord(Repository::persSelected); }
    std::shared_ptr<rt::Container> column() { return screen()->child<rt::Container>("mySlider"); }
    std::shared_ptr<rt::DisplayObject> item(const std::string& name) { return column()->childByName(name); }

    // Taps a category's button, after swiping the row so that the button is in view.
    void category(const std::string& name) {
        auto button = game.find(name);
        ASSERT_TRUE(button) << "no category button " << name;
        auto row = button->parentPtr();
        // Moves the row directly instead of swiping it, so no glide is left running when the
        // button is tapped. A button at 900 in its row puts the row at -540, which brings the
        // button to 360.
        row->setX(360 - button->x());
        game.frames();
        game.tap(name);
        game.frames(StripFrames);
    }
    // Presses a strip item, moves the finger `by` units down, and lets go there.
    void pressItem(const std::string& name, double by = 0, double sideways = 0) {
        auto target = item(name);
        ASSERT_TRUE(target) << "no strip item " << name;
        // Taken once, before the press: the item may move with the column under the finger, but
        // the release point must lie exactly the asked distance from the press. Each input gets
        // its own frame.
        auto c = target->bounds().centre();
        game.stage().post(rt::input::PointerDown{c.x, c.y});
        game.frames();
        game.stage().post(rt::input::PointerMove{c.x + sideways, c.y + by});
        game.frames();
        game.stage().post(rt::input::PointerUp{c.x + sideways, c.y + by});
        game.frames();
    }
    void choose(const std::string& name) {
        pressItem(name);
        game.frames(3);
    }
    // Counts from the start of the session, so a test that wants the chimes of one choice compares
    // the count before and after it.
    int chimes() {
        int n = 0;
        for (const auto& s : game.trace.all("sound"))
            if (s.value("name", "").rfind("elemselect", 0) == 0) ++n;
        return n;
    }
    // A stroke with the brush: picked up at the palette spot, drawn over `frames` frames
    // from `from` to `to` (stage points of the finger), and let go.
    void stroke(rt::Point from, rt::Point to, int frames = 20) {
        auto brush = game.find("drawElem");
        ASSERT_TRUE(brush) << "no brush";
        auto c = brush->bounds().centre();
        game.stage().post(rt::input::PointerDown{c.x, c.y});
        game.frames();
        // The loop sends frames + 1 moves, with both ends included: 21 for the default 20. The
        // first one carries the brush from its spot to the start of the stroke. frames must be at
        // least 1, as the step divides by it.
        for (int i = 0; i <= frames; ++i) {
            // The conversion keeps the fraction; with integers, 3 / 20 would be 0 and the brush
            // would stay at the start until the last step.
            double t = double(i) / frames;
            game.stage().post(rt::input::PointerMove{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            game.frames();
        }
        game.stage().post(rt::input::PointerUp{to.x, to.y});
        game.frames();
    }
    // The finger's point that puts the brush's tip on a point of the figure.
    rt::Point fingerFor(double figureX, double figureY) {
        // The brush's origin follows the finger while its tip sits at an offset, so the offset is
        // taken away: a tip 40 left of the origin needs the finger 40 right of the target. Call it
        // only after a swatch is chosen, because it reads the brush held in myDrawElem.
        auto pers = screen()->pers;
        rt::Point at = pers->localToGlobal({figureX, figureY});
        auto tip = screen()->myDrawElem->childByName("hitZone");
        return {at.x - tip->x(), at.y - tip->y()};
    }
    // Size of the drawing on the figure itself, as against the strokes kept in her record. Gives 0
    // when there is no layer for the key, the same as for an empty one.
    std::size_t paintCommands(const std::string& key) {
        auto layer = screen()->pers->child<rt::Container>(key + "Holder");
        return layer ? game::paintOf(*layer)->graphics().commands().size() : 0;
    }

    test::GameSession game;
};

// ---- Choosing: dress against top and bottom -------------------------------------------

struct OutfitCase {
    const char* what;
    int fairy;
    const char* category;
    const char* chosen;
    std::vector<const char*> shownAfter, hiddenAfter;
    // Pairs of record key and variant number, where 0 stands for nothing worn.
    std::vector<std::pair<const char*, int>> recordAfter;
};

// A dress takes off top and bottom. A top or bottom takes off the dress and fills the missing half
// with variant 1, but leaves a half that is already worn: bottom 4 over dress 18 gives top 1,
// while bottom 2 under top 24 keeps the 24.
TEST_F(Wardrobe, DressTopAndBottomKeepEachOtherConsistent) {
    const OutfitCase cases[] = {
        {"a dress over top 24 and bottom 7",
         2,
         "dress",
         "dress3",
         {"dress3"},
         {"top24", "bottom7"},
         {{"dress", 3}, {"top", 0}, {"bottom", 0}}},
        {"a top over dress 4 brings the plain bottom",
         1,
         "top",
         "top5",
         {"top5", "bottom1"},
         {"dress4"},
         {{"dress", 0}, {"top", 5}, {"bottom", 1}}},
        {"a bottom under top 24 keeps the top",
         2,
         "bottom",
         "bottom2",
         {"bottom2", "top24"},
         {"bottom7"},
         {{"dress", 0}, {"top", 24}, {"bottom", 2}}},
        {"a bottom over a dress brings the plain top",
         3,
         "bottom",
         "bottom4",
         {"bottom4", "top1"},
         {"dress18"},
         {{"dress", 0}, {"top", 1}, {"bottom", 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the default looks.
        Repository::firstSetup = true;
        // Needed for every case because choices stay in the records between visits: the first case
        // leaves fairy 2 in dress 3, and the third needs her back in top 24 and bottom 7. The flag
        // has to be set before the call.
        game::SetupPersData::setupPers();
        open(c.fairy);
        category(c.category);
        choose(c.chosen);
        for (const char* name : c.shownAfter) EXPECT_TRUE(shown(name)) << name;
        for (const char* name : c.hiddenAfter) EXPECT_FALSE(shown(name)) << name;
        for (auto [key, value] : c.recordAfter) EXPECT_EQ(record().variant(key), value) << key;
        game.tap("backBtn");
        game.frames(90);
    }
}

TEST_F(Wardrobe, AChoiceSparklesAtTheElementAndIsWrittenAtOnce) {
    open(3);
    category("overtop");
    choose("overtop2");
    // Read while the wardrobe is still open, so the choice must reach the record without waiting
    // for the screen to close.
    EXPECT_EQ(record().variant("overtop"), 2);
    EXPECT_TRUE(shown("overtop2"));
    EXPECT_FALSE(shown("overtop28"));
    ASSERT_TRUE(screen()->particleEffect);
    EXPECT_EQ(screen()->particleEffect->parent(), screen());
    // The sparkle lies on the screen above the figure for a while and must not catch the player's
    // taps.
    EXPECT_FALSE(screen()->particleEffect->mouseEnabled());
}

// The counter stands at 2 on opening, and choosing the worn hair 4 must leave it there. Hair 2 is
// a real change: it moves the counter to 3, which chimes.
TEST_F(Wardrobe, TheWornVariantAgainChangesNothingAndIsNotCounted) {
    open(3);
    category("hair");
    choose("hair4");  // she wears it from the start
    EXPECT_EQ(screen()->elemSelectRepeat, 2);
    EXPECT_EQ(chimes(), 0);
    EXPECT_EQ(record().variant("hair"), 4);
    choose("hair2");
    EXPECT_EQ(screen()->elemSelectRepeat, 3);
    EXPECT_EQ(chimes(), 1);
}

// The rounds alternate between two variants so that every choice is a change; the same one twice
// would not be counted. Chimes then fall on the 1st, 3rd, 5th choice and so on, six in twelve
// rounds.
TEST_F(Wardrobe, EveryOtherChoiceChimesAndNeverNumberNineteen) {
    open(1);
    category("overtop");
    std::vector<int> heard;
    for (int round = 0; round < 12; ++round) {
        int before = chimes();
        choose(round % 2 ? "overtop1" : "overtop2");
        heard.push_back(chimes() - before);
    }
    EXPECT_EQ(heard, (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
    for (const auto& s : game.trace.all("sound")) {
        std::string name = s.value("name", "");
        if (name.rfind("elemselect", 0) != 0) continue;
        EXPECT_EQ(name.rfind("elemselectdressup", 0), 0u) << name;
        // The prefix checked above is 17 characters long, so what remains of the name is the
        // number.
        int n = std::stoi(name.substr(17));
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 18);
    }
}

// The flap is a tween on the wings clip. It has to be stopped on the old pair, which stays on the
// figure as a hidden child, and started on the new one.
TEST_F(Wardrobe, NewWingsFlapAndTheOldOnesStop) {
    open(1);
    ASSERT_TRUE(shown("wings32"));
    EXPECT_TRUE(rt::tweens().isTweening(figureChild("wings32").get()));
    category("wings");
    if (!item("wings5")) GTEST_SKIP() << "wings 5 is not drawn yet";
    choose("wings5");
    EXPECT_FALSE(shown("wings32"));
    EXPECT_FALSE(rt::tweens().isTweening(figureChild("wings32").get()));
    EXPECT_TRUE(shown("wings5"));
    game.frames(10);
    EXPECT_TRUE(rt::tweens().isTweening(figureChild("wings5").get()));
    // Ten frames in, the flap has already narrowed the wings below their full width.
    EXPECT_LT(figureChild("wings5")->scaleX(), 1);
    EXPECT_EQ(record().variant("wings"), 5);
}

TEST_F(Wardrobe, ClearingTakesTheWholeCategoryOff) {
    open(3);
    ASSERT_TRUE(shown("overtop28"));
    category("overtop");
    choose("overtop3");
    ASSERT_TRUE(screen()->myClearBtn);
    choose("clearCategory");
    // Checks all variants, so both overtop 28 from the start and the newly chosen overtop 3 must
    // be hidden, not just the last one worn.
    for (const auto& c : screen()->pers->children())
        if (c->name().rfind("overtop", 0) == 0) EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_EQ(record().variant("overtop"), 0);
    EXPECT_EQ(chimes(), 1);  // for the choice, none for the clearing
}

// Both the screen's own pointer and the column's item are checked for the first six categories.
// The four after them do have the button, and they take in painted make-up, lips and blush, as
// well as things worn.
TEST_F(Wardrobe, WhatSheAlwaysWearsHasNoClearButton) {
    open(1);
    for (const char* c : {"hair", "eyebrows", "eye", "top", "bottom", "dress"}) {
        category(c);
        EXPECT_FALSE(screen()->myClearBtn) << c;
        EXPECT_FALSE(item("clearCategory")) << c;
    }
    for (const char* c : {"overtop", "shoes", "lips", "blush"}) {
        category(c);
        EXPECT_TRUE(item("clearCategory")) << c;
    }
}

// ---- Taps against swipes --------------------------------------------------------------

TEST_F(Wardrobe, AStripItemIsChosenOnlyByATap) {
    // The column scrolls up and down, so only vertical movement turns a tap into a swipe: 10 still
    // chooses, 11 does not, and 40 sideways is harmless.
    struct Case {
        double down, sideways;
        bool chosen;
    } cases[] = {{0, 0, true}, {10, 0, true}, {-10, 0, true}, {11, 0, false}, {-11, 0, false}, {0, 40, true}};
    open(1);
    category("overtop");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "moved " << c.down << " down, " << c.sideways << " sideways");
        // Puts record and figure back to overtop 1 by hand. Otherwise overtop 3 would still be
        // worn after a case that chose it, and a swipe wrongly taken as a tap would go unnoticed,
        // or a proper tap would prove nothing.
        record().set("overtop", 1);
        for (const auto& child : screen()->pers->children())
            if (child->name().rfind("overtop", 0) == 0) child->setVisible(child->name() == "overtop1");
        pressItem("overtop3", c.down, c.sideways);
        game.frames(20);
        EXPECT_EQ(record().variant("overtop"), c.chosen ? 3 : 1);
        // Let the column settle back at its top before the next finger.
        game.frames(StripFrames);
    }
}

// The row of categories moves sideways, so here the sideways distance decides, with the same bound
// of 10. The wardrobe is opened anew for each case so that no earlier case has left the tops open.
TEST_F(Wardrobe, ACategoryOpensOnlyByATap) {
    struct Case {
        double sideways;
        bool opens;
    } cases[] = {{0, true}, {10, true}, {-10, true}, {11, false}, {-11, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "moved " << c.sideways << " sideways");
        open(1);
        auto button = game.find("top");
        auto at = button->bounds().centre();
        game.stage().post(rt::input::PointerDown{at.x, at.y});
        game.frames();
        game.stage().post(rt::input::PointerMove{at.x + c.sideways, at.y});
        game.frames();
        game.stage().post(rt::input::PointerUp{at.x + c.sideways, at.y});
        game.frames(StripFrames);
        EXPECT_EQ(screen()->myCategory == "top", c.opens);
        EXPECT_EQ(bool(item("top1")), c.opens);
        // The button's second frame marks the open category; after a swipe it must stay on the
        // first.
        EXPECT_EQ(std::dynamic_pointer_cast<rt::Clip>(button)->currentFrame(), c.opens ? 2 : 1);
        game.tap("backBtn");
        game.frames(90);
    }
}

// ---- The column's layout ---------------------------------------------------------------

struct ColumnCase {
    // The fairy's number settles the letter in the make-up prefixes: A for 1, B for 2 and C for 3,
    // as in lipsB for fairy 2. Hair and clothes have no letter.
    int fairy;
    const char* category;
    const char* prefix;  // the symbols listed: prefix + 1, 2, ...
    double width, gap;
    bool clearButton, zoomed;
};

TEST_F(Wardrobe, EachCategoryLaysItsColumnOutByItsSizes) {
    const ColumnCase cases[] = {
        {1, "hair", "hair", 100, 20, false, false},
        {1, "overtop", "overtop", 100, 20, true, false},
        {2, "lips", "lipsB", 80, 30, true, true},
        {1, "eye", "eyeA", 100, 80, false, false},
        {3, "eyelashes", "eyelashesC", 100, 50, true, true},
        {1, "dress", "dress", 100, 20, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        open(c.fairy);
        category(c.category);
        auto strip = column();
        EXPECT_EQ(screen()->currentCategory, c.prefix);
        EXPECT_DOUBLE_EQ(strip->y(), game::CustomSliderVertical::topLimit);
        // Adds up the heights of what lies above the next item, without the gaps; those are
        // counted through k, which is 1 when the clear button takes the first place.
        double top = 0;
        int k = 0;
        if (c.clearButton) {
            auto clear = item("clearCategory");
            ASSERT_TRUE(clear);
            rt::Rect box = clear->bounds(strip.get());
            EXPECT_NEAR(box.y, 0, 0.5);
            top = box.height;
            k = 1;
        }
        int count = 0;
        // Item numbers run without holes, so the first missing one ends the list. The check on
        // count afterwards keeps an empty column from passing unnoticed.
        for (int i = 1;; ++i) {
            auto it = item(c.prefix + std::to_string(i));
            if (!it) break;
            ++count;
            rt::Rect box = it->bounds(strip.get());
            EXPECT_NEAR(box.width, c.width, 0.5) << i;
            EXPECT_NEAR(box.x + box.width / 2, 0, 0.5) << i;
            // With a gap of 30 and a clear button, item 1 starts at the button's height + 30 and
            // item 2 at both heights + 60. Without a button, item 1 starts at 0 and item 2 one
            // height and one gap lower.
            EXPECT_NEAR(box.y, top + c.gap * (i - 1 + k), 0.5) << i;
            top += box.height;
        }
        EXPECT_GE(count, 3);
        auto pers = screen()->pers;
        // The figure carries its resting scale and height as iscaleX and iy. A zoomed category
        // shows it at 1.4 times that scale and 150 lower.
        double rest = pers->number("iscaleX");
        EXPECT_NEAR(pers->scaleX(), c.zoomed ? rest * 1.4 : rest, 1e-6);
        EXPECT_NEAR(pers->y(), pers->number("iy") + (c.zoomed ? 150 : 0), 1e-6);
        game.tap("backBtn");
        game.frames(90);
    }
}

// Choosing a swatch brings out the brush and its holder. Moving to a category without paint must
// undo all of it: the brush on the display, the screen's pointer to it, the holder's visibility
// and the zoom.
TEST_F(Wardrobe, OpeningAnotherCategoryPutsTheBrushAwayAndZoomsOut) {
    open(1);
    category("lips");
    choose("lipsA3");
    ASSERT_TRUE(game.find("drawElem"));
    EXPECT_EQ(screen()->childByName("makeupHolder")->alpha(), 1);
    category("shoes");
    EXPECT_FALSE(game.find("drawElem"));
    EXPECT_FALSE(screen()->myDrawElem);
    EXPECT_EQ(screen()->childByName("makeupHolder")->alpha(), 0);
    EXPECT_NEAR(screen()->pers->scaleX(), screen()->pers->number("iscaleX"), 1e-6);
}

// The screen holds a figure for each mode, and pers points to the one in use, so shown() looks at
// the close-up here. Its wings are named wing plus a number, which the search for the prefix wings
// does not match.
TEST_F(Wardrobe, MakeupShowsTheCloseUpWithItsOwnWings) {
    open(2, true);
    EXPECT_EQ(screen()->child<rt::Clip>("bg")->currentFrame(), 2);
    EXPECT_FALSE(screen()->childByName("persDressup")->visible());
    EXPECT_TRUE(screen()->childByName("persMakeup")->visible());
    EXPECT_FALSE(screen()->childByName("dressupButtonsHolder")->visible());
    EXPECT_TRUE(shown("wing2"));
    EXPECT_FALSE(shown("wing1"));
    EXPECT_TRUE(rt::tweens().isTweening(figureChild("wing2").get()));
    EXPECT_FALSE(screen()->childByName("bgSlider")->visible());
    for (const auto& c : screen()->pers->children())
        EXPECT_NE(c->name().rfind("wings", 0), 0u) << "a dress-up wings clip in the close-up: " << c->name();
}

// ---- Painting ----------------------------------------------------------------------------

TEST_F(Wardrobe, StrokesLastForTheRunAndClearingWipesThem) {
    open(1, true);
    category("lips");
    choose("lipsA2");
    // Points along her mouth at figure height -730, given by their distance from the middle. The
    // brush is looked up at each call, so the same lambda serves both swatches.
    auto mouth = [&](double dx) { return fingerFor(dx, -730); };
    stroke(mouth(-28), mouth(28));
    auto first = record().strokes("lipsA").size();
    EXPECT_GT(first, 10u) << "the stroke was not kept in her record";
    choose("lipsA5");
    stroke(mouth(24), mouth(-24));
    auto both = record().strokes("lipsA").size();
    EXPECT_GT(both, first + 10);
    // The two swatches' patterns are both kept.
    int patterns = 0;
    // A line style that carries a pattern is recorded once for each of the two swatches; the
    // second stroke must not replace the first one's.
    for (const auto& c : record().strokes("lipsA"))
        if (auto* line = std::get_if<rt::cmd::SetLineStyle>(&c); line && line->style) ++patterns;
    EXPECT_EQ(patterns, 2);

    // Away to the hub and back, and into the dress-up: the same paint on her lips.
    leaveAndReturn(true);
    EXPECT_TRUE(shown("lipsAHolder"));
    // The figure is a new one after the return, so an equal number of commands means the whole
    // painting was put back from her record, without loss or doubling.
    EXPECT_EQ(paintCommands("lipsA"), both);
    game.tap("backBtn");
    game.frames(90);
    game.tap("dressupBtn");
    game.frames(90);
    EXPECT_TRUE(shown("lipsAHolder"));
    EXPECT_EQ(paintCommands("lipsA"), both);

    category("lips");
    // Picks up a brush first, so that clearing has one to put away along with the paint, the
    // record entry and the holder.
    choose("lipsA1");
    choose("clearCategory");
    EXPECT_EQ(paintCommands("lipsA"), 0u);
    EXPECT_EQ(record().variant("lipsA"), 0);
    EXPECT_TRUE(record().isEmpty("lipsA"));
    EXPECT_FALSE(game.find("drawElem"));
    EXPECT_EQ(screen()->childByName("makeupHolder")->alpha(), 0);
    leaveAndReturn();
    EXPECT_FALSE(shown("lipsAHolder"));
}

TEST_F(Wardrobe, AStrokePaintsWhereTheBrushTipGoesAndStartsWhereItWasPickedUp) {
    open(3, true);
    category("blush");
    choose("blush2");
    ASSERT_TRUE(screen()->myDrawElem);
    stroke(fingerFor(60, -762), fingerFor(104, -762), 10);
    stroke(fingerFor(-60, -762), fingerFor(-104, -762), 10);
    auto layer = screen()->pers->child<rt::Container>("blushHolder");
    // The strokes are recorded in the layer's own coordinates; going through the stage turns them
    // into the figure's, in which the strokes were aimed.
    auto onFigure = [&](double x, double y) { return screen()->pers->globalToLocal(layer->localToGlobal({x, y})); };
    std::vector<rt::Point> moves, ends;
    // Sorts the record into stroke starts and line ends. While only one stroke has begun, ends
    // holds just its latest point, so ends.front() is where the first stroke finished.
    for (const auto& c : record().strokes("blush")) {
        if (auto* m = std::get_if<rt::cmd::MoveTo>(&c)) {
            if (!moves.empty()) ends.push_back(ends.empty() ? moves.back() : ends.back());
            moves.push_back(onFigure(m->x, m->y));
        }
        if (auto* l = std::get_if<rt::cmd::LineTo>(&c)) {
            rt::Point p = onFigure(l->x, l->y);
            // Lines that do not leave the starting point are passed over, since they lie on the
            // palette spot, outside the cheek's range tested below.
            if (std::abs(p.x - moves.back().x) < 1e-6 && std::abs(p.y - moves.back().y) < 1e-6) continue;
            EXPECT_NEAR(p.y, -762, 1.5);
            // The strokes run from 60 to 104 on either side of her face; the bounds allow 1 more
            // at each end.
            EXPECT_GE(std::abs(p.x), 59);
            EXPECT_LE(std::abs(p.x), 105);
            if (moves.size() == 1) ends = {p};
        }
    }
    // Each stroke begins at the brush's tip on the palette spot: no line ever joins the
    // end of one stroke to the start of the next across her face.
    ASSERT_EQ(moves.size(), 2u);
    ASSERT_FALSE(ends.empty());
    EXPECT_NEAR(moves[0].x, moves[1].x, 40);
    EXPECT_NEAR(moves[0].y, moves[1].y, 40);
    // Had the second stroke carried on from the first, this distance would be near zero; it shows
    // that the second start lies away from the first end.
    EXPECT_GT(std::hypot(moves[1].x - ends.front().x, moves[1].y - ends.front().y), 100);
    // The brush is back on its spot, beating again.
    EXPECT_EQ(screen()->myDrawElem->x(), screen()->childByName("makeupHolder")->x());
    game.frames(4);
    EXPECT_NE(screen()->myDrawElem->scaleX(), screen()->myDrawElem->number("iscaleX"));
}

// The second choice has to stop the first swatch's tween and also put its size back; stopping
// alone would leave it at whatever size the pulse had reached.
TEST_F(Wardrobe, OnlyTheChosenSwatchPulses) {
    open(1, true);
    category("eyeshadow");
    choose("eyeshadow1");
    choose("eyeshadow4");
    game.frames(30);
    EXPECT_EQ(screen()->lastTarget, item("eyeshadow4"));
    auto first = item("eyeshadow1");
    EXPECT_DOUBLE_EQ(first->scaleX(), first->number("iscaleX"));
    EXPECT_FALSE(rt::tweens().isTweening(first.get()));
    EXPECT_TRUE(rt::tweens().isTweening(item("eyeshadow4").get()));
}

// Each mode has its own figure, so hair 3 can only appear in the close-up through her record.
// Fairy 2 starts out with hair 14, which must be gone there too.
TEST_F(Wardrobe, TheOtherModeShowsWhatWasChosenInThisOne) {
    open(2);
    category("hair");
    choose("hair3");
    game.tap("backBtn");
    game.frames(90);
    game.tap("makeupBtn");
    game.frames(90);
    EXPECT_TRUE(shown("hair3"));
    EXPECT_FALSE(shown("hair14"));
    EXPECT_EQ(Repository::TOTAL_ELEMENTS_ARRAY.size(), 10u);
}

// Unlike the intro and the hub, the wardrobe does not ask first: the key goes straight into the
// transition. The key is rearmed beforehand because a press is ignored until the timer has ticked.
TEST_F(Wardrobe, TheBackKeyLeavesThroughTheCoverToTheHub) {
    open(1);
    game.rearmBack();
    game.back();
    EXPECT_EQ(Repository::GAME_STATE, "transition");
    game.frames(90);
    EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
    EXPECT_FALSE(game.find("dressupScreen"));
}

}  // namespace
