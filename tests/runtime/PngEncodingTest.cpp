// Our PNG writer trades a little file size for speed; what a gallery decodes must
// be exactly what cairo's own writer would have stored.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "RenderTestPixels.h"
#include "runtime/render/Png.h"

namespace {

// A read cursor over encoded bytes. It only borrows the vector, which must outlive the reads made
// through it.
struct Reader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // A request past the end is refused whole, not partly filled, so a truncated PNG ends as an
    // error surface instead of decoding from stale bytes.
    if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes->data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* decode(const std::vector<std::uint8_t>& bytes) {
    Reader r{&bytes};
    return cairo_image_surface_create_from_png_stream(readBytes, &r);
}

// The encoder hands over its output in pieces and in order, so appending each one rebuilds the
// whole stream.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::vector<std::uint8_t>*>(closure)->insert(static_cast<std::vector<std::uint8_t>*>(closure)->end(),
                                                             data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

TEST(PngEncoding, DecodesToTheSamePixelsAsCairosWriterInEveryFormat) {
    for (cairo_format_t format : {CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_RGB24}) {
        cairo_surface_t* s = cairo_image_surface_create(format, 37, 23);
        cairo_t* cr = cairo_create(s);
        // Opaque, half and faint colour, and nothing at all, with soft edges between.
        cairo_set_source_rgba(cr, 0.9, 0.4, 0.6, 1);
        // 6.3 is just over two pi, so the arc closes into a full disc.
        cairo_arc(cr, 12, 11, 9, 0, 6.3);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0.2, 0.7, 0.5, 0.5);
        cairo_rectangle(cr, 15.5, 3.3, 18, 12);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 1, 1, 0.3, 0.03);
        cairo_rectangle(cr, 0, 18, 37, 5);
        cairo_fill(cr);
        cairo_destroy(cr);
        // Finishes pending drawing before the pixel memory may be read directly.
        cairo_surface_flush(s);

        std::vector<std::uint8_t> ours = rt::encodePng(s), theirs;
        ASSERT_FALSE(ours.empty());
        ASSERT_EQ(cairo_surface_write_to_png_stream(s, appendBytes, &theirs), CAIRO_STATUS_SUCCESS);
        cairo_surface_t* a = decode(ours);
        cairo_surface_t* b = decode(theirs);
        ASSERT_EQ(cairo_surface_status(a), CAIRO_STATUS_SUCCESS) << format;
        // The decoded format follows from whether the PNG stores alpha, so an alpha channel added
        // or dropped shows here even where the colours agree.
        EXPECT_EQ(cairo_image_surface_get_format(a), cairo_image_surface_get_format(b)) << format;
        // Both streams pass through the same decoder, so its rounding is alike on both sides and
        // no tolerance is needed.
        EXPECT_EQ(pixels::largestDifference(a, b), 0) << format;
        cairo_surface_destroy(a);
        cairo_surface_destroy(b);
        cairo_surface_destroy(s);
    }
}
