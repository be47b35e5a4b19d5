/*
 * Sets up the cleanup screen for the chosen fairy and lists the artwork it relies on. The
 * constructor takes the callbacks from the routes, then setupScreen shows that fairy's face and
 * hairs, creates the step slider and wires the back button. The contract methods name symbols by
 * the same numbered patterns, so a renamed or renumbered symbol has to change in both places.
 */
#include "com/screens/cleanupScreen.h"

#include "SymbolContracts.h"
#include "com/data/Repository.h"
#include "com/utils/specialSlider.h"
#include "runtime/library/Library.h"

namespace game {

cleanupScreen::cleanupScreen(ScreenRoutes routes)
    : animEngine("cleanupScreen"), addVillage_(routes.to(ScreenId::Village)), destroyParent_(routes.destroySelf) {
    Repository::GAME_STATE = state::CleanupScreen;
    setupScreen();
}

cleanupScreen::~cleanupScreen() = default;

void cleanupScreen::setupScreen() {
    // This points at the Repository's own list and is not a copy, so a change to either is seen
    // through both.
    myElementsArray = &Repository::cleanupSteps;
    for (const char* name : {"pers", "eyes"})
        if (auto c = child<rt::Clip>(name)) c->gotoAndStop(Repository::persSelected);
    mySlider = createSlider("sliderCleanup", MaxSteps);
    listenToBackButton([this] { backClicked(); });
    // Every fairy has stray hairs of her own; the tweezers work on all of them, but
    // only the chosen fairy's are seen.
    int first = (Repository::persSelected - 1) * HairsPerFairy + 1;
    // For fairy 2, first is 27, so hairs 27 to 52 show. The loop ends at the first number not
    // found, so a gap in the numbering would leave the later hairs unset.
    for (int n = 1;; ++n) {
        auto hair = childByName("pensetaRemove" + std::to_string(n));
        if (!hair) break;
        hair->setAlpha(n >= first && n < first + HairsPerFairy ? 1 : 0);
    }
}

void cleanupScreen::setUp() {
    // Set again before the base set-up, so the state holds even if it changed after construction.
    Repository::GAME_STATE = state::CleanupScreen;
    animEngine::setUp();
}

void cleanupScreen::backClicked() { leaveThrough(addVillage_, destroyParent_); }

SymbolContract cleanupScreen::artContract() {
    std::vector<ChildNeed> children{{"pers", 3},  {"eyes", 3},    {"maskHolder_mc"}, {"soundHolder"},
                                    {"bgSlider"}, menuBarChild(), moreGamesChild(),  coverChild()};
    // Only steps of animation types 1 and 2 need a mask, named after the step's nume.
    for (const auto& record : Repository::cleanupSteps)
        if (record.animationType == 1 || record.animationType == 2) children.push_back({record.nume + "Mask", 3});
    for (int n = 1; n <= 10; ++n) {
        children.push_back({"cos" + std::to_string(n), 2});
        children.push_back({"shadowCos" + std::to_string(n), 2});
    }
    // 3 times 26 gives 78 hairs, numbered without a gap as the loop in setupScreen needs.
    for (int n = 1; n <= 3 * HairsPerFairy; ++n) children.push_back({"pensetaRemove" + std::to_string(n)});
    return {"cleanupScreen", 0, std::move(children)};
}

std::vector<SymbolContract> cleanupScreen::careContracts() {
    std::vector<SymbolContract> all{{"maskBubbleDot"}};
    std::vector<ChildNeed> groups;
    for (int i = 1; i <= MaxSteps; ++i) groups.push_back({"grup" + std::to_string(i)});
    all.push_back({"sliderCleanup", 0, groups});
    // A panel's number is also its point count: pointPanel3 has point1 to point3, pointPanel6 has
    // point1 to point6.
    for (int count = 3; count <= 6; ++count) {
        std::vector<ChildNeed> points;
        for (int i = 1; i <= count; ++i) points.push_back({"point" + std::to_string(i), 2});
        all.push_back({"pointPanel" + std::to_string(count), 0, points});
    }
    return all;
}

// The name must match the one setupScreen gives to createSlider.
void cleanupScreen::linkClasses(rt::Library& library) { library.linkClass<specialSlider>("sliderCleanup"); }

}  // namespace game
