/*
 * Draws a display object into a new bitmap, placed and scaled to cover the same area as the
 * original. The shorter overloads fill in the figure's own matrix and one density for both axes.
 */
#include "com/screens/playerSelectPortrait.h"

#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/graphics/BitmapData.h"

namespace game {

std::shared_ptr<rt::Bitmap> portraitOf(const rt::DisplayObject& figure, double pixelsPerUnit, double phaseX,
                                       double phaseY) {
    return portraitOf(figure, figure.localMatrix(), pixelsPerUnit, phaseX, phaseY);
}

std::shared_ptr<rt::Bitmap> portraitOf(const rt::DisplayObject& figure, const rt::Matrix& place, double pixelsPerUnit,
                                       double phaseX, double phaseY) {
    return portraitOf(figure, place, pixelsPerUnit, pixelsPerUnit, phaseX, phaseY);
}

std::shared_ptr<rt::Bitmap> portraitOf(const rt::DisplayObject& figure, const rt::Matrix& place, double pixelsAcross,
                                       double pixelsDown, double phaseX, double phaseY) {
    const double kx = pixelsAcross, ky = pixelsDown;
    // Written as a negated test so that NaN is refused too.
    if (!(kx > 0 && ky > 0)) return nullptr;
    rt::Rect r = place.applyToRect(figure.localBounds());
    if (!(r.width > 0 && r.height > 0)) return nullptr;
    // A pixel of room around the edges, for the antialiased rim.
    double left = std::floor(r.x * kx + phaseX) - 1, top = std::floor(r.y * ky + phaseY) - 1;
    int w = int(std::ceil(r.right() * kx + phaseX) - left) + 1, h = int(std::ceil(r.bottom() * ky + phaseY) - top) + 1;
    auto data = std::make_shared<rt::BitmapData>(w, h, true, 0);
    // With x from 10.3 to 15.3, kx 2 and phase 0.5, left is 20 and the width 13. The edge is drawn
    // at pixel 1.1, and the bitmap stands at 9.75, so it shows at 9.75 + 1.1 / 2 = 10.3 again.
    rt::Matrix toPixels{kx, 0, 0, ky, phaseX - left, phaseY - top};
    data->draw(figure, toPixels * place);
    auto bitmap = std::make_shared<rt::Bitmap>(data, true);
    bitmap->setPosition((left - phaseX) / kx, (top - phaseY) / ky);
    bitmap->setScaleX(1 / kx);
    bitmap->setScaleY(1 / ky);
    return bitmap;
}

}  // namespace game
