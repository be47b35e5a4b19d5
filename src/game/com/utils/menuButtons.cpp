#include "com/utils/menuButtons.h"

#include <string_view>

#include "ScreenTable.h"
#include "art/SymbolNames.h"
#include "com/data/GameStates.h"
#include "com/data/Repository.h"
#include "com/sounds/FxSound.h"
#include "com/sounds/MusicSound.h"
#include "com/utils/BasicButon.h"
#include "com/utils/saveJpg.h"
#include "runtime/Runtime.h"
#include "runtime/events/Event.h"
#include "tranzitionAnim.h"

namespace game {

namespace {

// The hosting screen's own controls that a saved picture must not show, from the
// screen table; nullptr where the bar takes no picture.
const std::vector<std::string_view>* hiddenInPicture(const std::string& state) {
    auto owner = stateOwner(state);
    return owner.state && owner.state->picture ? &*owner.state->picture : nullptr;
}

// In the wardrobes the background strip and its companion come and go together
// with the player's choice, so they come back only if they were there.
bool isWardrobe(const std::string& state) { return state == state::DressupScreen || state == state::MakeupScreen; }
bool followsBgSlider(std::string_view name) { return name == "bgSlider" || name == "mySlider"; }

void showFrame(const std::shared_ptr<rt::DisplayObject>& object, int frame) {
    if (auto* clip = dynamic_cast<rt::Clip*>(object.get())) clip->gotoAndStop(frame);
}

void place(const std::shared_ptr<rt::DisplayObject>& button, double x, double y, double alpha, double seconds) {
    if (!button) return;
    if (seconds <= 0) {
        rt::tweens().stopTweensOf(button.get());
        button->setPosition(x, y);
        button->setAlpha(alpha);
        return;
    }
    rt::tweens().to(button, seconds, {{"x", x}, {"y", y}, {"alpha", alpha}});
}

double restX(const std::shared_ptr<rt::DisplayObject>& b) { return b ? b->number("ix", b->x()) : 0; }
double restY(const std::shared_ptr<rt::DisplayObject>& b) { return b ? b->number("iy", b->y()) : 0; }

}  // namespace

menuButtons::menuButtons() {
    // Joining and leaving are answered alike every time, so a bar that is moved to
    // another screen comes back folded and answering.
    stageListeners_ += on(rt::events::AddedToStage, [this](rt::Event& e) {
        if (e.target() == this) join();
    });
    stageListeners_ += on(rt::events::RemovedFromStage, [this](rt::Event& e) {
        if (e.target() == this) tearDown();
    });
}

menuButtons::~menuButtons() = default;

void menuButtons::setUpOnce() {
    namespace n = art::names;
    menuBtn_ = childByName(n::MenuBtn);
    rateBtn_ = childByName(n::RateBtn);
    soundBtn_ = childByName(n::SoundBtn);
    saveBtn_ = childByName(n::SaveBtn);
    backBtn_ = childByName(n::BackBtn);
    blackScreen_ = childByName(n::BlackScreen);

    // A tap anywhere on a button's artwork is a tap on the button.
    for (const auto& button : {menuBtn_, rateBtn_, soundBtn_, saveBtn_, backBtn_})
        if (auto* c = dynamic_cast<rt::Container*>(button.get())) c->setMouseChildren(false);
    // Folded, the three buttons hide under the menu button and must not catch its taps;
    // the dark layer lies under every button so that the unfolded ones can be tapped.
    if (menuBtn_)
        for (const auto& folded : {rateBtn_, soundBtn_, saveBtn_})
            if (folded && childIndex(folded.get()) > childIndex(menuBtn_.get()))
                setChildIndex(menuBtn_.get(), childIndex(folded.get()));
    if (blackScreen_) setChildIndex(blackScreen_.get(), 0);

    // The bar changes at every tap and its dark layer covers the whole screen: neither
    // is kept in one picture with what lies around them, so a tap never makes the
    // screen's pictures again.
    rt::Runtime::current().drawApart(shared_from_this());
    if (blackScreen_) rt::Runtime::current().drawApart(blackScreen_);
    // Each button moves on its own as the bar unfolds: none is one picture with another.
    for (const auto& button : {menuBtn_, rateBtn_, soundBtn_, saveBtn_, backBtn_})
        if (button) rt::Runtime::current().drawApart(button);
    // Arranged once in its life: moving again on every join would walk it off the screen.
    autoArrangeButtons(*this, false);
    // The hub is where "back" would lead, so it has no back button.
    if (backBtn_ && Repository::GAME_STATE == state::VillageScreen) backBtn_->setVisible(false);
    for (const auto& button : {rateBtn_, soundBtn_, saveBtn_, backBtn_}) rememberAuthoredPosition(button.get());
}

void menuButtons::join() {
    if (!setUp_) {
        setUp_ = true;
        setUpOnce();
    }
    Repository::menuOpened = false;
    listeners_.clear();
    fold(0);
    showFrame(soundBtn_, Repository::FX_VOLUME == 0 ? 2 : 1);

    if (menuBtn_) listeners_ += menuBtn_->on(rt::events::Click, [this](rt::Event&) { toggleMenu(); });
    if (rateBtn_) listeners_ += rateBtn_->on(rt::events::Click, [this](rt::Event&) { rateGame(); });
    if (soundBtn_) listeners_ += soundBtn_->on(rt::events::Click, [this](rt::Event&) { toggleSound(); });
    if (saveBtn_) listeners_ += saveBtn_->on(rt::events::Click, [this](rt::Event&) { saveScreen(); });
    listeners_ += on(rt::events::PointerDown, [this](rt::Event& e) { pressed(e, 0.9); });
    listeners_ += on(rt::events::Click, [this](rt::Event& e) { pressed(e, 1); });
    listeners_ += on(rt::events::PointerOut, [this](rt::Event& e) { pressed(e, 1); });
}

void menuButtons::tearDown() {
    Repository::menuOpened = false;
    blackScreenTap_.reset();
    blackScreenFade_.reset();
    listeners_.clear();
}

void menuButtons::rememberAuthoredPosition(rt::DisplayObject* button) {
    if (!button) return;
    button->setNumber("ix", button->x());
    button->setNumber("iy", button->y());
}

void menuButtons::raiseOnHost() {
    auto* host = parent();
    if (!host) return;
    // Above everything of the screen, so the dark layer covers the whole screen; but
    // never above the screen's cover while it runs, or the bar would show (and take
    // taps) on a screen that is closed or not yet uncovered.
    host->bringToTop(this);
    if (auto cover = host->child<tranzitionAnim>(art::names::TransitionChild); cover && cover->running())
        host->bringToTop(cover.get());
}

rt::DisplayObject* menuButtons::feedbackTarget(rt::Event& e) const {
    auto* target = e.target();
    if (!target || target->parent() != this || target == blackScreen_.get()) return nullptr;
    return target;
}

void menuButtons::pressed(rt::Event& e, double scale) {
    auto* button = feedbackTarget(e);
    if (!button) return;
    button->setScale(scale);
    if (e.type() == rt::events::PointerDown) playEffectOnce("buttonSound");
}

bool menuButtons::isOnDarkLayer(const rt::PointerEvent& e) const {
    if (!blackScreen_ || !blackScreen_->visible()) return false;
    for (const rt::DisplayObject* o = e.target(); o && o != this; o = o->parent())
        if (o == blackScreen_.get()) return true;
    // A layer that is a bare drawing never takes the pointer itself: the tap lands on
    // the bar, and only the dark layer lies there besides the buttons.
    return e.target() == this && blackScreen_->hitTestPoint(e.stageX, e.stageY);
}

void menuButtons::toggleMenu() {
    if (Repository::menuOpened)
        fold(FoldSeconds);
    else
        openMenu();
}

void menuButtons::openMenu() { unfold(FoldSeconds); }

void menuButtons::unfold(double seconds) {
    Repository::menuOpened = true;
    if (blackScreen_) blackScreen_->setVisible(true);
    raiseOnHost();
    if (blackScreen_) {
        blackScreenFade_.reset();  // a fold still fading out must not hide it afterwards
        rt::tweens().to(blackScreen_, seconds, {{"alpha", 1}});
        blackScreenTap_ = on<rt::PointerEvent>(rt::events::Click, [this](rt::PointerEvent& e) {
            if (isOnDarkLayer(e)) fold(FoldSeconds);
        });
    }
    showFrame(menuBtn_, 2);
    for (const auto& button : {rateBtn_, soundBtn_, saveBtn_, backBtn_})
        place(button, restX(button), restY(button), 1, seconds);
    // Folded, the buttons were never seen (faded out under the menu button): drawn from
    // their vectors in the first frame of unfolding and made into pictures in the next,
    // two frames would each draw all of them anew. Their pictures are made in the first.
    if (seconds > 0) rt::Runtime::current().prepareDrawing(shared_from_this());
}

void menuButtons::fold(double seconds) {
    Repository::menuOpened = false;
    raiseOnHost();
    blackScreenTap_.reset();
    if (blackScreen_) {
        if (seconds <= 0) {
            blackScreenFade_.reset();
            rt::tweens().stopTweensOf(blackScreen_.get());
            blackScreen_->setAlpha(0);
            blackScreen_->setVisible(false);
        } else {
            blackScreenFade_ =
                rt::tweens().to(blackScreen_, seconds, {{"alpha", 0}}, [this] { blackScreen_->setVisible(false); });
        }
    }
    showFrame(menuBtn_, 1);
    double homeX = menuBtn_ ? menuBtn_->x() : 0, homeY = menuBtn_ ? menuBtn_->y() : 0;
    for (const auto& button : {rateBtn_, soundBtn_, saveBtn_}) place(button, homeX, homeY, 0, seconds);
    // Folded, the back button takes the first place beside the menu button.
    place(backBtn_, restX(rateBtn_), restY(rateBtn_), 1, seconds);
}

void menuButtons::rateGame() { rt::services().urls->open(Repository::RATING_LINK); }

void menuButtons::toggleSound() {
    bool turnOn = Repository::FX_VOLUME == 0;
    Repository::setSoundOn(turnOn);
    showFrame(soundBtn_, turnOn ? 1 : 2);
    FxSound::SetVolume(Repository::FX_VOLUME);
    MusicSound::SetVolume(Repository::MUSIC_VOLUME);
}

void menuButtons::saveScreen() {
    playEffectOnce("saveSound");
    fold(FoldSeconds);
    const auto* hidden = hiddenInPicture(Repository::GAME_STATE);
    auto* host = parent();
    if (!hidden || !host) return;

    bool wardrobe = isWardrobe(Repository::GAME_STATE);
    if (wardrobe) {
        auto bgSlider = host->childByName("bgSlider");
        bgSliderWasVisible = bgSlider && bgSlider->visible();
    }
    setVisible(false);
    // Only what shows is hidden for the picture, and only that comes back: a control that
    // was already hidden (the brush outside the painting categories) stays hidden.
    std::vector<std::shared_ptr<rt::DisplayObject>> shown;
    for (auto name : *hidden)
        if (auto control = host->childByName(std::string(name)); control && control->visible()) {
            control->setVisible(false);
            shown.push_back(control);
        }

    bool taken = saveJpg::createJPG(100, static_cast<int>(Repository::STAGE_WIDTH),
                                    static_cast<int>(Repository::STAGE_HEIGHT), *host, Repository::GAME_ID);
    std::erase_if(notices_, [](const auto& notice) { return notice->finished(); });
    // "Saved" only for a picture the library took: a refused one was not saved.
    if (taken) notices_.push_back(showPictureSaved(*host));

    // Back in the same step, so no frame ever shows the screen without its controls.
    setVisible(true);
    for (const auto& control : shown) {
        if (wardrobe && followsBgSlider(control->name()) && !bgSliderWasVisible) continue;
        control->setVisible(true);
    }
}

void registerMenuBarClasses(rt::Library& lib) { lib.linkClass<menuButtons>(art::names::MenuBarSymbol); }

}  // namespace game
