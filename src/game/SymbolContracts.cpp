#include "SymbolContracts.h"

#include <stdexcept>

#include "art/SymbolNames.h"
#include "com/utils/BasicButon.h"
#include "com/utils/menuButtons.h"
#include "com/utils/moreGamesButton.h"
#include "runtime/display/Text.h"
#include "tranzitionAnim.h"

namespace game {

namespace {
namespace n = art::names;

ChildNeed button(const char* name, int frames = 0) { return childOfClass<BasicButon>(name, "BasicButon", frames); }
ChildNeed cover() { return childOfClass<tranzitionAnim>(n::TransitionChild, "tranzitionAnim"); }
ChildNeed menuBar() { return childOfClass<menuButtons>(n::MenuBarChild, "menuButtons"); }
ChildNeed moreGames() { return childOfClass<moreGamesButton>(n::MoreGamesBtn, "moreGamesButton"); }
}  // namespace

const std::vector<SymbolContract>& gameContracts() {
    static const std::vector<SymbolContract> contracts{
        {n::TransitionSymbol, 0, {}, {{n::CloseLabel, n::ClosedEvent}, {n::OpenLabel, n::OpenedEvent}}},
        {n::MenuBarSymbol,
         0,
         {{n::BlackScreen}, {n::MenuBtn, 2}, {n::RateBtn}, {n::SoundBtn, 2}, {n::SaveBtn}, {n::BackBtn, 2}}},
        {n::IntroSymbol, 0, {button(n::PlayBtn), button(n::SoundBtn, 2), button(n::PrivacyBtn), moreGames(), cover()}},
        {n::VillageSymbol,
         0,
         {button(n::PlayerSelectBtn), button(n::CleanupBtn), button(n::HairBtn), button(n::DressupBtn),
          button(n::MakeupBtn), button(n::PhotoBtn), button(n::ManicureBtn), button(n::MiniGamesBtn), menuBar(),
          moreGames(), cover()}},
        {n::StandInSymbol, 0, {childOfClass<rt::Text>(n::TitleText, "text"), menuBar(), cover()}},
        {n::QuitPanelSymbol, 0, {button(n::YesBtn), button(n::NoBtn)}},
        {n::MiniGamePanelSymbol, 0, {button(n::PuzzleBtn), button(n::JumperBtn), button(n::CloseBtn)}},
        // Frame 2 is its "saved" look.
        {n::PictureSavedSymbol, 2},
        // The pointer trail's sparkle.
        {"bat1"},
    };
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
