#include "tranzitionAnim.h"

#include <memory>

#include "com/data/Repository.h"

namespace game {

rt::Handle tranzitionAnim::closeOver(rt::Container& screen, std::function<void()> onClosed) {
    screen.bringToTop(this);
    gotoAndPlay("close");
    Repository::GAME_STATE = "transition";
    // The handle lives in a shared slot so the listener can end itself when it fires.
    auto slot = std::make_shared<rt::Handle>();
    *slot = on("closed", [slot, onClosed = std::move(onClosed)](rt::Event&) {
        auto keep = std::move(*slot);  // stop listening for "closed"
        onClosed();
    });
    return rt::Handle([slot] { slot->reset(); });
}

}  // namespace game
