/*
 * Ties screens to their view path, factory, per-state back action, art contract and class links in
 * one constant table, and finds rows in it by screen id or by state name. The controller's open()
 * takes a row to build a screen and report its view. A back press goes the other way: the current
 * state name leads through stateOwner to a row, whose action then gets the controller and the
 * shown screen. The contract collection also walks the rows. Lookups return the first match, so
 * ids and state names must stay unique across the table.
 */
#include "ScreenTable.h"

#include <stdexcept>

#include "SymbolContracts.h"
#include "art/PlayerSelectArt.h"
#include "art/SymbolNames.h"
#include "codeIgniter.h"
#include "com/data/GameStates.h"
#include "com/screens/cleanupScreen.h"
#include "com/screens/dressupScreen.h"
#include "com/screens/hairScreen.h"
#include "com/screens/introScreen.h"
#include "com/screens/jumperScreen.h"
#include "com/screens/manicureAnimScreen.h"
#include "com/screens/manicureScreen.h"
#include "com/screens/photoScreen.h"
#include "com/screens/playerSelectScreen.h"
#include "com/screens/puzzleScreen.h"
#include "com/screens/villageScreen.h"
#include "com/utils/BasicButon.h"
#include "runtime/display/Text.h"
#include "runtime/library/Library.h"

namespace game {

namespace {

// Each instantiation is a plain function whose address fits ScreenRow::make. Screen has to derive
// from GameScreen and take the routes in its constructor, or the row does not compile.
template <class Screen>
std::shared_ptr<GameScreen> made(const ScreenRoutes& routes) {
    return std::make_shared<Screen>(routes);
}

// The screen's own back operation; the row's `make` guarantees the type.
template <class Screen, void (Screen::*Operation)()>
void screenBack(codeIgniter&, GameScreen& screen) {
    (static_cast<Screen&>(screen).*Operation)();
}

// These two wrap controller methods in the BackAction signature and ignore the screen, because the
// confirmation panel is the controller's child. Opening it moves the game to QuitScreen, a state
// no row owns, so another back press does nothing while the panel is up.
void askToQuitGame(codeIgniter& controller, GameScreen&) { controller.askToQuitGame(); }
void askToLeaveHub(codeIgniter& controller, GameScreen&) { controller.askToLeaveHub(); }

using Hidden = std::vector<std::string_view>;
namespace n = art::names;

// The links go by symbol name, while the intro row's buttonChild entries go by the names of placed
// children and require them to be BasicButon.
void linkIntroButtons(rt::Library& library) {
    for (const char* button : {n::PlayButtonSymbol, n::SoundButtonSymbol, n::PrivacyButtonSymbol})
        library.linkClass<BasicButon>(button);
}

// The hub's signs and the chooser's cards belong to the picture: they stay where drawn.
void linkHubButtons(rt::Library& library) {
    // The three chooser symbols are linked together with the hub's signs because the hub's row
    // also owns the MiniGamePanel state.
    for (const char* button :
         {"chooserPuzzleBtn", "chooserJumperBtn", "chooserCloseBtn", "villageActivityBtn_playerSelect",
          "villageActivityBtn_hair", "villageActivityBtn_dressup", "villageActivityBtn_cleanup",
          "villageActivityBtn_makeup", "villageActivityBtn_manicure", "villageActivityBtn_photo",
          "villageActivityBtn_miniGames"})
        library.linkClass<FixedButon>(button);
}

// The name panel's two buttons give the same little press as every button.
void linkSelectButtons(rt::Library& library) {
    for (const char* button : {art::select::ConfirmSymbol, art::select::CloseSymbol})
        library.linkClass<FixedButon>(button);
}

}  // namespace

// The table is built on the first call, which avoids relying on the order in which statics of
// different source files are initialised. The artContract() functions run during that build, so
// they must not call screenTable() or gameContracts(): re-entering the initialisation of a local
// static is undefined.
const std::vector<ScreenRow>& screenTable() {
    using namespace state;
    // A state given by name alone has no back action and takes no picture: in the Village row,
    // back asks to leave the hub in VillageScreen but does nothing in MiniGamePanel. The class in
    // screenBack must be the one in the same row's made, since the cast is unchecked. A view
    // starts with a slash because it is appended directly to GAME_ID. Rows that end after the art
    // contract leave linkClasses null.
    static const std::vector<ScreenRow> rows{
        {ScreenId::Intro,
         "/intro-screen",
         made<introScreen>,
         {{IntroScreen, askToQuitGame}},
         {n::IntroSymbol,
          0,
          {buttonChild(n::PlayBtn), buttonChild(n::SoundBtn, 2), buttonChild(n::PrivacyBtn), moreGamesChild(),
           coverChild()}},
         linkIntroButtons},
        {ScreenId::PlayerSelect,
         "/character-select-screen",
         made<playerSelectScreen>,
         {{PlayerSelectScreen, screenBack<playerSelectScreen, &playerSelectScreen::destroyPlayerSelectScreen>,
           Hidden{"moreGamesBtn"}}},
         {art::select::ScreenSymbol,
          0,
          {{"pers1Btn"},
           {"pers2Btn"},
           {"pers3Btn"},
           {art::select::NamePanel},
           menuBarChild(),
           moreGamesChild(),
           coverChild()}},
         linkSelectButtons},
        {ScreenId::Village,
         "/village-screen",
         made<villageScreen>,
         {{VillageScreen, askToLeaveHub, Hidden{"moreGamesBtn"}}, {MiniGamePanel}},
         {n::VillageSymbol,
          0,
          {buttonChild(n::PlayerSelectBtn), buttonChild(n::CleanupBtn), buttonChild(n::HairBtn),
           buttonChild(n::DressupBtn), buttonChild(n::MakeupBtn), buttonChild(n::PhotoBtn), buttonChild(n::ManicureBtn),
           buttonChild(n::MiniGamesBtn), menuBarChild(), moreGamesChild(), coverChild()}},
         linkHubButtons},
        {ScreenId::Cleanup,
         "/facial-screen",
         made<cleanupScreen>,
         {{CleanupScreen, screenBack<cleanupScreen, &cleanupScreen::backClicked>, Hidden{"moreGamesBtn"}}},
         cleanupScreen::artContract(),
         cleanupScreen::linkClasses},
        {ScreenId::Hair,
         "/hair-screen",
         made<hairScreen>,
         {{HairScreen, screenBack<hairScreen, &hairScreen::backClicked>, Hidden{"moreGamesBtn"}}},
         hairScreen::artContract(),
         hairScreen::linkClasses},
        {ScreenId::Dressup,
         "/dressup-screen",
         made<dressupScreen>,
         {{DressupScreen, screenBack<dressupScreen, &dressupScreen::backClicked>,
           Hidden{"moreGamesBtn", "slider", "dressupButtonsHolder", "bgSlider", "mySlider", "drawElem",
                  "makeupHolder"}},
          {MakeupScreen, screenBack<dressupScreen, &dressupScreen::backClicked>,
           Hidden{"moreGamesBtn", "slider", "makeupButtonsHolder", "bgSlider", "mySlider", "drawElem",
                  "makeupHolder"}}},
         dressupScreen::artContract(),
         dressupScreen::linkClasses},
        {ScreenId::Photo,
         "/photo-screen",
         made<photoScreen>,
         {{PhotoScreen, screenBack<photoScreen, &photoScreen::backClicked>,
           Hidden{"saveBtn", "bgBtn", "stickerSlider", "slider", "recicle", "moreGamesBtn", "princeBtn"}},
          {TutorialPhoto, screenBack<photoScreen, &photoScreen::closeTutorial>}},
         photoScreen::artContract(),
         photoScreen::linkClasses},
        {ScreenId::ManicureAnim,
         "/manicure-anim-screen",
         made<manicureAnimScreen>,
         {{ManicureAnimScreen, screenBack<manicureAnimScreen, &manicureAnimScreen::backClicked>,
           Hidden{"moreGamesBtn", "manicureBtn"}}},
         manicureAnimScreen::artContract(),
         manicureAnimScreen::linkClasses},
        {ScreenId::Manicure,
         "/manicure-screen",
         made<manicureScreen>,
         {{ManicureScreen, screenBack<manicureScreen, &manicureScreen::manicureAnimClicked>,
           Hidden{"moreGamesBtn", "manicureAnimBtn", "slider", "bgBtn", "saveBtn"}}},
         manicureScreen::artContract(),
         manicureScreen::linkClasses},
        {ScreenId::Puzzle,
         "/puzzle-screen",
         made<puzzleScreen>,
         {{PuzzleScreen, screenBack<puzzleScreen, &puzzleScreen::backClicked>, Hidden{"moreGamesBtn"}},
          {PuzzleFirstScreen, screenBack<puzzleScreen, &puzzleScreen::closeFirstImage>},
          {MemoryCongratz}},
         {"puzzleScreen", 0, {coverChild(), menuBarChild(), moreGamesChild(), {"gameHolder"}, {"firstImage"}}}},
        {ScreenId::Jumper,
         "/jumper-screen",
         made<jumperScreen>,
         {{JumperIntro, screenBack<jumperScreen, &jumperScreen::quitGameEvent>},
          {JumperInGame},
          {JumperGameOver},
          {JumperGameDone}},
         {"jumperScreen"}},
    };
    // StateOwner keeps addresses of rows and states inside this vector; they stay valid because it
    // is const and lives until the program ends.
    return rows;
}

// Searches by id rather than indexing, so the order of rows need not follow ScreenId.
const ScreenRow& screenRow(ScreenId id) {
    for (const auto& row : screenTable())
        if (row.id == id) return row;
    // A missing row is a programming error, hence an exception and not a null result. The
    // controller's open() looks the row up first, so the throw comes before it changes any screen.
    throw std::logic_error("a screen without a row in the screen table");
}

// Returns the row and the matching state inside it: MakeupScreen gives the Dressup row with its
// second state, whose hidden controls differ from those of the first.
StateOwner stateOwner(std::string_view state) {
    for (const auto& row : screenTable())
        for (const auto& s : row.states)
            if (s.state == state) return {&row, &s};
    // An unowned state is normal, for example during a transition, so both pointers come back
    // null. Callers must test them before use, as backPressed does with the state.
    return {};
}

}  // namespace game
