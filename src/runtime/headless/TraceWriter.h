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
    // Closes the file (the destructor does too); later records are dropped.
    void close();

private:
    std::FILE* out_ = nullptr;
    bool owned_ = false;
    FrameSource frame_;
};

}  // namespace rt
