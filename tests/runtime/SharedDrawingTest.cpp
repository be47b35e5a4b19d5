#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/library/Library.h"

using namespace rt;

namespace {

std::shared_ptr<Shape> addShape(Container& parent) {
    auto s = std::make_shared<Shape>();
    parent.addChild(s);
    return s;
}

// The shapes of a tree, depth first, in the order they are shown.
void shapesOf(const DisplayObject& o, std::vector<const Shape*>& out) {
    if (auto* s = dynamic_cast<const Shape*>(&o)) out.push_back(s);
    if (auto* c = dynamic_cast<const Container*>(&o))
        for (const auto& child : c->children()) shapesOf(*child, out);
}
std::vector<const Shape*> shapesOf(const DisplayObject& o) {
    std::vector<const Shape*> out;
    shapesOf(o, out);
    return out;
}

// A sticker of two shapes and a path, the way the art draws one.
void sticker(Clip& c) {
    auto& body = addShape(c)->graphics();
    body.lineStyle(4, 0x6B3B7A).beginFill(0xF7A8C8).drawCircle(0, 0, 40).endFill();
    auto& shine = addShape(c)->graphics();
    shine.beginFill(0xFFFFFF, 0.5).drawPath("M -20 -20 Q 0 -34 20 -20 Z").endFill();
}

}  // namespace

// Fifty instances of a symbol cost the drawings of one, and every one shows them.
TEST(SharedDrawing, InstancesOfASymbolShareOneDrawingPerShape) {
    Library lib;
    lib.defineArt("sticker", sticker);
    auto before = Graphics::drawingsMade();
    std::vector<std::shared_ptr<Clip>> stickers;
    for (int i = 0; i < 50; ++i) stickers.push_back(lib.create("sticker"));
    EXPECT_EQ(Graphics::drawingsMade() - before, 2u);

    auto first = shapesOf(*stickers.front());
    ASSERT_EQ(first.size(), 2u);
    for (const auto& s : stickers) {
        auto shapes = shapesOf(*s);
        ASSERT_EQ(shapes.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(shapes[i]->graphics().drawing(), first[i]->graphics().drawing());
            EXPECT_EQ(shapes[i]->graphics().revision(), first[i]->graphics().revision());
        }
        EXPECT_EQ(shapes[0]->graphics().commands().size(), 4u);
        EXPECT_TRUE(shapes[0]->hitsLocal(0, 0));
    }
}

// Drawing into one instance after it was made leaves every other one as it was,
// the first included, and instances made later still show the symbol's art.
TEST(SharedDrawing, ChangingOneInstanceCopiesItsDrawingFirst) {
    Library lib;
    lib.defineArt("sticker", sticker);
    auto a = lib.create("sticker");
    auto b = lib.create("sticker");
    auto& aBody = const_cast<Shape*>(shapesOf(*a)[0])->graphics();
    auto& bBody = const_cast<Shape*>(shapesOf(*b)[0])->graphics();
    auto shared = bBody.drawing();
    auto sharedRevision = bBody.revision();

    struct Case {
        const char* what;
        std::function<void(Graphics&)> change;
    };
    for (const Case& c : std::vector<Case>{
             {"a drawing call", [](Graphics& g) { g.beginFill(0x000000).drawRect(0, 0, 5, 5); }},
             {"a path", [](Graphics& g) { g.drawPath("M 0 0 L 9 9"); }},
             {"replaying itself", [](Graphics& g) { g.replay(g.commands()); }},
             {"clearing", [](Graphics& g) { g.clear(); }},
         }) {
        auto other = lib.create("sticker");
        auto& g = const_cast<Shape*>(shapesOf(*other)[0])->graphics();
        auto size = g.commands().size();
        c.change(g);
        EXPECT_NE(g.drawing(), shared) << c.what;
        EXPECT_NE(g.commands().size(), size) << c.what;
        EXPECT_EQ(bBody.drawing(), shared) << c.what;
        EXPECT_EQ(bBody.revision(), sharedRevision) << c.what;
        EXPECT_EQ(bBody.commands().size(), 4u) << c.what;
    }

    aBody.clear();
    aBody.beginFill(0x00FF00).drawRect(0, 0, 10, 10);
    EXPECT_EQ(aBody.commands().size(), 2u);
    EXPECT_EQ(bBody.commands().size(), 4u);
    auto later = lib.create("sticker");
    EXPECT_EQ(shapesOf(*later)[0]->graphics().drawing(), shared);
    EXPECT_EQ(shapesOf(*later)[0]->graphics().commands().size(), 4u);
}

// Each instance keeps its own timeline, frame actions and frame content; only the
// drawings are shared.
TEST(SharedDrawing, TimelinesAndFrameActionsStayPerInstance) {
    Library lib;
    lib.defineArt("blinker", [](Clip& c) {
        c.setTotalFrames(3);
        auto eye = std::make_shared<Shape>();
        eye->graphics().beginFill(0x6B3B7A).drawCircle(0, 0, 10);
        c.addFrameChild(eye, 2, 3);
        c.addFrameAction(3, [eye](Clip& self) {
            eye->graphics().beginFill(0xFFFFFF).drawCircle(0, 0, 4);  // drawn on each instance's own frame
            self.setNumber("blinks", self.number("blinks") + 1);
            self.stop();
        });
    });
    auto a = lib.create("blinker");
    auto b = lib.create("blinker");
    for (int i = 0; i < 3; ++i) a->advance();  // frame 1 shown, then 2 and 3
    for (int i = 0; i < 2; ++i) b->advance();
    EXPECT_EQ(a->currentFrame(), 3);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(a->number("blinks"), 1);
    EXPECT_EQ(b->currentFrame(), 2);
    EXPECT_TRUE(b->isPlaying());
    EXPECT_EQ(b->number("blinks"), 0);
    ASSERT_EQ(shapesOf(*a).size(), 1u);
    ASSERT_EQ(shapesOf(*b).size(), 1u);
    EXPECT_EQ(shapesOf(*a)[0]->graphics().commands().size(), 4u);  // its eye got the shine
    EXPECT_EQ(shapesOf(*b)[0]->graphics().commands().size(), 2u);  // not yet
}

// Art that draws each instance differently (from some state of the game, say) is
// caught: every instance shows what its own build drew.
TEST(SharedDrawing, ArtThatDrawsDifferentlyPerInstanceIsNotShared) {
    Library lib;
    int made = 0;
    lib.defineArt("counter", [&made](Clip& c) {
        ++made;
        auto& g = addShape(c)->graphics();
        g.beginFill(0x6B3B7A);
        for (int i = 0; i < made; ++i) g.drawRect(i * 10, 0, 8, 8);
    });
    std::vector<std::shared_ptr<Clip>> counters;
    for (int i = 0; i < 4; ++i) counters.push_back(lib.create("counter"));
    // Each shows its own count of boxes: more for every later instance.
    std::size_t last = 0;
    for (std::size_t i = 0; i < counters.size(); ++i) {
        auto shapes = shapesOf(*counters[i]);
        ASSERT_EQ(shapes.size(), 1u) << i;
        std::size_t boxes = shapes[0]->graphics().commands().size() - 1;
        EXPECT_GT(boxes, last) << i;
        last = boxes;
    }
    EXPECT_EQ(shapesOf(*counters[0])[0]->graphics().commands().size(), 2u);
    EXPECT_EQ(last, std::size_t(made));
}

// Symbols placed inside others share their drawings as well, and shapes a game
// class makes for itself are its own.
TEST(SharedDrawing, NestedSymbolsShareAndClassesKeepTheirOwn) {
    Library lib;
    lib.defineArt("sticker", sticker);
    lib.defineArt("sheet", [&lib](Clip& c) {
        for (int i = 0; i < 3; ++i) c.addChild(lib.create("sticker"));
    });
    struct Badge : Clip {
        Badge() { addShape(*this)->graphics().beginFill(0xFFD700).drawCircle(0, 0, 5); }
    };
    lib.linkClass<Badge>("badge");
    lib.defineArt("badge", sticker);

    auto before = Graphics::drawingsMade();
    auto sheet1 = lib.create("sheet");
    auto sheet2 = lib.create("sheet");
    EXPECT_EQ(Graphics::drawingsMade() - before, 2u);
    auto s1 = shapesOf(*sheet1), s2 = shapesOf(*sheet2);
    ASSERT_EQ(s1.size(), 6u);
    ASSERT_EQ(s2.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(s1[i]->graphics().drawing(), s2[i]->graphics().drawing());

    auto b1 = lib.create("badge"), b2 = lib.create("badge");
    auto own1 = shapesOf(*b1), own2 = shapesOf(*b2);
    ASSERT_EQ(own1.size(), 3u);
    EXPECT_NE(own1[0]->graphics().drawing(), own2[0]->graphics().drawing());  // made by the class
    EXPECT_EQ(own1[1]->graphics().drawing(), own2[1]->graphics().drawing());  // the symbol's art
}
