/*
 * Keeps each trace record as one JSON object, in order of arrival, for a test to look through.
 */
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/core/Trace.h"

namespace test {

// Collects what the services report to the trace while it lives.
class TraceCapture : public rt::TraceSink {
public:
    TraceCapture() { rt::setTraceSink(this); }
    // Leaves no sink rather than the earlier one, so captures must not be nested.
    ~TraceCapture() override { rt::setTraceSink(nullptr); }
    void record(const std::string& kind, nlohmann::json fields) override {
        // Replaces any field already named kind, which of() filters on.
        fields["kind"] = kind;
        lines.push_back(std::move(fields));
    }
    std::vector<nlohmann::json> of(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        for (auto& l : lines)
            if (l["kind"] == kind) out.push_back(l);
        return out;
    }
    std::vector<nlohmann::json> lines;
};

}  // namespace test
