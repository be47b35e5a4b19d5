#pragma once
#include <memory>
#include <string>

#include "runtime/core/Handle.h"
#include "runtime/display/Clip.h"

namespace game {

// The step strip at the bottom of a care screen: one group of tools (`grup1` to
// `grup6`) shows at a time, the others wait 1000 units to either side; a swipe of
// more than 100 units brings the neighbour in and says "changedStep". A row of points
// tells which step is current. It knows nothing of tools: the care engine reads
// `stepNumber` and the groups, and calls stopSlider() when a tool is pulled out.
class specialSlider : public rt::Clip {
public:
    static constexpr double ChangeSeconds = 0.3;

    specialSlider();

    int maxSteps = 0;
    int stepNumber = 1;
    int pozOut = 1000;
    int slideDistance = 100;
    double pointPanelX = 251;
    double pointPanelY = 1225;
    std::shared_ptr<rt::Clip> myPointPanel;
    double diffX1 = 0, diffX2 = 0, diffX3 = 0;

    // Set-up when the slider joins the display.
    void init();
    // The engine takes the pointer: stop following it and glide the groups back.
    void stopSlider();

    // Group `i` (from 1), or nothing when the artwork has no such group.
    std::shared_ptr<rt::Container> group(int i) const;
    bool changingStep() const { return changing_; }

private:
    void listenForPress();
    void onPress();
    void follow();
    void onRelease();
    void glideBack();
    void changeTo(int direction);
    void showPoint(int step, int frame);

    rt::Handle joined_;
    rt::Handle press_;
    rt::Handle release_;
    rt::Handle following_;
    rt::Handle change_;
    bool changing_ = false;
};

}  // namespace game
