// What instances of one library symbol cost: fifty stickers should cost the
// drawings of one, whatever their number.
#include <benchmark/benchmark.h>

#include <vector>

#include "art/Draw.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/render/FrameRenderer.h"

namespace {

// A sticker as the wardrobe draws one: a glossy ball, a star, a shine and a path.
void sticker(rt::Clip& c) {
    auto& body = art::addShape(c);
    art::groundShadow(body, 0, 46, 70, 14);
    art::ball(body, 0, 0, 40, 0xF7A8C8, 0xD9609A, 0x8A3B6B);
    auto& star = art::addShape(c);
    star.beginFill(0xFFE27A).lineStyle(3, 0xC98A1B);
    art::starPath(star, 0, 0, 5, 22, 10);
    star.endFill();
    auto& shine = art::addShape(c);
    art::shine(shine, -14, -18, 18, 10);
    shine.beginFill(0xFFFFFF, 0.4).drawPath("M -30 10 Q -20 30 0 34 Q -24 24 -30 10 Z").endFill();
}

int shapesIn(const rt::DisplayObject& o) {
    int n = dynamic_cast<const rt::Shape*>(&o) ? 1 : 0;
    if (auto* c = dynamic_cast<const rt::Container*>(&o))
        for (const auto& child : c->children()) n += shapesIn(*child);
    return n;
}

void fiftyStickers(benchmark::State& state) {
    std::uint64_t drawings = 0;
    int shapes = 0;
    for (auto _ : state) {
        rt::Library lib;
        lib.defineArt("sticker", sticker);
        auto before = rt::Graphics::drawingsMade();
        std::vector<std::shared_ptr<rt::Clip>> stickers;
        for (int i = 0; i < 50; ++i) stickers.push_back(lib.create("sticker"));
        drawings = rt::Graphics::drawingsMade() - before;
        shapes = 0;
        for (const auto& s : stickers) shapes += shapesIn(*s);
        benchmark::DoNotOptimize(stickers.data());
    }
    // One sticker has three shapes: three drawings stand for all fifty.
    state.counters["drawings"] = double(drawings);
    state.counters["shapes"] = shapes;
    state.counters["drawings_per_sticker"] = double(drawings) / 50;
}

// Fifty stickers sliding down a whole pixel a frame, as a scrolling strip does:
// each keeps its own cache entry for its motion, all blit one shared picture.
void fiftyStickersSliding(benchmark::State& state) {
    rt::Library lib;
    lib.defineArt("sticker", sticker);
    auto stage = std::make_shared<rt::Stage>(720, 1280);
    stage->setDeviceSize(720, 1280);
    std::vector<std::shared_ptr<rt::Clip>> stickers;
    for (int i = 0; i < 50; ++i) {
        stickers.push_back(lib.create("sticker"));
        stickers.back()->setPosition(70 + (i % 5) * 140, 60 + (i / 5) * 120);
        stage->addChild(stickers.back());
    }
    rt::FrameRenderer frames;
    int frame = 0;
    for (auto _ : state) {
        // A pixel a frame, and back to the top every second, so they stay in sight.
        double step = ++frame % 30 == 0 ? -29 : 1;
        for (const auto& s : stickers) s->setY(s->y() + step);
        frames.render(*stage);
    }
    state.counters["entries"] = double(frames.cache().entries());
    state.counters["pictures"] = double(frames.cache().pictures());
}

}  // namespace

BENCHMARK(fiftyStickers)->Unit(benchmark::kMicrosecond);
BENCHMARK(fiftyStickersSliding)->Unit(benchmark::kMillisecond);
