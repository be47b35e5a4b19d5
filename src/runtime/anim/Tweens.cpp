/*
 * Moves numeric properties of display objects from their present value to a target over time, on
 * an ease-out curve. start() records the tracks, advance() writes them and then runs completions.
 * Stopping or replacing a tween only marks it dead; the next advance() drops it from the list.
 */
#include "runtime/anim/Tweens.h"

#include <algorithm>

#include "runtime/display/DisplayObject.h"

namespace rt {

// Fast first, slow at the end: half the time gives 0.75 of the way.
double easeOut(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return 1 - (1 - t) * (1 - t);
}

Tweens::Tweens() : state_(std::make_shared<State>()) {}

std::shared_ptr<Tweens::Tween> Tweens::start(const std::shared_ptr<DisplayObject>& target, double seconds,
                                             TweenProps props) {
    auto tween = std::make_shared<Tween>();
    tween->id = state_->nextId++;
    tween->target = target;
    tween->key = target.get();
    tween->duration = std::max(0.0, seconds);
    for (const auto& [property, value] : props) {
        // The running tween of this property of this object gives it up.
        for (auto& other : state_->tweens) {
            if (other->dead || other->key != target.get()) continue;
            auto& tr = other->tracks;
            tr.erase(std::remove_if(tr.begin(), tr.end(), [&](const Track& t) { return t.property == property; }),
                     tr.end());
            // A tween robbed of its last track dies without calling its completion; one with other
            // tracks left runs on.
            if (tr.empty()) other->dead = true;
        }
        // The start value is read now, so a replaced tween is taken over from where it had got to.
        tween->tracks.push_back({property, target->property(property), value});
    }
    state_->tweens.push_back(tween);
    return tween;
}

void Tweens::to(const std::shared_ptr<DisplayObject>& target, double seconds, TweenProps props) {
    if (target) start(target, seconds, props);
}

Handle Tweens::to(const std::shared_ptr<DisplayObject>& target, double seconds, TweenProps props,
                  std::function<void()> onComplete) {
    if (!target) return {};
    auto tween = start(target, seconds, props);
    tween->onComplete = std::make_shared<std::function<void()>>(std::move(onComplete));
    // The handle silences only the completion; the movement itself goes on to its end.
    return Handle([weak = std::weak_ptr<std::function<void()>>(tween->onComplete)] {
        if (auto fn = weak.lock()) *fn = nullptr;
    });
}

void Tweens::stopTweensOf(const DisplayObject* target) {
    for (auto& t : state_->tweens)
        if (t->key == target) t->dead = true;
}

void Tweens::stopAll() {
    for (auto& t : state_->tweens) t->dead = true;
}

bool Tweens::isTweening(const DisplayObject* target) const {
    return std::any_of(state_->tweens.begin(), state_->tweens.end(),
                       [&](auto& t) { return !t->dead && t->key == target && !t->target.expired(); });
}

void Tweens::advance(double seconds) {
    auto state = state_;
    auto running = state->tweens;  // completions may start new tweens
    std::vector<std::shared_ptr<Tween>> finished;
    for (auto& t : running) {
        if (t->dead) continue;
        auto target = t->target.lock();
        if (!target) {
            t->dead = true;
            continue;
        }
        t->elapsed += seconds;
        // A zero duration jumps to the end value at the next advance.
        double k = t->duration <= 0 ? 1 : easeOut(t->elapsed / t->duration);
        for (const auto& track : t->tracks)
            target->setProperty(track.property, track.from + (track.to - track.from) * k);
        // The tolerance keeps rounding in the summed frame times from costing an extra frame.
        if (t->elapsed >= t->duration - 1e-9) {
            t->dead = true;
            finished.push_back(t);
        }
    }
    // Dead tweens leave before the completions run, so a completion that starts a new tween finds
    // the finished ones gone.
    auto& all = state->tweens;
    all.erase(std::remove_if(all.begin(), all.end(), [](auto& t) { return t->dead; }), all.end());
    for (auto& t : finished) {
        if (t->onComplete && *t->onComplete) {
            // Called through a copy, since the callback may reset its own handle, which empties
            // the stored function.
            auto fn = *t->onComplete;
            fn();
        }
    }
}

}  // namespace rt
