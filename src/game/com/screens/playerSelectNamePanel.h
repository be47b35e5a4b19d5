#pragma once
#include <array>
#include <memory>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/core/Handle.h"

namespace rt {
class Bitmap;
class Clip;
class DisplayObject;
}  // namespace rt

namespace game {

// The chooser's name panel, growing in with a fairy's name and shrinking away. While it
// grows or shrinks it is shown by pictures of it made while the row rests, one a frame:
// at its size in front and at smaller sizes a quarter apart, so that every frame only
// shrinks the nearest larger one a little, as a plain smooth blit does, instead of
// filling its ribbon, lettering and buttons again at each new size. Open, its ribbon
// and name stay a picture laid on whole pixels (as sharp as the vectors) and its buttons
// are their own vectors again, so a press still shows. Its own pieces stay in place,
// unseen, the whole time, so its buttons take taps while it grows as before.
class SelectNamePanel {
public:
    static constexpr int Sizes = 8;  // the smallest a tenth of the full size or so
    static constexpr double SizeStep = 0.75;

    SelectNamePanel() = default;
    // `panel` is placed at its open place and scale in a holder that `toDevice` takes to
    // device pixels.
    void attach(std::shared_ptr<rt::Clip> panel, double seconds);
    // One more picture for `fairy`'s name; false once hers are all made.
    bool makeNextPicture(int fairy, const rt::Matrix& holderToDevice);
    bool ready(int fairy) const;
    // Grows in showing `fairy`'s name (the name clip is already at her frame).
    void open(int fairy);
    // Shrinks away, then hides.
    void close();
    void stop();

private:
    struct Pictures {
        std::vector<std::shared_ptr<rt::Bitmap>> sizes;  // full size first
        std::shared_ptr<rt::Bitmap> open;                // the ribbon and name, open
        bool failed = false;
    };
    void moveTo(double target);
    void step();
    void show(double size);
    void showPieces(bool ribbon, bool buttons);
    void hidePictures();

    std::shared_ptr<rt::Clip> panel_;
    std::vector<std::shared_ptr<rt::DisplayObject>> ribbon_, buttons_;  // its own pieces
    double x_ = 0, y_ = 0;                                              // its open place
    double seconds_ = 0.5;
    std::array<Pictures, 3> pictures_;
    int shown_ = 0;  // whose pictures are in the panel
    double from_ = 0, to_ = 0, t_ = 1;
    rt::Handle motion_;
};

}  // namespace game
