#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace rt {

// Where a run's record of what happened goes (the trace of a scripted session).
// Platform services report sounds, pictures, addresses and exits here.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void record(const std::string& kind, nlohmann::json fields) = 0;
};

void setTraceSink(TraceSink* sink);
TraceSink* traceSink();
// Records with the current frame number; does nothing without a sink.
void trace(const std::string& kind, nlohmann::json fields = nlohmann::json::object());
// A diagnostic line of the game: the trace, and stderr when asked for (--verbose).
void debugLine(const std::string& text);
// Whether diagnostic lines also go to stderr; off by default, so a player's terminal
// stays quiet.
void setDiagnosticsOnStderr(bool on);

}  // namespace rt
