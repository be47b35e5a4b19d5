#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/core/Handle.h"
#include "runtime/display/Container.h"
#include "runtime/library/Library.h"
#include "runtime/particles/Emitter.h"
#include "runtime/particles/ParticleObserver.h"

namespace rt {

// Shows each particle of an emitter as a fresh instance of its symbol inside a
// target container, slipped in at a random depth among the children already there
// (drawn from the emitter's random source). After every step the instance takes the
// particle's position, rotation, scale (both axes) and alpha; when the particle dies
// or is cleared, the instance leaves the container. Destroying the renderer removes
// every instance it put there.
//
// The container owns the instances; the renderer holds them and the container
// weakly, so either may go first.
class DisplayParticleRenderer : public ParticleObserver {
public:
    // Throws SymbolNotFound from a step when a particle's symbol has no art.
    DisplayParticleRenderer(Emitter& emitter, const std::shared_ptr<Container>& target, const Library& library);
    // Creates from the running runtime's library.
    DisplayParticleRenderer(Emitter& emitter, const std::shared_ptr<Container>& target);
    ~DisplayParticleRenderer() override;
    DisplayParticleRenderer(const DisplayParticleRenderer&) = delete;
    DisplayParticleRenderer& operator=(const DisplayParticleRenderer&) = delete;

    // Takes every instance out of the container; the particles live on unseen.
    void clear();
    // The instance showing a particle, if it is still shown.
    std::shared_ptr<DisplayObject> objectFor(const Particle& p) const;
    std::size_t size() const { return shown_.size(); }
    // Room for this many shown particles, so that steady running never rehashes.
    void reserve(std::size_t count) { shown_.reserve(count); }

    void particleAdded(Emitter& emitter, const Particle& p) override;
    void particleRemoved(Emitter& emitter, const Particle& p) override;
    void stepped(Emitter& emitter) override;

private:
    static void copy(const Particle& p, DisplayObject& o);

    std::weak_ptr<Container> target_;
    const Library* library_;
    std::unordered_map<std::uint64_t, std::weak_ptr<DisplayObject>> shown_;
    Handle observing_;
};

}  // namespace rt
