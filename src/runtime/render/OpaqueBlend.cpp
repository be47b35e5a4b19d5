/*
 * Blends opaque pixels or one opaque colour at a partial alpha straight into the memory of a cairo
 * image. The entry points at the end first check that the alpha, operator, surfaces and clip are
 * ones they can handle, and return false before touching a pixel if not. They then turn the alpha
 * into a weight from 0 to 255, cut each clip rectangle to the image, and hand it row by row to the
 * row functions. Those take eight pixels at a time where AVX2 is present, then four, then one,
 * with the same rounding at every width.
 */
#include "runtime/render/OpaqueBlend.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "runtime/render/PixelClip.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace rt {

namespace {

// x / 255, rounded, for x up to 255 * 255.
inline std::uint32_t div255(std::uint32_t x) {
    // Gives the rounded quotient without a division: 127 becomes 255 and then 0, 128 becomes 256 +
    // 1 and then 1, and the largest input, 65025, becomes 65153 + 254 and then 255.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

#if defined(__x86_64__)
// Eight pixels at a time where the processor can: the blend is the frame's largest
// single pass, and twice as wide takes it from most of a frame's time to less than half.
// (s * m + d * (255 - m)) / 255 in each of sixteen 16-bit lanes.
__attribute__((target("avx2"), always_inline)) inline __m256i mixWide(__m256i s, __m256i d, __m256i take,
                                                                      __m256i hold) {
    // The two weights must add up to 255. Then the sum is at most 65025, and with the rounding
    // terms 65407, which still fits an unsigned 16-bit lane; larger weights would wrap round.
    __m256i t = _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(s, take), _mm256_mullo_epi16(d, hold)),
                                 _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Returns how many pixels it did, the largest multiple of eight within count, so that the caller
// can go on from there with narrower steps.
__attribute__((target("avx2"))) int blendWide(std::uint8_t* dst, const std::uint8_t* under, const std::uint8_t* src,
                                              int count, unsigned m, std::uint32_t underFill) {
    const __m256i zero = _mm256_setzero_si256(), opaque = _mm256_set1_epi32(int(0xFF000000u));
    const __m256i take = _mm256_set1_epi16(short(m)), hold = _mm256_set1_epi16(short(255 - m));
    const __m256i fill = _mm256_set1_epi32(int(underFill));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        // The loads and stores are the unaligned kind because a row may begin at any pixel of the
        // image. Filling the top byte makes the source's alpha 255, whatever an RGB24 pixel holds
        // there.
        __m256i s = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 4 * i)), opaque);
        __m256i d = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(under + 4 * i)), fill);
        // Unpacking and packing both keep to each half, so the pixels come back in order.
        __m256i lo = mixWide(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), take, hold);
        __m256i hi = mixWide(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), take, hold);
        // Each lane is already at most 255, so the saturating pack changes no value.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 4 * i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

// The same with one colour for the source: its share of each lane, c * m + 128, is
// worked out once.
__attribute__((target("avx2"), always_inline)) inline __m256i mixColourWide(__m256i share, __m256i d, __m256i hold) {
    // The share already holds the rounding 128, so none is added here. For a channel of 200 over
    // 100 with m = 128, the share is 25728, the sum with 100 * 127 is 38428, and the result is
    // 150.
    __m256i t = _mm256_add_epi16(share, _mm256_mullo_epi16(d, hold));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

__attribute__((target("avx2"))) int blendColourWide(std::uint8_t* dst, int count, std::uint32_t colour, unsigned m) {
    const __m256i zero = _mm256_setzero_si256(), hold = _mm256_set1_epi16(short(255 - m));
    // Each half of the register gets the four channels twice, in the order unpacked target pixels
    // have, so one share serves both the low and the high pixels.
    const __m256i c = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(colour)), zero);
    const __m256i share = _mm256_add_epi16(_mm256_mullo_epi16(c, _mm256_set1_epi16(short(m))), _mm256_set1_epi16(128));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + 4 * i));
        __m256i lo = mixColourWide(share, _mm256_unpacklo_epi8(d, zero), hold);
        __m256i hi = mixColourWide(share, _mm256_unpackhi_epi8(d, zero), hold);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 4 * i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

bool hasWide() {
    // The processor is asked once, on the first call, and the answer is kept for all later rows.
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
}
#endif

// One row: every channel becomes (s * m + d * (255 - m)) / 255, d from `under` (the
// target itself, or an opaque image below it), the source taken as opaque whatever its
// unused byte holds, and `under` too when `underFill` says so.
void blendRow(std::uint8_t* dst, const std::uint8_t* under, const std::uint8_t* src, int count, unsigned m,
              std::uint32_t underFill) {
    unsigned keep = 255 - m;
    int i = 0;
#if defined(__x86_64__)
    // Each stage starts where the one before stopped: a row of 23 pixels is done as 16 here, 4 in
    // the next loop and 3 singly, or as 20 and 3 without AVX2.
    if (hasWide()) i = blendWide(dst, under, src, count, m, underFill);
    const __m128i fill = _mm_set1_epi32(int(underFill));
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(int(0xFF000000u));
    const __m128i take = _mm_set1_epi16(short(m)), hold = _mm_set1_epi16(short(keep)), half = _mm_set1_epi16(128);
    auto mix = [&](__m128i s, __m128i d) {
        __m128i t = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, take), _mm_mullo_epi16(d, hold)), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        __m128i s = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * i)), opaque);
        // `under` may be the same memory as `dst`: each group of pixels is loaded before it is
        // stored, and no later group reads it again.
        __m128i d = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(under + 4 * i)), fill);
        __m128i lo = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        __m128i hi = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * i), _mm_packus_epi16(lo, hi));
    }
#endif
    // Finishes the last pixels of the row, or does the whole row on other processors. It must
    // round as the wide steps do, or the end of a row would show a different shade.
    for (; i < count; ++i) {
        std::uint32_t s, d;
        std::memcpy(&s, src + 4 * i, 4);
        std::memcpy(&d, under + 4 * i, 4);
        s |= 0xFF000000u;
        d |= underFill;
        std::uint32_t out = 0;
        // The alpha byte is blended like a colour, which suits premultiplied pixels: an opaque
        // source with m = 128 over an alpha of 128 leaves 192.
        for (int shift = 0; shift < 32; shift += 8)
            out |= div255(((s >> shift) & 0xFF) * m + ((d >> shift) & 0xFF) * keep) << shift;
        std::memcpy(dst + 4 * i, &out, 4);
    }
}

// One row of the target: every channel becomes (c * m + d * (255 - m)) / 255.
void blendColourRow(std::uint8_t* dst, int count, std::uint32_t colour, unsigned m) {
    // The colour must come with its top byte full, since it is used here as given.
    unsigned keep = 255 - m;
    int i = 0;
#if defined(__x86_64__)
    if (hasWide()) i = blendColourWide(dst, count, colour, m);
    const __m128i zero = _mm_setzero_si128(), hold = _mm_set1_epi16(short(keep));
    const __m128i c = _mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), zero);
    const __m128i share = _mm_add_epi16(_mm_mullo_epi16(c, _mm_set1_epi16(short(m))), _mm_set1_epi16(128));
    auto mix = [&](__m128i d) {
        __m128i t = _mm_add_epi16(share, _mm_mullo_epi16(d, hold));
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + 4 * i));
        __m128i lo = mix(_mm_unpacklo_epi8(d, zero)), hi = mix(_mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) {
        std::uint32_t d;
        std::memcpy(&d, dst + 4 * i, 4);
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8)
            out |= div255(((colour >> shift) & 0xFF) * m + ((d >> shift) & 0xFF) * keep) << shift;
        std::memcpy(dst + 4 * i, &out, 4);
    }
}

// Both accepted formats take four bytes a pixel, which the row functions count on. A source must
// have no alpha channel, while a target may have one.
bool isImage(cairo_surface_t* s, bool opaqueOnly) {
    if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS)
        return false;
    auto format = cairo_image_surface_get_format(s);
    return format == CAIRO_FORMAT_RGB24 || (!opaqueOnly && format == CAIRO_FORMAT_ARGB32);
}

}  // namespace

namespace {

bool blend(cairo_t* cr, cairo_surface_t* under, cairo_surface_t* source, int x, int y, double alpha) {
    // Written as a negated range so that a NaN alpha is refused too. All the refusals come before
    // the first write, so the caller can still paint the usual way after a false.
    if (!(alpha > 0 && alpha < 1) || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return false;
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER || !isImage(source, true)) return false;
    // `under` is read at the offset worked out for the source, so the two must be of one size.
    if (under &&
        (!isImage(under, true) || cairo_image_surface_get_width(under) != cairo_image_surface_get_width(source) ||
         cairo_image_surface_get_height(under) != cairo_image_surface_get_height(source)))
        return false;
    // Inside a pushed group, drawing goes to the group's own surface, not to the one the context
    // was made for.
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (!isImage(target, false)) return false;

    // The clip, in the target's user space under no transform.
    auto clip = wholePixelClip(cr);
    if (!clip) return false;

    // Cairo carries the alpha in 16 bits and composites with its top 8.
    unsigned m = std::min(255u, unsigned(alpha * 65535.0 + 0.5) >> 8);
    // The clip and (`x`, `y`) are device coordinates, and the offset takes them to pixels of the
    // image. A group whose area starts at (100, 40) has the offset (-100, -40), so device column
    // 100 is its column 0.
    double offsetX, offsetY;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    int ox = int(offsetX), oy = int(offsetY);
    // Cairo may hold drawing back, so it is flushed before the pixels are read or written
    // directly.
    cairo_surface_flush(target);
    cairo_surface_flush(source);
    if (under) cairo_surface_flush(under);
    std::uint8_t* to = cairo_image_surface_get_data(target);
    const std::uint8_t* below = under ? cairo_image_surface_get_data(under) : nullptr;
    const std::uint8_t* from = cairo_image_surface_get_data(source);
    int toStride = cairo_image_surface_get_stride(target), fromStride = cairo_image_surface_get_stride(source);
    int toW = cairo_image_surface_get_width(target), toH = cairo_image_surface_get_height(target);
    int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
    // When blending in place, a pixel lying in two rectangles would be blended twice, so they must
    // not overlap.
    for (const auto& r : *clip) {
        // In the target's pixels: the clip, the source's place and the target itself.
        int left = std::max({int(r.x) + ox, x + ox, 0}), top = std::max({int(r.y) + oy, y + oy, 0});
        int right = std::min({int(r.x + r.width) + ox, x + ox + w, toW});
        int bottom = std::min({int(r.y + r.height) + oy, y + oy + h, toH});
        if (right <= left || bottom <= top) continue;
        for (int row = top; row < bottom; ++row) {
            std::uint8_t* dst = to + row * toStride + 4 * left;
            // Neither part is negative, as `left` and `top` were held to the source's corner. With
            // that corner at column -10, `left` is 0 and reading starts 40 bytes, ten pixels, into
            // the source's row.
            std::ptrdiff_t at = std::ptrdiff_t(row - y - oy) * fromStride + 4 * (left - x - ox);
            if (below)
                blendRow(dst, below + at, from + at, right - left, m, 0xFF000000u);
            else
                blendRow(dst, dst, from + at, right - left, m, 0);
        }
        // Tells cairo that the pixels changed without its drawing, so that it does not rely on
        // what it knew of them.
        cairo_surface_mark_dirty_rectangle(target, left, top, right - left, bottom - top);
    }
    // True even when nothing of the source fell within the clip: there was nothing to paint, and
    // no other paint is needed.
    return true;
}

}  // namespace

// Has no place or size of its own: the clip, cut to the target's edges, is all that bounds it.
bool blendOpaqueColour(cairo_t* cr, std::uint32_t rgb, double alpha) {
    if (!(alpha > 0 && alpha < 1) || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return false;
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) return false;
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (!isImage(target, false)) return false;
    auto clip = wholePixelClip(cr);
    if (!clip) return false;
    // An alpha of 0.5 gives 32768 and so a weight of 128. One of 0.001 gives 66 and so 0, which
    // leaves every colour as it was.
    unsigned m = std::min(255u, unsigned(alpha * 65535.0 + 0.5) >> 8);
    // Opaque: an image without alpha keeps its unused byte full, one with alpha gains it.
    std::uint32_t colour = 0xFF000000u | (rgb & 0xFFFFFF);
    double offsetX, offsetY;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    int ox = int(offsetX), oy = int(offsetY);
    cairo_surface_flush(target);
    std::uint8_t* to = cairo_image_surface_get_data(target);
    int stride = cairo_image_surface_get_stride(target);
    int toW = cairo_image_surface_get_width(target), toH = cairo_image_surface_get_height(target);
    for (const auto& r : *clip) {
        int left = std::max(int(r.x) + ox, 0), top = std::max(int(r.y) + oy, 0);
        int right = std::min(int(r.x + r.width) + ox, toW), bottom = std::min(int(r.y + r.height) + oy, toH);
        if (right <= left || bottom <= top) continue;
        for (int row = top; row < bottom; ++row) blendColourRow(to + row * stride + 4 * left, right - left, colour, m);
        cairo_surface_mark_dirty_rectangle(target, left, top, right - left, bottom - top);
    }
    return true;
}

// With no image below, the target's own pixels are what shows through.
bool blendOpaqueImage(cairo_t* cr, cairo_surface_t* source, int x, int y, double alpha) {
    return blend(cr, nullptr, source, x, y, alpha);
}

bool blendOpaqueImages(cairo_t* cr, cairo_surface_t* under, cairo_surface_t* over, int x, int y, double alpha) {
    return blend(cr, under, over, x, y, alpha);
}

}  // namespace rt
