#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/core/Geometry.h"

namespace rt {

class DisplayObject;
class Stage;

// The pixels of a picture of the device screen at `scale` picture pixels per device
// pixel: the device's own at 1, whole pixels always.
Rect pictureArea(const Stage& stage, double scale = 1);

// Which device pixels must be drawn again since the last frame. Every piece of art
// that is drawn (a leaf, or a masked subtree as a whole) is recorded with where it
// lands on the device and a fingerprint of how it looks there (content, transform,
// alpha, clips); a piece that changed, came, went or changed places in the drawing
// order damages where it was and where it is. A frame where only fireflies move
// damages only their boxes.
class DamageTracker {
public:
    // Looks at the stage as it is now, compares with the last look, and returns the
    // device rectangles to draw again (whole pixels; empty: nothing changed). The
    // first look, a new device size or a new clear colour damage everything.
    // `alsoRedraw`: device boxes to draw again whatever the tree says (art that was
    // blitted softened and is to be drawn exactly). With `scale`, the picture shows
    // the device screen at that many pixels per device pixel, and the rectangles are
    // the picture's.
    const std::vector<Rect>& update(const Stage& stage, const std::vector<Rect>& alsoRedraw = {}, double scale = 1);
    // The next update damages the whole screen (the picture was lost or softened).
    void invalidate() { whole_ = true; }
    // Covers the whole device.
    bool whole() const { return wholeNow_; }

private:
    struct Piece {
        Rect box;
        std::uint64_t look;
        std::size_t order;
    };
    void walk(const DisplayObject& o, const Matrix& parentToDevice, std::uint64_t context, double alpha,
              const Rect& clip);
    void add(const DisplayObject& o, const Rect& box, std::uint64_t look);
    void damage(const Rect& r);

    std::unordered_map<const DisplayObject*, Piece> last_, now_;
    Matrix toDevice_;
    std::vector<Rect> damage_;
    Rect device_;
    std::uint32_t clear_ = 0;
    bool whole_ = true;
    bool wholeNow_ = false;
};

}  // namespace rt
