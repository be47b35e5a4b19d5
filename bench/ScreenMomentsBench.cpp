// Screens' busiest moments that need more than a script can say (a pointer moving on
// a path every frame, a mask painted with hundreds of dots), drawn as the window draws
// them: the character select bringing a fairy forward, a mask
// painted on the fairy's face, a puzzle piece carried over the picture, the jumper in a
// long climb, the wardrobe's column scrolling and a lipstick stroke. Moments a script can
// play belong in the screen table of GameScreensBench.cpp.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "GameEntry.h"
#include "MomentFrames.h"
#include "PlatformJump/Game.h"
#include "com/screens/jumperScreen.h"
#include "runtime/Runtime.h"

namespace {

using bench::FrameLog;
using bench::MomentFrames;
using bench::Report;
using bench::Timed;

// Steps the game `frames` times with a tap at the stage point first, drawing nothing.
void play(rt::Runtime& runtime, int frames, double tapX = -1, double tapY = -1) {
    if (tapX >= 0) {
        runtime.stage().post(rt::input::PointerDown{tapX, tapY});
        runtime.step();
        runtime.stage().post(rt::input::PointerUp{tapX, tapY});
    }
    for (int i = 0; i < frames; ++i) runtime.step();
}

}  // namespace

namespace {

// Opens a mini-game from the hub's chooser.
void openMiniGame(rt::Runtime& runtime, const char* button) {
    play(runtime, 3);
    auto tapOn = [&](const char* name, int after) {
        auto c = runtime.stage().findByName(name)->bounds().centre();
        play(runtime, after, c.x, c.y);
    };
    tapOn("playBtn", 90);
    tapOn("miniGamesBtn", 5);
    tapOn(button, 90);
}

// The benchmark's iterations are the frames, each drawn after `step` and the game's
// step, the drawing timed.
template <class Step>
void measure(benchmark::State& state, rt::Runtime& runtime, Step step) {
    MomentFrames frames(state);
    frames.warm(runtime, step);
    for (auto _ : state) frames.frame(runtime, step);
    frames.log().report(state, {.framesAreIterations = true, .cpu = true});
}

// A piece carried round and round over the picture: the puzzle's busiest moment.
void puzzleDrag(benchmark::State& state) {
    rt::RuntimeConfig config;
    config.deviceWidth = int(state.range(0)), config.deviceHeight = int(state.range(1));
    rt::Runtime runtime(config, rt::Services::headless("org.glimmerglade.bench"));
    game::launch();
    openMiniGame(runtime, "puzzleBtn");
    auto ok = runtime.stage().findByName("okBtn")->bounds().centre();
    play(runtime, 3, ok.x, ok.y);
    auto piece = runtime.stage().findByName("piece3");
    runtime.stage().post(rt::input::PointerDown{piece->x(), piece->y()});
    runtime.step();
    int frame = 0;
    measure(state, runtime, [&] {
        // Well away from the piece's own place, so that it never snaps.
        double a = ++frame * 0.15;
        runtime.stage().post(rt::input::PointerMove{360 + 200 * std::cos(a), 700 + 80 * std::sin(a)});
    });
}

// The jumper climbing without end: every frame scrolls, platforms and clouds recycle,
// hearts come and go and the trail is at its longest.
void jumperClimb(benchmark::State& state) {
    rt::RuntimeConfig config;
    config.deviceWidth = int(state.range(0)), config.deviceHeight = int(state.range(1));
    rt::Runtime runtime(config, rt::Services::headless("org.glimmerglade.bench"));
    game::launch();
    openMiniGame(runtime, "jumperBtn");
    auto start = runtime.stage().findByName("btn_play")->bounds().centre();
    play(runtime, 3, start.x, start.y);
    auto screen = std::dynamic_pointer_cast<game::jumperScreen>(runtime.stage().findByName("jumperScreen"));
    int frame = 0;
    measure(state, runtime, [&] {
        auto& g = *screen->game();
        // A heart's bounce whenever she slows: she never comes down.
        if (g.velY < 30) g.velY = g.boostStrength;
        g.bestY = std::min(g.bestY, 24000);
        double a = ++frame * 0.05;
        runtime.stage().post(rt::input::PointerMove{360 + 250 * std::sin(a), 900});
    });
}

void tapNamed(rt::Runtime& runtime, const char* name, int framesAfter) {
    auto c = runtime.stage().findByName(name)->bounds().centre();
    play(runtime, framesAfter, c.x, c.y);
}

// The character select at its busiest: a fairy growing to the front while the other two
// fade, the name panel opening and three pairs of wings flapping.
void playerSelectBringForward(benchmark::State& state) {
    int w = int(state.range(0)), h = int(state.range(1));
    FrameLog all;
    for (auto _ : state) {
        rt::RuntimeConfig config;
        config.deviceWidth = w, config.deviceHeight = h;
        rt::Runtime runtime(config, rt::Services::headless("org.glimmerglade.bench"));
        game::launch();
        play(runtime, 3);
        tapNamed(runtime, "playBtn", 90);
        tapNamed(runtime, "playerSelectBtn", 130);
        MomentFrames frames(state);
        frames.warm(runtime);
        tapNamed(runtime, "pers2Btn", 0);
        for (int i = 0; i < 20; ++i) frames.frame(runtime);
        all.add(frames.log());
    }
    all.report(state, {.framesAreIterations = false});
}

// The busiest moment of the care screens: a mask painted over the fairy's face while
// it is dragged, with hundreds of dots in the reveal layer already, the face, the
// strip and the tool on screen. Every frame the pointer moves on a diagonal, so a dot
// starts every tenth of a second and the revealed overlay changes.
void cleanupPainting(benchmark::State& state) {
    int w = int(state.range(0)), h = int(state.range(1));
    rt::RuntimeConfig config;
    config.deviceWidth = w, config.deviceHeight = h;
    rt::Runtime runtime(config, rt::Services::headless("org.glimmerglade.bench"));
    game::launch();
    play(runtime, 3);
    auto centre = [&](const char* name) { return runtime.stage().findByName(name)->bounds().centre(); };
    auto c = centre("playBtn");
    play(runtime, 100, c.x, c.y);
    c = centre("cleanupBtn");
    play(runtime, 95, c.x, c.y);
    c = centre("mascaVerdeBtn");
    runtime.stage().post(rt::input::PointerDown{c.x, c.y});
    runtime.step();
    int frame = 0;
    // A zigzag over her face: never purely sideways, so every dot the rules allow is painted.
    auto move = [&] {
        double t = (frame % 240) / 240.0, k = (frame / 240) % 6;
        double x = 200 + 320 * (t < 0.5 ? t * 2 : 2 - t * 2), y = 400 + k * 70 + 60 * t;
        runtime.stage().post(rt::input::PointerMove{x, y});
        ++frame;
    };
    runtime.stage().post(rt::input::PointerMove{c.x, c.y - 150});
    runtime.step();
    for (int i = 0; i < int(state.range(2)) * 3; ++i) move(), runtime.step();
    MomentFrames frames(state);
    frames.warm(runtime, move);
    for (auto _ : state) frames.frame(runtime, move);
    frames.log().report(state, {.framesAreIterations = true});
    auto holder = std::dynamic_pointer_cast<rt::Container>(runtime.stage().findByName("maskHolder_mc"));
    state.counters["dots"] = holder ? holder->numChildren() - 1 : 0;  // less the settled picture
}

}  // namespace

BENCHMARK(puzzleDrag)->Args({720, 1280})->Args({1080, 2340})->Args({1536, 2048})->Unit(benchmark::kMillisecond);
BENCHMARK(jumperClimb)->Args({720, 1280})->Args({1080, 2340})->Args({1536, 2048})->Unit(benchmark::kMillisecond);
BENCHMARK(playerSelectBringForward)
    ->Args({720, 1280})
    ->Args({1080, 2340})
    ->Args({1536, 2048})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
// Arguments: the device screen, and how many dots are painted before the timing starts.
BENCHMARK(cleanupPainting)
    ->Args({1080, 2340, 300})
    ->Args({720, 1280, 300})
    ->Args({1536, 2048, 300})
    ->Args({1080, 2340, 600})
    ->Unit(benchmark::kMillisecond);

namespace {

// The wardrobe from the hub, in the mode of `hubButton`, with the category `category`
// open and its column rolled in: the starting point of the wardrobe's busiest moments.
void openWardrobe(rt::Runtime& runtime, const char* hubButton, const char* row, const char* category) {
    game::launch();
    play(runtime, 3);
    tapNamed(runtime, "playBtn", 90);
    tapNamed(runtime, hubButton, 90);
    // The row of the mode shown: the other one, hidden, has buttons of the same names.
    auto button = std::dynamic_pointer_cast<rt::Container>(runtime.stage().findByName(row))->findByName(category);
    auto c = button->bounds().centre();
    play(runtime, 35, c.x, c.y);
}

// The longest column there is: the category with the most thumbnails drawn.
const char* longestColumn(rt::Runtime& runtime) {
    const char* best = "overtop";
    int most = 0;
    for (const char* category : {"wings", "overtop", "tiara", "earrings", "dress", "top"}) {
        int n = 0;
        while (runtime.library().has(category + std::to_string(n + 1))) ++n;
        if (n > most) most = n, best = category;
    }
    return best;
}

// The dress-up's longest column dragged up by a finger, let go, thrown and sprung back.
void wardrobeColumnScroll(benchmark::State& state) {
    int w = int(state.range(0)), h = int(state.range(1));
    FrameLog times;
    int items = 0;
    for (auto _ : state) {
        rt::RuntimeConfig config;
        config.deviceWidth = w, config.deviceHeight = h;
        rt::Runtime runtime(config, rt::Services::headless("org.glimmerglade.bench"));
        game::launch();
        play(runtime, 3);
        tapNamed(runtime, "playBtn", 90);
        tapNamed(runtime, "dressupBtn", 90);
        const char* category = longestColumn(runtime);
        // Swiped along until the category's button is in view, then tapped.
        auto row = std::dynamic_pointer_cast<rt::Container>(runtime.stage().findByName("dressupButtonsHolder"));
        auto button = row->findByName(category);
        row->setX(360 - button->x());
        play(runtime, 1);
        auto c = button->bounds().centre();
        play(runtime, 35, c.x, c.y);
        auto column = runtime.stage().findByName("mySlider");
        items = int(std::dynamic_pointer_cast<rt::Container>(column)->numChildren()) - 1;  // less the backing
        MomentFrames frames(state, Timed::StepAndDraw);
        frames.warm(runtime);
        auto& stage = runtime.stage();
        stage.post(rt::input::PointerDown{640, 1000});
        for (int i = 0; i < 60; ++i)
            frames.frame(runtime, [&] {
                if (i < 20)
                    stage.post(rt::input::PointerMove{640, 1000 - 30.0 * (i + 1)});
                else if (i == 20)
                    stage.post(rt::input::PointerUp{640, 400});
            });
        times.add(frames.log());
    }
    times.report(state, {.framesAreIterations = false, .step = true});
    state.counters["items"] = items;
}

// A lipstick stroke dragged across the close-up's lips, one line a frame.
void wardrobeStroke(benchmark::State& state) {
    int w = int(state.range(0)), h = int(state.range(1));
    FrameLog times;
    for (auto _ : state) {
        rt::RuntimeConfig config;
        config.deviceWidth = w, config.deviceHeight = h;
        rt::Runtime runtime(config, rt::Services::headless("org.glimmerglade.bench"));
        openWardrobe(runtime, "makeupBtn", "makeupButtonsHolder", "lips");
        tapNamed(runtime, "lipsA2", 3);
        if (!runtime.stage().findByName("drawElem")) {
            state.SkipWithError("no brush after choosing a lipstick");
            break;
        }
        MomentFrames frames(state, Timed::StepAndDraw);
        frames.warm(runtime);
        auto& stage = runtime.stage();
        auto brush = stage.findByName("drawElem")->bounds().centre();
        stage.post(rt::input::PointerDown{brush.x, brush.y});
        runtime.step();
        // Back and forth over the lips (the mouth at 300, 571; the tip 61 left of and 130
        // above the finger), as a child colours them in.
        for (int i = 0; i < 40; ++i)
            frames.frame(runtime, [&] {
                double t = (i % 20) / 19.0;
                double x = i < 20 ? 333 + 56 * t : 389 - 56 * t;
                stage.post(rt::input::PointerMove{x, i < 20 ? 701.0 : 709.0});
            });
        stage.post(rt::input::PointerUp{333, 709});
        runtime.step();
        times.add(frames.log());
    }
    times.report(state, {.framesAreIterations = false, .step = true});
}

}  // namespace

BENCHMARK(wardrobeColumnScroll)
    ->Args({720, 1280})
    ->Args({1080, 2340})
    ->Args({1536, 2048})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(wardrobeStroke)
    ->Args({720, 1280})
    ->Args({1080, 2340})
    ->Args({1536, 2048})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

namespace {

// The nail designer at its busiest: a stroke of paint across the zoomed nail, one stamp
// on its canvas every frame, the chosen paint pulsing in its strip. Each frame is timed
// from its step (where the stamp is drawn) to the finished picture.
void nailPainting(benchmark::State& state) {
    int w = int(state.range(0)), h = int(state.range(1));
    FrameLog all;
    for (auto _ : state) {
        rt::RuntimeConfig config;
        config.deviceWidth = w, config.deviceHeight = h;
        rt::Runtime runtime(config, rt::Services::headless("org.glimmerglade.bench"));
        game::launch();
        play(runtime, 3);
        tapNamed(runtime, "playBtn", 90);
        tapNamed(runtime, "manicureBtn", 90);
        tapNamed(runtime, "manicureBtn", 90);
        tapNamed(runtime, "nail3", 3);
        tapNamed(runtime, "matPaintBtn", 40);
        tapNamed(runtime, "matPaint3", 3);
        MomentFrames frames(state, Timed::StepAndDraw);
        frames.warm(runtime);
        runtime.stage().post(rt::input::PointerDown{250, 300});
        for (int i = 0; i < 30; ++i)
            frames.frame(runtime, [&] {
                double t = i / 29.0;
                runtime.stage().post(rt::input::PointerMove{250 + 210 * t, 300 + 360 * t + 40 * ((i % 2) ? 1 : -1)});
            });
        runtime.stage().post(rt::input::PointerUp{460, 660});
        runtime.step();
        all.add(frames.log());
    }
    all.report(state, {.framesAreIterations = false});
}

}  // namespace

BENCHMARK(nailPainting)
    ->Args({720, 1280})
    ->Args({1080, 2340})
    ->Args({1536, 2048})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
