#include "com/screens/villageValleyPixels.h"

#include <cmath>

#include "art/VillageArt.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/graphics/BitmapData.h"

namespace game {

namespace {

struct Painted {
    rt::Matrix toDevice;
    std::shared_ptr<rt::BitmapData> pixels;
};

// One valley kept: every hub shows the same one, and a new screen size paints it anew.
Painted& kept() {
    static Painted painted;
    return painted;
}

bool sameMatrix(const rt::Matrix& x, const rt::Matrix& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

bool fitsScreen(const rt::BitmapData& pixels) {
    const rt::Stage& stage = rt::stage();
    return pixels.width() == stage.deviceWidth() && pixels.height() == stage.deviceHeight();
}

// The sky covers every pixel, so the pixels are opaque and their copy is a plain one.
std::shared_ptr<rt::BitmapData> paint(const rt::DisplayObject& valley, const rt::Matrix& toDevice) {
    const rt::Stage& stage = rt::stage();
    auto pixels = std::make_shared<rt::BitmapData>(stage.deviceWidth(), stage.deviceHeight(), false, 0);
    pixels->draw(valley, toDevice);
    return pixels;
}

bool paintable(const rt::Matrix& toDevice) {
    const rt::Stage& stage = rt::stage();
    return toDevice.a > 0 && toDevice.b == 0 && toDevice.c == 0 && toDevice.d == toDevice.a &&
           stage.deviceWidth() > 0 && stage.deviceHeight() > 0;
}

}  // namespace

void paintValleyAhead() {
    rt::Matrix toDevice = rt::stage().deviceMatrix();
    if (!paintable(toDevice)) return;
    rt::Container valley;
    art::villageValley(valley);
    kept() = {toDevice, paint(valley, toDevice)};
}

std::shared_ptr<rt::Bitmap> valleyPicture(const rt::DisplayObject& valley, const rt::Matrix& toDevice) {
    if (!paintable(toDevice)) return nullptr;
    Painted& painted = kept();
    if (!painted.pixels || !sameMatrix(painted.toDevice, toDevice) || !fitsScreen(*painted.pixels))
        painted = {toDevice, paint(valley, toDevice)};
    auto bitmap = std::make_shared<rt::Bitmap>(painted.pixels, true);
    // The device's corner in the valley's units, so each pixel lands on its own.
    rt::Point corner = toDevice.inverted().apply(0, 0);
    bitmap->setPosition(corner.x, corner.y);
    bitmap->setScale(1 / toDevice.a);
    return bitmap;
}

}  // namespace game
