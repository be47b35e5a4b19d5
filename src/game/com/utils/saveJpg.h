#pragma once
#include <string>

#include "runtime/display/DisplayObject.h"

namespace game {

// Keeps what the player made: a picture of a screen goes to the device's picture
// library.
class saveJpg {
public:
    // Draws `holder` (its origin at the picture's top-left corner, its own placement
    // ignored) onto white and hands the picture to the library, which stores it in the
    // background. The quality and the name hint leave the picture itself unchanged.
    // True when the library took the picture; only then may the player be told it is saved.
    static bool createJPG(double q, int targetwidth, int targetheight, rt::DisplayObject& holder,
                          const std::string& pictureName);
};

}  // namespace game
