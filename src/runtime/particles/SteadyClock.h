#pragma once
#include <algorithm>
#include <cmath>

namespace rt {

// Turns elapsed time into a whole number of births at a steady rate. The fraction
// left over is carried to the next step, so a rate of 0.3 per unit stepped by one
// unit still gives 3 births every 10 steps.
class SteadyClock {
public:
    explicit SteadyClock(double perUnit = 0) : rate_(perUnit) {}

    double rate() const { return rate_; }
    void setRate(double perUnit) { rate_ = perUnit; }
    void reset() { carried_ = 0; }

    int births(double elapsed) {
        if (rate_ <= 0 || elapsed <= 0) return 0;
        carried_ += rate_ * elapsed;
        // A sum such as 0.1 ten times lands just below 1; it still means one birth.
        double whole = std::floor(carried_ + 1e-9);
        carried_ = std::max(0.0, carried_ - whole);
        return static_cast<int>(whole);
    }

private:
    double rate_;
    double carried_ = 0;
};

}  // namespace rt
