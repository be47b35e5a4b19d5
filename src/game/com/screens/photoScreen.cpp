/*
 * Runs the photo studio: dresses the fairy, shuffles the prince, and lets both be posed among
 * stickers and photographed. setUp finds the children by name, lays them out and connects the
 * input; after that, everything happens in event callbacks and per-frame handlers. Figure drags
 * and sticker drags share one pointer offset and one follow step, measured in the coordinates of
 * stickerHolder. Each callback lives as long as the handle kept for it, so ending a drag, a
 * question or the screen means resetting its handles. GAME_STATE changes with the tutorial, the
 * quit question and leaving.
 */
#include "com/screens/photoScreen.h"

#include <cmath>
#include <utility>
#include <vector>

#include "SymbolContracts.h"
#include "art/SymbolNames.h"
#include "com/data/GameStates.h"
#include "com/data/Repository.h"
#include "com/utils/BasicButon.h"
#include "com/utils/CustomSliderHorizontal.h"
#include "com/utils/FigureComposer.h"
#include "com/utils/WingFlap.h"
#include "com/utils/publicMethods.h"
#include "com/utils/saveJpg.h"
#include "runtime/Runtime.h"
#include "runtime/library/Library.h"
#include "tranzitionAnim.h"

namespace game {

namespace {
namespace n = art::names;

// The controls a picture must not show; the menu bar's own picture rule names the same.
constexpr const char* Controls[] = {n::MenuBarChild, "saveBtn", "bgBtn",         "stickerSlider",
                                    "slider",        "recicle", n::MoreGamesBtn, "princeBtn"};

// A step that lands on a limit exactly must count as inside it, whatever the rounding.
constexpr double Slack = 1e-9;
}  // namespace

photoScreen::photoScreen(ScreenRoutes routes) : GameScreen("photoScreen"), routes_(std::move(routes)) {}

photoScreen::~photoScreen() = default;

// ---- Set-up ------------------------------------------------------------------------

void photoScreen::setUp() {
    if (auto cover = transition()) cover->open();
    // Two-finger pinches and turns always arrive as gestures from the runtime, on touch
    // screens and from ctrl/shift+wheel on a desktop, so there is no input mode to switch.
    confirm_ = childByName("confirmPannel");
    // Hidden until the trash button is tapped; askRemoveAll shows it.
    if (confirm_) confirm_->setVisible(false);
    Repository::GAME_STATE = state::PhotoScreen;
    scene_ = child<rt::Container>("stickerHolder");
    if (scene_) {
        pers_ = scene_->child<rt::Clip>("pers");
        prince_ = scene_->child<rt::Clip>("prince");
    }
    bg_ = child<rt::Clip>("myBg");
    blitz_ = child<rt::Clip>("blitzEfect");
    trash_ = child<rt::Container>("recicle");
    tutorial_ = child<rt::Clip>("tutorialScreen");
    // Needs the children in place, and must run only once, because it shifts them from where they
    // stand.
    layOut();
    listen();
    composePers();
    randomPrince();
    if (prince_)
        if (auto wings = prince_->childByName("wings")) flaps_ += startWingFlap(wings);
    // Comes after GAME_STATE was set to PhotoScreen above: a tutorial that shows replaces that
    // state with TutorialPhoto, and the reverse order would lose it.
    showTutorial();
}

// Moves the lower controls down by half the difference between the stage height and hr: with 1100
// and 1000 they go down 50. The shift is added to the present y, so a second call would move them
// again. The strip and its mask take the same shift, which keeps the mask over the same part of
// the strip.
void photoScreen::layOut() {
    double dy = std::abs(Repository::STAGE_HEIGHT - Repository::hr) / 2;
    for (const char* name : {"stickerSlider", "recicle", "slider", "maskSlider"})
        if (auto o = childByName(name)) o->setY(o->y() + dy);
    auto strip = childByName("stickerSlider");
    if (auto mask = childByName("maskSlider"); mask && strip) strip->setMask(mask);
}

void photoScreen::listen() {
    for (const auto& figure : {pers_, prince_}) {
        if (!figure) continue;
        // Held weakly, so that a listener sitting on the figure doesn't itself keep the figure
        // alive.
        std::weak_ptr<rt::DisplayObject> weak = figure;
        listeners_ += figure->on(rt::events::PointerDown, [this, weak](rt::Event&) {
            if (auto f = weak.lock()) startDrag(f);
        });
        rt::DisplayObject* raw = figure.get();
        listeners_ += figure->on(rt::events::Pinch,
                                 [this, raw](rt::Event& e) { pinch(*raw, static_cast<rt::GestureEvent&>(e).scale); });
        // Each gesture event carries a step, not a total, so it is added to the present rotation.
        // Turning has no limits, unlike the pinch.
        listeners_ += figure->on(rt::events::Rotate, [raw](rt::Event& e) {
            raw->setRotation(raw->rotation() + static_cast<rt::GestureEvent&>(e).rotation);
        });
    }
    if (auto bgBtn = childByName("bgBtn"))
        listeners_ += bgBtn->on(rt::events::Click, [this](rt::Event&) { nextBackground(); });
    if (auto strip = childByName("stickerSlider")) {
        // Despite its name, myY takes the pointer's x: the strip moves sideways, and stripClicked
        // compares this with the x at the click to tell a tap from a swipe.
        listeners_ += strip->on(rt::events::PointerDown, [this](rt::Event&) { myY = rt::stage().pointerX(); });
        listeners_ += strip->on(rt::events::Click, [this](rt::Event& e) { stripClicked(e); });
    }
    if (trash_)
        if (auto button = trash_->childByName("hitRecicleBtn"))
            listeners_ += button->on(rt::events::Click, [this](rt::Event&) { askRemoveAll(); });
    if (auto princeBtn = childByName("princeBtn"))
        listeners_ += princeBtn->on(rt::events::Click, [this](rt::Event&) { randomPrince(); });
    if (auto bar = child<rt::Container>(n::MenuBarChild))
        if (auto back = bar->childByName(n::BackBtn))
            listeners_ += back->on(rt::events::Click, [this](rt::Event&) { backClicked(); });
    if (auto saveBtn = childByName("saveBtn"))
        listeners_ += saveBtn->on(rt::events::Click, [this](rt::Event&) { takePicture(); });
}

// The studio always shows her dress-up look, with whatever was painted in the make-up.
void photoScreen::composePers() {
    if (!pers_) return;
    // The fairy's number picks both the figure and her saved dress-up keys. flaps_ is handed over
    // here and also holds the flapping of the prince's wings, so leave() ends both with one clear.
    int fairy = Repository::persSelected;
    composeFigure(*pers_, fairy, Repository::dressupKeys(fairy), flaps_, LayerMeasure::AsShown);
}

// Shows the tutorial if it is still due, and hides it otherwise. The flag is cleared on showing,
// not on closing, so leaving the screen with the tutorial open also counts as having seen it.
void photoScreen::showTutorial() {
    if (!tutorial_) return;
    if (!Repository::tutorialAvailable) {
        tutorial_->setVisible(false);
        return;
    }
    Repository::GAME_STATE = state::TutorialPhoto;
    tutorial_->setVisible(true);
    bringToTop(tutorial_.get());
    // Raised after the tutorial, so that the transition cover stays above it while it opens.
    if (auto cover = transition()) bringToTop(cover.get());
    tutorialTap_ = tutorial_->on(rt::events::Click, [this](rt::Event&) { closeTutorial(); });
    Repository::tutorialAvailable = false;
}

void photoScreen::closeTutorial() {
    // Does nothing when the tutorial isn't showing; otherwise a stray call could put GAME_STATE
    // back to PhotoScreen in the middle of another state.
    if (!tutorial_ || !tutorial_->visible()) return;
    Repository::GAME_STATE = state::PhotoScreen;
    tutorial_->setVisible(false);
    tutorialTap_.reset();
}

// ---- The prince --------------------------------------------------------------------------

// Every part on a look from its first frame to the one before its last: the timeline's
// last frame is never drawn.
void photoScreen::randomPrince() {
    if (!prince_) return;
    for (const auto& c : prince_->children()) {
        auto part = std::dynamic_pointer_cast<rt::Clip>(c);
        if (!part) continue;
        int f = part->totalFrames();
        // Truncation keeps the frame below the last: with 6 frames, a draw of 0.99 gives 1 + 4.95,
        // so frame 5, and a draw of 0 gives frame 1.
        part->gotoAndStop(int(1 + (f - 1) * rt::random().next()));
    }
}

// ---- Posing the fairy and the prince ----------------------------------------------------

rt::Point photoScreen::scenePointer() const {
    // Stage coordinates turned into the scene's own, the space in which figures and stickers are
    // positioned. Mixing the two would make a dragged object jump when the scene is moved or
    // scaled.
    rt::Point p{rt::stage().pointerX(), rt::stage().pointerY()};
    return scene_ ? scene_->globalToLocal(p) : p;
}

// Keeps the object at the offset taken when it was pressed, on whole units. Pressed at 150 with
// the object at 200, diffX is 50; with the pointer at 180.6 the object goes to 230.
void photoScreen::follow(rt::DisplayObject& o) {
    rt::Point p = scenePointer();
    o.setPosition(std::trunc(p.x + diffX), std::trunc(p.y + diffY));
}

void photoScreen::startDrag(const std::shared_ptr<rt::DisplayObject>& figure) {
    if (!scene_) return;
    scene_->bringToTop(figure.get());
    // Listens on the stage, not on the figure, so the drag also ends when the pointer is released
    // away from it.
    dragRelease_ = rt::stage().on(rt::events::PointerUp, [this](rt::Event&) { stopDrag(); });
    rt::Point p = scenePointer();
    diffX = figure->x() - p.x;
    diffY = figure->y() - p.y;
    std::weak_ptr<rt::DisplayObject> weak = figure;
    // The figure is moved once a frame from the pointer's present place, so no move events are
    // needed.
    dragFrames_ = rt::onEnterFrame([this, weak] {
        if (auto f = weak.lock()) follow(*f);
    });
}

void photoScreen::stopDrag() {
    dragRelease_.reset();
    dragFrames_.reset();
}

// Multiplies the scale by the gesture's step, or ignores the step whole if it would pass a limit;
// it doesn't clamp. At 1.3 a step of 1.1 would give 1.43, above 1.4, so the figure stays at 1.3.
// Only the x scale is tested, while both axes take the same step and keep their proportion.
void photoScreen::pinch(rt::DisplayObject& figure, double step) {
    double next = figure.scaleX() * step;
    if (next < MinScale - Slack || next > MaxScale + Slack) return;
    figure.setScaleX(figure.scaleX() * step);
    figure.setScaleY(figure.scaleY() * step);
}

void photoScreen::nextBackground() {
    if (!bg_) return;
    // Frames count from 1, and the last one wraps round: with 5 frames, 4 leads to 5 and 5 back to
    // 1.
    bg_->gotoAndStop(bg_->currentFrame() >= bg_->totalFrames() ? 1 : bg_->currentFrame() + 1);
}

// ---- Stickers --------------------------------------------------------------------------

void photoScreen::stripClicked(rt::Event& e) {
    if (!e.target()) return;
    const std::string name = e.target()->name();
    // The strip was swiped, not tapped.
    if (std::abs(rt::stage().pointerX() - myY) > SliderTapTest::Tolerance) return;
    playEffectOnce("stickerSound");
    // The symbol's name is put together from the name part and the number part of the tapped
    // element's name, joined by an underscore.
    addSticker(publicMethods::getName(name) + "_" + std::to_string(publicMethods::getNumber(name)));
}

// Creates the sticker at the fixed place stickX, stickY and adds it to the same holder as the
// fairy and the prince. That lets it be stacked with them, and closeRemoveAll finds it there.
void photoScreen::addSticker(const std::string& symbol) {
    if (!scene_) return;
    // A tap between stickers names no sticker.
    auto sticker = rt::library().tryCreate(symbol);
    if (!sticker) return;
    sticker->setName(symbol);
    sticker->setPosition(stickX, stickY);
    scene_->addChild(sticker);
    std::weak_ptr<rt::DisplayObject> weak = sticker;
    stickerListeners_ += sticker->on(rt::events::PointerDown, [this, weak](rt::Event&) {
        if (auto s = weak.lock()) startStickerDrag(s);
    });
}

// Works as startDrag does and uses the same diffX and diffY, but keeps the sticker in
// stickSelected, so that the frame step and the drop know which one is held.
void photoScreen::startStickerDrag(const std::shared_ptr<rt::DisplayObject>& sticker) {
    if (!scene_) return;
    stickSelected = sticker;
    scene_->bringToTop(sticker.get());
    rt::Point p = scenePointer();
    diffX = sticker->x() - p.x;
    diffY = sticker->y() - p.y;
    stickerRelease_ = rt::stage().on(rt::events::PointerUp, [this](rt::Event&) { dropSticker(); });
    stickerFrames_ = rt::onEnterFrame([this] { stickerFrame(); });
}

void photoScreen::stickerFrame() {
    if (!stickSelected) return;
    follow(*stickSelected);
    if (overTrash()) {
        // The flag starts the opening move once when the pointer enters the zone, not again on
        // every frame it stays there.
        if (!recicleOpened) {
            moveLid(LidOpenY);
            recicleOpened = true;
        }
    } else {
        moveLid(LidClosedY);
        recicleOpened = false;
    }
}

// The pointer decides, not the sticker's outline, and it is tested in stage coordinates. Without a
// trash or a hitZone the answer is no, so nothing can be thrown away.
bool photoScreen::overTrash() const {
    auto zone = trash_ ? trash_->childByName("hitZone") : nullptr;
    return zone && zone->hitTestPoint(rt::stage().pointerX(), rt::stage().pointerY(), true);
}

void photoScreen::moveLid(double y) {
    if (!trash_) return;
    if (auto lid = trash_->childByName("topRecicle")) rt::tweens().to(lid, LidSeconds, {{"y", y}});
}

void photoScreen::dropSticker() {
    stickerRelease_.reset();
    stickerFrames_.reset();
    // Moving it out leaves nothing selected, while the local pointer keeps the sticker alive
    // through its removal below. Dropped anywhere but over the trash, it simply stays where it is.
    auto sticker = std::move(stickSelected);
    if (!sticker || !overTrash()) return;
    playEffectOnce("gunoiSound");
    if (scene_) scene_->removeChild(sticker.get());
    if (recicleOpened) {
        moveLid(LidClosedY);
        recicleOpened = false;
    }
}

void photoScreen::askRemoveAll() {
    if (!confirm_) return;
    bringToTop(confirm_.get());
    confirm_->setVisible(true);
    auto* panel = dynamic_cast<rt::Container*>(confirm_.get());
    if (!panel) return;
    // The trash can be tapped again while the question is open; clearing first keeps one listener
    // on each button.
    confirmListeners_.clear();
    if (auto yes = panel->childByName(n::YesBtn))
        confirmListeners_ += yes->on(rt::events::Click, [this](rt::Event&) { closeRemoveAll(true); });
    if (auto no = panel->childByName(n::NoBtn))
        confirmListeners_ += no->on(rt::events::Click, [this](rt::Event&) { closeRemoveAll(false); });
}

void photoScreen::closeRemoveAll(bool removeStickers) {
    if (confirm_) confirm_->setVisible(false);
    confirmListeners_.clear();
    if (!removeStickers || !scene_) return;
    // Collected first, so that the scene's list of children isn't changed while it is being
    // walked. Whatever isn't the fairy or the prince counts as a sticker, so any other child added
    // to this holder would be cleared too.
    std::vector<std::shared_ptr<rt::DisplayObject>> gone;
    for (const auto& c : scene_->children())
        if (c != pers_ && c != prince_) gone.push_back(c);
    for (const auto& c : gone) {
        rt::tweens().stopTweensOf(c.get());
        scene_->removeChild(c.get());
    }
    // Their press listeners went with them; a sticker still held is let go.
    stickSelected.reset();
    stickerRelease_.reset();
    stickerFrames_.reset();
}

// ---- The picture ------------------------------------------------------------------------

void photoScreen::takePicture() {
    // The picture waits for the flash clip's "blitzDone" event; without the clip it is taken at
    // once. The listener is connected before the clip starts to play, so the event can't be
    // missed.
    playEffectOnce("saveSound");
    if (!blitz_) return pictureMoment();
    blitzDone_ = blitz_->on("blitzDone", [this](rt::Event&) {
        blitzDone_.reset();
        pictureMoment();
    });
    blitz_->gotoAndPlay(2);
}

// Hides the controls, takes the picture and puts each control back as it was. The earlier
// visibility is stored, because showing them all afterwards would reveal one that had been hidden.
// The notice is created after the picture, so it doesn't appear in it.
void photoScreen::pictureMoment() {
    std::vector<std::pair<std::shared_ptr<rt::DisplayObject>, bool>> hidden;
    for (const char* name : Controls)
        if (auto control = childByName(name)) {
            hidden.emplace_back(control, control->visible());
            control->setVisible(false);
        }
    bool taken = saveJpg::createJPG(100, static_cast<int>(Repository::STAGE_WIDTH),
                                    static_cast<int>(Repository::STAGE_HEIGHT), *this, Repository::GAME_ID);
    // The notice only when the picture library took the picture.
    if (taken) savingScreen = showPictureSaved(*this);
    for (auto& [control, wasVisible] : hidden) control->setVisible(wasVisible);
}

// ---- Leaving ----------------------------------------------------------------------

void photoScreen::backClicked() {
    // A second press while the question is open, or once leaving has begun, is ignored.
    if (leaving_ || myConfirmScreen) return;
    Repository::GAME_STATE = state::QuitScreen;
    myConfirmScreen = rt::library().tryCreate("confirmQuitScreen");
    // Without the question's artwork the player couldn't answer, so the screen leaves directly.
    if (!myConfirmScreen) return leave();
    myConfirmScreen->setName("confirmQuitScreen");
    addChild(myConfirmScreen);
    if (auto yes = myConfirmScreen->childByName(n::YesBtn))
        quitListeners_ += yes->on(rt::events::Click, [this](rt::Event&) { answerQuit(true); });
    if (auto no = myConfirmScreen->childByName(n::NoBtn))
        quitListeners_ += no->on(rt::events::Click, [this](rt::Event&) { answerQuit(false); });
}

// Takes the question away for both answers. Resetting myConfirmScreen is what lets backClicked ask
// again after a "no".
void photoScreen::answerQuit(bool leaving) {
    quitListeners_.clear();
    if (myConfirmScreen) removeChild(myConfirmScreen.get());
    myConfirmScreen.reset();
    if (!leaving) {
        Repository::GAME_STATE = state::PhotoScreen;
        return;
    }
    leave();
}

// Leaves once only, guarded by leaving_. A figure drag stops right away, while the other handles
// are released in finish, which is handed to closeThrough.
void photoScreen::leave() {
    if (leaving_) return;
    leaving_ = true;
    stopDrag();
    auto finish = [this] {
        listeners_.clear();
        stickerListeners_.clear();
        flaps_.clear();
        confirmListeners_.clear();
        tutorialTap_.reset();
        blitzDone_.reset();
        stickerRelease_.reset();
        stickerFrames_.reset();
        // A notice still showing goes with the screen; its pending fade must not run.
        savingScreen.reset();
        // A local copy, because destroySelf may end this object and routes_ with it, and toHub is
        // still to be called.
        auto routes = routes_;
        routes.destroySelf();
        routes.toHub();
    };
    if (!transition()) Repository::GAME_STATE = state::Transition;
    closeThrough(finish);
}

// ---- What the screen asks of its artwork -----------------------------------------------

SymbolContract photoScreen::artContract() {
    return {"photoScreen",
            0,
            {{"myBg", 5},
             {"stickerHolder"},
             childOfClass<CustomSliderHorizontal>("stickerSlider", "CustomSliderHorizontal"),
             {"slider"},
             {"maskSlider"},
             {"recicle"},
             {"confirmPannel"},
             buttonChild("bgBtn"),
             buttonChild("princeBtn"),
             buttonChild("saveBtn"),
             {"blitzEfect", 10},
             {"tutorialScreen"},
             menuBarChild(),
             moreGamesChild(),
             coverChild()}};
}

// Covers the symbols inside the screen's children and the quit question, which backClicked creates
// by name. The loop asks for stiker1 to stiker21 in the strip.
std::vector<SymbolContract> photoScreen::studioContracts() {
    std::vector<ChildNeed> stickers;
    for (int i = 1; i <= 21; ++i) stickers.push_back({"stiker" + std::to_string(i)});
    return {{"sliderStick", 0, stickers},
            {"recicleCan", 0, {childOfClass<FixedButon>("hitRecicleBtn", "FixedButon"), {"hitZone"}, {"topRecicle"}}},
            {"confirmRemoveStickers", 0, {buttonChild(n::YesBtn), buttonChild(n::NoBtn)}},
            {"confirmQuitScreen", 0, {buttonChild(n::YesBtn), buttonChild(n::NoBtn)}},
            {"photoPrince", 0, {{"wings", 6}, {"body", 6}, {"clothes", 6}, {"face", 6}, {"hair", 6}, {"crown", 6}}}};
}

// Links the classes that the contracts above ask for, such as CustomSliderHorizontal for the
// sticker strip.
void photoScreen::linkClasses(rt::Library& library) {
    library.linkClass<CustomSliderHorizontal>("sliderStick");
    for (const char* button : {"bggBtnnn", "princeBtnnnn", "photoBtn2"}) library.linkClass<BasicButon>(button);
    library.linkClass<FixedButon>("recicleBody");
}

}  // namespace game
