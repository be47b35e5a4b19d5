/*
 * Takes particles through birth, actions and removal, and reports each stage to observers. A step
 * asks the clock for a number of births, applies the actions, removes the dead and then announces
 * its end. Reports go through notify(), which copes with observers leaving while it runs.
 */
#include "runtime/particles/Emitter.h"

#include <algorithm>

#include "runtime/Runtime.h"

namespace rt {

Emitter::Emitter(Random& random) : random_(&random), observers_(std::make_shared<std::vector<ParticleObserver*>>()) {}

Emitter::Emitter() : Emitter(rt::random()) {}

Emitter::~Emitter() { clear(); }

Handle Emitter::addObserver(ParticleObserver& observer) {
    observers_->push_back(&observer);
    std::weak_ptr<std::vector<ParticleObserver*>> weak = observers_;
    ParticleObserver* which = &observer;
    // Blanking the slot rather than erasing it keeps the indexes of a running notify() valid. Once
    // the emitter is gone the lock fails and the handle does nothing.
    return Handle([weak, which] {
        if (auto list = weak.lock())
            std::replace(list->begin(), list->end(), which, static_cast<ParticleObserver*>(nullptr));
    });
}

template <class F>
void Emitter::notify(F&& f) {
    // Gaps left by observers removed during the call are closed once no call is
    // running, even when an observer throws.
    struct Running {
        Emitter& e;
        explicit Running(Emitter& em) : e(em) { ++e.notifying_; }
        ~Running() {
            // Calls nest when an observer emits from stepped(); only the outermost brings the
            // count to 0.
            if (--e.notifying_ == 0) std::erase(*e.observers_, nullptr);
        }
    } running(*this);
    // By index: an observer added during the call is heard from next time.
    auto& list = *observers_;
    for (std::size_t i = 0, n = list.size(); i < n; ++i)
        if (list[i]) f(*list[i]);
}

void Emitter::bear() {
    Particle& p = particles_.emplace_back();
    p.id = nextId_++;
    for (auto& init : initializers_) init->initialize(*this, p);
    notify([&](ParticleObserver& o) { o.particleAdded(*this, p); });
}

void Emitter::emit(int count) {
    for (int i = 0; i < count; ++i) bear();
}

void Emitter::removeDead() {
    bool any = false;
    for (const Particle& p : particles_) {
        if (!p.dead) continue;
        any = true;
        // Told before the erase below, while the particle can still be read.
        notify([&](ParticleObserver& o) { o.particleRemoved(*this, p); });
    }
    if (any) std::erase_if(particles_, [](const Particle& p) { return p.dead; });
}

void Emitter::step(double elapsed) {
    emit(clock_.births(elapsed));
    // One action finishes with all particles before the next begins. With life 1 and a step of 1,
    // Age then DieWhenLifeEnds kills now; the reverse order kills a step later.
    for (auto& action : actions_)
        for (Particle& p : particles_) action->update(*this, p, elapsed);
    removeDead();
    notify([&](ParticleObserver& o) { o.stepped(*this); });
}

void Emitter::clear() {
    for (Particle& p : particles_) p.dead = true;
    removeDead();
    clock_.reset();
}

}  // namespace rt
