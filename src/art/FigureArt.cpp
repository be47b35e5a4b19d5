/*
 * Builds the two fairy figures by stacking clips from back to front: wings, body, face, then the
 * wardrobe in the order it covers her. Variants come from the library and start hidden, named
 * after their symbols so that one can be found and shown. Companions that belong behind her are
 * gathered in a list along the way and slipped in last, at the index noted just after the wings.
 * Variant symbols must be registered before a figure is built, because missing ones are skipped.
 */
#include "art/FigureArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "art/Draw.h"
#include "art/FairyLooks.h"
#include "art/FigureAnchors.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "runtime/Runtime.h"

namespace art {

using namespace colour;
namespace fig = figure;

namespace {

constexpr int kMaxVariant = 99;

// Matches the bare category name, so a per-fairy key such as "eyeA" does not match and its
// companion would go above its variant.
bool companionGoesBehind(const std::string& category) {
    for (const char* c : {"hair", "dress", "overtop", "top", "bottom", "tiara", "wings"})
        if (category == c) return true;
    return false;
}

// The variant clips of a category, from the library, above everything added so far; their
// companions behind the body go into `behind`.
void addVariants(rt::Clip& figure, const std::string& category, std::vector<std::shared_ptr<rt::Clip>>& behind) {
    const rt::Library& lib = rt::library();
    for (int i = 1; i <= kMaxVariant; ++i) {
        std::string name = category + std::to_string(i);
        // A gap in the numbers is skipped, not taken as the end: with hair3 missing, hair4 is
        // still added. A companion without its variant is left out too.
        if (!lib.has(name)) continue;
        auto clip = lib.create(name);
        clip->setName(name);
        clip->setVisible(false);
        figure.addChild(clip);
        if (!lib.has(name + "Aux")) continue;
        auto aux = lib.create(name + "Aux");
        aux->setName(name + "Aux");
        aux->setVisible(false);
        if (companionGoesBehind(category))
            behind.push_back(aux);
        else
            figure.addChild(aux);
    }
}

void perFairyVariants(rt::Clip& figure, const std::string& category, std::vector<std::shared_ptr<rt::Clip>>& behind) {
    for (int n = 1; n <= 3; ++n) addVariants(figure, category + fairyLetter(n), behind);
}

// Where each painted key lands, and the shape that keeps the paint there (in layer units).
struct LayerArea {
    double x, y, w, h;
};

// Subtracting (ox, oy) turns figure coordinates into layer units. With the lips area at (-40,
// -760), the mouth at (0, -730) becomes (40, 30) and the outline runs from x 10 to 70, inside the
// 80 by 60 area.
void lipsMask(rt::Graphics& g, double ox, double oy) {
    double x = fig::mouth.x - ox, y = fig::mouth.y - oy;
    g.moveTo(x - 30, y - 8);
    g.cubicTo(x - 20, y - 22, x - 6, y - 18, x, y - 13);
    g.cubicTo(x + 6, y - 18, x + 20, y - 22, x + 30, y - 8);
    g.cubicTo(x + 22, y + 28, x - 22, y + 28, x - 30, y - 8);
    g.closePath();
}

// Each lid is a crescent: one curve arches over the eye and a flatter one returns beneath it. In
// layer units the eye on the viewer's left is centred at (55, 65) and hw is 41, so its lid spans x
// 14 to 96.
void lidsMask(rt::Graphics& g, double ox, double oy) {
    for (double s : {-1.0, 1.0}) {
        double cx = s * fig::eyeX - ox, cy = fig::eyeY - oy;
        double hw = fig::eyeWidth / 2 + 10, hh = fig::eyeHeight / 2;
        g.moveTo(cx - hw, cy);
        g.cubicTo(cx - hw, cy - hh - 26, cx + hw, cy - hh - 26, cx + hw, cy - 4);
        g.cubicTo(cx + hw * 0.6, cy - hh * 0.9, cx - hw * 0.6, cy - hh * 0.9, cx - hw, cy);
        g.closePath();
    }
}

void lashesMask(rt::Graphics& g, double ox, double oy) {
    for (double s : {-1.0, 1.0}) {
        double cx = s * fig::eyeX - ox, cy = fig::eyeY - oy;
        double hw = fig::eyeWidth / 2, hh = fig::eyeHeight / 2;
        g.moveTo(cx - hw - 2, cy + 2);
        g.cubicTo(cx - hw, cy - hh - 22, cx + hw + s * 10, cy - hh - 26, cx + hw + s * 22, cy - hh - 6);
        g.lineTo(cx + s * (hw + 4), cy - 6);
        g.cubicTo(cx + hw * 0.5, cy - hh * 1.05, cx - hw * 0.5, cy - hh * 1.05, cx - hw + 4, cy + 2);
        g.closePath();
    }
}

void cheeksMask(rt::Graphics& g, double ox, double oy) {
    for (double s : {-1.0, 1.0}) g.drawEllipse(s * fig::cheekX - 34 - ox, fig::cheekY - 24 - oy, 68, 48);
}

void addPaintLayer(rt::Clip& figure, const std::string& key, LayerArea a, void (*mask)(rt::Graphics&, double, double)) {
    auto layer = addClip(figure, a.x, a.y, key + "Holder");
    layer->setVisible(false);
    auto& area = addShape(*layer);
    // The transparent rectangle gives the layer its full w by h extent while it has no strokes
    // yet.
    area.beginFill(white, 0);
    area.drawRect(0, 0, a.w, a.h);
    area.endFill();
    auto paint = makeShape();
    paint->setName("paint");
    auto shape = makeShape();
    shape->graphics().beginFill(0);
    mask(shape->graphics(), a.x, a.y);
    shape->graphics().endFill();
    layer->addChild(shape);
    paint->setMask(shape);
    layer->addChild(paint);
}

constexpr LayerArea kLipsArea{-40, -760, 80, 60};
constexpr LayerArea kLidsArea{-110, -880, 220, 80};
constexpr LayerArea kLashesArea{-120, -880, 240, 84};
constexpr LayerArea kCheeksArea{-130, -800, 260, 76};

void addLayers(rt::Clip& figure, const char* category, LayerArea area, void (*mask)(rt::Graphics&, double, double),
               bool perFairy) {
    if (!perFairy) return addPaintLayer(figure, category, area, mask);
    // The letter is made into a string first, since adding a char to a const char* would move the
    // pointer instead of appending.
    for (int n = 1; n <= 3; ++n) addPaintLayer(figure, category + std::string(1, fairyLetter(n)), area, mask);
}

void perFairyClip(rt::Clip& figure, const char* symbol, const char* name) {
    auto clip = rt::library().create(symbol);
    clip->setName(name);
    figure.addChild(clip);
}

// The face, from the eyes up to the tiara, as both figures share it.
void face(rt::Clip& figure, std::vector<std::shared_ptr<rt::Clip>>& behind) {
    // Calls run in stacking order: the default lashes go in before the painted ones, so mascara
    // lies over them.
    perFairyVariants(figure, "eye", behind);
    addVariants(figure, "eyebrows", behind);
    addLayers(figure, "eyeshadow", kLidsArea, lidsMask, false);
    addLayers(figure, "blush", kCheeksArea, cheeksMask, false);
    addLayers(figure, "lips", kLipsArea, lipsMask, true);
    perFairyClip(figure, "persEyelashesDefault", "eyelashesDefault");
    addLayers(figure, "eyelashes", kLashesArea, lashesMask, true);
}

// Companions that belong behind the body go in just above the wings.
void insertBehind(rt::Clip& figure, const std::vector<std::shared_ptr<rt::Clip>>& behind, int at) {
    // Raising the index with each insert keeps the list's order: with bodyAt 5 and two companions,
    // they land at 5 and 6 and the body moves up to 7.
    for (const auto& aux : behind) figure.addChildAt(aux, at++);
}

// A puff of pastel cloud where the close-up ends at the hips.
void cloudBase(rt::Clip& figure) {
    auto& g = addShape(figure);
    blob(g,
         {{-230, -470, 60},
          {-150, -500, 70},
          {-60, -480, 66},
          {30, -500, 72},
          {120, -480, 66},
          {210, -500, 64},
          {270, -460, 50},
          {-280, -450, 44},
          {-200, -430, 50},
          {-80, -430, 54},
          {40, -430, 54},
          {160, -430, 54},
          {250, -430, 44}},
         rt::LinearGradient{{{0, white, 1}, {1, lavender, 1}}, {0, -570}, {0, -400}}, tint(lilac, 0.1), 4);
    g.beginFill(white, 0.8);
    twinklePath(g, -120, -520, 14);
    twinklePath(g, 160, -530, 11);
    g.endFill();
}

void dressupFigure(rt::Clip& c) {
    std::vector<std::shared_ptr<rt::Clip>> behind;
    addVariants(c, "wings", behind);
    // Must be read after the wings and before the body; taken any later, companions would land in
    // front of her.
    int bodyAt = c.numChildren();
    perFairyClip(c, "persBody", "body");
    face(c, behind);
    for (const char* category : {"hair", "bottom", "top", "dress", "overtop", "shoes", "manusi", "bracelet", "necklace",
                                 "earrings", "tiara", "bag", "magic", "flowers"})
        addVariants(c, category, behind);
    insertBehind(c, behind, bodyAt);
}

void makeupFigure(rt::Clip& c) {
    std::vector<std::shared_ptr<rt::Clip>> behind;
    for (int n = 1; n <= 3; ++n)
        perFairyClip(c, ("fairyWings" + std::to_string(n)).c_str(), ("wing" + std::to_string(n)).c_str());
    int bodyAt = c.numChildren();
    perFairyClip(c, "persBody", "body");
    face(c, behind);
    for (const char* category : {"hair", "necklace", "earrings", "tiara"}) addVariants(c, category, behind);
    insertBehind(c, behind, bodyAt);
    // The window runs from y -1240 to -430, just above the hips at -420. The cloud is added last
    // so that it covers the cut edge.
    c.setClipRect(rt::Rect{-480, -1240, 960, 810});
    cloudBase(c);
}

}  // namespace

void registerFigureArt(rt::Library& lib) {
    lib.defineArt("persDressupFig", dressupFigure);
    lib.defineArt("persMakeupFig", makeupFigure);
}

}  // namespace art
