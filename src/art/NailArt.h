#pragma once
#include <cstdint>
#include <string>

#include "runtime/graphics/Graphics.h"
#include "runtime/library/Library.h"

// The nail designer's nails and what goes on them. A nail is drawn at full size, 280 units
// across, its tip up and its centre on the origin; the screens scale it onto a fingertip.
// Decoration drawings are shared by the nail, the hands and the strips' thumbnails, so a
// thumbnail is the same drawing as what it puts on the fairy.
namespace art {

inline constexpr int NailFormCount = 6;  // round, square, almond, stiletto, oval, heart
inline constexpr int TipsCount = 10;     // tips1 … tips10
inline constexpr int GemCount = 12;      // gem0 … gem11
inline constexpr int StickerCount = 12;  // stickNail0 … stickNail11
inline constexpr int TattooCount = 11;   // tatoos0 … tatoos10
inline constexpr int RingCount = 11;     // ring0 … ring10
inline constexpr int PaintCount = 10;    // matPaint1 … matPaint10, sparklePaint1 … sparklePaint10
// A paint pattern is a square tile of this many units, its corner on the origin.
inline constexpr int PaintTileSize = 64;

// The outline of nail form 1 to NailFormCount as a path (not filled by itself).
void nailFormPath(rt::Graphics& g, int form);
// A gem centred on (cx, cy), `r` its radius.
void drawGem(rt::Graphics& g, int n, double cx, double cy, double r);
// A nail sticker (and, drawn thinner and paler, a tattoo) centred on (cx, cy), `r` across half.
void drawSticker(rt::Graphics& g, int n, double cx, double cy, double r, bool tattoo = false);
// A ring band across a finger `width` wide, centred on the origin, the gem on top.
void drawRing(rt::Graphics& g, int n, double width);

// The nail symbol "manicureNail" with its forms, tips, gems and stickers, the paint
// patterns, and every decoration strip ("formSlider", "gemSlider" …).
void registerNailArt(rt::Library& lib);

}  // namespace art
