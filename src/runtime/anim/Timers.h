#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/Handle.h"

namespace rt {

// Timeouts and repeating timers on the frame clock (milliseconds). Due ones fire in
// the order they fall due; ties go by registration order.
class Timers {
public:
    Timers();
    [[nodiscard]] Handle timeout(double ms, std::function<void()> fn);
    [[nodiscard]] Handle every(double ms, std::function<void()> fn);
    // Moves the clock on and fires what fell due.
    void advance(double ms);
    double now() const { return state_->now; }
    std::size_t pending() const { return state_->timers.size(); }
    void clear() { state_->timers.clear(); }

private:
    struct Timer {
        std::uint64_t id;
        double due;
        double period;  // 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct State {
        double now = 0;
        std::uint64_t nextId = 1;
        std::vector<std::shared_ptr<Timer>> timers;
    };
    Handle add(double ms, double period, std::function<void()> fn);
    std::shared_ptr<State> state_;
};

}  // namespace rt
