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
    // Brings the cover on top of its screen and plays the opening run: whatever the
    // screen put above it during set-up (the menu bar folds and raises itself) stays
    // hidden until the screen is uncovered.
    void open();
    // Not at rest: closing, covering, or opening.
    bool running() const { return currentFrame() != 1; }
    // Brings the cover on top of `screen`, plays the closing run and sets the state to
    // "transition"; when fully covered it stops listening and calls `onClosed`.
    [[nodiscard]] rt::Handle closeOver(rt::Container& screen, std::function<void()> onClosed);
};

}  // namespace game
