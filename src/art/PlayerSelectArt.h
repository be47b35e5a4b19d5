#pragma once
#include "runtime/library/Library.h"

// The character select: a moonlit glade where the three fairies stand on glowing flower
// pedestals, and the name panel that opens when one steps forward.
namespace art {

// The names the game looks up in this art.
namespace select {
inline constexpr char ScreenSymbol[] = "playerSelectScreen";
inline constexpr char ConfirmSymbol[] = "selectConfirmBtn";
inline constexpr char CloseSymbol[] = "selectCloseBtn";
inline constexpr char NamePanel[] = "panouPers";
inline constexpr char Names[] = "namePers";
inline constexpr char SelectBtn[] = "selectBtn";
inline constexpr char Wings[] = "wings";
inline constexpr char Figure[] = "figure";
}  // namespace select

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
