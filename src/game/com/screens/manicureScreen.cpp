/*
 * Puts entry, exits and picture saving around the nail designer engine it inherits from. The
 * constructor places and tints the art, and setUp then hooks the two exit buttons and opens the
 * cover. Both exits ask through the engine's confirmation panel and end in leaveTo, whose leaving_
 * flag shuts out further taps while the cover closes. The engine calls back through doneShown,
 * savePressed and changeBg for the finished look. The contract functions at the end list the child
 * and symbol names this art has to provide.
 */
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
    // The offset is added to where the base constructor left these five, so this must run once
    // only. They move by the same amount, which keeps the strips, their bars and the mask aligned
    // with one another.
    double offset = Repository::verticalOffset();
    for (const char* moved : {"sliderZoomOut", "sliderZoomIn", "slider", "sliderMask", "sliderSecound"})
        if (auto o = named(moved)) o->setY(o->y() + offset);
    show("menuButtons", false);
    // The background button stands beside the save button in the finished look, so it
    // goes with it to the screen's bottom edge (it is spared the buttons' own move).
    if (auto bg = named("bgBtn")) autoArrangeButtons(*bg, false);
    // The light burst is only light: taps during its fade reach the buttons below.
    if (auto blitz = child<rt::Container>("blitzEfect")) {
        // Both flags are needed: the first covers the container itself, the second the clips
        // inside it, which would otherwise still catch taps.
        blitz->setMouseEnabled(false);
        blitz->setMouseChildren(false);
    }
    // The selected character number is used directly as a frame number. Both hands and the zoomed
    // finger get the same frame, so the skin does not change between hand mode and nail mode.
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
    // The back button is nested inside the menu bar, so it is searched for there and not among the
    // screen's direct children. It can be hooked while the bar is still hidden.
    if (auto bar = child<rt::Container>("menuButtons"))
        if (auto back = bar->findByName("backBtn"))
            backBtn_ = back->on(rt::events::Click, [this](rt::Event&) { backClicked(); });
    if (auto anim = named("manicureAnimBtn"))
        animBtn_ = anim->on(rt::events::Click, [this](rt::Event&) { manicureAnimClicked(); });
    if (auto cover = transition()) cover->open();
}

// One button steps back one level according to the mode: nail mode returns to hand mode, the
// finished look returns to hand mode, and hand mode asks whether to leave the screen.
void manicureScreen::manicureAnimClicked() {
    if (leaving_) return;
    if (manicureState == HandMode) {
        // The quit state lasts while the question is open; answering no has to put ManicureScreen
        // back, as the panel's closing alone does not do it here.
        Repository::GAME_STATE = state::QuitScreen;
        openConfirm(
            "leave", [this] { leaveTo(ScreenId::ManicureAnim); },
            [this] {
                closeConfirm();
                Repository::GAME_STATE = state::ManicureScreen;
            });
    } else if (manicureState == DoneMode) {
        activaeManicure();
        // Undoes the move made in doneShown. backHome_ is empty until the finished look has been
        // shown once, hence the check.
        if (auto back = named("manicureAnimBtn"); back && backHome_) back->setPosition(backHome_->x, backHome_->y);
    } else {
        activateNormalMode();
    }
    show("moreGamesBtn", false);
    show("menuButtons", false);
}

void manicureScreen::doneShown() {
    // The finished look shows the menu bar in the top-left corner, where the back button
    // would crowd it: the back button takes the hand switch's place, under the top-right
    // button, as the menu's own back button stands under the menu.
    auto back = named("manicureAnimBtn");
    auto handSwitch = named("handBtn1");
    if (!back || !handSwitch) return;
    // Stored the first time only. Storing it on each call could record the hand switch's place as
    // home if the finished look were shown again before the button had gone back.
    if (!backHome_) backHome_ = rt::Point{back->x(), back->y()};
    back->setPosition(handSwitch->x(), handSwitch->y());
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
    // Set before the cover starts to close, so a second tap in that time can neither open the
    // panel again, start a picture nor request another route.
    leaving_ = true;
    closeConfirm();
    closeThrough([this, next] {
        destroyMakeup();
        // The local copy keeps both routes alive even if opening the next screen destroys this
        // object and its routes_ member with it.
        auto routes = routes_;  // either call may end this screen
        routes.open(next);
        routes.destroySelf();
    });
}

// Drops the screen's own handles as well as the engine's, since their callbacks hold a plain this
// pointer and must not fire once the screen is gone. It runs from leaveTo, not from the
// destructor.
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
    // With no light burst in the art there is no blitzDone event to wait for, so the picture is
    // taken at once.
    if (!blitz) return saveClicked();
    // The listener is kept between presses and hooked only when none is active, so one finished
    // burst gives one picture however often the button was pressed.
    if (!blitzDone_.active()) blitzDone_ = blitz->on("blitzDone", [this](rt::Event&) { saveClicked(); });
    blitz->gotoAndPlay(2);
}

void manicureScreen::saveClicked() {
    // Pairs each control with its visibility before hiding, because some may already be hidden and
    // must stay so afterwards. The controls are restored whether or not the picture succeeded.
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
    // Shown after the capture, so the notice is not in its own picture. Holding it in notice_ lets
    // destroyMakeup drop it on leaving.
    if (taken) notice_ = showPictureSaved(*this);
}

void manicureScreen::changeBg() {
    auto bg = child<rt::Clip>("myBg");
    if (!bg) return;
    // Frames count from 1 and wrap after the last: with five frames, 4 goes to 5 and 5 goes back
    // to 1.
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

std::vector<SymbolContract> manicureScreen::playContracts() {
    // Both ends are included, so "gem" from 0 to 10 adds eleven names, gem0 to gem10.
    auto numbered = [](std::vector<ChildNeed>& into, const std::string& base, int first, int last) {
        for (int n = first; n <= last; ++n) into.push_back({base + std::to_string(n)});
    };
    std::vector<SymbolContract> all;
    std::vector<ChildNeed> nail;
    numbered(nail, "masks", 1, 6);
    numbered(nail, "nailsOver", 1, 6);
    numbered(nail, "tips", 1, 10);
    numbered(nail, "gem", 0, 10);
    numbered(nail, "stickNail", 0, 10);
    all.push_back({"manicureNail", 0, nail});
    for (const char* hand : {"manicureHand1", "manicureHand2"}) {
        std::vector<ChildNeed> parts{{"body"}, {"skin", 3}};
        numbered(parts, "tatoos", 0, 10);
        // A hand has five ring slots, while the ring strip below offers ring0 to ring10: the slot
        // number and the chosen design are separate numbers.
        numbered(parts, "ring", 1, 5);
        all.push_back({hand, 0, parts});
    }
    struct Strip {
        const char* category;
        int first, last;
    };
    for (Strip s : {Strip{"form", 1, 6},
                    {"tips", 1, 10},
                    {"gem", 0, 10},
                    {"stickNail", 0, 10},
                    {"tatoos", 0, 10},
                    {"ring", 0, 10},
                    {"matPaint", 1, 10},
                    {"sparklePaint", 1, 10}}) {
        std::vector<ChildNeed> elements;
        numbered(elements, s.category, s.first, s.last);
        // The name must follow the engine's rule that a category button such as formBtn opens
        // formSlider. A new category therefore needs a strip here and a button in one of the bars
        // below.
        all.push_back({s.category + std::string("Slider"), 0, elements});
    }
    // Each paint is needed as a symbol of its own, besides the child of the same name in its
    // strip, which makes twenty entries.
    for (int n = 1; n <= 10; ++n) {
        all.push_back({"matPaint" + std::to_string(n)});
        all.push_back({"sparklePaint" + std::to_string(n)});
    }
    // The first bar holds the categories for a whole hand, the second those for the zoomed nail;
    // form is the one category found in both.
    all.push_back({"sliderZoomOutBar", 0, {{"formBtn"}, {"tipsBtn"}, {"tatoosBtn"}, {"ringBtn"}}});
    all.push_back(
        {"sliderZoomInBar", 0, {{"formBtn"}, {"matPaintBtn"}, {"sparklePaintBtn"}, {"gemBtn"}, {"stickNailBtn"}}});
    // The two labels are the ones openConfirm accepts, and this screen's own exits use "leave".
    all.push_back({"confirmQuitScreenManicure", 2, {{"yesBtn"}, {"noBtn"}}, {{"leave"}, {"redo"}}});
    return all;
}

void manicureScreen::linkClasses(rt::Library& library) { linkStrips(library); }

}  // namespace game
