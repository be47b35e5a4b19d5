#include "com/screens/manicureAnimScreen.h"

#include "SymbolContracts.h"
#include "com/data/Repository.h"
#include "com/utils/BasicButon.h"
#include "com/utils/specialSlider.h"
#include "runtime/Runtime.h"
#include "runtime/library/Library.h"

namespace game {

manicureAnimScreen::manicureAnimScreen(ScreenRoutes routes)
    : animEngine("manicureAnimScreen"),
      addVillage_(routes.to(ScreenId::Village)),
      destroyParent_(routes.destroySelf),
      gotoManicure_(routes.to(ScreenId::Manicure)) {
    Repository::GAME_STATE = state::ManicureAnimScreen;
    setupScreen();
}

manicureAnimScreen::~manicureAnimScreen() = default;

void manicureAnimScreen::setupScreen() {
    Repository::GAME_STATE = state::ManicureAnimScreen;
    myElementsArray = &Repository::manicureSteps;
    if (auto hands = child<rt::Clip>("pers")) hands->gotoAndStop(Repository::persSelected);
    mySlider = createSlider("sliderManicureANim", MaxSteps);
    listenToBackButton([this] { backClicked(); });
    if (auto next = childByName("manicureBtn"))
        nextListener_ = next->on(rt::events::Click, [this](rt::Event&) { manicureBtnClicked(); });
    keepBathApart();
}

void manicureAnimScreen::keepBathApart() {
    if (bathMasks_) return;
    // What sinks, what hides and the bowls that mask them change all at once where a
    // bath begins and ends: none of them is kept in one picture with the room, the
    // bowl's front and the controls around them, so a bath never makes the pictures of
    // the whole screen again.
    bathMasks_ = std::make_shared<rt::Container>();
    bathMasks_->setName("bathMasks");
    bathMasks_->setMouseEnabled(false);
    bathMasks_->setMouseChildren(false);
    auto& runtime = rt::Runtime::current();
    runtime.drawApart(bathMasks_);
    for (const auto& object : bathers())
        if (object) runtime.drawApart(object);
    for (int n = 1; n <= Stars; ++n)
        if (auto star = childByName("starManicure" + std::to_string(n))) runtime.drawApart(star);
    // (The step slider, whose bowl button takes its check as the bath begins, is kept
    // apart by the engine on every care screen.)
}

void manicureAnimScreen::setUp() {
    Repository::GAME_STATE = state::ManicureAnimScreen;
    animEngine::setUp();
}

std::vector<std::shared_ptr<rt::DisplayObject>> manicureAnimScreen::bathers() const {
    std::vector<std::shared_ptr<rt::DisplayObject>> all;
    for (int n = 1; n <= Nails; ++n) all.push_back(childByName("acetona" + std::to_string(n)));
    all.push_back(childByName("pers"));
    all.push_back(childByName("prosopRemove1"));
    return all;
}

void manicureAnimScreen::rememberStartPositions() {
    startY_.clear();
    for (const auto& object : bathers()) startY_.push_back(object ? object->y() : 0);
}

void manicureAnimScreen::dropTool(const std::string& name) {
    if (name == "mainiInApa" && !bathing_) handBath();
}

void manicureAnimScreen::handBath() {
    auto hands = childByName("pers");
    if (!hands) return;
    bathing_ = true;
    actionDone("mainiInApa");
    addChild(bathMasks_);  // on top of the screen
    // Each object under the water line has a bowl of its own: one mask each.
    auto sink = [this](const std::shared_ptr<rt::DisplayObject>& object) {
        if (!object) return;
        if (auto bowl = rt::library().tryCreate("maskMainiBol")) {
            bathMasks_->addChild(bowl);
            object->setMask(bowl);
        }
    };
    for (const auto& object : bathers()) {
        if (!object) continue;
        sink(object);
        rt::tweens().stopTweensOf(object.get());
        if (object == hands) continue;
        rt::tweens().to(object, BathSeconds, {{"y", object->y() + BathDepth}, {"scaleX", 1}, {"scaleY", 1}});
    }
    for (int n = 1; n <= Stars; ++n)
        if (auto star = childByName("starManicure" + std::to_string(n))) star->setVisible(false);
    bathDown_ =
        rt::tweens().to(hands, BathSeconds, {{"y", hands->y() + BathDepth}, {"scaleX", 1}, {"scaleY", 1}}, [this] {
            bathDown_.reset();
            bathUp();
        });
}

void manicureAnimScreen::bathUp() {
    // The hands come out of the water wet; the towel is next.
    if (auto wet = childByName("prosopRemove1")) wet->setAlpha(1);
    auto all = bathers();
    auto hands = childByName("pers");
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i] || all[i] == hands) continue;
        rt::tweens().to(all[i], BathSeconds, {{"y", i < startY_.size() ? startY_[i] : all[i]->y() - BathDepth}});
    }
    if (!hands) return bathDone();
    std::size_t handsIndex = Nails;
    double home = handsIndex < startY_.size() ? startY_[handsIndex] : hands->y() - BathDepth;
    bathUp_ = rt::tweens().to(hands, BathSeconds, {{"y", home}, {"scaleX", 1}, {"scaleY", 1}}, [this] {
        bathUp_.reset();
        bathDone();
    });
}

void manicureAnimScreen::bathDone() {
    for (const auto& object : bathers())
        if (object) object->setMask(nullptr);
    for (int n = 1; n <= Stars; ++n)
        if (auto star = childByName("starManicure" + std::to_string(n))) star->setVisible(true);
    if (bathMasks_) bathMasks_->removeChildren();
    bathing_ = false;
}

void manicureAnimScreen::manicureBtnClicked() {
    nextListener_.reset();
    leaveAtOnce(gotoManicure_, destroyParent_);
}

void manicureAnimScreen::backClicked() {
    nextListener_.reset();
    leaveThrough(addVillage_, destroyParent_);
}

void manicureAnimScreen::tearDown() {
    bathDown_.reset();
    bathUp_.reset();
    animEngine::tearDown();
}

SymbolContract manicureAnimScreen::artContract() {
    std::vector<ChildNeed> children{{"pers", 3},       buttonChild("manicureBtn", 2),
                                    {"prosopRemove1"}, {"maskHolder_mc"},
                                    {"soundHolder"},   {"bgSlider"},
                                    menuBarChild(),    moreGamesChild(),
                                    coverChild()};
    for (const auto& record : Repository::manicureSteps)
        if (record.animationType == 1 || record.animationType == 2) children.push_back({record.nume + "Mask", 3});
    for (int n = 1; n <= Nails; ++n) children.push_back({"acetona" + std::to_string(n), 2});
    for (int n = 1; n <= Stars; ++n) children.push_back({"starManicure" + std::to_string(n), 2});
    for (int n = 1; n <= 4; ++n) children.push_back({"trandafir" + std::to_string(n), 2});
    return {"manicureAnimScreen", 0, std::move(children)};
}

void manicureAnimScreen::linkClasses(rt::Library& library) {
    library.linkClass<specialSlider>("sliderManicureANim");
    library.linkClass<BasicButon>("nextBtnManicurecopy");
}

}  // namespace game
