#pragma once
#include "runtime/library/Library.h"

// The prince who poses beside the fairy in the photo studio. He stands in the fairies'
// figure coordinates (art/FigureAnchors.h), so he is their size and shares their light.
// His clip children are his parts, drawn back to front: `wings`, `body`, `face`, `clothes`,
// `hair` and `crown`. Each part has one frame per look; the game picks a look at random
// from every frame but the last, so each part's last frame repeats its first.
namespace art {

inline constexpr int princeLooks = 5;  // looks the game may pick, per part
inline constexpr int princePartFrames = princeLooks + 1;

// "photoPrince" and its parts "princeWings", "princeBody", "princeClothes", "princeFace",
// "princeHair" and "princeCrown".
void registerPrinceArt(rt::Library& lib);

}  // namespace art
