#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/anim/Random.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Handle.h"
#include "runtime/particles/Action.h"
#include "runtime/particles/Initializer.h"
#include "runtime/particles/Particle.h"
#include "runtime/particles/ParticleObserver.h"
#include "runtime/particles/SteadyClock.h"

namespace rt {

// Gives birth to particles at a steady rate and moves them along, one explicit step
// at a time: its owner decides how much time a step covers and when it runs.
//
// Within a step, newborns come first (each initialiser in the order added); then
// every particle, newborns included, goes through the actions in the order added;
// then the dead are removed. Observers hear of each birth, each removal and the end
// of the step.
class Emitter {
public:
    // The random source is kept by reference; it must outlive the emitter.
    explicit Emitter(Random& random);
    // Uses the running runtime's random source, so a run repeats from its seed.
    Emitter();
    ~Emitter();
    Emitter(const Emitter&) = delete;
    Emitter& operator=(const Emitter&) = delete;

    SteadyClock& clock() { return clock_; }
    void setRate(double perUnit) { clock_.setRate(perUnit); }

    Point position() const { return position_; }
    void setPosition(Point p) { position_ = p; }
    void setPosition(double x, double y) { position_ = {x, y}; }

    template <class T, class... Args>
    T& addInitializer(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        initializers_.push_back(std::move(owned));
        return ref;
    }
    template <class T, class... Args>
    T& addAction(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        actions_.push_back(std::move(owned));
        return ref;
    }

    // The observer must stay alive while the handle is active.
    [[nodiscard]] Handle addObserver(ParticleObserver& observer);

    void step(double elapsed);
    // Births `count` particles now, outside the steady rate (they are stepped with
    // the others from the next step on).
    void emit(int count);
    // Removes every particle, telling the observers.
    void clear();
    // Room for this many particles, so that steady running never reallocates.
    void reserve(std::size_t count) { particles_.reserve(count); }

    const std::vector<Particle>& particles() const { return particles_; }
    Random& random() { return *random_; }

private:
    void bear();
    void removeDead();
    template <class F>
    void notify(F&& f);

    Random* random_;
    SteadyClock clock_;
    Point position_;
    std::vector<std::unique_ptr<Initializer>> initializers_;
    std::vector<std::unique_ptr<Action>> actions_;
    std::vector<Particle> particles_;
    std::uint64_t nextId_ = 1;
    // Shared with the observers' handles, which may outlive the emitter. A removed
    // observer leaves a gap, closed when no notification is running.
    std::shared_ptr<std::vector<ParticleObserver*>> observers_;
    int notifying_ = 0;
};

}  // namespace rt
