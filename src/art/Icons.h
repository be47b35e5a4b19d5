#pragma once
#include <memory>

#include "runtime/display/Shape.h"

// The vector icons on the buttons. Each is drawn in a box of 100 units centred on the
// origin, white or bright with a plum outline, and scaled to the size asked for.
namespace art {

enum class Icon {
    Play,
    SoundOn,
    SoundOff,
    Shield,
    Tiles,
    Gift,
    Star,
    Camera,
    CameraHeart,
    // Keep a picture: a framed picture going down into a tray, never a camera, so a child
    // tells saving apart from going to the photo studio.
    SavePicture,
    Back,
    BackDone,
    Check,
    Lines,
    Cross,
    FaceBubbles,
    Comb,
    Dress,
    Lipstick,
    Hand,
    PuzzleStar,
    FairySwap,
    Fairy,
    FairyWings,   // the wings alone, to flap behind FairyFigure
    FairyFigure,  // the fairy without her wings
};

// A shape holding the icon, `size` units across, rotated by `degrees`.
std::shared_ptr<rt::Shape> makeIcon(Icon icon, double size, double degrees = 0);

}  // namespace art
