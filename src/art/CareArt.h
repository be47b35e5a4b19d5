#pragma once
#include "art/CareToolsArt.h"
#include "art/CleanupArt.h"

namespace art {

// Every symbol of the care screens: the tools' shared pieces and each screen's art.
inline void registerCareArt(rt::Library& lib) {
    registerCareToolsArt(lib);
    registerCleanupArt(lib);
}

}  // namespace art
