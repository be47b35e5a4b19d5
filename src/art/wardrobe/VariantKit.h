#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/graphics/Graphics.h"
#include "runtime/library/Library.h"

// The shared kit every wardrobe category is drawn with: a sketch that can draw one side of
// a pair once and mirror it, symmetric outlines given by their right half, the palettes the
// variants are coloured from, the small ornaments (dots, stars, hearts, gems, flowers) they
// are trimmed with, and the one place that turns a category's table into library symbols.
//
// Every drawing is in figure coordinates (art/FigureAnchors.h): placing a symbol at the
// figure's origin puts it on the body, and the wardrobe's strip shows the same symbol.
namespace art::wardrobe {

// The colours of one variant: the lit and shaded fill, the outline, and a contrasting trim.
struct Tone {
    std::uint32_t light, base, line, trim;
};
// A tone from one palette colour and the colour of its trim.
Tone toneOf(std::uint32_t base, std::uint32_t trim);
// The wardrobe's fabric tones, in an order where neighbours differ clearly.
const std::vector<Tone>& fabricTones();
// Metals and crystal for jewellery.
Tone gold();
Tone silver();

// One variant's drawing. Pieces are drawn in order; a pair is drawn once on the fairy's left
// (positive x) and shown mirrored on her right, so both sides always match.
class Sketch {
public:
    // The piece to draw on now, at the figure's origin, above everything drawn so far.
    rt::Graphics& g();
    // Draws `side` once around (0, 0) and shows it at (x, y) and mirrored at (-x, y), scaled.
    void pair(double x, double y, const std::function<void(rt::Graphics&)>& side, double scale = 1);
    // Draws `side` once around (0, 0) and shows it at (x, y), scaled.
    void at(double x, double y, double scale, const std::function<void(rt::Graphics&)>& draw);
    bool empty() const;
    // Adds one shape per piece to `into`.
    void placeInto(rt::Clip& into) const;

private:
    struct Piece {
        rt::Graphics g;
        double x = 0, y = 0, sx = 1, sy = 1;
        bool origin = true;
    };
    std::vector<Piece> pieces_;
};

// The right half of a shape symmetric about x = 0: a start on the axis (or anywhere) and
// cubic segments (c1, c2, end). The left half is the same mirrored and walked back.
struct Half {
    double x0, y0;
    std::vector<std::array<double, 6>> segs;
};
// Draws the closed symmetric outline of `h` (the current fill and line apply).
void symmetric(rt::Graphics& g, const Half& h);
// Draws only the right half as given, closed back to its start (for one side of a pair).
void half(rt::Graphics& g, const Half& h, double mirror = 1);
// `h` stretched about (0, ay): x by sx, y by sy.
Half stretched(const Half& h, double sx, double sy, double ay);

// Ornaments, centred on (x, y), `r` about their radius.
enum class Motif { None, Dots, Stars, Hearts, Flowers, Gems, Moons, Leaves, Twinkles };
void motif(rt::Graphics& g, Motif m, double x, double y, double r, const Tone& t);
// A round gem with its highlight.
void gem(rt::Graphics& g, double x, double y, double r, std::uint32_t colour);
// A little bow tied at (x, y), `w` across.
void bow(rt::Graphics& g, double x, double y, double w, const Tone& t);
// A scalloped frill along the points, each scallop `depth` deep, below the line.
void frill(rt::Graphics& g, const std::vector<std::array<double, 2>>& along, double depth, const Tone& t);

// Registers `count` variants of `category` ("hair1" ...): each drawn once into a sketch by
// `draw(sketch, i)` and shared by every clip made from the symbol afterwards.
void defineCategory(rt::Library& lib, const std::string& category, int count,
                    const std::function<void(Sketch&, int)>& draw);

}  // namespace art::wardrobe
