// Picks how the game runs (a window, or a scripted headless session), builds the
// runtime and starts the game or the demo scene on it.
#include <SDL.h>
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <tuple>

#include "GameEntry.h"
#include "demo/DemoScene.h"
#include "runtime/Runtime.h"
#include "runtime/core/Assets.h"
#include "runtime/headless/FrameTiming.h"
#include "runtime/headless/Options.h"
#include "runtime/headless/Script.h"
#include "runtime/headless/SessionDriver.h"
#include "runtime/headless/TraceWriter.h"
#include "runtime/platform/SdlWindow.h"
#include "runtime/platform/WindowLoop.h"
#include "runtime/render/Renderer.h"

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

// The services of a headless run: silent, recorded sound and no browser, but the real
// store and picture library in the folders given.
// What the platform keeps for this run: where the store and the pictures go.
rt::DesktopOptions platformOptions(const rt::Options& o) {
    rt::DesktopOptions d;
    d.appId = GG_APP_ID;
    d.dataFolder = "glimmerglade";
    d.picturesFolder = "Glimmerglade";
    if (o.dataDir) d.dataDir = *o.dataDir;
    if (o.picturesDir) d.picturesDir = *o.picturesDir;
    return d;
}

rt::Services headlessServices(const rt::Options& o) { return rt::Services::headlessRun(platformOptions(o)); }

// Installs the trace for as long as it lives, on every way out.
class TraceScope {
public:
    explicit TraceScope(const std::optional<std::string>& path) {
        if (!path) return;
        writer_ = std::make_unique<rt::TraceWriter>(*path);
        rt::setTraceSink(writer_.get());
    }
    ~TraceScope() { finish(); }
    // Ends the trace; false when it could not be written whole (a full disk, say).
    bool finish() {
        if (!writer_) return true;
        rt::setTraceSink(nullptr);
        return writer_->close();
    }
    std::string failure() const { return writer_ ? writer_->failure() : std::string(); }
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    std::unique_ptr<rt::TraceWriter> writer_;
};

// The whole script is read first: a run never starts on a script it cannot finish.
std::optional<rt::Script> readScript(const rt::Options& o) {
    if (!o.script) return rt::Script{};
    auto parsed = rt::readScript(*o.script);
    if (auto* e = std::get_if<rt::ScriptError>(&parsed)) {
        complain(e->line ? "script line " + std::to_string(e->line) + ": " + e->message : e->message);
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
        // An output that cannot be written fails the run, like a screenshot would.
        complain(e.what());
        return kFailed;
    }
    // Opened before the run, so that a run is never played for stats it cannot keep.
    std::ofstream stats;
    if (o.frameStats) {
        stats.open(*o.frameStats);
        if (!stats) {
            complain("cannot write the frame stats \"" + *o.frameStats + "\"");
            return kFailed;
        }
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
        rt::FrameTiming timing;
        if (o.render) driver.timeFrames(&timing);
        result = driver.run(*script);
        if (runtime.services().pictures) runtime.services().pictures->drain();
        if (stats.is_open()) {
            timing.write(stats, rt::FrameTiming::copyFloorMs(config.deviceWidth, config.deviceHeight));
            stats.close();
            if (!stats) {
                complain("the frame stats could not be written whole");
                if (result.code == rt::SessionResult::Finished) result.code = rt::SessionResult::Failed;
            }
        }
    }
    if (!result.message.empty()) complain(result.message);
    if (!trace->finish()) {
        complain("the trace could not be written whole: " + trace->failure());
        return kFailed;
    }
    return result.code;
}

// --- the window ------------------------------------------------------------------
// Kept apart from everything above: the platform's window and input take its place.

// A window that fits the desktop with the stage's shape.
int runWindowed(const rt::Options& o) {
    // Throws, before any sound or window is opened, when no one could see the window.
    rt::SdlWindow::requireDisplay();
    rt::RuntimeConfig config;
    if (o.screenWidth && o.screenHeight) {
        config.deviceWidth = *o.screenWidth, config.deviceHeight = *o.screenHeight;
    } else {
        std::tie(config.deviceWidth, config.deviceHeight) =
            rt::SdlWindow::desktopDeviceSize(config.designWidth, config.designHeight);
    }
    config.fps = o.fps;
    config.seed = seedOf(o);
    {
        rt::Runtime runtime(config, rt::Services::desktop(platformOptions(o)));
        runtime.library().addSoundFolder(rt::assetPath("sounds"));
        rt::SdlWindow window(runtime, "Glimmerglade");
        program(o).launch();
        rt::runWindowLoop(runtime, window);
        if (runtime.services().pictures) runtime.services().pictures->drain();
    }
    SDL_Quit();
    return 0;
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
    rt::setDiagnosticsOnStderr(options.verbose);
    if (options.help) {
        std::fputs(rt::usage("glimmerglade").c_str(), stdout);
        return 0;
    }
    try {
        // A script or a trace only makes sense in a scripted, headless run.
        if (options.headless || options.script || options.trace || options.render) return runHeadless(options);
        return runWindowed(options);
    } catch (const std::exception& e) {
        complain(e.what());
        return kFailed;
    }
}
