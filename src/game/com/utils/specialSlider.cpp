/*
 * Turns a drag into a step change through a chain of listeners. Joining the stage runs init(),
 * which records where each group rests and parks all but the first to the right. A press then
 * starts follow() on each frame, and the release picks changeTo() or glideBack(), which both lead
 * to listening for the next press. Positions are measured from the stored "ix", and stepNumber
 * moves only when the change tween completes.
 */
#include "com/utils/specialSlider.h"

#include "com/data/Repository.h"
#include "runtime/Runtime.h"

namespace game {

specialSlider::specialSlider() {
    joined_ = on(rt::events::AddedToStage, [this](rt::Event& e) {
        if (e.target() != this) return;
        joined_.reset();
        init();
    });
}

std::shared_ptr<rt::Container> specialSlider::group(int i) const {
    // Only the groups of its steps take part; a group beyond them was never set up.
    if (i < 1 || i > maxSteps) return nullptr;
    return child<rt::Container>("grup" + std::to_string(i));
}

void specialSlider::showPoint(int step, int frame) {
    if (!myPointPanel) return;
    if (auto point = myPointPanel->child<rt::Clip>("point" + std::to_string(step))) point->gotoAndStop(frame);
}

// Reads maxSteps, so that must be set before the slider joins the stage; at 0 no group is placed.
void specialSlider::init() {
    stepNumber = 1;
    double offset = Repository::verticalOffset();
    // Point panels are asked for only with 3 to 6 steps; without one, showPoint() does nothing and
    // swiping still works.
    if (maxSteps >= 3 && maxSteps <= 6) myPointPanel = rt::library().tryCreate("pointPanel" + std::to_string(maxSteps));
    if (myPointPanel) {
        myPointPanel->setName("myPointPanel");
        myPointPanel->setPosition(pointPanelX, pointPanelY + offset);
        myPointPanel->setMouseEnabled(false);
        myPointPanel->setMouseChildren(false);
        addChild(myPointPanel);
    }
    for (int i = 1; i <= maxSteps; ++i) {
        auto g = group(i);
        if (!g) continue;
        // A press on a tool reports the tool itself, not a piece of its drawing.
        for (const auto& kid : g->children())
            if (auto c = std::dynamic_pointer_cast<rt::Container>(kid)) c->setMouseChildren(false);
        // Stored before the shift below: "ix" is the resting x that every later tween and the
        // swipe distance start from.
        g->setNumber("ix", g->x());
        g->setNumber("iy", g->y());
        g->setX(g->x() + pozOut);
        g->setAlpha(0.1);
        g->setY(g->y() + offset);
        showPoint(i, 2);
    }
    if (auto first = group(1)) {
        first->setX(first->number("ix"));
        first->setAlpha(1);
    }
    showPoint(1, 1);
    listenForPress();
}

void specialSlider::listenForPress() {
    press_ = on(rt::events::PointerDown, [this](rt::Event&) { onPress(); });
}

void specialSlider::onPress() {
    press_.reset();
    release_ = rt::stage().on(rt::events::PointerUp, [this](rt::Event&) { onRelease(); });
    // Keeps each group's distance from the pointer so that nothing jumps on the press. With the
    // slider at 0, a group at 50 and a press at 300, the difference is -250; moving to 180 puts
    // the group at -70.
    double px = rt::stage().pointerX();
    auto offsetOf = [&](int i, double& diff) {
        if (auto g = group(i)) diff = x() + g->x() - px;
    };
    // At either end one neighbour is missing; its difference keeps an old value, but follow()
    // skips that same group.
    offsetOf(stepNumber - 1, diffX1);
    offsetOf(stepNumber, diffX2);
    offsetOf(stepNumber + 1, diffX3);
    following_ = rt::onEnterFrame([this] { follow(); });
}

void specialSlider::follow() {
    double px = rt::stage().pointerX();
    auto place = [&](int i, double diff) {
        if (auto g = group(i)) g->setX(px + diff - x());
    };
    place(stepNumber - 1, diffX1);
    place(stepNumber, diffX2);
    place(stepNumber + 1, diffX3);
}

void specialSlider::onRelease() {
    following_.reset();
    release_.reset();
    auto current = group(stepNumber);
    // Continuing from a rest of 50, a group at -70 gives d = -120, past the default 100, so the
    // next step comes in. Exactly 100 either way glides back, as does a swipe towards a missing
    // group.
    double d = current ? current->x() - current->number("ix") : 0;
    if (d > slideDistance && group(stepNumber - 1))
        changeTo(-1);
    else if (d < -slideDistance && group(stepNumber + 1))
        changeTo(+1);
    else
        glideBack();
}

void specialSlider::changeTo(int direction) {
    auto current = group(stepNumber);
    auto incoming = group(stepNumber + direction);
    changing_ = true;
    // The leaving group waits on the side it was swiped towards.
    rt::tweens().to(current, ChangeSeconds, {{"x", current->number("ix") - direction * pozOut}, {"alpha", 0.1}});
    // No press is listened for until this completion runs, so a second swipe cannot start midway.
    // Disarming change_ earlier would leave changing_ set and the slider deaf to presses.
    change_ =
        rt::tweens().to(incoming, ChangeSeconds, {{"x", incoming->number("ix")}, {"alpha", 1}}, [this, direction] {
            changing_ = false;
            stepNumber += direction;
            showPoint(stepNumber, 1);
            listenForPress();
        });
    // Sent before stepNumber moves: a listener still reads the old step, with changingStep() true.
    rt::Event changed("changedStep");
    dispatch(changed);
    showPoint(stepNumber + direction, 1);
    showPoint(stepNumber, 2);
}

void specialSlider::glideBack() {
    if (auto current = group(stepNumber))
        rt::tweens().to(current, ChangeSeconds, {{"x", current->number("ix")}, {"alpha", 1}});
    if (auto next = group(stepNumber + 1))
        rt::tweens().to(next, ChangeSeconds, {{"x", next->number("ix") + pozOut}, {"alpha", 0.1}});
    if (auto previous = group(stepNumber - 1))
        rt::tweens().to(previous, ChangeSeconds, {{"x", previous->number("ix") - pozOut}, {"alpha", 0.1}});
    // Unlike changeTo(), this listens again at once, without waiting for the tweens.
    listenForPress();
}

void specialSlider::stopSlider() {
    following_.reset();
    release_.reset();
    // A step change under way finishes by itself; gliding back now would pull its
    // groups apart.
    if (changing_) return;
    glideBack();
}

}  // namespace game
