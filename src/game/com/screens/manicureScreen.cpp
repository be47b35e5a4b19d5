#include "com/screens/manicureScreen.h"

#include "SymbolContracts.h"
#include "com/data/GameStates.h"
#include "com/data/Repository.h"
#include "com/utils/BasicButon.h"
#include "com/utils/SavedNotice.h"
#include "com/utils/saveJpg.h"
#include "runtime/Runtime.h"
#include "tranzitionAnim.h"

namespace game {

namespace {
// The screen's own controls, which a picture of the finished look leaves out.
constexpr std::array<const char*, 6> Controls{"slider",          "saveBtn",     "bgBtn",
                                              "manicureAnimBtn", "menuButtons", "moreGamesBtn"};
}  // namespace

manicureScreen::manicureScreen(ScreenRoutes routes) : manicureEngine("manicureScreen"), routes_(std::move(routes)) {
    double offset = Repository::verticalOffset();
    for (const char* moved : {"sliderZoomOut", "sliderZoomIn", "slider", "sliderMask", "sliderSecound"})
        if (auto o = named(moved)) o->setY(o->y() + offset);
    show("menuButtons", false);
    // The light burst is only light: taps during its fade reach the buttons below.
    if (auto blitz = child<rt::Container>("blitzEfect")) {
        blitz->setMouseEnabled(false);
        blitz->setMouseChildren(false);
    }
    int fairy = Repository::persSelected;
    for (int h = 1; h <= 2; ++h)
        if (auto p = hand(h))
            if (auto skin = p->child<rt::Clip>("skin")) skin->gotoAndStop(fairy);
    if (auto finger = child<rt::Clip>("finger")) finger->gotoAndStop(fairy);
}

manicureScreen::~manicureScreen() = default;

void manicureScreen::setUp() {
    Repository::GAME_STATE = state::ManicureScreen;
    if (auto finger = child<rt::Container>("finger")) {
        finger->setMouseEnabled(false);
        finger->setMouseChildren(false);
        finger->setButtonMode(false);
    }
    if (auto bar = child<rt::Container>("menuButtons"))
        if (auto back = bar->findByName("backBtn"))
            backBtn_ = back->on(rt::events::Click, [this](rt::Event&) { backClicked(); });
    if (auto anim = named("manicureAnimBtn"))
        animBtn_ = anim->on(rt::events::Click, [this](rt::Event&) { manicureAnimClicked(); });
    if (auto cover = transition()) cover->open();
}

void manicureScreen::manicureAnimClicked() {
    if (leaving_) return;
    if (manicureState == HandMode) {
        Repository::GAME_STATE = state::QuitScreen;
        openConfirm(
            "leave", [this] { leaveTo(ScreenId::ManicureAnim); },
            [this] {
                closeConfirm();
                Repository::GAME_STATE = state::ManicureScreen;
            });
    } else if (manicureState == DoneMode) {
        activaeManicure();
    } else {
        activateNormalMode();
    }
    show("moreGamesBtn", false);
    show("menuButtons", false);
}

void manicureScreen::backClicked() {
    if (leaving_) return;
    openConfirm(
        "leave", [this] { leaveTo(ScreenId::Village); },
        [this] {
            closeConfirm();
            Repository::GAME_STATE = state::ManicureScreen;
        });
}

void manicureScreen::leaveTo(ScreenId next) {
    if (leaving_) return;
    leaving_ = true;
    closeConfirm();
    closeThrough([this, next] {
        destroyMakeup();
        auto routes = routes_;  // either call may end this screen
        routes.open(next);
        routes.destroySelf();
    });
}

void manicureScreen::destroyMakeup() {
    stopTweensBelow(*this);
    backBtn_.reset();
    animBtn_.reset();
    blitzDone_.reset();
    notice_.reset();
    unhookEngine();
    tearDown();
}

void manicureScreen::savePressed() {
    if (manicureState != DoneMode || leaving_) return;
    playEffectOnce("saveSound");
    auto blitz = child<rt::Clip>("blitzEfect");
    if (!blitz) return saveClicked();
    if (!blitzDone_.active()) blitzDone_ = blitz->on("blitzDone", [this](rt::Event&) { saveClicked(); });
    blitz->gotoAndPlay(2);
}

void manicureScreen::saveClicked() {
    std::vector<std::pair<std::shared_ptr<rt::DisplayObject>, bool>> hidden;
    for (const char* name : Controls)
        if (auto o = named(name)) {
            hidden.emplace_back(o, o->visible());
            o->setVisible(false);
        }
    bool taken = saveJpg::createJPG(100, int(Repository::STAGE_WIDTH), int(Repository::STAGE_HEIGHT), *this,
                                    Repository::GAME_ID);
    // The six come back as they were: the menu bar and more-games button show in the
    // finished look, where alone a picture can be taken.
    for (auto& [o, was] : hidden) o->setVisible(was);
    if (taken) notice_ = showPictureSaved(*this);
}

void manicureScreen::changeBg() {
    auto bg = child<rt::Clip>("myBg");
    if (!bg) return;
    bg->gotoAndStop(bg->currentFrame() >= bg->totalFrames() ? 1 : bg->currentFrame() + 1);
}

SymbolContract manicureScreen::artContract() {
    std::vector<ChildNeed> children{{"pers1"},
                                    {"pers2"},
                                    {"finger", 3},
                                    buttonChild("handBtn1"),
                                    buttonChild("handBtn2"),
                                    buttonChild("nextBtn"),
                                    {"sliderZoomOut"},
                                    {"sliderZoomIn"},
                                    {"sliderSecound"},
                                    {"sliderMask"},
                                    {"slider"},
                                    {"tapHere"},
                                    buttonChild("saveBtn"),
                                    buttonChild("bgBtn"),
                                    {"myBg", 5},
                                    {"blitzEfect", 10},
                                    buttonChild("manicureAnimBtn"),
                                    menuBarChild(),
                                    moreGamesChild(),
                                    coverChild()};
    for (int n = 1; n <= 10; ++n) children.push_back({"nail" + std::to_string(n)});
    return {"manicureScreen", 0, std::move(children)};
}

void manicureScreen::linkClasses(rt::Library& library) { linkStrips(library); }

}  // namespace game
