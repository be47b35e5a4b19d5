#include "tranzitionAnim.h"

#include <memory>

#include "art/SymbolNames.h"
#include "com/data/GameStates.h"
#include "com/data/Repository.h"
#include "runtime/Runtime.h"

namespace game {

void tranzitionAnim::open() {
    if (auto* screen = parent()) {
        screen->bringToTop(this);
        // The screen was just made and opens under its cover: its pictures are made
        // at its first frame, while nobody can see it yet.
        if (auto shown = screen->weak_from_this().lock()) rt::Runtime::current().prepareDrawing(shown);
    }
    gotoAndPlay(art::names::OpenLabel);
}

rt::Handle tranzitionAnim::closeOver(rt::Container& screen, std::function<void()> onClosed) {
    screen.bringToTop(this);
    gotoAndPlay(art::names::CloseLabel);
    Repository::GAME_STATE = state::Transition;
    // The handle lives in a shared slot so the listener can end itself when it fires.
    auto slot = std::make_shared<rt::Handle>();
    *slot = on(art::names::ClosedEvent, [slot, onClosed = std::move(onClosed)](rt::Event&) {
        auto keep = std::move(*slot);  // stop listening for "closed"
        onClosed();
    });
    return rt::Handle([slot] { slot->reset(); });
}

}  // namespace game
