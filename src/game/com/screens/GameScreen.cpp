/*
 * Runs a screen's life: art is built at construction, set-up waits for the display, and leaving
 * goes through an optional cover before tear-down and the caller's next step.
 */
#include "com/screens/GameScreen.h"

#include "art/SymbolNames.h"
#include "runtime/Runtime.h"
#include "tranzitionAnim.h"

namespace game {

void stopTweensBelow(const rt::DisplayObject& root) {
    rt::tweens().stopTweensOf(&root);
    if (auto* c = dynamic_cast<const rt::Container*>(&root))
        for (const auto& child : c->children()) stopTweensBelow(*child);
}

GameScreen::GameScreen(const std::string& symbol) {
    setName(symbol);
    rt::library().build(symbol, *this);
    joined_ = on(rt::events::AddedToStage, [this](rt::Event& e) {
        if (e.target() != this) return;
        // Dropped first, so rejoining the display does not set up again.
        joined_.reset();
        setUp();
    });
}

void GameScreen::tearDown() {
    // Before removeChildren, because the walk finds tweens through the child list.
    stopTweensBelow(*this);
    handles.clear();
    closing_.reset();
    removeChildren();
}

std::shared_ptr<tranzitionAnim> GameScreen::transition() const {
    return child<tranzitionAnim>(art::names::TransitionChild);
}

void GameScreen::closeThrough(std::function<void()> then) {
    auto cover = transition();
    // Without a cover the whole exit happens inside this call.
    if (!cover) {
        tearDown();
        then();
        return;
    }
    closing_ = cover->closeOver(*this, [this, then = std::move(then)] {
        tearDown();
        then();
    });
}

}  // namespace game
