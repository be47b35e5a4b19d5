#include "com/screens/hairScreen.h"

#include "SymbolContracts.h"
#include "com/data/Repository.h"
#include "com/utils/specialSlider.h"
#include "runtime/Runtime.h"
#include "runtime/library/Library.h"

namespace game {

namespace {
constexpr const char* HairLooks[] = {"parDefault", "parDus", "parFinal"};
}

hairScreen::hairScreen(ScreenRoutes routes)
    : animEngine("hairScreen"), addVillage_(routes.to(ScreenId::Village)), destroyParent_(routes.destroySelf) {
    setupScreen();
}

hairScreen::~hairScreen() = default;

void hairScreen::setupScreen() {
    Repository::GAME_STATE = state::HairScreen;
    myElementsArray = &Repository::hairSteps;
    for (const char* name : {"pers", "parFinal", "parDus", "parDefault", "eyes"})
        if (auto c = child<rt::Clip>(name)) c->gotoAndStop(Repository::persSelected);
    mySlider = createSlider("sliderHair", MaxSteps);
    listenToBackButton([this] { backClicked(); });
}

void hairScreen::setUp() {
    Repository::GAME_STATE = state::HairScreen;
    animEngine::setUp();
}

std::shared_ptr<rt::Clip> hairScreen::strand(int k) const {
    // The strands belong to the frame of the chosen fairy's wet hair.
    auto wet = child<rt::Container>("parDus");
    return wet ? std::dynamic_pointer_cast<rt::Clip>(wet->findByName("suvita" + std::to_string(k))) : nullptr;
}

void hairScreen::turnWet() {
    for (const char* name : HairLooks) {
        auto look = childByName(name);
        if (!look) continue;
        rt::tweens().stopTweensOf(look.get());
        rt::tweens().to(look, HairChangeSeconds, {{"alpha", std::string(name) == "parDus" ? 1.0 : 0.0}});
    }
}

void hairScreen::showerFrame() {
    // The water keeps the hair on its way to wet; a tween already under way is left
    // to finish, so the hair is wet 1.5 seconds after the shower first touches it.
    auto wet = childByName("parDus");
    if (!wet || rt::tweens().isTweening(wet.get()) || wet->alpha() == 1) return;
    finishing_.reset();
    turnWet();
}

void hairScreen::showCurlerButtons() {
    auto group = mySlider ? mySlider->group(4) : nullptr;
    if (!group) return;
    for (int k = 1; k <= Strands; ++k)
        if (auto button = group->childByName("bigudiu" + std::to_string(k) + "Btn")) button->setVisible(true);
}

void hairScreen::plainStrands() {
    for (int k = 1; k <= Strands; ++k)
        if (auto s = strand(k)) s->gotoAndStop(1);
}

void hairScreen::resetOnStepChange() {
    // A new step starts on wet hair with the curlers back in their tray, whatever was
    // done before; the curler check, once ticked, stays.
    finishing_.reset();
    helmetListener_.reset();
    turnWet();
    showCurlerButtons();
    plainStrands();
    if (auto helmet = child<rt::Clip>("casca")) helmet->gotoAndStop(1);
}

void hairScreen::dropTool(const std::string& name) {
    const std::string prefix = "bigudiu";
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return;
    int k = name.back() - '0';
    if (k < 1 || k > Strands) return;
    auto wet = childByName("parDus");
    auto done = childByName("parFinal");
    // A curler on finished hair starts the styling again from wet, plain strands.
    if (done && done->alpha() == 1 && !myObject.empty()) {
        finishing_.reset();
        rt::tweens().stopTweensOf(done.get());
        done->setAlpha(0);
        if (wet) {
            rt::tweens().stopTweensOf(wet.get());
            wet->setAlpha(1);
        }
        plainStrands();
    }
    if (auto s = strand(k)) s->gotoAndStop(2);
    if (auto group = mySlider ? mySlider->group(4) : nullptr)
        if (auto button = group->childByName(name + "Btn")) button->setVisible(false);
    for (int i = 1; i <= Strands; ++i) {
        auto s = strand(i);
        if (!s || s->currentFrame() != 2) return;
    }
    curlSequence();
}

void hairScreen::curlSequence() {
    auto helmet = child<rt::Clip>("casca");
    if (helmet) helmet->gotoAndPlay(2);
    actionDone("bigudiu");
    if (helmet) helmetListener_ = helmet->on("cascaDown", [this](rt::Event&) { helmetDown(); });
}

void hairScreen::helmetDown() {
    helmetListener_.reset();
    auto done = childByName("parFinal");
    for (const char* name : HairLooks) {
        auto look = childByName(name);
        if (!look) continue;
        rt::tweens().stopTweensOf(look.get());
        if (look != done) rt::tweens().to(look, HairChangeSeconds, {{"alpha", 0}});
    }
    if (!done) return;
    finishing_ = rt::tweens().to(done, HairChangeSeconds, {{"alpha", 1}}, [this] {
        finishing_.reset();
        showCurlerButtons();
        plainStrands();
        actionDone("bigudiu");
    });
}

void hairScreen::backClicked() { leaveThrough(addVillage_, destroyParent_); }

void hairScreen::tearDown() {
    helmetListener_.reset();
    finishing_.reset();
    animEngine::tearDown();
}

SymbolContract hairScreen::artContract() {
    std::vector<ChildNeed> children{{"pers", 3},       {"parDefault", 3}, {"parDus", 3},
                                    {"parFinal", 3},   {"eyes", 3},       {"casca", HelmetDownFrame},
                                    {"maskHolder_mc"}, {"soundHolder"},   {"bgSlider"},
                                    menuBarChild(),    moreGamesChild(),  coverChild()};
    for (const auto& record : Repository::hairSteps)
        if (record.animationType == 1 || record.animationType == 2) children.push_back({record.nume + "Mask", 3});
    return {"hairScreen", 0, std::move(children)};
}

void hairScreen::linkClasses(rt::Library& library) { library.linkClass<specialSlider>("sliderHair"); }

}  // namespace game
