// The fairies flying over the title hold each wing pose for two frames: each of them,
// her flight and her wings are drawn apart, or every pose's second frame would make a
// picture of the whole fairy to be dropped at the next.
#include <gtest/gtest.h>

#include <set>

#include "art/PlayerSelectArt.h"
#include "support/GameSession.h"

TEST(IntroFlyers, EveryFlyingFairyHerFlightAndHerWingsAreDrawnApart) {
    test::GameSession game;
    game.frames(2);
    std::set<const rt::DisplayObject*> apart;
    for (const auto& weak : game.runtime.runtime().takeDrawnApart())
        if (auto o = weak.lock()) apart.insert(o.get());
    int flyers = 0;
    auto screen = game.find("introScreen");
    ASSERT_TRUE(screen);
    for (const auto& flight : static_cast<const rt::Container&>(*screen).children()) {
        auto* holder = dynamic_cast<const rt::Container*>(flight.get());
        if (!holder) continue;
        for (const auto& fairy : holder->children()) {
            auto* figure = dynamic_cast<const rt::Container*>(fairy.get());
            auto wings = figure ? figure->childByName(art::select::Wings) : nullptr;
            if (!wings) continue;
            ++flyers;
            EXPECT_TRUE(apart.count(flight.get()) && apart.count(fairy.get()) && apart.count(wings.get()))
                << "flying fairy " << flyers;
        }
    }
    EXPECT_EQ(flyers, 3);
}
