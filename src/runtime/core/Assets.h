#pragma once
#include <string>

namespace rt {

// The folder the game's assets (fonts, sounds) are read from: $GG_ASSETS when set,
// else the first of <exe>/assets, <exe>/../share/<exe name>/assets and the source tree.
const std::string& assetRoot();
std::string assetPath(const std::string& relative);

}  // namespace rt
