/*
 * Keeps a map from particle id to display instance in step with an emitter. A birth adds an entry,
 * each step copies fresh values through it, and a removal drops it. Container and instances are
 * held weakly, so each use locks first and takes a failed lock to mean the object is already gone.
 */
#include "runtime/particles/DisplayParticleRenderer.h"

#include "runtime/Runtime.h"

namespace rt {

DisplayParticleRenderer::DisplayParticleRenderer(Emitter& emitter, const std::shared_ptr<Container>& target,
                                                 const Library& library)
    : target_(target), library_(&library) {
    shown_.reserve(emitter.particles().capacity());
    for (const Particle& p : emitter.particles()) particleAdded(emitter, p);
    // Observing starts last, so if creating an instance above throws, the emitter holds no pointer
    // to a half-built renderer.
    observing_ = emitter.addObserver(*this);
}

DisplayParticleRenderer::DisplayParticleRenderer(Emitter& emitter, const std::shared_ptr<Container>& target)
    : DisplayParticleRenderer(emitter, target, rt::library()) {}

DisplayParticleRenderer::~DisplayParticleRenderer() {
    observing_.reset();
    clear();
}

void DisplayParticleRenderer::clear() {
    for (auto& [id, weak] : shown_)
        if (auto o = weak.lock()) o->removeFromParent();
    shown_.clear();
}

std::shared_ptr<DisplayObject> DisplayParticleRenderer::objectFor(const Particle& p) const {
    auto it = shown_.find(p.id);
    return it == shown_.end() ? nullptr : it->second.lock();
}

void DisplayParticleRenderer::copy(const Particle& p, DisplayObject& o) {
    o.setPosition(p.x, p.y);
    o.setRotation(p.rotation);
    o.setScale(p.scale);
    o.setAlpha(p.alpha);
}

void DisplayParticleRenderer::particleAdded(Emitter& emitter, const Particle& p) {
    auto target = target_.lock();
    // Without a container no entry is made, so the later calls for this particle find nothing and
    // pass it by.
    if (!target) return;
    std::shared_ptr<DisplayObject> o = library_->create(p.symbol);
    copy(p, *o);
    // The bound is one above the child count, since an index equal to the count puts the instance
    // on top.
    target->addChildAt(o, emitter.random().below(target->numChildren() + 1));
    shown_[p.id] = o;
}

void DisplayParticleRenderer::particleRemoved(Emitter&, const Particle& p) {
    auto it = shown_.find(p.id);
    if (it == shown_.end()) return;
    if (auto o = it->second.lock()) o->removeFromParent();
    shown_.erase(it);
}

void DisplayParticleRenderer::stepped(Emitter& emitter) {
    if (target_.expired()) {
        // The container took its instances with it: nothing is left to show.
        shown_.clear();
        return;
    }
    for (const Particle& p : emitter.particles()) {
        auto it = shown_.find(p.id);
        // After clear() a particle lives on with no entry.
        if (it == shown_.end()) continue;
        if (auto o = it->second.lock()) copy(p, *o);
    }
}

}  // namespace rt
