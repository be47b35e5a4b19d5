/*
 * Lays a text out only when its bounds are needed and not yet kept.
 */
#include "runtime/display/Text.h"

#include "runtime/graphics/TextLayout.h"

namespace rt {

Rect Text::contentBounds() const {
    if (text_.empty()) return {};
    if (!bounds_) bounds_ = layoutText(text_, format_, boxWidth_).bounds;
    return *bounds_;
}

}  // namespace rt
