#pragma once
#include "runtime/core/Trace.h"
#include "runtime/platform/Services.h"
#include "runtime/platform/SpawnUrlOpener.h"

namespace rt {

// Notes the address in the trace and opens nothing: a scripted run must never start a
// browser. It accepts exactly what the real opener would.
class RecordingUrlOpener : public UrlOpener {
public:
    bool open(const std::string& address) override {
        if (!SpawnUrlOpener::acceptable(address)) return false;
        trace("url", {{"address", address}});
        return true;
    }
};

}  // namespace rt
