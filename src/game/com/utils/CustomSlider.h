#pragma once
#include <optional>
#include <string>

#include "com/utils/CustomSliderTap.h"
#include "runtime/core/Handle.h"
#include "runtime/display/Clip.h"

namespace game {

// What the horizontal and vertical swipe strips share: the strip follows the finger
// while pressed, keeps some momentum when let go, and comes back within its limits.
// The axis, the limits and the momentum rule are each strip's own.
//
// A press while the strip glides or springs back stops that movement: the finger
// takes the strip where it is, rather than fighting a tween for it.
class CustomSlider : public rt::Clip {
public:
    // Duration of the momentum glide, in seconds.
    double swipeSpeed = 0.3;
    // Duration of the spring back to a limit, in seconds.
    double swipeReturnSpeed = 0.5;
    // Period of the swipe sampling timer, in milliseconds.
    int swipeDetectInterval = 150;
    // Momentum factor.
    double speedModifier = 1.5;
    // Position at the press, then at each tick of the sampling timer.
    double initX = 0;
    // Position at the release.
    double finalX = 0;
    // Distance covered since the last sample, before the factor is applied.
    double swipeVelocity = 0;

    // For the owner's tap test, along the strip's axis in stage units.
    const SliderTapTest& tapTest() const { return tap_; }
    // The owner's tap test applied to a click at this stage point.
    bool isTap(double stageX, double stageY) const { return tap_.isTap(along(stageX, stageY)); }
    bool dragging() const { return frames_.active(); }

protected:
    // The resting place at the start of the content, and the one at its end.
    struct Limits {
        double start, end;
    };
    // Which limit a strip springs back to when it lies beyond both at once (a strip
    // shorter than its window, whose end limit lies past its start).
    enum class Overlap { EndWins, StartWins };

    // `axis` is the property moved: "x" or "y".
    CustomSlider(std::string axis, int detectInterval, Overlap overlap);

    // Measures the limits from the strip's current size.
    virtual void measureLimits() = 0;
    virtual Limits limits() const = 0;
    // Where the glide goes, from the position at the release.
    virtual double glideTarget(double released) = 0;
    // The limit to spring back to from this position, if it lies beyond one.
    std::optional<double> limitFor(double position) const;

    double position() const { return property(axis_); }
    double along(double stageX, double stageY) const { return axis_ == "x" ? stageX : stageY; }
    double diff_ = 0;

private:
    void joined();
    void left();
    void pressed(double stageX, double stageY);
    void released();
    void follow();
    void springBackFrom(double from);
    void moveTo(double target, double seconds);

    std::string axis_;
    Overlap overlap_;
    SliderTapTest tap_;
    bool joinedOnce_ = false;
    rt::Handle joining_, leaving_;
    rt::Handle press_, release_, frames_;
    rt::Handle swipeTimer;
    rt::Handle glideDone_;
};

}  // namespace game
