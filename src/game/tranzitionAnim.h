#pragma once
#include <functional>

#include "runtime/core/Handle.h"
#include "runtime/display/Clip.h"

namespace game {

// The cover every screen closes and opens with. Its timeline comes with the art:
// rest on frame 1, "close" runs to frame 41 and sends "closed", "open" runs to
// frame 81, sends "opened" and comes back to rest.
class tranzitionAnim : public rt::Clip {
public:
    void open() { gotoAndPlay("open"); }
    // Brings the cover on top of `screen`, plays the closing run and sets the state to
    // "transition"; when fully covered it stops listening and calls `onClosed`.
    [[nodiscard]] rt::Handle closeOver(rt::Container& screen, std::function<void()> onClosed);
};

}  // namespace game
