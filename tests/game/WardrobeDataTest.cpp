// The fairies' records, their default looks, the wardrobe's lists and the composition of
// a figure from a record.
#include <gtest/gtest.h>

#include <set>

#include "com/data/Repository.h"
#include "com/data/SetupPersData.h"
#include "com/utils/FigureComposer.h"
#include "com/utils/WingFlap.h"
#include "runtime/graphics/BitmapData.h"
#include "support/TestRuntime.h"

using game::CharacterRecord;
using game::Repository;

namespace {

// Repository's records are static, so they are reset both before and after each test. Otherwise a
// look changed here would show up in whichever test runs next.
class WardrobeData : public ::testing::Test {
protected:
    WardrobeData() { Repository::resetToDefaults(); }
    ~WardrobeData() override { Repository::resetToDefaults(); }
    test::TestRuntime t;
};

TEST_F(WardrobeData, DefaultLooksAreWornAfterTheFirstSetUpAndNothingElse) {
    game::SetupPersData::setupPers();
    struct Look {
        int fairy;
        std::map<std::string, int> worn;
    };
    const Look looks[] = {
        {1,
         {{"hair", 10},
          {"tiara", 5},
          {"eyeA", 9},
          {"earrings", 11},
          {"eyebrows", 14},
          {"dress", 4},
          {"wings", 32},
          {"manusi", 10},
          {"shoes", 1}}},
        {2,
         {{"hair", 14},
          {"tiara", 13},
          {"eyeB", 6},
          {"earrings", 27},
          {"eyebrows", 13},
          {"top", 24},
          {"bottom", 7},
          {"wings", 29},
          {"shoes", 2}}},
        {3,
         {{"hair", 4},
          {"tiara", 28},
          {"eyeC", 4},
          {"earrings", 10},
          {"eyebrows", 13},
          {"dress", 18},
          {"wings", 22},
          {"overtop", 28},
          {"shoes", 3}}},
    };
    for (const auto& look : looks) {
        const CharacterRecord& r = Repository::persRecord(look.fairy);
        // One key per category: the common ones plus this fairy's own eye, lips and eyelashes.
        EXPECT_EQ(r.size(), 21u) << "fairy " << look.fairy;
        for (const auto& key : r.keys()) {
            auto it = look.worn.find(key);
            // A key that the look does not list must hold variant 0, which stands for nothing
            // worn.
            EXPECT_EQ(r.variant(key), it == look.worn.end() ? 0 : it->second) << "fairy " << look.fairy << " " << key;
            EXPECT_TRUE(r.strokes(key).empty()) << key;
        }
    }
    // The cleared flag marks the looks as given out, and a later set-up must then leave the
    // records alone.
    EXPECT_FALSE(Repository::firstSetup);
}

TEST_F(WardrobeData, EachRecordHoldsOnlyItsOwnFairysKeys) {
    game::SetupPersData::setupPers();
    for (int n = 1; n <= 3; ++n) {
        for (char letter : {'A', 'B', 'C'}) {
            // Fairy 1 owns the letter A, fairy 2 B and fairy 3 C; for n = 2, 'A' + 2 - 1 is 'B'.
            // Each key must be present for its owner and absent for the other two.
            bool own = letter == 'A' + n - 1;
            for (const char* key : {"eye", "lips", "eyelashes"})
                EXPECT_EQ(Repository::persRecord(n).has(key + std::string(1, letter)), own) << n << key << letter;
        }
        for (const auto& key : Repository::COMMON_DRESSUP_ELEMENTS) EXPECT_TRUE(Repository::persRecord(n).has(key));
    }
}

TEST_F(WardrobeData, ASecondSetUpInTheSameRunKeepsThePlayersChanges) {
    game::SetupPersData::setupPers();
    // Both kinds of choice are changed, a variant and a painted layer, because the second set-up
    // must preserve each of them.
    Repository::PERS2.set("hair", 3);
    Repository::PERS2.setStrokes("lipsB", {rt::cmd::MoveTo{1, 2}, rt::cmd::LineTo{3, 4}});
    game::SetupPersData::setupPers();
    EXPECT_EQ(Repository::PERS2.variant("hair"), 3);
    EXPECT_EQ(Repository::PERS2.strokes("lipsB").size(), 2u);
}

TEST_F(WardrobeData, AnEmptyListOfStrokesCountsAsNothingPainted) {
    CharacterRecord r;
    r.setStrokes("blush", {});
    // The key is stored even though the list is empty, so has() alone does not tell whether
    // anything was painted; isEmpty() does.
    EXPECT_TRUE(r.has("blush"));
    EXPECT_TRUE(r.isEmpty("blush"));
    EXPECT_EQ(r.variant("blush"), 0);
}

TEST_F(WardrobeData, TheLastMatchingRowSizesAStrip) {
    struct Case {
        const char* category;
        double width, distance;
    };
    // Names that begin alike still get their own sizes: "eye" has a distance of 80, while
    // "eyelashes" and "eyebrows" have 50. Hair and wings both come out at 100 and 20.
    for (auto c : {Case{"lips", 80, 30}, Case{"bracelet", 60, 30}, Case{"bag", 60, 30}, Case{"earrings", 90, 50},
                   Case{"necklace", 80, 25}, Case{"eyelashes", 100, 50}, Case{"eye", 100, 80},
                   Case{"eyebrows", 100, 50}, Case{"hair", 100, 20}, Case{"wings", 100, 20}, Case{"", 100, 20}}) {
        auto size = Repository::stripSize(c.category);
        EXPECT_EQ(size.width, c.width) << c.category;
        EXPECT_EQ(size.distance, c.distance) << c.category;
    }
}

TEST_F(WardrobeData, TheCategoryTableAgreesWithTheListsItIsMadeOf) {
    // A set, so the count of 21 below also proves that no category name appears twice.
    std::set<std::string> names;
    int makeup = 0;
    for (const auto& row : Repository::categories()) {
        names.insert(row.name);
        auto size = Repository::stripSize(row.name);
        EXPECT_EQ(row.itemWidth, size.width) << row.name;
        EXPECT_EQ(row.gap, size.distance) << row.name;
        // The key depends on the fairy for some categories, so whether it is painted has to agree
        // with the table for all three.
        for (int n = 1; n <= 3; ++n) {
            std::string key = Repository::elementKey(row.name, n);
            EXPECT_EQ(row.chosenBy == game::ChosenBy::Painting, Repository::isColoring(key)) << key;
        }
        bool special = std::find(Repository::specialElementsArray.begin(), Repository::specialElementsArray.end(),
                                 row.name) != Repository::specialElementsArray.end();
        // The special elements are exactly those without a clear button.
        EXPECT_EQ(row.clearButton, !special) << row.name;
        EXPECT_TRUE(row.dressup);
        // Adding the flag counts the makeup rows; the total of 10 must match the length of the
        // makeup key list.
        makeup += row.makeup;
    }
    EXPECT_EQ(names.size(), 21u);
    EXPECT_EQ(makeup, 10);
    EXPECT_EQ(Repository::dressupKeys(2).size(), 21u);
    EXPECT_EQ(Repository::makeupKeys(2).size(), 10u);
    // Only categories with a version per fairy get a letter: "eye" for fairy 2 becomes "eyeB",
    // while "tiara" stays the same for fairy 3.
    EXPECT_EQ(Repository::elementKey("eye", 2), "eyeB");
    EXPECT_EQ(Repository::elementKey("eyelashes", 3), "eyelashesC");
    EXPECT_EQ(Repository::elementKey("tiara", 3), "tiara");
}

// A figure as the artwork builds it: body, default lashes, every variant 1 to 32 of every
// key that can be chosen, and a paint layer per painted key.
std::shared_ptr<rt::Clip> handMadeFigure() {
    auto figure = std::make_shared<rt::Clip>();
    auto add = [&](const std::string& name, int frames = 1) {
        auto c = std::make_shared<rt::Clip>(frames);
        c->setName(name);
        figure->addChild(c);
        return c;
    };
    // Three frames, one per fairy; composing moves the body and the default lashes to the frame
    // with the fairy's number.
    add("body", 3);
    add("eyelashesDefault", 3);
    // This is a copy, so adding the fairies' own keys below does not lengthen Repository's list.
    std::vector<std::string> keys = Repository::COMMON_DRESSUP_ELEMENTS;
    for (const char* own :
         {"eyeA", "eyeB", "eyeC", "lipsA", "lipsB", "lipsC", "eyelashesA", "eyelashesB", "eyelashesC"})
        keys.push_back(own);
    for (const auto& key : keys) {
        // A painted key gets one "Holder" layer instead of numbered variants. The area is added
        // first and the drawing clip named "paint" goes on top of it.
        if (Repository::isColoring(key)) {
            auto layer = add(key + "Holder");
            auto area = std::make_shared<rt::Shape>();
            // The fill is fully transparent, but the rectangle still gives the layer its 120 by 60
            // area, which later becomes the clipping rectangle.
            area->graphics().beginFill(0, 0).drawRect(0, 0, 120, 60);
            layer->addChild(area);
            auto paint = std::make_shared<rt::Shape>();
            paint->setName("paint");
            layer->addChild(paint);
        } else {
            for (int i = 1; i <= 32; ++i) add(key + std::to_string(i) + "");
            // A companion clip beside variant 4. Composing must leave it hidden even when variant
            // 4 itself is worn.
            add(key + "4Aux");
        }
    }
    return figure;
}

// Looks at the figure's direct children only, so what lies inside a paint layer does not count.
std::set<std::string> shown(const rt::Clip& figure) {
    std::set<std::string> names;
    for (const auto& c : figure.children())
        if (c->visible()) names.insert(c->name());
    return names;
}

TEST_F(WardrobeData, FairyThreesDressUpFigureShowsExactlyHerLook) {
    game::SetupPersData::setupPers();
    auto figure = handMadeFigure();
    t.stage().addChild(figure);
    // The handles keep the wings flapping, so they have to stay alive as long as the movement is
    // watched.
    rt::Handles flaps;
    game::composeFigure(*figure, 3, Repository::dressupKeys(3), flaps);
    // Every name not listed must be hidden, including the paint layers, since nothing has been
    // painted yet.
    EXPECT_EQ(shown(*figure),
              (std::set<std::string>{"body", "eyelashesDefault", "hair4", "tiara28", "eyeC4", "earrings10",
                                     "eyebrows13", "dress18", "wings22", "overtop28", "shoes3"}));
    EXPECT_EQ(figure->child<rt::Clip>("body")->currentFrame(), 3);
    EXPECT_EQ(figure->child<rt::Clip>("eyelashesDefault")->currentFrame(), 3);
    EXPECT_EQ(Repository::TOTAL_ELEMENTS_ARRAY.size(), 21u);
    auto wings = figure->childByName("wings22");
    // One half-beat takes 30 frames, from full width to 0.5. Fifteen frames in, the wings are
    // clearly narrower, and after 60 in total they have come back out.
    t.frames(15);
    EXPECT_LT(wings->scaleX(), 0.9);
    t.frames(45);
    EXPECT_GT(wings->scaleX(), 0.6);  // on its way back out
    EXPECT_TRUE(rt::tweens().isTweening(wings.get()));
    // Only the wings move; the dress has no tween.
    EXPECT_FALSE(rt::tweens().isTweening(figure->childByName("dress18").get()));
}

TEST_F(WardrobeData, ComposingAgainHidesWhatTheRecordNoLongerWears) {
    game::SetupPersData::setupPers();
    auto figure = handMadeFigure();
    rt::Handles flaps;
    game::composeFigure(*figure, 1, Repository::dressupKeys(1), flaps);
    EXPECT_TRUE(figure->childByName("dress4")->visible());
    // Variant 0 takes the dress off. The second composing works on the same figure, so it must
    // hide dress4 as well as show top1.
    Repository::PERS1.set("dress", 0);
    Repository::PERS1.set("top", 1);
    game::composeFigure(*figure, 1, Repository::dressupKeys(1), flaps);
    EXPECT_FALSE(figure->childByName("dress4")->visible());
    EXPECT_TRUE(figure->childByName("top1")->visible());
    EXPECT_FALSE(figure->childByName("dress4Aux")->visible());  // companions only by choosing
}

TEST_F(WardrobeData, PaintLayersShowOnlyWhatWasPaintedClippedToTheirArea) {
    game::SetupPersData::setupPers();
    auto figure = handMadeFigure();
    auto lips = figure->child<rt::Clip>("lipsBHolder");
    lips->setScale(2);  // the wardrobe's zoom must not change the clipping area
    auto bitmap = std::make_shared<rt::BitmapData>(4, 4);
    Repository::PERS2.setStrokes("lipsB",
                                 {rt::cmd::SetLineStyle{rt::LineStyle{8, rt::BitmapPaint{bitmap, {}, true, false}}},
                                  rt::cmd::MoveTo{10, 10}, rt::cmd::LineTo{50, 20}});
    rt::Handles flaps;
    game::composeFigure(*figure, 2, Repository::makeupKeys(2), flaps);
    EXPECT_TRUE(lips->visible());
    // The clip rectangle is looked into on the next lines, so the test has to stop here if there
    // is none.
    ASSERT_TRUE(lips->clipRect());
    // The rectangle is measured in the layer's own coordinates: 120 by 60, not the 240 by 120 that
    // the scale of 2 would make of it. Composing must also leave that scale as it was.
    EXPECT_EQ(lips->clipRect()->width, 120);
    EXPECT_EQ(lips->clipRect()->height, 60);
    EXPECT_EQ(lips->scaleX(), 2);
    const auto& replayed = game::paintOf(*lips)->graphics().commands();
    // The three stored commands come back as three, with nothing added. The check must stop the
    // test on failure because the first command is read next.
    ASSERT_EQ(replayed.size(), 3u);
    auto style = std::get<rt::cmd::SetLineStyle>(replayed[0]).style;
    EXPECT_TRUE(std::get<rt::BitmapPaint>(style->paint).smooth);
    // Nothing was painted on these two layers, so they stay hidden although both belong to the
    // makeup keys.
    EXPECT_FALSE(figure->childByName("eyeshadowHolder")->visible());
    EXPECT_FALSE(figure->childByName("blushHolder")->visible());
    // The makeup list has no wings: the figure's wing variants stay hidden.
    for (int i = 1; i <= 32; ++i) EXPECT_FALSE(figure->childByName("wings" + std::to_string(i))->visible());
}

TEST_F(WardrobeData, AWingFlapEndsWithItsHandleOrWhenItsTweensStop) {
    auto wings = std::make_shared<rt::Clip>();
    t.stage().addChild(wings);
    {
        // The inner block limits the handle's life. After 30 frames the wings are at their
        // narrowest, and the handle goes just as the way back begins.
        rt::Handle flap = game::startWingFlap(wings);
        t.frames(30);
        EXPECT_NEAR(wings->scaleX(), 0.5, 1e-6);
    }
    // Forty frames cover the 30 of the half-beat still running; after it no new one may start.
    t.frames(40);
    EXPECT_NEAR(wings->scaleX(), 1, 0.02);  // the running half-beat finishes
    EXPECT_FALSE(rt::tweens().isTweening(wings.get()));
    rt::Handle flap = game::startWingFlap(wings);
    t.frames(10);
    // The handle is still held here, so the flap can only end because its tween was stopped. A new
    // half-beat would have changed the width within the 70 frames that follow.
    rt::tweens().stopTweensOf(wings.get());
    double frozen = wings->scaleX();
    t.frames(70);
    EXPECT_EQ(wings->scaleX(), frozen);
}

}  // namespace
