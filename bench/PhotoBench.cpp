// The photo studio's busiest moment, drawn as the window draws it (with the raster
// cache): a sticker dragged round and round over a scene of 30 stickers, the fairy and
// the prince, his wings flapping.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <string>

#include "GameEntry.h"
#include "MomentFrames.h"
#include "runtime/Runtime.h"
#include "runtime/display/Container.h"

namespace {

// Each step of the way in is drawn, uncounted, as a player's window draws it: by the
// time the finger drags, the studio's pictures (the wings' flaps among them) are made.
using Step = std::function<void()>;

void tapAt(rt::Runtime& runtime, const Step& step, rt::Point at, int framesAfter) {
    runtime.stage().post(rt::input::PointerDown{at.x, at.y});
    step();
    runtime.stage().post(rt::input::PointerUp{at.x, at.y});
    for (int i = 0; i < framesAfter; ++i) step();
}

void tapNamed(rt::Runtime& runtime, const Step& step, const char* name, int framesAfter) {
    tapAt(runtime, step, runtime.stage().findByName(name)->bounds().centre(), framesAfter);
}

// Into the studio past its tutorial, with `count` stickers strewn over the scene.
std::shared_ptr<rt::Container> studioWithStickers(rt::Runtime& runtime, const Step& step, int count) {
    for (int i = 0; i < 3; ++i) step();
    tapNamed(runtime, step, "playBtn", 90);
    tapNamed(runtime, step, "photoBtn", 90);
    tapNamed(runtime, step, "tutorialScreen", 3);
    auto strip = std::dynamic_pointer_cast<rt::Container>(runtime.stage().findByName("stickerSlider"));
    auto scene = std::dynamic_pointer_cast<rt::Container>(runtime.stage().findByName("stickerHolder"));
    for (int i = 0; i < count; ++i) {
        auto item = strip->childByName("stiker" + std::to_string(i % 21 + 1));
        strip->setX(360 - item->x());
        step();
        tapAt(runtime, step, item->bounds().centre(), 1);
        // Strewn in a loose grid over the whole scene, in scene units.
        auto sticker = scene->children().back();
        sticker->setPosition(40 + (i % 6) * 130, 60 + (i / 6) * 230);
    }
    for (int i = 0; i < 20; ++i) step();
    return scene;
}

void photoStickerDrag(benchmark::State& state) {
    int w = int(state.range(0)), h = int(state.range(1));
    rt::RuntimeConfig config;
    config.deviceWidth = w, config.deviceHeight = h;
    rt::Runtime runtime(config, rt::Services::headless("org.glimmerglade.bench"));
    game::launch();
    bench::MomentFrames frames(w, h, bench::Timed::Draw);
    auto scene = studioWithStickers(
        runtime, [&] { frames.warm(runtime, 1); }, 30);
    auto held = scene->children().back()->bounds().centre();
    runtime.stage().post(rt::input::PointerDown{held.x, held.y});
    frames.warm(runtime, 1);

    int frame = 0;
    auto move = [&] {
        // Round and round over the scene, never near the trash.
        double a = ++frame * 0.12;
        runtime.stage().post(rt::input::PointerMove{330 + 180 * std::cos(a), 640 + 260 * std::sin(a)});
    };
    frames.warm(runtime, move);
    for (auto _ : state) frames.frame(runtime, move);
    frames.log().report(state, {.framesAreIterations = true, .cpu = true});
}

}  // namespace

BENCHMARK(photoStickerDrag)->Args({720, 1280})->Args({1080, 2340})->Args({1536, 2048})->Unit(benchmark::kMillisecond);
