#include "com/utils/saveJpg.h"

#include "runtime/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/graphics/BitmapData.h"

namespace game {

bool saveJpg::createJPG(double /*q*/, int targetwidth, int targetheight, rt::DisplayObject& holder,
                        const std::string& pictureName) {
    // White under everything: a transparent corner would look black in most viewers.
    rt::BitmapData picture(targetwidth, targetheight, true, 0xFFFFFFFF);
    picture.draw(holder);
    // The library copies the pixels, so the picture can go when this returns; only a
    // refusal at once is ours to report, later failures are the library's.
    if (rt::services().pictures->add(picture, pictureName)) return true;
    rt::debugLine("Nu merge");
    return false;
}

}  // namespace game
