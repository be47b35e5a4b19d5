#pragma once
#include "runtime/library/Library.h"

// The character select: a moonlit glade where the three fairies stand on glowing flower
// pedestals, and the name panel that opens when one steps forward.
namespace art {

// Where a fairy's feet land inside her button, so that at the front position the game
// moves her to (scale 1) she stands in the middle of the glade.
struct SelectFairyPlacement {
    double restX, restY, restScale;  // the button as placed in the row
    double innerX, innerY;           // her feet inside the button
};
const SelectFairyPlacement& selectFairyPlacement(int fairy);
// Her figure's size inside the button, at the button's scale 1.
inline constexpr double selectFigureScale = 0.72;

// "playerSelectScreen", "selectPersBtn1" to "selectPersBtn3", "selectNamePanel",
// "selectConfirmBtn", "selectCloseBtn".
void registerPlayerSelectArt(rt::Library& lib);

}  // namespace art
