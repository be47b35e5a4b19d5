#include "runtime/display/Text.h"

#include "runtime/graphics/TextLayout.h"

namespace rt {

Rect Text::contentBounds() const {
    if (text_.empty()) return {};
    return layoutText(text_, format_, boxWidth_).bounds;
}

}  // namespace rt
