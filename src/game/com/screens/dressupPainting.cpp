// The make-up half of the wardrobe: a swatch chosen from the strip, the brush that waits
// on the palette spot, and the strokes painted with it onto the fairy's lips, lashes,
// lids or cheeks.
#include <cmath>

#include "com/data/Repository.h"
#include "com/screens/dressupScreen.h"
#include "com/utils/FigureComposer.h"
#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"
#include "runtime/library/Library.h"

namespace game {

namespace {
constexpr double StrokeThickness = 20;
}  // namespace

void dressupScreen::chooseSwatch(const std::shared_ptr<rt::DisplayObject>& swatch) {
    if (!stripTap() || !pers) return;
    if (palette_) palette_->setAlpha(1);
    if (lastTarget) pulse_.stop(*lastTarget);
    pulse_.start(swatch);
    lastTarget = swatch;
    removeBrush();
    makeBrush();

    auto layer = paintLayer();
    auto paint = paintShape();
    if (!layer || !paint) return;
    layer->setVisible(true);

    // The stroke takes its colours from the swatch itself, drawn at its natural size with
    // its centre in the middle of the picture.
    auto sample = rt::library().tryCreate(swatch->name());
    if (!sample) return;
    rt::Rect box = sample->bounds(sample.get());
    int w = std::max(1, int(std::ceil(box.width))), h = std::max(1, int(std::ceil(box.height)));
    pattern_ = std::make_shared<rt::BitmapData>(w, h, true, 0);
    pattern_->draw(*sample, rt::Matrix::translation(w / 2.0, h / 2.0));

    layer->setClipRect(rt::Rect{0, 0, layer->width(), layer->height()});
    paint->graphics().lineBitmapStyle(StrokeThickness, pattern_, rt::Matrix{}, false, true);
}

void dressupScreen::makeBrush() {
    auto brush = rt::library().tryCreate("drawElem");
    if (!brush) return;
    myDrawElem = std::dynamic_pointer_cast<rt::Clip>(brush);
    if (!myDrawElem) return;
    myDrawElem->setName("drawElem");
    addChild(myDrawElem);
    myDrawElem->setNumber("iscaleX", myDrawElem->scaleX());
    myDrawElem->setNumber("iscaleY", myDrawElem->scaleY());
    pulse_.start(myDrawElem);
    brushPress_ = myDrawElem->on(rt::events::PointerDown, [this](rt::Event&) { startStroke(); });
    if (palette_) myDrawElem->setPosition(palette_->x(), palette_->y());
    myDrawElem->gotoAndStop(categoryDraw);
}

void dressupScreen::removeBrush() {
    painting_.reset();
    brushPress_.reset();
    brushRelease_.reset();
    if (!myDrawElem) return;
    pulse_.stop(*myDrawElem);
    rt::tweens().stopTweensOf(myDrawElem.get());
    myDrawElem->removeFromParent();
    myDrawElem.reset();
}

void dressupScreen::startStroke() {
    if (!myDrawElem || painting_.active()) return;
    pulse_.stop(*myDrawElem);
    // Each stroke starts under the brush: paint never jumps from where the last one ended.
    if (auto layer = paintLayer(); layer && paintShape()) {
        followPointer();
        rt::Point tip = brushTipOn(*layer);
        paintShape()->graphics().moveTo(tip.x, tip.y);
    }
    painting_ = rt::onEnterFrame([this] { paintFrame(); });
    brushRelease_ = rt::stage().on(rt::events::PointerUp, [this](rt::Event&) { endStroke(); });
}

void dressupScreen::paintFrame() {
    if (!myDrawElem) return;
    followPointer();
    auto layer = paintLayer();
    auto paint = paintShape();
    if (!layer || !paint) return;
    rt::Point tip = brushTipOn(*layer);
    paint->graphics().lineTo(tip.x, tip.y);
}

// Where the brush's tip lies on the layer: the finger's point on the layer, moved by the
// tip's offset on the brush, shrunk by the figure's zoom.
void dressupScreen::followPointer() {
    rt::Point at = globalToLocal({rt::stage().pointerX(), rt::stage().pointerY()});
    myDrawElem->setPosition(at.x, at.y);
}

rt::Point dressupScreen::brushTipOn(const rt::DisplayObject& layer) const {
    rt::Point at = layer.globalToLocal({rt::stage().pointerX(), rt::stage().pointerY()});
    if (auto tip = myDrawElem ? myDrawElem->childByName("hitZone") : nullptr) {
        at.x += tip->x() / pers->scaleX();
        at.y += tip->y() / pers->scaleY();
    }
    return at;
}

void dressupScreen::endStroke() {
    painting_.reset();
    brushRelease_.reset();
    if (!myDrawElem) return;
    pulse_.start(myDrawElem);
    if (palette_) myDrawElem->setPosition(palette_->x(), palette_->y());
    if (auto paint = paintShape())
        Repository::persRecord(Repository::persSelected).setStrokes(currentCategory, paint->graphics().commands());
}

std::shared_ptr<rt::Container> dressupScreen::paintLayer() const {
    return pers ? pers->child<rt::Container>(currentCategory + "Holder") : nullptr;
}

std::shared_ptr<rt::Shape> dressupScreen::paintShape() const {
    auto layer = paintLayer();
    return layer ? paintOf(*layer) : nullptr;
}

}  // namespace game
