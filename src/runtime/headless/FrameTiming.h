#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "runtime/render/FrameRenderer.h"

namespace rt {

class Runtime;

// One frame of a timed run: the step (input, clips, timers, tweens) and the drawing
// up to a finished frame buffer, in milliseconds.
struct FrameRecord {
    std::uint64_t frame = 0;
    std::string state;
    double stepMs = 0;
    double drawMs = 0;
    bool skipped = false;  // nothing changed, nothing drawn
    double totalMs() const { return stepMs + drawMs; }
};

// Steps a runtime and draws every frame exactly as the window does (the same
// target format, caches and skipping of unchanged frames), timing both halves.
class FrameTiming {
public:
    FrameTiming() = default;
    ~FrameTiming();
    FrameTiming(const FrameTiming&) = delete;
    FrameTiming& operator=(const FrameTiming&) = delete;

    // Steps `runtime` once and draws the frame; `state` names the program's state
    // after the step (may be empty).
    void step(Runtime& runtime, const std::function<std::string()>& state);
    const std::vector<FrameRecord>& records() const { return records_; }
    FrameRenderer& renderer() { return renderer_; }

    // The quickest of several copies of one whole frame buffer of this size: what a
    // frame costs at the very least, so that frame times compare across machines.
    static double copyFloorMs(int width, int height);
    // One JSON object a line per frame, then one with the copy floor.
    void write(std::ostream& out, double copyFloorMs) const;

private:
    FrameRenderer renderer_;
    cairo_surface_t* target_ = nullptr;  // the window's format: ARGB32 at the device size
    std::vector<FrameRecord> records_;
};

// Shares of a run's frames (total of step and draw), for reports.
struct FrameSummary {
    int frames = 0;
    double p95Ms = 0;
    double worstMs = 0;
    int overBudget = 0;  // frames over `budgetMs`
};
FrameSummary summarise(const std::vector<FrameRecord>& records, double budgetMs);

}  // namespace rt
