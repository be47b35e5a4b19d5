/*
 * Turns a recorded picture into a bitmap and hands it to add, whose result it returns.
 */
#include "runtime/graphics/BitmapData.h"
#include "runtime/platform/Services.h"
#include "runtime/render/Capture.h"

namespace rt {

bool PictureLibrary::addRecorded(std::shared_ptr<const RecordedPicture> picture, const std::string& nameHint) {
    if (!picture) return false;
    return add(*picture->toBitmap(), nameHint);
}

}  // namespace rt
