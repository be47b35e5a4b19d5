/*
 * Creates, shows and starts one sparkle burst that later removes itself.
 */
#include "com/particleEffect/SparkleBurst.h"

#include "runtime/Runtime.h"

namespace game {

std::shared_ptr<StarOn> addSparkleBurst(rt::Container& screen, double x, double y) {
    auto burst = std::dynamic_pointer_cast<StarOn>(rt::library().tryCreate(SparkleBurstName));
    // A library without the burst's symbol still gets its sparkles.
    if (!burst) burst = std::make_shared<StarOn>();
    burst->setMouseEnabled(false);
    burst->setMouseChildren(false);
    screen.addChild(burst);
    // Only after addChild: joining the display makes the emitter that StartEmit drives.
    burst->StartEmit(x, y);
    burst->StopEmit();
    // The burst holds this callback, so a strong pointer to itself would form a cycle until it
    // ran.
    burst->whenDone([weak = std::weak_ptr<StarOn>(burst)] {
        if (auto done = weak.lock()) done->removeFromParent();
    });
    return burst;
}

}  // namespace game
