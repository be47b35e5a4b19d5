#include "com/particleEffect/StarOn.h"

#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/events/Event.h"

namespace game {

StarOn::StarOn() {
    setName(SparkleBurstName);
    joining_ = on(rt::events::AddedToStage, [this](rt::Event& e) {
        if (e.target() == this) joined();
    });
}

void StarOn::joined() {
    if (emitter) return;
    emitter = std::make_unique<StarEmitterOn>();
    emitter->setPoint(myX, myY);
    renderer_ = std::make_unique<rt::DisplayParticleRenderer>(
        *emitter, std::static_pointer_cast<rt::Container>(shared_from_this()));
}

void StarOn::StartEmit(double Xpos, double Ypos) {
    myX = std::trunc(Xpos);
    myY = std::trunc(Ypos);
    if (emitter) emitter->setPoint(myX, myY);
    running_ = true;
    _emitting_time = 0;
    listenToFrames();
}

void StarOn::StopEmit() {
    counting_ = true;
    listenToFrames();
}

void StarOn::megaStopEmit() {
    running_ = counting_ = false;
    frames_.reset();
}

void StarOn::listenToFrames() {
    // One listener for both the run and the count keeps the run first in every
    // frame, whichever of StartEmit and StopEmit came first.
    if (!frames_.active()) frames_ = rt::onEnterFrame([this] { frame(); });
}

void StarOn::frame() {
    if (running_ && emitter) {
        emitter->step(TimePerFrame);
        emitter->setPoint(myX, myY);
    }
    if (!counting_) return;
    ++_emitting_time;
    if (_emitting_time >= VisibleFrames && _emitting_time < StopFrame && emitter)
        emitter->setPoint(OutOfSight, OutOfSight);
    if (_emitting_time < StopFrame) return;
    megaStopEmit();
    // The parent may drop this clip from the callback.
    auto keepAlive = shared_from_this();
    if (auto done = std::move(done_)) done();
}

}  // namespace game
