/*
 * Starts the game and finds shown objects by name for tests to tap.
 */
#include "support/GameSession.h"

#include <gtest/gtest.h>

#include "GameEntry.h"

namespace test {

namespace {
void collect(const rt::DisplayObject& o, const std::string& name, std::shared_ptr<rt::DisplayObject>& last) {
    // A hidden object ends the walk here, so nothing beneath it can match.
    if (!o.visible()) return;
    // Parents come before their children and a later match overwrites an earlier one, so the last
    // in tree order wins.
    if (o.name() == name) last = std::const_pointer_cast<rt::DisplayObject>(o.shared_from_this());
    if (auto* c = dynamic_cast<const rt::Container*>(&o))
        for (const auto& child : c->children()) collect(*child, name, last);
}
}  // namespace

GameSession::GameSession(rt::RuntimeConfig config) : runtime(config) {
    game::launch();
    frames();
}

GameSession::~GameSession() = default;

std::shared_ptr<rt::DisplayObject> GameSession::find(const std::string& name) {
    std::shared_ptr<rt::DisplayObject> last;
    collect(stage(), name, last);
    return last;
}

void GameSession::tap(const std::string& name) {
    auto target = find(name);
    // A failed ASSERT_TRUE returns from this function only; the calling test runs on.
    ASSERT_TRUE(target) << "nothing named " << name << " is shown";
    runtime.tap(*target);
}

void GameSession::back() {
    stage().post(rt::input::KeyPress{rt::Key::Back, 0});
    frames();
}

}  // namespace test
