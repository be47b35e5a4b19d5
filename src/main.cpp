// Picks how the game runs (a window, or a scripted headless session), builds the
// runtime and starts the game or the demo scene on it.
#include <SDL.h>
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "GameEntry.h"
#include "demo/DemoScene.h"
#include "runtime/Runtime.h"
#include "runtime/core/Assets.h"
#include "runtime/graphics/Renderer.h"
#include "runtime/headless/Options.h"
#include "runtime/headless/Script.h"
#include "runtime/headless/SessionDriver.h"
#include "runtime/headless/TraceWriter.h"

namespace {

constexpr int kBadCommandLine = 2;
constexpr int kFailed = 1;

void complain(const std::string& line) { std::fprintf(stderr, "glimmerglade: %s\n", line.c_str()); }

rt::SessionHooks program(const rt::Options& o) {
    if (o.demo) return {demo::launch, demo::traceState};
    return {game::launch, game::traceState};
}

std::uint64_t seedOf(const rt::Options& o) {
    if (o.seed) return *o.seed;
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The services of a headless run. The in-memory ones keep the store and the pictures
// for the length of the run; the data and pictures folders are honoured once the
// platform's file-backed services take their place here.
rt::Services headlessServices(const rt::Options&) { return rt::Services::headless(GG_APP_ID); }

// Installs the trace for as long as it lives, on every way out.
class TraceScope {
public:
    explicit TraceScope(const std::optional<std::string>& path) {
        if (!path) return;
        writer_ = std::make_unique<rt::TraceWriter>(*path);
        rt::setTraceSink(writer_.get());
    }
    ~TraceScope() {
        if (!writer_) return;
        rt::setTraceSink(nullptr);
        writer_->close();
    }
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    std::unique_ptr<rt::TraceWriter> writer_;
};

// The whole script is read first: a run never starts on a script it cannot finish.
std::optional<rt::Script> readScript(const rt::Options& o) {
    if (!o.script) return rt::Script{};
    std::ifstream file;
    std::istream* in = &std::cin;
    if (*o.script != "-") {
        file.open(*o.script);
        if (!file) {
            complain("cannot read the script " + *o.script);
            return std::nullopt;
        }
        in = &file;
    }
    auto parsed = rt::parseScript(*in);
    if (auto* e = std::get_if<rt::ScriptError>(&parsed)) {
        complain("script line " + std::to_string(e->line) + ": " + e->message);
        return std::nullopt;
    }
    return std::get<rt::Script>(std::move(parsed));
}

int runHeadless(const rt::Options& o) {
    auto script = readScript(o);
    if (!script) return kBadCommandLine;
    std::unique_ptr<TraceScope> trace;
    try {
        trace = std::make_unique<TraceScope>(o.trace);
    } catch (const std::exception& e) {
        complain(e.what());
        return kBadCommandLine;
    }
    rt::RuntimeConfig config;
    config.deviceWidth = o.screenWidth.value_or(720);
    config.deviceHeight = o.screenHeight.value_or(1280);
    config.fps = o.fps;
    config.seed = seedOf(o);

    rt::SessionResult result;
    {
        rt::Runtime runtime(config, headlessServices(o));
        runtime.library().addSoundFolder(rt::assetPath("sounds"));
        rt::SessionDriver driver(runtime, program(o), config.seed);
        result = driver.run(*script);
        if (runtime.services().pictures) runtime.services().pictures->drain();
    }
    if (!result.message.empty()) complain(result.message);
    return result.code;
}

// --- the window ------------------------------------------------------------------
// Kept apart from everything above: the platform's window and input take its place.

// A window that fits the desktop with the stage's shape.
void windowSize(const rt::Options& o, int& w, int& h) {
    if (o.screenWidth) {
        w = *o.screenWidth, h = *o.screenHeight;
        return;
    }
    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    h = static_cast<int>(usable.h * 0.9);
    w = h * 9 / 16;
}

void postWindowEvent(rt::Stage& stage, const SDL_Event& e, double toDeviceX, double toDeviceY) {
    auto at = [&](int x, int y) { return stage.deviceToStage(x * toDeviceX, y * toDeviceY); };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                auto p = at(e.button.x, e.button.y);
                stage.post(rt::input::PointerDown{p.x, p.y});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                auto p = at(e.button.x, e.button.y);
                stage.post(rt::input::PointerUp{p.x, p.y});
            }
            break;
        case SDL_MOUSEMOTION: {
            auto p = at(e.motion.x, e.motion.y);
            stage.post(rt::input::PointerMove{p.x, p.y});
            break;
        }
        case SDL_MOUSEWHEEL: {
            // A desktop stands in for two fingers: ctrl+wheel pinches, shift+wheel turns.
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            auto p = at(mx, my);
            SDL_Keymod mod = SDL_GetModState();
            if (mod & KMOD_CTRL) stage.post(rt::input::Pinch{p.x, p.y, e.wheel.y > 0 ? 1.1 : 1 / 1.1});
            if (mod & KMOD_SHIFT) stage.post(rt::input::Rotate{p.x, p.y, e.wheel.y > 0 ? 10.0 : -10.0});
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                e.key.keysym.sym == SDLK_AC_BACK)
                stage.post(rt::input::KeyPress{rt::Key::Back, static_cast<int>(e.key.keysym.sym)});
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) stage.post(rt::input::Deactivate{});
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) stage.post(rt::input::Activate{});
            break;
        default: break;
    }
}

// The services behind a window. Until the platform's sound device, file store and
// picture folder are wired here, a windowed run is silent and keeps its data in memory.
rt::Services windowServices(const rt::Options&) { return rt::Services::headless(GG_APP_ID); }

int runWindowed(const rt::Options& o) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        complain(std::string("no window: ") + SDL_GetError());
        return kFailed;
    }
    int w = 0, h = 0;
    windowSize(o, w, h);
    SDL_Window* window =
        SDL_CreateWindow("Glimmerglade", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h) : nullptr;
    if (!texture) {
        complain(std::string("no window: ") + SDL_GetError());
        SDL_Quit();
        return kFailed;
    }
    int code = 0;
    {
        rt::RuntimeConfig config;
        config.deviceWidth = w, config.deviceHeight = h;
        config.fps = o.fps;
        config.seed = seedOf(o);
        rt::Runtime runtime(config, windowServices(o));
        runtime.library().addSoundFolder(rt::assetPath("sounds"));
        program(o).launch();

        cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        std::uint64_t drawn = 0;
        const double step = 1000.0 / config.fps;
        double due = static_cast<double>(SDL_GetTicks64());
        bool running = true;
        while (running && !runtime.services().app->exitRequested()) {
            int ww = w, wh = h;
            SDL_GetWindowSize(window, &ww, &wh);
            for (SDL_Event e; SDL_PollEvent(&e);) {
                if (e.type == SDL_QUIT) running = false;
                postWindowEvent(runtime.stage(), e, double(w) / ww, double(h) / wh);
            }
            // Fixed steps on the wall clock; a long stall is not made up all at once.
            double now = static_cast<double>(SDL_GetTicks64());
            if (now - due > 250) due = now - step;
            for (; due <= now; due += step) runtime.step();
            if (rt::DisplayObject::revision() != drawn) {
                drawn = rt::DisplayObject::revision();
                rt::Renderer::renderStage(runtime.stage(), canvas);
                cairo_surface_flush(canvas);
                SDL_UpdateTexture(texture, nullptr, cairo_image_surface_get_data(canvas),
                                  cairo_image_surface_get_stride(canvas));
            }
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            SDL_Delay(1);
        }
        cairo_surface_destroy(canvas);
        if (runtime.services().pictures) runtime.services().pictures->drain();
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = rt::parseOptions(args);
    if (auto* e = std::get_if<rt::OptionError>(&parsed)) {
        complain(e->message);
        return kBadCommandLine;
    }
    const auto& options = std::get<rt::Options>(parsed);
    if (options.help) {
        std::fputs(rt::usage("glimmerglade").c_str(), stdout);
        return 0;
    }
    try {
        // A script or a trace only makes sense in a scripted, headless run.
        if (options.headless || options.script || options.trace) return runHeadless(options);
        return runWindowed(options);
    } catch (const std::exception& e) {
        complain(e.what());
        return kFailed;
    }
}
