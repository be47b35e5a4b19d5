#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/anim/FrameTicker.h"
#include "runtime/anim/Random.h"
#include "runtime/anim/Timers.h"
#include "runtime/anim/Tweens.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/platform/Services.h"

namespace rt {

struct RuntimeConfig {
    double designWidth = 720;
    double designHeight = 1280;
    int deviceWidth = 720;
    int deviceHeight = 1280;
    int fps = 30;
    std::uint64_t seed = 1;
};

// One running game: its stage, clock, tweens, random source, symbol library and
// platform services. Exactly one exists at a time; the free functions below reach it.
class Runtime {
public:
    Runtime(RuntimeConfig config, Services services);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() { return stage_; }
    FrameTicker& frames() { return frames_; }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    Random& random() { return random_; }
    Library& library() { return library_; }
    Services& services() { return services_; }
    int fps() const { return config_.fps; }
    double frameSeconds() const { return 1.0 / config_.fps; }
    std::uint64_t frameNumber() const { return frame_; }

    // One frame in the agreed order: input, clips, per-frame listeners, the clock
    // (timers, then tweens). Drawing is the caller's business.
    void step();
    // A subtree just put on the stage that will show unchanged for a while (a new
    // screen under its cover): whatever draws the frames makes its cached pictures
    // at its first drawing (FrameRenderer::prepare). Asked during a step, for the
    // frame drawn after it.
    void prepareDrawing(const std::shared_ptr<const DisplayObject>& subtree) { toPrepare_.push_back(subtree); }
    std::vector<std::weak_ptr<const DisplayObject>> takeDrawingsToPrepare() { return std::exchange(toPrepare_, {}); }
    // An object that changes now and then and must not take big pictures with it
    // when it does (a bar over the screen, its dimming layer): it is never kept in one
    // picture with its neighbours (FrameRenderer::keepApart). For as long as it lives.
    void drawApart(const std::shared_ptr<const DisplayObject>& object) {
        std::erase_if(toKeepApart_, [](const auto& weak) { return weak.expired(); });
        toKeepApart_.push_back(object);
    }
    std::vector<std::weak_ptr<const DisplayObject>> takeDrawnApart() { return std::exchange(toKeepApart_, {}); }
    // Empties the stage and forgets every timer, tween and frame listener: a fresh
    // start-up on the same stage.
    void resetForRelaunch();

private:
    RuntimeConfig config_;
    Services services_;
    Library library_;
    Random random_;
    FrameTicker frames_;
    Timers timers_;
    Tweens tweens_;
    std::shared_ptr<Stage> stage_;
    std::uint64_t frame_ = 0;
    std::vector<std::weak_ptr<const DisplayObject>> toPrepare_;
    std::vector<std::weak_ptr<const DisplayObject>> toKeepApart_;
};

inline Stage& stage() { return Runtime::current().stage(); }
inline Timers& timers() { return Runtime::current().timers(); }
inline Tweens& tweens() { return Runtime::current().tweens(); }
inline Random& random() { return Runtime::current().random(); }
inline Library& library() { return Runtime::current().library(); }
inline Services& services() { return Runtime::current().services(); }
[[nodiscard]] inline Handle onEnterFrame(std::function<void()> fn) {
    return Runtime::current().frames().add(std::move(fn));
}

}  // namespace rt
