#pragma once
#include "runtime/library/Library.h"

// The photo studio: five backdrops of the village, the scene where the fairy and the
// prince pose, the sticker strip, the trash can with its lid, the camera, background and
// prince buttons, the remove-all and leave questions and the tutorial.
namespace art {

namespace photo {
inline constexpr int backdropCount = 5;
// The scene is drawn at a smaller scale than the stage, so the figures stand whole at
// their own scale 1 with room to grow; stickers are placed in scene units.
inline constexpr double sceneX = 108, sceneY = 205, sceneScale = 0.7;
inline constexpr double persX = 165, princeX = 560, figureY = 1250;
inline constexpr double stripY = 1195;
inline constexpr double stickerStep = 118;
inline constexpr double thumbnailScale = 0.55;
// The trash lid's rest and open heights, in the can's units.
inline constexpr double lidClosedY = -89, lidOpenY = -129;
}  // namespace photo

void registerPhotoStudioArt(rt::Library& lib);

}  // namespace art
