#include "runtime/Runtime.h"

#include <cstdio>
#include <stdexcept>

#include "runtime/core/Trace.h"
#include "runtime/display/InstanceNames.h"

namespace rt {

namespace {
Runtime* g_current = nullptr;
TraceSink* g_trace = nullptr;
bool g_diagnosticsOnStderr = false;
}  // namespace

void setTraceSink(TraceSink* sink) { g_trace = sink; }
TraceSink* traceSink() { return g_trace; }

void trace(const std::string& kind, nlohmann::json fields) {
    if (g_trace) g_trace->record(kind, std::move(fields));
}

void setDiagnosticsOnStderr(bool on) { g_diagnosticsOnStderr = on; }

void debugLine(const std::string& text) {
    if (g_diagnosticsOnStderr) std::fprintf(stderr, "%s\n", text.c_str());
    trace("debug", {{"text", text}});
}

Runtime::Runtime(RuntimeConfig config, Services services)
    : config_(config), services_(std::move(services)), random_(config.seed) {
    if (g_current) throw std::logic_error("a runtime is already running");
    if (config_.fps <= 0) config_.fps = 30;
    InstanceNames::reset();
    stage_ = std::make_shared<Stage>(config_.designWidth, config_.designHeight);
    stage_->setDeviceSize(config_.deviceWidth, config_.deviceHeight);
    stage_->setBackDefault([this] {
        if (services_.app) services_.app->requestExit();
    });
    g_current = this;
}

Runtime::~Runtime() {
    // Tear the tree down while the runtime can still be reached by what it calls.
    stage_->removeChildren();
    tweens_.stopAll();
    timers_.clear();
    stage_.reset();
    g_current = nullptr;
}

Runtime& Runtime::current() {
    if (!g_current) throw std::logic_error("no runtime is running");
    return *g_current;
}

bool Runtime::exists() { return g_current != nullptr; }

void Runtime::step() {
    ++frame_;
    // Asked for the frames after the last step; nothing draws them. (Objects kept
    // apart stay asked for until something draws: that is for as long as they live.)
    toPrepare_.clear();
    stage_->dispatchInput();
    stage_->advanceClips();
    frames_.tick();
    timers_.advance(1000.0 / config_.fps);
    tweens_.advance(1.0 / config_.fps);
    if (services_.pictures) services_.pictures->poll();
}

void Runtime::resetForRelaunch() {
    stage_->removeChildren();
    tweens_.stopAll();
    timers_.clear();
    stage_->removeAllListeners();
    InstanceNames::reset();
}

}  // namespace rt
