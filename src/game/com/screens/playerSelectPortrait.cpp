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
    const double k = pixelsPerUnit;
    if (!(k > 0)) return nullptr;
    rt::Rect r = place.applyToRect(figure.localBounds());
    if (!(r.width > 0 && r.height > 0)) return nullptr;
    // A pixel of room around the edges, for the antialiased rim.
    double left = std::floor(r.x * k + phaseX) - 1, top = std::floor(r.y * k + phaseY) - 1;
    int w = int(std::ceil(r.right() * k + phaseX) - left) + 1, h = int(std::ceil(r.bottom() * k + phaseY) - top) + 1;
    auto data = std::make_shared<rt::BitmapData>(w, h, true, 0);
    rt::Matrix toPixels{k, 0, 0, k, phaseX - left, phaseY - top};
    data->draw(figure, toPixels * place);
    auto bitmap = std::make_shared<rt::Bitmap>(data, true);
    bitmap->setPosition((left - phaseX) / k, (top - phaseY) / k);
    bitmap->setScale(1 / k);
    return bitmap;
}

}  // namespace game
