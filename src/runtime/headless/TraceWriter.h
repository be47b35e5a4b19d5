#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "runtime/core/Trace.h"

namespace rt {

// Writes the trace as JSON lines, each flushed at once so that whatever ends the run
// leaves a complete record of what happened up to then.
class TraceWriter : public TraceSink {
public:
    using FrameSource = std::function<std::uint64_t()>;

    // "-" writes to standard output. Throws std::runtime_error when the file cannot
    // be opened.
    explicit TraceWriter(const std::string& path, FrameSource frame = {});
    ~TraceWriter() override;
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // {"frame": n, "kind": kind, ...fields}
    void record(const std::string& kind, nlohmann::json fields) override;
    // Closes the file (the destructor does too); later records are dropped. False when
    // any line could not be written whole.
    bool close();
    // Why the trace is incomplete ("" while every line was written).
    const std::string& failure() const { return failure_; }

private:
    void noteFailure();

    std::FILE* out_ = nullptr;
    bool owned_ = false;
    FrameSource frame_;
    std::string failure_;
};

}  // namespace rt
