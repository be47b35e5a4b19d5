#pragma once
#include <cairo.h>

#include <vector>

namespace rt {

// Where a cached picture (ARGB32, premultiplied) is empty and where it hides whatever
// lies below it, tile by tile. Blitted over a frame's damage, a picture is blended at
// every damaged pixel it spans, though a picture of a screen's still layers is opaque
// nearly everywhere, and one of the art above what moves (a title, the buttons) is
// empty nearly everywhere: its empty tiles are left out, and its opaque ones copied,
// a fraction of a blend's cost, for the very same pixels.
class PictureTiles {
public:
    // Whole pixels of the picture, tiles of one kind joined into larger boxes.
    struct Box {
        int x, y, width, height;
    };
    static constexpr int kTile = 32;

    // Reads every pixel of `picture` once.
    explicit PictureTiles(cairo_surface_t* picture);

    // Paints `picture` (the one these tiles were read from) with its top-left corner at
    // the whole target pixel (`x`, `y`), under the current clip of `cr`, exactly as
    // painting it there with the over operator at `alpha` would.
    void paint(cairo_t* cr, cairo_surface_t* picture, int x, int y, double alpha) const;

    // Whether every pixel of `box` (the picture's whole pixels) lies in an opaque tile.
    bool hides(const Box& box) const;

    // Paints `picture` through `toTarget` (any transform) with `filter` and `alpha`,
    // under the current clip of `cr`, exactly as one paint of it so would; scaled or
    // flipped but upright, only over the target pixels that its tiles holding anything
    // can reach through the filter: a scaled picture of a figure or of wings is a third
    // to a half empty, and the filtered blend costs as much there as anywhere.
    void paintThrough(cairo_t* cr, cairo_surface_t* picture, const cairo_matrix_t& toTarget, cairo_filter_t filter,
                      double alpha) const;

    const std::vector<Box>& opaque() const { return opaque_; }
    const std::vector<Box>& partial() const { return partial_; }  // neither empty nor opaque

private:
    std::vector<Box> opaque_, partial_;
    std::vector<bool> opaqueTiles_;  // band by band
    int width_ = 0, height_ = 0, columns_ = 0, bands_ = 0;
};

}  // namespace rt
