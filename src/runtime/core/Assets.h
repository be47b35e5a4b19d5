#pragma once
#include <string>

namespace rt {

// The folder the game's assets (fonts, sounds) are read from: $GG_ASSETS when set,
// else the first of <exe dir>/../share/<exe name>/assets (installed), <exe dir>/assets
// and <exe dir>/../assets (a build tree), all found from the running program, so that
// an installed game never reads from where it was built.
const std::string& assetRoot();
std::string assetPath(const std::string& relative);

}  // namespace rt
