#pragma once
#include "runtime/display/Clip.h"
#include "runtime/graphics/Graphics.h"
#include "runtime/library/Library.h"

namespace art {

// Glyphs shared by the mini-games' panels: home to the village and play again.
void houseGlyph(rt::Graphics& g);
void againGlyph(rt::Graphics& g);

// The jumper's world: the sky that deepens as she climbs, drifting clouds, the floating
// meadow she starts on, cloud and leaf platforms, hearts, the landing puff, the trail,
// the height bar and the panels.
void registerJumperArt(rt::Library& lib);

}  // namespace art
