#include "runtime/anim/Timers.h"

#include <algorithm>

namespace rt {

Timers::Timers() : state_(std::make_shared<State>()) {}

Handle Timers::timeout(double ms, std::function<void()> fn) { return add(ms, 0, std::move(fn)); }

Handle Timers::every(double ms, std::function<void()> fn) { return add(ms, ms > 0 ? ms : 1, std::move(fn)); }

Handle Timers::add(double ms, double period, std::function<void()> fn) {
    auto id = state_->nextId++;
    state_->timers.push_back(
        std::make_shared<Timer>(Timer{id, state_->now + std::max(0.0, ms), period, std::move(fn)}));
    return Handle([weak = std::weak_ptr<State>(state_), id] {
        auto s = weak.lock();
        if (!s) return;
        auto it = std::find_if(s->timers.begin(), s->timers.end(), [id](auto& t) { return t->id == id; });
        if (it == s->timers.end()) return;
        (*it)->cancelled = true;
        s->timers.erase(it);
    });
}

void Timers::advance(double ms) {
    auto state = state_;  // a callback may destroy this object
    double until = state->now + ms;
    // Fire one timer at a time, always the earliest due, so callbacks that add or
    // cancel timers are seen at once.
    for (int guard = 0; guard < 10000; ++guard) {
        std::shared_ptr<Timer> next;
        for (auto& t : state->timers)
            if (t->due <= until + 1e-9 && (!next || t->due < next->due || (t->due == next->due && t->id < next->id)))
                next = t;
        if (!next) break;
        state->now = std::max(state->now, next->due);
        if (next->period > 0) {
            next->due += next->period;
        } else {
            auto it = std::find(state->timers.begin(), state->timers.end(), next);
            if (it != state->timers.end()) state->timers.erase(it);
        }
        auto fn = next->fn;  // may cancel itself while running
        fn();
    }
    state->now = until;
}

}  // namespace rt
