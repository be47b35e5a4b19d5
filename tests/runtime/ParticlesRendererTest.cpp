/*
 * Steps an Emitter by hand and checks what a DisplayParticleRenderer bound to it leaves in a
 * Container. The fixture supplies the runtime with symbols A and B, a seeded Random and a layer on
 * the stage; a test adds its own emitter and then a renderer. No test calls the renderer to update
 * it: the layer has to follow from the emitter's own step() and clear(). Results are read back
 * through objectFor(), size() and the layer's children.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "ParticlesTestSupport.h"
#include "runtime/particles/DisplayParticleRenderer.h"
#include "support/TestRuntime.h"

using namespace rt;

namespace {

struct ParticlesRenderer : ::testing::Test {
    test::TestRuntime t;
    // The fixed seed makes each run draw the same numbers, so expectations on random picks and
    // depths cannot come and go.
    Random random{21};
    std::shared_ptr<Container> layer = std::make_shared<Container>();

    ParticlesRenderer() {
        test::defineDotSymbols(t.runtime().library());
        t.stage().addChild(layer);
    }
    // Named children already in the layer before any particle shows up.
    void addResidents(int n) {
        for (int i = 0; i < n; ++i) {
            auto s = std::make_shared<Shape>();
            s->setName("resident" + std::to_string(i));
            layer->addChild(s);
        }
    }
    // Goes through the children in stacking order and keeps those whose name starts with
    // "resident", so particle instances between them do not disturb the comparison.
    std::vector<std::string> residentOrder() const {
        std::vector<std::string> names;
        for (const auto& c : layer->children())
            if (c->name().rfind("resident", 0) == 0) names.push_back(c->name());
        return names;
    }
};

}  // namespace

TEST_F(ParticlesRenderer, EachParticleIsAnInstanceOfItsSymbol) {
    Emitter e(random);
    e.setRate(1);
    e.addInitializer<WeightedSymbol>(std::vector<WeightedSymbol::Choice>{{"A", 1}, {"B", 1}});
    // Life 100 and no Age action: nothing dies, so ten steps of 2 at rate 1 must leave exactly 20
    // particles.
    e.addInitializer<test::FixedStart>(0, 0, 100);
    DisplayParticleRenderer renderer(e, layer);
    for (int i = 0; i < 10; ++i) e.step(2);
    ASSERT_EQ(layer->numChildren(), 20);
    std::map<std::string, int> seen;
    for (const Particle& p : e.particles()) {
        auto o = renderer.objectFor(p);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->parent(), layer.get());
        auto clip = std::dynamic_pointer_cast<Clip>(o);
        ASSERT_TRUE(clip);
        // defineDotSymbols names the child "art" plus the symbol, so finding "artA" proves which
        // art the clip was built from.
        EXPECT_TRUE(clip->childByName("art" + p.symbol)) << p.symbol;
        ++seen[p.symbol];
    }
    EXPECT_GT(seen["A"], 0);
    EXPECT_GT(seen["B"], 0);
}

TEST_F(ParticlesRenderer, InstancesFollowTheirParticlesAfterEveryStep) {
    Emitter e(random);
    test::configureSparks(e);
    e.setPosition(360, 640);
    DisplayParticleRenderer renderer(e, layer);
    // Twelve steps of 2 cover 24 units while spark lives start at 15, so the later steps can
    // remove particles as well as add them.
    for (int step = 0; step < 12; ++step) {
        e.step(2);
        ASSERT_EQ(static_cast<std::size_t>(layer->numChildren()), e.particles().size());
        for (const Particle& p : e.particles()) {
            auto o = renderer.objectFor(p);
            ASSERT_TRUE(o);
            // Exact comparison is meant here: the values are to be handed over unchanged, not
            // computed again.
            EXPECT_EQ(o->x(), p.x);
            EXPECT_EQ(o->y(), p.y);
            EXPECT_EQ(o->scaleX(), p.scale);
            EXPECT_EQ(o->scaleY(), p.scale);
            EXPECT_EQ(o->alpha(), p.alpha);
            // The display keeps rotations within (-180, 180]; the particle need not.
            EXPECT_NEAR(std::remainder(o->rotation() - p.rotation, 360), 0, 1e-9);
        }
    }
}

TEST_F(ParticlesRenderer, DeadParticlesLeaveTheContainer) {
    addResidents(2);
    Emitter e(random);
    e.setRate(1);
    e.addInitializer<WeightedSymbol>(std::vector<WeightedSymbol::Choice>{{"A", 1}});
    e.addInitializer<test::FixedStart>(0, 0, 3);
    e.addAction<Age>();
    e.addAction<DieWhenLifeEnds>();
    DisplayParticleRenderer renderer(e, layer);
    e.step(2);  // two born, life 1 left
    // Holding the pointer keeps the object alive after its particle dies, so its parent can still
    // be asked for below.
    auto first = renderer.objectFor(e.particles().front());
    ASSERT_TRUE(first);
    EXPECT_EQ(layer->numChildren(), 4);
    // Life 3 less two steps of 2 is below zero, which ends the first pair.
    e.step(2);  // those two die, two more are born
    EXPECT_EQ(e.particles().size(), 2u);
    EXPECT_EQ(layer->numChildren(), 4);
    // The count is 4 before and after, so only this shows that the old instance really left and
    // was not kept in place of a new one.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(renderer.size(), 2u);
    // With no births to make up for the deaths, the second pair goes and just the residents
    // remain.
    e.setRate(0);
    e.step(2);
    EXPECT_EQ(layer->numChildren(), 2);
    EXPECT_EQ(residentOrder(), (std::vector<std::string>{"resident0", "resident1"}));
}

TEST_F(ParticlesRenderer, RandomDepthKeepsTheExistingChildrenInOrder) {
    // Five residents leave six gaps a particle can land in, counted below as 0 to 5 residents
    // above it.
    addResidents(5);
    const auto before = residentOrder();
    Emitter e(random);
    e.setRate(1);
    e.addInitializer<WeightedSymbol>(std::vector<WeightedSymbol::Choice>{{"B", 1}});
    e.addInitializer<test::FixedStart>(0, 0, 1000);
    DisplayParticleRenderer renderer(e, layer);
    for (int i = 0; i < 20; ++i) e.step(2);
    ASSERT_EQ(layer->numChildren(), 45);
    EXPECT_EQ(residentOrder(), before);
    // Particles land below, between and above the residents, not all on top.
    std::set<int> residentsAbove;
    for (const Particle& p : e.particles()) {
        const int at = layer->childIndex(renderer.objectFor(p).get());
        // A count of 0 means the particle lies over every resident, 5 that it lies under them all.
        int above = 0;
        for (int i = at + 1; i < layer->numChildren(); ++i)
            above += layer->childAt(i)->name().rfind("resident", 0) == 0;
        residentsAbove.insert(above);
    }
    EXPECT_EQ(residentsAbove, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ParticlesRenderer, ClearingTheEmitterOrEndingTheRendererEmptiesTheContainer) {
    addResidents(1);
    Emitter e(random);
    test::configureSparks(e);
    {
        DisplayParticleRenderer renderer(e, layer);
        // Ten units are less than the shortest spark life of 15, so all ten particles are still
        // there, plus one resident: 11.
        for (int i = 0; i < 5; ++i) e.step(2);
        EXPECT_EQ(layer->numChildren(), 11);
        e.clear();
        EXPECT_EQ(layer->numChildren(), 1);
        EXPECT_EQ(renderer.size(), 0u);
        for (int i = 0; i < 5; ++i) e.step(2);
        EXPECT_EQ(layer->numChildren(), 11);
    }
    // The particles live on, no longer shown.
    EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(e.particles().size(), 10u);
    // Particles born now must not reach the layer, so the emitter may no longer call the renderer
    // that ended with the block.
    e.step(2);
    EXPECT_EQ(layer->numChildren(), 1);
}

TEST_F(ParticlesRenderer, ARendererTakesOverParticlesAlreadyAlive) {
    Emitter e(random);
    test::configureSparks(e);
    // These steps run before there is a renderer, so the six particles can only be shown by its
    // constructor.
    for (int i = 0; i < 3; ++i) e.step(2);
    DisplayParticleRenderer renderer(e, layer);
    EXPECT_EQ(layer->numChildren(), 6);
    EXPECT_EQ(renderer.size(), 6u);
}

TEST_F(ParticlesRenderer, EitherTheEmitterOrTheContainerMayGoFirst) {
    // Held by pointer so that the emitter can be destroyed while the renderer is still in scope.
    auto emitter = std::make_unique<Emitter>(random);
    test::configureSparks(*emitter);
    {
        DisplayParticleRenderer renderer(*emitter, layer);
        for (int i = 0; i < 5; ++i) emitter->step(2);
        // The layer must empty at once; the renderer's own destructor then runs with the emitter
        // already gone.
        emitter.reset();
        EXPECT_EQ(layer->numChildren(), 0);
    }
    Emitter e(random);
    test::configureSparks(e);
    // Not added to the stage, so the reset below gives up the only reference the test has.
    auto doomed = std::make_shared<Container>();
    DisplayParticleRenderer renderer(e, doomed);
    for (int i = 0; i < 5; ++i) e.step(2);
    EXPECT_EQ(doomed->numChildren(), 10);
    doomed.reset();
    for (int i = 0; i < 5; ++i) e.step(2);  // nowhere to show them; nothing breaks
    EXPECT_EQ(renderer.size(), 0u);
}

TEST_F(ParticlesRenderer, ASymbolWithoutArtIsReportedAndTheRunGoesOn) {
    Emitter e(random);
    e.setRate(1);
    e.addInitializer<WeightedSymbol>(std::vector<WeightedSymbol::Choice>{{"missing", 1}});
    e.addInitializer<test::FixedStart>(0, 0, 3);
    DisplayParticleRenderer renderer(e, layer);
    // One unit at rate 1 brings one birth, and the failed lookup has to come out of step() itself.
    EXPECT_THROW(e.step(1), SymbolNotFound);
    EXPECT_EQ(layer->numChildren(), 0);
    // Clearing must also work after a step cut short by the exception.
    e.clear();
    EXPECT_TRUE(e.particles().empty());
}

TEST_F(ParticlesRenderer, TheSameSeedStacksTheSameWay) {
    auto run = [this](std::uint64_t seed) {
        // A fresh Random per run; the fixture's own would carry its state from one run into the
        // next.
        Random r(seed);
        Emitter e(r);
        test::configureSparks(e);
        layer->removeChildren();
        addResidents(3);
        DisplayParticleRenderer renderer(e, layer);
        // Pointers differ from run to run, so each instance is turned into text such as "7A", its
        // particle's id and symbol, before the orders are compared.
        std::map<const DisplayObject*, std::string> label;
        for (int i = 0; i < 15; ++i) e.step(2);
        for (const Particle& p : e.particles()) label[renderer.objectFor(p).get()] = std::to_string(p.id) + p.symbol;
        std::vector<std::string> order;
        // An object without a label is a resident and goes by its name; asking count() first keeps
        // label[] from adding an empty entry.
        for (const auto& c : layer->children()) order.push_back(label.count(c.get()) ? label[c.get()] : c->name());
        return order;
    };
    EXPECT_EQ(run(4), run(4));
    EXPECT_NE(run(4), run(5));
}
