#include "com/utils/CustomSlider.h"

#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"

namespace game {

namespace {
// The entry roll from the far limit back to the start.
constexpr double EntrySeconds = 1;
}  // namespace

CustomSlider::CustomSlider(std::string axis, int detectInterval, Overlap overlap)
    : axis_(std::move(axis)), overlap_(overlap) {
    swipeDetectInterval = detectInterval;
    joining_ = on(rt::events::AddedToStage, [this](rt::Event& e) {
        if (e.target() == this) joined();
    });
    leaving_ = on(rt::events::RemovedFromStage, [this](rt::Event& e) {
        if (e.target() == this) left();
    });
}

void CustomSlider::joined() {
    measureLimits();
    // A strip longer than the window enters showing its end and rolls back to its
    // start; the limits are those of the entry, re-measured afterwards as the
    // content may have been filled in meanwhile.
    setProperty(axis_, limits().end);
    moveTo(limits().start, EntrySeconds);
    measureLimits();
    press_ =
        on<rt::PointerEvent>(rt::events::PointerDown, [this](rt::PointerEvent& e) { pressed(e.stageX, e.stageY); });
}

void CustomSlider::left() {
    press_.reset();
    release_.reset();
    frames_.reset();
    swipeTimer.reset();
    glideDone_.reset();
}

void CustomSlider::pressed(double stageX, double stageY) {
    rt::Stage* stage = this->stage();
    if (!stage) return;
    measureLimits();
    // The finger takes the strip from any glide or spring back: a tween of no length
    // hands the axis over at once.
    glideDone_.reset();
    moveTo(position(), 0);
    swipeTimer = rt::timers().every(swipeDetectInterval, [this] { initX = position(); });
    release_ = stage->on(rt::events::PointerUp, [this](rt::Event&) { released(); });
    tap_.press(along(stageX, stageY));
    diff_ = position() - along(stageX, stageY);
    initX = finalX = position();
    frames_ = rt::onEnterFrame([this] { follow(); });
}

void CustomSlider::follow() {
    if (rt::Stage* stage = this->stage()) setProperty(axis_, along(stage->pointerX(), stage->pointerY()) + diff_);
}

void CustomSlider::released() {
    finalX = position();
    const double glide = glideTarget(finalX);
    glideDone_ =
        rt::tweens().to(shared_from_this(), swipeSpeed, {{axis_, glide}}, [this] { springBackFrom(position()); });
    swipeTimer.reset();
    // Released beyond a limit, the spring back replaces the glide at once.
    springBackFrom(finalX);
    frames_.reset();
    release_.reset();
}

std::optional<double> CustomSlider::limitFor(double position) const {
    const Limits l = limits();
    const bool beforeStart = position > l.start, pastEnd = position < l.end;
    if (beforeStart && pastEnd) return overlap_ == Overlap::EndWins ? l.end : l.start;
    if (beforeStart) return l.start;
    if (pastEnd) return l.end;
    return std::nullopt;
}

void CustomSlider::springBackFrom(double from) {
    if (auto limit = limitFor(from)) {
        glideDone_.reset();
        moveTo(*limit, swipeReturnSpeed);
    }
}

void CustomSlider::moveTo(double target, double seconds) {
    rt::tweens().to(shared_from_this(), seconds, {{axis_, target}});
}

}  // namespace game
