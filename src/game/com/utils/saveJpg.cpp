#include "com/utils/saveJpg.h"

#include "runtime/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/render/Capture.h"

namespace game {

bool saveJpg::createJPG(double /*q*/, int targetwidth, int targetheight, rt::DisplayObject& holder,
                        const std::string& pictureName) {
    // White under everything: a transparent corner would look black in most viewers.
    // Taken now, as the screen looks in this step, but filled with pixels by the
    // library (off the frame where it can): a whole screen drawn from its vectors
    // would cost more than a frame.
    auto picture = std::make_shared<rt::RecordedPicture>(holder, targetwidth, targetheight, 0xFFFFFFFF);
    // Only a refusal at once is ours to report; later failures are the library's.
    if (rt::services().pictures->addRecorded(std::move(picture), pictureName)) return true;
    rt::debugLine("Nu merge");
    return false;
}

}  // namespace game
