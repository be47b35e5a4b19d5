/*
 * Dresses a figure from a fairy's record: composeFigure starts with the clip children hidden,
 * shows the per-fairy base clips, then walks the keys in order, sending colouring keys to
 * showPaint and revealing one numbered variant clip for any other key. showPaint sets the layer's
 * clipping area before it replays the strokes into the shape that paintOf finds. Keys with nothing
 * recorded and children missing from the figure are skipped.
 */
#include "com/utils/FigureComposer.h"

#include "com/data/Repository.h"
#include "com/utils/WingFlap.h"

namespace game {

namespace {
// Pattern strokes look grainy unless the pattern is smoothed when it is stretched.
rt::GraphicsCommand smoothed(rt::GraphicsCommand command) {
    if (auto* fill = std::get_if<rt::cmd::BeginFill>(&command)) {
        if (auto* bitmap = std::get_if<rt::BitmapPaint>(&fill->paint)) bitmap->smooth = true;
    } else if (auto* line = std::get_if<rt::cmd::SetLineStyle>(&command)) {
        if (line->style)
            if (auto* bitmap = std::get_if<rt::BitmapPaint>(&line->style->paint)) bitmap->smooth = true;
    }
    return command;
}

void showPaint(rt::DisplayObject& layer, const PaintStrokes& strokes, LayerMeasure measure) {
    auto* holder = dynamic_cast<rt::Container*>(&layer);
    double width = 0, height = 0;
    if (measure == LayerMeasure::NaturalScale) {
        // The measured width and height follow the layer's own scale, so they are read at scale 1
        // and the scale is then put back: a layer 200 wide at scale 1 would otherwise measure 100
        // at scale 0.5.
        double sx = layer.scaleX(), sy = layer.scaleY();
        layer.setScaleX(1);
        layer.setScaleY(1);
        width = layer.width();
        height = layer.height();
        layer.setScaleX(sx);
        layer.setScaleY(sy);
    } else {
        width = layer.width();
        height = layer.height();
    }
    layer.setClipRect(rt::Rect{0, 0, width, height});
    layer.setVisible(true);
    auto paint = holder ? paintOf(*holder) : nullptr;
    // A layer that is no container or has no paint shape still ends up visible and clipped, only
    // without strokes.
    if (!paint) return;
    for (const auto& command : strokes) paint->graphics().append(smoothed(command));
}
}  // namespace

std::shared_ptr<rt::Shape> paintOf(const rt::Container& layer) { return layer.child<rt::Shape>("paint"); }

void composeFigure(rt::Clip& figure, int fairy, const std::vector<std::string>& keys, rt::Handles& flaps,
                   LayerMeasure measure) {
    Repository::TOTAL_ELEMENTS_ARRAY = keys;
    for (const auto& child : figure.children())
        if (child->kind() == rt::DisplayKind::Clip) child->setVisible(false);
    for (const char* perFairy : {"body", "eyelashesDefault"}) {
        if (auto clip = figure.child<rt::Clip>(perFairy)) {
            clip->setVisible(true);
            clip->gotoAndStop(fairy);
        }
    }
    const CharacterRecord& record = Repository::persRecord(fairy);
    for (const auto& key : keys) {
        if (record.isEmpty(key)) continue;
        if (Repository::isColoring(key)) {
            if (auto layer = figure.childByName(key + "Holder")) showPaint(*layer, record.strokes(key), measure);
            continue;
        }
        // Key "hair" with variant 3 looks for the child "hair3".
        auto clip = figure.childByName(key + std::to_string(record.variant(key)));
        if (!clip) continue;
        clip->setVisible(true);
        if (key == "wings") flaps += startWingFlap(clip);
    }
}

}  // namespace game
