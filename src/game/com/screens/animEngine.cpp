/*
 * Turns presses, pulls and releases into the work of care tools and counts down the check marks
 * still open. A press on the slider puts the tool's name in `myObject` and loads its step record;
 * one frame listener then waits for the upward pull and hands over to a second, which moves the
 * tool and works by `animationType` until the release restores its slot pose. Painted dots mask
 * one overlay at a time, and settled dots are merged into one bitmap. Finished jobs go through
 * actionDone(). The slider and the step table must be set before setUp() runs.
 */
#include "com/screens/animEngine.h"

#include <cmath>

#include "com/data/Repository.h"
#include "com/sounds/FxSound.h"
#include "runtime/Runtime.h"
#include "tranzitionAnim.h"

namespace game {

namespace {

// The rules that differ between the three care screens, told apart by the game state.
bool isHairScreen() { return Repository::GAME_STATE == state::HairScreen; }
bool isHandScreen() { return Repository::GAME_STATE == state::ManicureAnimScreen; }
bool typeThreeCounts() { return isHairScreen() || isHandScreen(); }
// On the hand screen clearing the objects does not finish a "removeObject" tool, so
// clearsObjects() is false there and the frame counter decides instead.
bool removalCompletes() { return !isHandScreen(); }
// Where this holds, a faded object is also made invisible, which is what checkFinishMaskAction()
// tests and what keeps fadeRemovables() from fading it again.
bool fadedObjectsVanish() { return !isHandScreen(); }
// Compared with `totalChecks` after each tick. With 5 checks counted in set-up, the award comes on
// the 5th tick at threshold 0, but on the 6th at -1.
int awardThreshold() { return isHairScreen() ? -1 : 0; }

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test must come first: the sizes are unsigned, so for a shorter `s` the subtraction
    // would wrap to a huge start position.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void playOnce(const std::string& sound) {
    try {
        FxSound::PlaySound(sound, 1);
    } catch (const SoundNotFound&) {
        // A tool without a sound of its own works in silence.
    }
}

// Looping sounds are stopped only while they play, so a tool resting away from the
// face does not stop the same silence every frame.
void stopLoop(const std::string& sound) {
    if (FxSound::player().isFlaggedPlaying(sound)) FxSound::StopSound(sound);
}

}  // namespace

animEngine::animEngine(const std::string& symbol) : GameScreen(symbol) {}

animEngine::~animEngine() = default;

std::shared_ptr<specialSlider> animEngine::createSlider(const std::string& symbol, int maxSteps) {
    auto slider = rt::library().create<specialSlider>(symbol);
    if (!slider) return nullptr;
    slider->setName("mySlider");
    slider->maxSteps = maxSteps;
    // Starts above its place because setUp() adds the offset again: with an offset of 40 the
    // slider stands at -40 here and at 0 after that step.
    slider->setY(-Repository::verticalOffset());
    return slider;
}

std::shared_ptr<rt::Container> animEngine::currentGroup() const {
    return mySlider ? mySlider->group(mySlider->stepNumber) : nullptr;
}

// Looks the tool up by name in the group now on show, so it is null with no tool in hand or when
// the current group has no such button. Callers have to test it.
std::shared_ptr<rt::Clip> animEngine::currentButton() const {
    if (myObject.empty()) return nullptr;
    auto group = currentGroup();
    return group ? group->child<rt::Clip>(myObject + "Btn") : nullptr;
}

// The result points into the step table and is good only as long as the table is; null means no
// table or no record of that name.
const StepRecord* animEngine::recordOf(const std::string& name) const {
    if (!myElementsArray) return nullptr;
    const StepRecord* found = nullptr;
    for (const auto& record : *myElementsArray)
        if (record.nume == name) found = &record;  // the last of the same name wins
    return found;
}

// Counts from 1 up to the first gap: with parts 1, 2 and 4 present the result is 2, and part 4 is
// never reached.
int animEngine::countNumbered(const std::string& prefix) const {
    int n = 0;
    while (childByName(prefix + std::to_string(n + 1))) ++n;
    return n;
}

// ---- Set-up, step change, tear-down -------------------------------------------------

void animEngine::setUp() {
    canPlayVoice = true;
    dusUsed = false;
    canPlaySound = true;
    double offset = Repository::verticalOffset();
    if (mySlider) mySlider->setY(mySlider->y() + offset);
    if (auto bg = childByName("bgSlider")) bg->setY(bg->y() + offset);
    if (auto wet = childByName("parDus")) wet->setAlpha(0);
    if (auto done = childByName("parFinal")) done->setAlpha(0);

    if (mySlider) {
        auto cover = childByName("tranzition_mc");
        // With the cover at child index 7 the slider goes in at 6 and pushes the cover to 8, so
        // the cover still draws over it. Without a cover the index is -1 and the slider goes on
        // top.
        int index = cover ? childIndex(cover.get()) - 1 : -1;
        if (index >= 0 && index <= numChildren())
            addChildAt(mySlider, index);
        else
            addChild(mySlider);
        slideDown_ = mySlider->on(rt::events::PointerDown, [this](rt::Event& e) { onDownSlider(e); });
        slideChanged_ = mySlider->on("changedStep", [this](rt::Event&) { stepChanged(); });
    }
    keepLivelyPartsApart();
    // Listened for on the stage, not on the slider, because the pointer is usually far from the
    // slider when the tool is let go.
    stageUp_ = rt::stage().on(rt::events::PointerUp, [this](rt::Event&) { onUpSlider(); });

    if (myElementsArray) {
        for (const auto& record : *myElementsArray) {
            if (record.animationType != 1 && record.animationType != 2) continue;
            if (auto overlay = child<rt::Clip>(record.nume + "Mask")) {
                // Overlays start hidden and are shown by putOnOverlay() when their tool is taken
                // up; the frame is chosen once here for the selected fairy.
                overlay->setVisible(false);
                overlay->gotoAndStop(Repository::persSelected);
            }
        }
        for (int i = 1; mySlider && i <= mySlider->maxSteps; ++i) {
            auto group = mySlider->group(i);
            if (!group) continue;
            for (const auto& record : *myElementsArray) {
                auto check = group->childByName(record.nume + "Bifa");
                if (!check) continue;
                check->setVisible(false);
                check->setMouseEnabled(false);
                if (auto c = std::dynamic_pointer_cast<rt::Container>(check)) c->setMouseChildren(false);
                // Counts marks found, not table records: a record without a mark adds nothing, and
                // a name with marks in two groups adds two. actionDone() takes one off for each
                // mark it shows.
                ++totalChecks;
            }
        }
    }
    // These two marks are hidden by name and this pass leaves `totalChecks` alone, so they are
    // part of the count only if the table lists them as well.
    if (mySlider) {
        if (auto g = mySlider->group(2))
            if (auto star = g->childByName("steaBifa")) star->setVisible(false);
        if (auto g = mySlider->group(4))
            if (auto curler = g->childByName("bigudiuBifa")) curler->setVisible(false);
    }
    prepareBakedDots();
    if (auto wet = childByName("prosopRemove1")) wet->setAlpha(0);
    if (auto cover = transition()) cover->open();
    if (isHandScreen()) rememberStartPositions();
}

void animEngine::keepLivelyPartsApart() {
    // Her eyes close as a tool is taken up and open as it is let go, and the slider
    // changes with every tool taken out of it and put back. Kept in one picture with
    // the room and the fairy around them, each pick-up and each release would make
    // screen-sized pictures again; apart, those pictures stay as they are.
    auto& runtime = rt::Runtime::current();
    if (auto eyes = childByName("eyes")) runtime.drawApart(eyes);
    if (mySlider) runtime.drawApart(mySlider);
}

void animEngine::stepChanged() {
    // Both frame listeners look up the tool in the current group, which has just changed, so
    // neither the wait for the pull nor the drag may go on.
    armed_.reset();
    following_.reset();
    resetOnStepChange();
    if (myObject == "mainiInApa" || myObject == "bigudiu") myObject.clear();
    if (tempObject) {
        auto cream = tempObject;
        // The slow soak-in begun in onUpSlider() may still be running on this overlay; it is
        // stopped so that two tweens do not set the same alpha.
        rt::tweens().stopTweensOf(cream.get());
        tempFade_ = rt::tweens().to(cream, 0.3, {{"alpha", 0}}, [this] {
            emptyMaskHolder();
            tempObject.reset();
        });
    }
    // An overlay that gave the dots up to another one shows whole; it would stay on the
    // fairy for the rest of the visit, over what the next steps work on.
    if (myElementsArray)
        for (const auto& record : *myElementsArray) {
            if (record.animationType != 1 && record.animationType != 2) continue;
            auto whole = childByName(record.nume + "Mask");
            // The overlay under the dots and the cream in `tempObject` are left out because they
            // have fades of their own in this method; hidden overlays need none.
            if (!whole || whole == revealed_ || whole == tempObject || !whole->visible()) continue;
            std::weak_ptr<rt::DisplayObject> weak = whole;
            leftoverFades_[record.nume] = rt::tweens().to(whole, 0.3, {{"alpha", 0}}, [weak] {
                if (auto o = weak.lock()) {
                    // Hidden first, then set back to full alpha, so the overlay does not flash up
                    // and is ready for its next use.
                    o->setVisible(false);
                    o->setAlpha(1);
                }
            });
        }
    // A type-1 overlay stays on after its tool is let go, and a shower works on the overlay put on
    // before it. Both are cleared here through `lastObject`, which the shower does not change.
    if (animationType == 1 || dusUsed) {
        if (auto overlay = childByName(lastObject + "Mask")) {
            stepFade_ = rt::tweens().to(overlay, 0.3, {{"alpha", 0}}, [this, overlay] {
                dusUsed = false;
                unreveal(overlay);
                overlay->setVisible(false);
                overlay->setAlpha(1);
                emptyMaskHolder();
            });
        }
    }
}

void animEngine::tearDown() {
    // Tweens and listeners end before the base class takes the children away, because their
    // callbacks use `this` and those children.
    rt::tweens().stopAll();
    armed_.reset();
    following_.reset();
    slideDown_.reset();
    slideChanged_.reset();
    stageUp_.reset();
    dotFade_.reset();
    tempFade_.reset();
    stepFade_.reset();
    removeFades_.clear();
    engineHandles_.clear();
    washes_.clear();
    if (revealed_) revealed_->setMask(nullptr);
    revealed_.reset();
    baked_.reset();
    GameScreen::tearDown();
}

// ---- Leaving -------------------------------------------------------------------------

void animEngine::listenToBackButton(std::function<void()> backAction) {
    if (auto bar = child<rt::Container>("menuButtons"))
        if (auto back = bar->childByName("backBtn"))
            backListener_ =
                back->on(rt::events::Click, [backAction = std::move(backAction)](rt::Event&) { backAction(); });
}

bool animEngine::startLeaving() {
    // `leaving_` is never set back, so just the first caller gets true and a second way out taken
    // during the closing does nothing.
    if (leaving_) return false;
    leaving_ = true;
    backListener_.reset();
    return true;
}

void animEngine::finishLeaving(const ScreenCallback& next, const ScreenCallback& destroySelf) {
    mySlider.reset();
    // The table is not owned here, so the pointer is only dropped; the slider is shared and lives
    // on if someone else still holds it.
    myElementsArray = nullptr;
    // Removing the screen ends what holds these callbacks: call copies.
    auto open = next;
    auto destroy = destroySelf;
    open();
    // Nothing may touch a member after this call, as the screen itself may be gone.
    destroy();
}

void animEngine::leaveThrough(ScreenCallback next, ScreenCallback destroySelf) {
    if (!startLeaving()) return;
    // Without a cover to send its state the screen says itself that it is leaving.
    if (!transition()) Repository::GAME_STATE = state::Transition;
    closeThrough(
        [this, next = std::move(next), destroySelf = std::move(destroySelf)] { finishLeaving(next, destroySelf); });
}

void animEngine::leaveAtOnce(ScreenCallback next, ScreenCallback destroySelf) {
    if (!startLeaving()) return;
    tearDown();
    finishLeaving(next, destroySelf);
}

// ---- The dot layer -------------------------------------------------------------------

void animEngine::revealWithDots(const std::shared_ptr<rt::DisplayObject>& overlay) {
    auto holder = maskHolder();
    if (!overlay || !holder) return;
    // One overlay at a time: the one that had the dots shows whole again.
    if (revealed_ && revealed_ != overlay) revealed_->setMask(nullptr);
    overlay->setMask(holder);
    revealed_ = overlay;
}

// Takes the mask off one overlay and forgets `revealed_` only if it is the same one, so a fade
// that ends late leaves the reveal of a newer overlay alone.
void animEngine::unreveal(const std::shared_ptr<rt::DisplayObject>& overlay) {
    if (!overlay) return;
    if (overlay == revealed_) revealed_.reset();
    overlay->setMask(nullptr);
}

void animEngine::emptyMaskHolder() {
    if (auto holder = maskHolder()) {
        holder->removeChildren();
        // removeChildren() took the settled picture out too, so it is wiped to transparent and put
        // back for the next dots.
        if (baked_) {
            auto& data = *baked_->bitmapData();
            data.fillRect({0, 0, double(data.width()), double(data.height())}, 0);
            holder->addChild(baked_);
        }
    }
    // The keys are the addresses of dots that have just been removed. A leftover key could match a
    // new dot at the same address, which would then be neither baked nor washed.
    washes_.clear();
    rebake_ = false;
    // A dot that was still fading in is gone with the rest; painting goes on.
    dotFade_.reset();
    // Normally set by the end of the dot's fade. That callback is dropped with the handle, so
    // without this line paintDot() would stay blocked.
    addMask = true;
}

int animEngine::paintedDots() const {
    auto holder = maskHolder();
    if (!holder) return 0;
    // Settled dots are hidden but remain children, so they count; only the bitmap that holds their
    // picture is taken off.
    return holder->numChildren() - (baked_ && baked_->parent() == holder.get() ? 1 : 0);
}

void animEngine::prepareBakedDots() {
    auto holder = maskHolder();
    if (!holder || !myElementsArray) return;
    // The dots matter only where an overlay can show through them.
    rt::Rect area;
    for (const auto& record : *myElementsArray)
        if (record.animationType == 1 || record.animationType == 2)
            if (auto overlay = childByName(record.nume + "Mask")) area = area.united(overlay->bounds(holder.get()));
    // With no overlay to reveal there is no bitmap. `baked_` stays null, bakeDot() and
    // rebakeDots() do nothing, and dots simply remain visible children.
    if (area.width <= 0 || area.height <= 0) return;
    // Device pixels per unit of the holder: a device scale of 2 and a holder scaled by 1.5 give 3.
    bakeScale_ = rt::stage().deviceScale() * holder->globalMatrix().a;
    if (bakeScale_ <= 0) bakeScale_ = 1;
    // On whole device pixels, one bitmap pixel to one screen pixel: the quickest copy.
    rt::Point origin = holder->localToGlobal({area.x, area.y});
    double px = std::floor(rt::stage().deviceOffsetX() + origin.x * rt::stage().deviceScale());
    double py = std::floor(rt::stage().deviceOffsetY() + origin.y * rt::stage().deviceScale());
    rt::Point snapped = holder->globalToLocal({(px - rt::stage().deviceOffsetX()) / rt::stage().deviceScale(),
                                               (py - rt::stage().deviceOffsetY()) / rt::stage().deviceScale()});
    // Rounding down moved the corner left and up, so the size grows by the same amount to keep the
    // far edges in place: a corner moved from 10.3 to 10 adds 0.3 to the width. This has to be
    // done before the old corner is overwritten.
    area.width += area.x - snapped.x, area.height += area.y - snapped.y;
    area.x = snapped.x, area.y = snapped.y;
    // Rounded up so the far edge is not cut off: 50.2 units at scale 3 make 150.6, hence 151
    // pixels.
    int w = int(std::ceil(area.width * bakeScale_)), h = int(std::ceil(area.height * bakeScale_));
    bakeArea_ = area;
    baked_ = std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(w, h, true, 0), false);
    baked_->setName(BakedDotsName);
    baked_->setPosition(area.x, area.y);
    // Undoes the bake scale, so a bitmap with 3 pixels per unit covers the same area of the holder
    // as the dots drawn into it.
    baked_->setScale(1 / bakeScale_);
    baked_->setMouseEnabled(false);
    holder->addChildAt(baked_, 0);
}

// Maps a dot from the holder's coordinates to bitmap pixels: with the area starting at x 10 and a
// scale of 3, a dot at x 25 lands on pixel 45. It holds only for direct children of the holder.
rt::Matrix animEngine::bakeMatrix(const rt::DisplayObject& dot) const {
    return rt::Matrix::compose((dot.x() - bakeArea_.x) * bakeScale_, (dot.y() - bakeArea_.y) * bakeScale_,
                               dot.scaleX() * bakeScale_, dot.scaleY() * bakeScale_, dot.rotation());
}

void animEngine::bakeDot(rt::DisplayObject& dot) {
    // A dot being washed away must not settle again, and one already taken out of the holder must
    // not come back as part of the picture.
    if (!baked_ || washes_.count(&dot) || dot.parent() != maskHolder().get()) return;
    baked_->bitmapData()->draw(dot, bakeMatrix(dot));
    // Hidden, not removed: washDots() still needs its bounds to find it, and rebakeDots() draws it
    // again from its own object.
    dot.setVisible(false);
}

// A single dot cannot be taken back out of the merged picture, so the picture is wiped and drawn
// anew from the hidden dots. Dots being washed are visible again by then and so drop out of it.
void animEngine::rebakeDots() {
    rebake_ = false;
    auto holder = maskHolder();
    if (!baked_ || !holder) return;
    auto& data = *baked_->bitmapData();
    data.fillRect({0, 0, double(data.width()), double(data.height())}, 0);
    for (const auto& dot : holder->children())
        if (dot != baked_ && !dot->visible()) data.draw(*dot, bakeMatrix(*dot));
}

void animEngine::paintDot(double x, double y) {
    auto holder = maskHolder();
    if (!holder) return;
    auto dot = rt::library().tryCreate("maskBubbleDot");
    if (!dot) return;
    dot->setPosition(x, y);
    dot->setAlpha(0);
    dot->setMouseEnabled(false);
    dot->setMouseChildren(false);
    holder->addChild(dot);
    // Closes the gate until this dot has faded in. With a fade of 0.1 seconds that allows about
    // ten dots a second at most, and `dotFade_` has one fade to hold at a time.
    addMask = false;
    std::weak_ptr<rt::DisplayObject> weak = dot;
    dotFade_ = rt::tweens().to(dot, 0.1, {{"alpha", 1}}, [this, weak] {
        addMask = true;
        if (auto d = weak.lock()) bakeDot(*d);
    });
}

void animEngine::washDots(rt::DisplayObject& hitZone) {
    auto holder = maskHolder();
    if (!holder) return;
    rt::Rect zone = hitZone.bounds();
    for (const auto& dot : holder->children()) {
        // Dots already shrinking are passed over, or each frame under the shower would start their
        // tween again.
        if (dot == baked_ || washes_.count(dot.get()) || !dot->bounds().intersects(zone)) continue;
        // It shrinks as itself, out of the settled picture.
        if (!dot->visible()) {
            dot->setVisible(true);
            // Only noted here: fallowMouse() redraws the picture once after the whole pass,
            // however many dots were hit.
            rebake_ = true;
        }
        const rt::DisplayObject* key = dot.get();
        std::weak_ptr<rt::DisplayObject> weak = dot;
        washes_[key] = rt::tweens().to(dot, 0.2, {{"scaleX", 0}, {"scaleY", 0}}, [this, weak, key] {
            if (auto d = weak.lock()) d->removeFromParent();
            washes_.erase(key);
        });
    }
}

// ---- Pick-up -----------------------------------------------------------------------

void animEngine::onDownSlider(rt::Event& e) {
    following_.reset();
    // No further press is heard until onUpSlider() listens again, so a second finger cannot change
    // the tool in the middle of a drag.
    slideDown_.reset();
    const std::string& pressed = e.target() ? e.target()->name() : std::string();
    // Cuts off the last three letters, so "dus1Btn" gives "dus1"; names shorter than three letters
    // give an empty string. The test below accepts the result only if that button is in the
    // current group.
    myObject = pressed.size() >= 3 ? pressed.substr(0, pressed.size() - 3) : std::string();
    auto group = currentGroup();
    if (endsWith(pressed, "Btn") && group && group->childByName(myObject + "Btn"))
        checkAnimationType();
    else
        myObject.clear();
}

void animEngine::checkAnimationType() {
    animationType = 0;
    dusUsed = false;
    objectsToRemove = 0;
    if (const StepRecord* record = recordOf(myObject)) {
        animationType = record->animationType;
        if (record->animBtn)
            if (auto group = currentGroup())
                if (auto anim = group->child<rt::Clip>(myObject + "Anim")) anim->gotoAndPlay(2);
        myAngle = record->dragRotation;
        hasAnimation = record->animDraged;
        canFlip = record->flip;
        hasSpecialAnimation = record->specialAnimation;
    }
    // Counts parts named directly after the tool. Types 1 to 3 replace this below with the count
    // of their "Remove" parts; types 4, 5 and 7 keep it.
    if (hasSpecialAnimation == "removeObject") objectsToRemove = countNumbered(myObject);
    switch (animationType) {
        case 1:
            objectsToRemove = countNumbered(myObject + "Remove");
            lastObject = myObject;
            putOnOverlay();
            addMaskAnimatio();
            break;
        case 2:
            objectsToRemove = countNumbered(myObject + "Remove");
            // The cream put on before stops fading where it is.
            if (tempObject) rt::tweens().stopTweensOf(tempObject.get());
            // Dropped before the new dots are painted, so that the end of the old soak-in cannot
            // empty the layer under this cream.
            tempFade_.reset();
            emptyMaskHolder();
            tempObject.reset();
            putOnOverlay();
            addMaskAnimatio();
            break;
        case 3:
            objectsToRemove = countNumbered(myObject + "Remove");
            lastObject = myObject;
            addMaskAnimatio();
            break;
        case 4:
            dusUsed = true;
            addMaskAnimatio();
            break;
        case 5: addMaskAnimatio(); break;
        case 7:
            addMaskAnimatio();
            // Keeps the group's x at pick-up, so the release can tell whether the slider was
            // swiped in between.
            if (auto group = currentGroup()) initSliderY = group->x();
            if (auto button = currentButton()) storeSlotPose(*button);
            break;
        default: break;  // no record: the tool stays in its slot
    }
}

void animEngine::putOnOverlay() {
    if (auto overlay = childByName(myObject + "Mask")) {
        overlay->setVisible(true);
        // An earlier use may have left the overlay visible at alpha 0, since the soak-in of a
        // cream ends without hiding it.
        overlay->setAlpha(1);
        revealWithDots(overlay);
    }
}

// The pose is kept on the button itself, so each tool carries its own slot and restoreSlotPose()
// needs nothing but the button.
void animEngine::storeSlotPose(rt::DisplayObject& button) {
    button.setNumber("ix", button.x());
    button.setNumber("iy", button.y());
    button.setNumber("iscaleX", button.scaleX());
    button.setNumber("iscaleY", button.scaleY());
    button.setNumber("irotation", button.rotation());
}

void animEngine::restoreSlotPose(rt::DisplayObject& button) {
    // Without a stored x the button was never picked up and already stands in its slot; going on
    // would move it to made-up values.
    if (!button.hasValue("ix")) return;
    button.setX(button.number("ix"));
    button.setY(button.number("iy"));
    button.setScaleX(button.number("iscaleX", 1));
    button.setScaleY(button.number("iscaleY", 1));
    button.setRotation(button.number("irotation"));
}

void animEngine::addMaskAnimatio() {
    // Stored before the drag can move or turn the tool; the release depends on these values.
    if (auto button = currentButton()) storeSlotPose(*button);
    armed_ = rt::onEnterFrame([this] { detectFallow(); });
    initY = rt::stage().pointerY();
}

bool animEngine::isSoundedShower() const { return myObject == "dus1" || myObject == "dus2" || myObject == "dus3"; }

void animEngine::detectFallow() {
    auto& stage = rt::stage();
    // On a touch screen the pointer moves only under a finger; a desktop mouse
    // hovering must not carry the tool off either.
    if (!stage.pointerIsDown() || stage.pointerY() >= initY - PullDistance) return;
    if (auto eyes = child<rt::Container>("eyes"))
        if (auto ochi = eyes->child<rt::Clip>("ochi")) ochi->gotoAndPlay(2);
    auto button = currentButton();
    orientation = button && button->x() < 0 ? -1 : 1;
    // The wait ends as the following starts, so the eyes, the tool's animation and the sound are
    // set off once for each pull.
    armed_.reset();
    following_ = rt::onEnterFrame([this] { fallowMouse(); });
    if (button) {
        button->setRotation(myAngle);
        if (hasAnimation)
            if (auto anim = button->child<rt::Clip>("anim")) anim->gotoAndPlay(2);
    }
    // Otherwise the slider could go on moving under the same finger that now carries the tool.
    if (mySlider) mySlider->stopSlider();
    if (isSoundedShower()) FxSound::PlaySound("dusMp3");
}

// ---- Following -----------------------------------------------------------------------

bool animEngine::overlapsSoundHolder(const rt::DisplayObject& hitZone) const {
    auto zone = childByName("soundHolder");
    return zone && hitZone.hitTestObject(*zone);
}

void animEngine::fallowMouse() {
    auto& stage = rt::stage();
    double px = stage.pointerX(), py = stage.pointerY();
    auto group = currentGroup();
    auto button = currentButton();
    if (!group || !button) {
        prevMouseX = px, prevMouseY = py;
        return;
    }
    // The button's position is relative to its group: with the pointer at 300 and the group at 120
    // it goes to 180, which puts it under the finger.
    button->setX(px - group->x());
    button->setY(py - group->y());
    auto hitZone = button->childByName("hitZone");

    if (objectsToRemove != 0 && animationType != 5 && hitZone) fadeRemovables(*button, *hitZone);
    if (canFlip) turnAndMirror(*button, button->x() + group->x());

    if (animationType == 4) {
        if (canFlip) {
            bool left = button->x() + group->x() <= Repository::STAGE_WIDTH / 2;
            button->setScaleX(left && orientation == 1 ? -1 : 1);
        }
        if (hitZone) washDots(*hitZone);
        // Comes after washDots(), which may just have taken dots out of the picture, so the old
        // picture does not show for another frame.
        if (rebake_) rebakeDots();
        showerFrame();
        if (usedLongEnough()) actionDone(myObject);
    }
    if (animationType == 1 || animationType == 2) {
        if (usedLongEnough()) actionDone(myObject);
        if (hitZone) {
            // The dot goes where the tool touches, not under the finger: a pointer at 300 and a
            // hit zone at -40 paint at 260. A pointer held still paints nothing.
            if (addMask && px != prevMouseX && py != prevMouseY) paintDot(px + hitZone->x(), py + hitZone->y());
            if (overlapsSoundHolder(*hitZone)) {
                // Starts the sound once on entering the zone. Leaving the zone stops it and allows
                // it again, whereas the voice is allowed again only at the release, so it speaks
                // at most once per pick-up.
                if (canPlaySound) {
                    FxSound::PlaySound("cremaMp3");
                    canPlaySound = false;
                }
                if (canPlayVoice) {
                    playMaskVoice();
                    canPlayVoice = false;
                }
            } else {
                canPlaySound = true;
                stopLoop("cremaMp3");
            }
        }
    }
    if (animationType == 5) {
        if (usedLongEnough()) actionDone(myObject);
        // Moved on by hand, one frame for each frame of use, so it shows how far the work has come
        // and rests on its last frame.
        if (auto anim = child<rt::Clip>(myObject + "Anim"); anim && anim->currentFrame() < anim->totalFrames())
            anim->gotoAndStop(anim->currentFrame() + 1);
        if (hitZone && overlapsSoundHolder(*hitZone) && canPlayVoice) {
            playFacialVoice();
            canPlayVoice = false;
        }
    }
    if (animationType == 4 && hitZone && overlapsSoundHolder(*hitZone) && canPlayVoice) {
        playFacialVoice();
        canPlayVoice = false;
    }
    if (hasSpecialAnimation == "removeObject") advanceRemoveObjects(*button, hitZone.get());
    if (animationType == 3) {
        // Where this rule is off, time in use never ticks a type-3 tool.
        if (typeThreeCounts() && usedLongEnough()) actionDone(myObject);
        if (canPlayVoice) {
            playFacialVoice();
            canPlayVoice = false;
        }
    }
    prevMouseX = px, prevMouseY = py;
}

void animEngine::fadeRemovables(rt::Clip& button, rt::DisplayObject& hitZone) {
    double seconds = myObject == "prosop" ? 1.5 : 0.5;
    for (int n = 1; n <= objectsToRemove; ++n) {
        std::string name = myObject + "Remove" + std::to_string(n);
        auto object = childByName(name);
        if (!object || !object->visible() || !hitZone.hitTestObject(*object)) continue;
        std::weak_ptr<rt::DisplayObject> weak = object;
        removeFades_[name] = rt::tweens().to(object, seconds, {{"alpha", 0}}, [weak] {
            if (auto o = weak.lock(); o && fadedObjectsVanish()) o->setVisible(false);
        });
        // Started only from the resting frame, so the tool's animation runs through and is not
        // thrown back while it keeps touching something.
        if (button.currentFrame() == 1) button.gotoAndPlay(2);
        if (checkFinishMaskAction()) actionDone(myObject);
    }
}

void animEngine::turnAndMirror(rt::Clip& button, double stageX) {
    bool left = stageX <= Repository::STAGE_WIDTH / 2;
    // Runs every frame, so the result must not flip back and forth. With orientation -1, -30 on
    // the left half becomes 30 and then stays; on the right half 30 becomes -30 and stays.
    // Orientation 1 leaves values as they are.
    auto flipSign = [&](double v) {
        // On the left half negative values take the orientation, on the right positive ones.
        return (left ? v < 0 : v > 0) ? v * orientation : v;
    };
    if (auto dragged = button.childByName("objectDraged")) dragged->setScaleX(left ? 1 : orientation);
    if (hasAnimation)
        if (auto anim = button.childByName("anim")) {
            anim->setScaleX(flipSign(anim->scaleX()));
            anim->setX(flipSign(anim->x()));
        }
    if (auto zone = button.childByName("hitZone")) zone->setX(flipSign(zone->x()));
    button.setRotation(left ? myAngle : -myAngle);
}

void animEngine::advanceRemoveObjects(rt::Clip& button, rt::DisplayObject* hitZone) {
    for (int n = 1; n <= objectsToRemove; ++n) {
        auto object = child<rt::Clip>(myObject + std::to_string(n));
        if (!object || !hitZone || !hitZone->hitTestObject(*object)) continue;
        // Tied to the resting frame, so the sounds start once for each run of the tool's animation
        // and not on every frame of contact.
        if (button.currentFrame() == 1) {
            button.gotoAndPlay(2);
            playOnce(myObject + "Mp3");
            if (myObject == "shadowCos") playOnce("cremaMp3");
        }
        if (object->currentFrame() < object->totalFrames()) object->gotoAndPlay(object->currentFrame() + 1);
    }
    // Both kinds of parts have to be done: the "Remove" parts must have begun to fade and the
    // numbered ones must stand on their last frame.
    if (removalCompletes() && checkRemoveObjectFinishMask(myObject) && checkRemoveObjectFinish(myObject))
        actionDone(myObject);
}

// ---- Voices --------------------------------------------------------------------------

void animEngine::playVoice(const std::string& family, int& next) {
    try {
        FxSound::PlaySound(family + std::to_string(next), 1);
    } catch (const SoundNotFound&) {
        // Running past the last recording starts the family over: with three of them, 4 is not
        // found, so number 1 plays and `next` ends up at 2.
        next = 1;
        playOnce(family + "1");
    }
    ++next;
}

void animEngine::playMaskVoice() { playVoice("voicemask", nextVoiceMask); }
void animEngine::playFacialVoice() { playVoice("facial", nextFacialVoice); }

// ---- Release -------------------------------------------------------------------------

void animEngine::onUpSlider() {
    following_.reset();
    if (mySlider) slideDown_ = mySlider->on(rt::events::PointerDown, [this](rt::Event& e) { onDownSlider(e); });
    // Use does not add up over several pick-ups; the frames have to be reached within one drag.
    counter = 0;
    canPlayVoice = true;
    if (isSoundedShower()) FxSound::StopSound("dusMp3");
    if (auto eyes = child<rt::Container>("eyes"))
        if (auto ochi = eyes->child<rt::Clip>("ochi"); ochi && ochi->currentFrame() != 1) ochi->gotoAndPlay(6);
    auto button = currentButton();
    if (button) {
        if (auto dragged = button->childByName("objectDraged")) {
            dragged->setScaleX(1);
            dragged->setRotation(0);
        }
        if (hasAnimation)
            if (auto anim = button->child<rt::Clip>("anim")) anim->gotoAndStop(1);
        button->setRotation(0);
        button->setScaleX(1);
    }
    // Has to run before the switch below, which clears `myObject` for most types.
    if (const StepRecord* record = recordOf(myObject); record && record->animBtn)
        if (auto group = currentGroup())
            if (auto anim = group->child<rt::Clip>(myObject + "Anim")) anim->gotoAndStop(1);
    // The stage reports every release, also those after a press that hit no tool; there is nothing
    // to put back then.
    if (!button) return;
    restoreSlotPose(*button);
    switch (animationType) {
        case 1:
            canPlaySound = true;
            stopLoop("cremaMp3");
            break;
        case 2:
            canPlaySound = true;
            stopLoop("cremaMp3");
            if (auto overlay = childByName(myObject + "Mask")) {
                // Remembered so that the next cream or a step change can cut the three-second
                // soak-in short.
                tempObject = overlay;
                // The cream soaks in by itself.
                tempFade_ = rt::tweens().to(overlay, 3, {{"alpha", 0}}, [this] { emptyMaskHolder(); });
            }
            myObject.clear();
            break;
        case 3:
        case 4:
        case 5: myObject.clear(); break;
        case 7: {
            auto group = currentGroup();
            // Under 10 units of travel the slider counts as unmoved: from 120, a group now at 128
            // lets the tool drop, while one at 131 just sends it back to its slot.
            if (group && std::fabs(group->x() - initSliderY) < 10) dropTool(myObject);
            myObject.clear();
            break;
        }
        default: break;
    }
}

// ---- Completion ----------------------------------------------------------------------

bool animEngine::clearsObjects() const { return hasSpecialAnimation == "removeObject" && removalCompletes(); }

bool animEngine::usedLongEnough() {
    // A tool that clears the fairy's objects is done when they are gone, not after a
    // while of use: held still over one pimple it would otherwise tick with the others
    // left on her face.
    return !clearsObjects() && checkCounter();
}

// Every call counts as one frame of use, so it must not be called twice in a frame. With a limit
// of 55 the 55th call returns true and the count starts over.
bool animEngine::checkCounter() {
    if (++counter == counterLimit) {
        counter = 0;
        return true;
    }
    return false;
}

// Walks the numbers until one is missing, so a tool without such parts counts as finished at once.
bool animEngine::checkFinishMaskAction() {
    for (int n = 1;; ++n) {
        auto object = childByName(myObject + "Remove" + std::to_string(n));
        if (!object) return true;
        if (object->visible()) return false;
    }
}

// An alpha of exactly 1 means untouched; a part that has begun to fade, say at 0.9, already
// passes. Missing numbers are skipped.
bool animEngine::checkRemoveObjectFinishMask(const std::string& name) {
    for (int n = 1; n <= objectsToRemove; ++n)
        if (auto object = childByName(name + "Remove" + std::to_string(n)); object && object->alpha() == 1)
            return false;
    return true;
}

bool animEngine::checkRemoveObjectFinish(const std::string& name) {
    for (int n = 1; n <= objectsToRemove; ++n)
        if (auto object = child<rt::Clip>(name + std::to_string(n));
            object && object->currentFrame() != object->totalFrames())
            return false;
    return true;
}

void animEngine::actionDone(const std::string& name) {
    auto group = currentGroup();
    auto check = group ? group->childByName(name + "Bifa") : nullptr;
    // Callers may report the same job again and again while the tool is held. The visible mark
    // stops that, or `totalChecks` would keep falling without new work.
    if (!check || check->visible()) return;
    playOnce("clingMp3");
    check->setVisible(true);
    --totalChecks;
    // Tested for equality, so ticks beyond the threshold do not give the award a second time.
    if (totalChecks == awardThreshold()) giveAward();
}

void animEngine::giveAward() {
    // On the hand screen it is the button leading onwards that changes its look, and the back
    // button is left as it is.
    if (isHandScreen()) {
        if (auto next = child<rt::Clip>("manicureBtn")) next->gotoAndStop(2);
        return;
    }
    if (auto bar = child<rt::Container>("menuButtons"))
        if (auto back = bar->child<rt::Clip>("backBtn")) back->gotoAndStop(2);
}

}  // namespace game
