#pragma once
#include "runtime/graphics/Graphics.h"
#include "runtime/library/Library.h"

// The photo studio's stickers: stars, hearts, crowns, butterflies, flowers, sweets and
// little animals, each cut out of white paper, about 180 units across around its origin.
namespace art {

int stickerCount();
// Sticker n (1 to stickerCount()) drawn around the origin.
void drawStickerPicture(rt::Graphics& g, int n);
// "stiker_1" to "stiker_21".
void registerStickerArt(rt::Library& lib);

}  // namespace art
