// The salon's busiest moments, drawn as the window draws them:
// a shower held over the fairy's wet hair, its water running, the dots washing and the
// hair's wet look tweening; and the hand bath, the hands, nails and wet look sinking
// into the bowl under their masks and coming up again, bath after bath.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "GameEntry.h"
#include "MomentFrames.h"
#include "com/screens/manicureAnimScreen.h"
#include "runtime/Runtime.h"

namespace {

struct Salon {
    explicit Salon(benchmark::State& state)
        : w(int(state.range(0))),
          h(int(state.range(1))),
          runtime(config(w, h), rt::Services::headless("org.glimmerglade.bench")) {
        game::launch();
        frames(3);
    }
    static rt::RuntimeConfig config(int w, int h) {
        rt::RuntimeConfig c;
        c.deviceWidth = w, c.deviceHeight = h;
        return c;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // One step of the game, not drawn: what it asks to keep apart stays asked for
    // until the moment's renderer draws.
    void step() { runtime.step(); }
    rt::Point centre(const char* name) { return runtime.stage().findByName(name)->bounds().centre(); }
    void tap(const char* name, int after) {
        auto c = centre(name);
        runtime.stage().post(rt::input::PointerDown{c.x, c.y});
        step();
        runtime.stage().post(rt::input::PointerUp{c.x, c.y});
        frames(after);
    }
    void swipeOn() {
        runtime.stage().post(rt::input::PointerDown{600, 1195});
        step();
        for (int i = 1; i <= 8; ++i) runtime.stage().post(rt::input::PointerMove{600 - 350.0 * i / 8, 1195}), step();
        runtime.stage().post(rt::input::PointerUp{250, 1195});
        frames(12);
    }
    // Times the drawing of each frame after `beforeFrame` has run and the game stepped.
    void measure(benchmark::State& state, const std::function<void()>& beforeFrame) {
        bench::MomentFrames frames(w, h, bench::Timed::Draw);
        frames.warm(runtime, beforeFrame);
        for (auto _ : state) frames.frame(runtime, beforeFrame);
        frames.log().report(state, {.framesAreIterations = true});
    }
    int w, h;
    rt::Runtime runtime;
};

void hairShowerOverWetHair(benchmark::State& state) {
    Salon salon(state);
    salon.tap("playBtn", 100);
    salon.tap("hairBtn", 95);
    auto c = salon.centre("dus3Btn");
    salon.runtime.stage().post(rt::input::PointerDown{c.x, c.y});
    salon.step();
    salon.runtime.stage().post(rt::input::PointerMove{c.x, c.y - 150});
    salon.step();
    int frame = 0;
    // To and fro over her hair, so the water keeps running and washing.
    auto move = [&] {
        double t = (frame % 90) / 90.0;
        double x = 180 + 360 * (t < 0.5 ? t * 2 : 2 - t * 2), y = 300 + 200 * t;
        salon.runtime.stage().post(rt::input::PointerMove{x, y});
        ++frame;
    };
    // Her hair is wet before the timing starts.
    for (int i = 0; i < 60; ++i) move(), salon.step();
    salon.measure(state, move);
}

void handBath(benchmark::State& state) {
    Salon salon(state);
    salon.tap("playBtn", 100);
    salon.tap("manicureBtn", 95);
    salon.swipeOn();
    salon.swipeOn();
    auto screen =
        std::dynamic_pointer_cast<game::manicureAnimScreen>(salon.runtime.stage().findByName("manicureAnimScreen"));
    // A new bath as soon as the last one has ended.
    auto bathe = [&] {
        if (screen && !screen->bathRunning()) salon.tap("mainiInApaBtn", 0);
    };
    salon.measure(state, bathe);
}

}  // namespace

BENCHMARK(hairShowerOverWetHair)
    ->Args({1080, 2340})
    ->Args({720, 1280})
    ->Args({1536, 2048})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(handBath)->Args({1080, 2340})->Args({720, 1280})->Args({1536, 2048})->Unit(benchmark::kMillisecond);
