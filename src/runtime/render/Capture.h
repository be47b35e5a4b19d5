#pragma once
#include <cstdint>
#include <memory>

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class BitmapData;
class DisplayObject;
class RasterCache;

// The content of `source` drawn into a new opaque bitmap of w x h pixels, with the
// object's own origin at the top-left and `scale` pixels per unit, over a
// background of 0xRRGGBB. The object's own placement is ignored; hidden
// elements inside it are left out, as on screen. The screen's own cache, when the
// capture has the screen's scale, lets art already drawn be copied, not drawn again.
std::shared_ptr<BitmapData> capture(const DisplayObject& source, int w, int h, std::uint32_t background,
                                    double scale = 1, RasterCache* cache = nullptr);

// A picture of an object's content taken now and turned into pixels later, on any
// thread: taking it keeps the drawing commands (and copies of the bitmaps they
// paint), a small part of what filling them costs, so a frame that saves a picture
// stays a frame like the others. What the tree does afterwards never reaches it.
// Every piece is drawn exactly from its vectors: no cached blit, softened or not.
class RecordedPicture {
public:
    // As BitmapData(w, h, true, background) followed by draw(source, scale): the
    // source's own placement, alpha and visibility ignored, hidden parts left out.
    // `background` is 0xAARRGGBB.
    RecordedPicture(const DisplayObject& source, int w, int h, std::uint32_t background, double scale = 1);
    ~RecordedPicture();
    RecordedPicture(const RecordedPicture&) = delete;
    RecordedPicture& operator=(const RecordedPicture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels, into an ARGB32 image surface of width() x height(). Safe on any one
    // thread at a time.
    void drawInto(cairo_surface_t* image) const;
    // The pixels as a bitmap of their own (on the frame thread).
    std::shared_ptr<BitmapData> toBitmap() const;

private:
    cairo_surface_t* recording_ = nullptr;
    int width_, height_;
    std::uint32_t background_;
};

}  // namespace rt
