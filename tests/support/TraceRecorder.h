#pragma once
#include <string>
#include <vector>

#include "runtime/core/Trace.h"

namespace test {

// Collects what a test run reports to the trace, for assertions.
class TraceRecorder : public rt::TraceSink {
public:
    TraceRecorder() { rt::setTraceSink(this); }
    ~TraceRecorder() override { rt::setTraceSink(nullptr); }

    void record(const std::string& kind, nlohmann::json fields) override {
        fields["kind"] = kind;
        lines.push_back(std::move(fields));
    }
    std::vector<nlohmann::json> all(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        for (const auto& l : lines)
            if (l["kind"] == kind) out.push_back(l);
        return out;
    }
    // Lines of a kind whose "name" is `name` (empty: lines without a name).
    int count(const std::string& kind, const std::string& name) const {
        int n = 0;
        for (const auto& l : lines)
            if (l["kind"] == kind && l.value("name", "") == name) ++n;
        return n;
    }
    nlohmann::json last(const std::string& kind) const {
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if ((*it)["kind"] == kind) return *it;
        return nlohmann::json::object();
    }
    void clear() { lines.clear(); }

    std::vector<nlohmann::json> lines;
};

}  // namespace test
