// The screen table is the one place the shell learns of a screen, so a row missing,
// doubled, or claiming another screen's state would send the back key or the menu bar
// to the wrong screen without a word.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameClasses.h"
#include "ScreenTable.h"
#include "art/Art.h"
#include "com/data/GameStates.h"
#include "com/screens/GameScreen.h"
#include "runtime/Runtime.h"
#include "support/TestRuntime.h"

using namespace game;

TEST(ScreenTable, EveryScreenHasOneRowAndEveryStateOneOwner) {
    std::set<int> ids;
    std::set<std::string_view> views, states;
    for (const auto& row : screenTable()) {
        EXPECT_TRUE(ids.insert(static_cast<int>(row.id)).second) << row.view;
        EXPECT_TRUE(views.insert(row.view).second) << row.view;
        EXPECT_TRUE(row.make) << row.view;
        EXPECT_FALSE(row.states.empty()) << row.view;
        for (const auto& s : row.states) EXPECT_TRUE(states.insert(s.state).second) << s.state;
    }
    EXPECT_EQ(ids.size(), ScreenCount);
    for (int id = 0; id < int(ScreenCount); ++id) EXPECT_EQ(int(screenRow(ScreenId(id)).id), id);
}

TEST(ScreenTable, TheStatesBetweenScreensBelongToNone) {
    for (auto s : {state::Intro, state::Transition, state::QuitScreen}) EXPECT_FALSE(stateOwner(s).screen) << s;
    auto wardrobe = stateOwner(state::MakeupScreen);
    ASSERT_TRUE(wardrobe.screen);
    EXPECT_EQ(wardrobe.screen->id, ScreenId::Dressup);
    EXPECT_EQ(wardrobe.screen->view, "/dressup-screen");
}

TEST(ScreenTable, TheBackKeyActsOnlyWhereAScreenSaysWhat) {
    for (auto s : {state::MiniGamePanel, state::MemoryCongratz, state::JumperInGame, state::JumperGameOver,
                   state::JumperGameDone}) {
        auto owner = stateOwner(s);
        ASSERT_TRUE(owner.state) << s;
        EXPECT_FALSE(owner.state->back) << s;
        EXPECT_FALSE(owner.state->picture) << s;
    }
    // Saving with the photo tutorial shown takes no picture.
    EXPECT_FALSE(stateOwner(state::TutorialPhoto).state->picture);
    EXPECT_TRUE(stateOwner(state::TutorialPhoto).state->back);
}

// The row's contract must be about the symbol the screen is really built from, or the
// library check would prove the wrong artwork.
TEST(ScreenTable, EachScreenIsBuiltFromTheSymbolItsRowChecks) {
    test::TestRuntime t;
    game::registerGameClasses(rt::library());
    art::registerAll(rt::library());
    for (const auto& row : screenTable()) {
        ScreenRoutes routes{.open = [](ScreenId) {}, .destroySelf = [] {}};
        auto screen = row.make(routes);
        ASSERT_TRUE(screen) << row.view;
        EXPECT_EQ(screen->name(), row.art.symbol) << row.view;
    }
}
