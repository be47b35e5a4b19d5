#include "SymbolContracts.h"

#include <stdexcept>

#include "PlatformJump/Game.h"
#include "ScreenTable.h"
#include "art/SymbolNames.h"
#include "com/screens/cleanupScreen.h"
#include "com/screens/dressupScreen.h"
#include "com/screens/hairScreen.h"
#include "com/screens/manicureAnimScreen.h"
#include "com/screens/photoScreen.h"
#include "com/screens/puzzleScreen.h"
#include "com/utils/BasicButon.h"
#include "com/utils/menuButtons.h"
#include "com/utils/moreGamesButton.h"
#include "runtime/display/Text.h"
#include "tranzitionAnim.h"

namespace game {

namespace n = art::names;

ChildNeed buttonChild(const char* name, int frames) { return childOfClass<BasicButon>(name, "BasicButon", frames); }
ChildNeed coverChild() { return childOfClass<tranzitionAnim>(n::TransitionChild, "tranzitionAnim"); }
ChildNeed menuBarChild() { return childOfClass<menuButtons>(n::MenuBarChild, "menuButtons"); }
ChildNeed moreGamesChild() { return childOfClass<moreGamesButton>(n::MoreGamesBtn, "moreGamesButton"); }

namespace {
ChildNeed button(const char* name) { return buttonChild(name); }

std::vector<SymbolContract> collectContracts() {
    std::vector<SymbolContract> all{
        {n::TransitionSymbol, 0, {}, {{n::CloseLabel, n::ClosedEvent}, {n::OpenLabel, n::OpenedEvent}}},
        {n::MenuBarSymbol,
         0,
         {{n::BlackScreen}, {n::MenuBtn, 2}, {n::RateBtn}, {n::SoundBtn, 2}, {n::SaveBtn}, {n::BackBtn, 2}}},
        {n::QuitPanelSymbol,
         0,
         {button(n::YesBtn), button(n::NoBtn)},
         {{n::QuitLeaveGameLabel}, {n::QuitBackToStartLabel}}},
        {n::MiniGamePanelSymbol, 0, {button(n::PuzzleBtn), button(n::JumperBtn), button(n::CloseBtn)}},
        // Frame 2 is its "saved" look.
        {n::PictureSavedSymbol, 2},
        // The pointer trail's sparkle.
        {"bat1"},
    };
    // The care screens' shared symbols: the painted dot, the step strips and their points.
    for (auto& c : cleanupScreen::careContracts()) all.push_back(std::move(c));
    // The photo studio's strip, trash, prince parts and panels.
    for (auto& c : photoScreen::studioContracts()) all.push_back(std::move(c));
    // The hair and hand care's own step strips, a group for each of their steps.
    auto stepStrip = [](const char* symbol, int steps) {
        std::vector<ChildNeed> groups;
        for (int i = 1; i <= steps; ++i) groups.push_back({"grup" + std::to_string(i)});
        return SymbolContract{symbol, 0, groups};
    };
    all.push_back(stepStrip("sliderHair", hairScreen::MaxSteps));
    all.push_back(stepStrip("sliderManicureANim", manicureAnimScreen::MaxSteps));
    // The mini-games' clips and panels.
    for (auto& c : puzzleScreen::contracts()) all.push_back(std::move(c));
    for (auto& c : Game::contracts()) all.push_back(std::move(c));
    // The wardrobe's rows, its strip's clear button and backing, the brush and the figures.
    for (auto& c : dressupScreen::wardrobeContracts()) all.push_back(std::move(c));
    // Several screens may share one symbol (the stand-ins): it is checked once.
    for (const auto& row : screenTable()) {
        bool known = false;
        for (const auto& c : all) known = known || c.symbol == row.art.symbol;
        if (!known) all.push_back(row.art);
    }
    return all;
}
}  // namespace

const std::vector<SymbolContract>& gameContracts() {
    static const std::vector<SymbolContract> contracts = collectContracts();
    return contracts;
}

void checkLibraryInDebugBuilds([[maybe_unused]] const rt::Library& library) {
#ifndef NDEBUG
    auto problems = checkLibrary(library, gameContracts());
    if (problems.empty()) return;
    std::string message = "the artwork breaks what the game asks of it:";
    for (const auto& p : problems) message += "\n  " + p;
    throw std::logic_error(message);
#endif
}

}  // namespace game
