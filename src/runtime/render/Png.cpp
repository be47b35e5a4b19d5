/*
 * Turns a cairo surface into PNG bytes in memory, and saves a file from those same bytes. The
 * surface's status is checked and its pending drawing flushed before its pixels are read. ARGB32
 * and RGB24 images that have a size go row by row through libpng; other surfaces are left to
 * cairo's own writer. Failure comes back as an empty vector or false.
 */
#include "runtime/render/Png.h"

#include <cairo.h>
#include <png.h>

#include <cstdio>
#include <cstring>

#include "runtime/graphics/BitmapData.h"

namespace rt {

namespace {

// Saving a picture must not hold up play: the fastest compression level with the
// SUB filter encodes a screen several times quicker than the default, for files
// only somewhat larger.
constexpr int kLevel = 1;

// Cairo hands over the file in chunks, in order; the closure is the vector encodePng() passes.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

void appendPng(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
// Given no flush function, libpng would use its default one, which takes the io pointer for a
// FILE, while here it is a vector.
void flushNothing(png_structp) {}

// Cairo keeps colour premultiplied by alpha in native-endian words; PNG wants
// straight RGB(A) bytes. The rounding is the one cairo's own writer uses, so the
// decoded pixels are the same whichever encoder wrote them.
void toRow(const unsigned char* src, int width, bool alpha, png_bytep out) {
    for (int x = 0; x < width; ++x) {
        std::uint32_t p;
        std::memcpy(&p, src + x * 4, 4);
        std::uint32_t a = alpha ? p >> 24 : 255, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (alpha) {
            if (a == 0) {
                // Apart from the rest because the division below needs a nonzero alpha.
                r = g = b = 0;
            } else if (a < 255) {
                // Half the divisor is added to round to nearest: a stored 64 at alpha 128 gives
                // (16320 + 64) / 128 = 128.
                r = (r * 255 + a / 2) / a, g = (g * 255 + a / 2) / a, b = (b * 255 + a / 2) / a;
            }
            out[0] = png_byte(r), out[1] = png_byte(g), out[2] = png_byte(b), out[3] = png_byte(a);
            out += 4;
        } else {
            out[0] = png_byte(r), out[1] = png_byte(g), out[2] = png_byte(b);
            out += 3;
        }
    }
}

// False when libpng refused (out of memory); `out` is then incomplete.
bool encodeWithLibpng(cairo_surface_t* surface, std::vector<std::uint8_t>& out) {
    int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    bool alpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Four bytes a pixel hold either layout, RGB using only three. Built before setjmp, so a jump
    // back finds it alive and the return frees it.
    std::vector<png_byte> row(std::size_t(width) * 4);
    // An error in any libpng call below jumps back here with a nonzero result, and both structs
    // are freed.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &out, appendPng, flushNothing);
    png_set_compression_level(png, kLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        // The stride, not width times four, separates rows, as cairo may pad them.
        toRow(pixels + std::ptrdiff_t(y) * stride, width, alpha, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Only formats of 32-bit words, which toRow() reads; libpng refuses a zero width or height.
bool encodable(cairo_surface_t* surface) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    auto f = cairo_image_surface_get_format(surface);
    return (f == CAIRO_FORMAT_ARGB32 || f == CAIRO_FORMAT_RGB24) && cairo_image_surface_get_width(surface) > 0 &&
           cairo_image_surface_get_height(surface) > 0;
}

}  // namespace

bool writePng(cairo_surface_t* surface, const std::string& path) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
    cairo_surface_flush(surface);
    if (!encodable(surface)) return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    // Encoded whole before the file is opened, so a failed encoding leaves an existing file
    // untouched.
    auto bytes = encodePng(surface);
    if (bytes.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing comes first in the expression so that it happens even after a short write; it can
    // itself fail, when buffered bytes are written out.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

bool writePng(const BitmapData& bitmap, const std::string& path) { return writePng(bitmap.surface(), path); }

std::vector<std::uint8_t> encodePng(cairo_surface_t* surface) {
    std::vector<std::uint8_t> out;
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return out;
    cairo_surface_flush(surface);
    if (encodable(surface)) {
        // Rows written before an error are dropped, since callers take any bytes for a complete
        // file.
        if (!encodeWithLibpng(surface, out)) out.clear();
        return out;
    }
    if (cairo_surface_write_to_png_stream(surface, appendBytes, &out) != CAIRO_STATUS_SUCCESS) out.clear();
    return out;
}

std::vector<std::uint8_t> encodePng(const BitmapData& bitmap) { return encodePng(bitmap.surface()); }

}  // namespace rt
