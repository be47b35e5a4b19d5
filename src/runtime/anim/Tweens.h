#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Handle.h"

namespace rt {

class DisplayObject;

// The one ease of the game: fast start, soft landing.
double easeOut(double t);

using TweenProps = std::initializer_list<std::pair<std::string, double>>;

// Animates numeric properties of display objects over seconds. A new tween of a
// property replaces the running tween of that property of that object. Targets are
// held weakly: the tweens of an object that is gone end quietly.
class Tweens {
public:
    Tweens();
    // Fire and forget.
    void to(const std::shared_ptr<DisplayObject>& target, double seconds, TweenProps props);
    // With a completion callback, which the returned handle guards: drop the handle
    // and the callback will not run (the movement goes on).
    [[nodiscard]] Handle to(const std::shared_ptr<DisplayObject>& target, double seconds, TweenProps props,
                            std::function<void()> onComplete);
    void stopTweensOf(const DisplayObject* target);
    void stopAll();
    bool isTweening(const DisplayObject* target) const;
    void advance(double seconds);
    std::size_t size() const { return state_->tweens.size(); }

private:
    struct Track {
        std::string property;
        double from, to;
    };
    struct Tween {
        std::uint64_t id;
        std::weak_ptr<DisplayObject> target;
        const DisplayObject* key;
        double duration, elapsed = 0;
        std::vector<Track> tracks;
        std::shared_ptr<std::function<void()>> onComplete;
        bool dead = false;
    };
    struct State {
        std::vector<std::shared_ptr<Tween>> tweens;
        std::uint64_t nextId = 1;
    };
    std::shared_ptr<Tween> start(const std::shared_ptr<DisplayObject>& target, double seconds, TweenProps props);
    std::shared_ptr<State> state_;
};

}  // namespace rt
