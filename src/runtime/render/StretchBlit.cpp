#include "runtime/render/StretchBlit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "runtime/render/PixelClip.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace rt {

namespace {

// Source places in 32.32 fixed point: a stretch across a whole screen drifts by far
// less than a filter weight's step.
constexpr int kFraction = 32;
// The filter weighs the two pixels in 1/128ths, as cairo's does, doubled to 1/256ths.
inline unsigned weightOf(std::int64_t u) { return unsigned((u >> (kFraction - 7)) & 0x7F) << 1; }
inline std::int64_t indexOf(std::int64_t u) { return u >> kFraction; }

// x / 255, rounded, for x up to 255 * 255.
inline std::uint32_t div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// The filtered source at a target pixel from the source pixels either side of its
// sample (`l`, `r`, clear where they fall outside the source), `w` 256ths of the way
// from one to the other, at alpha `m`.
inline std::uint32_t sample(std::uint32_t l, std::uint32_t r, unsigned w, unsigned m) {
    std::uint32_t s = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t c = ((((l >> shift) & 0xFF) * (256 - w) + ((r >> shift) & 0xFF) * w) >> 8);
        if (m < 255) c = div255(c * m);
        s |= c << shift;
    }
    return s;
}

inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    std::uint32_t keep = 255 - (s >> 24), out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= std::min<std::uint32_t>(255, ((s >> shift) & 0xFF) + div255(((d >> shift) & 0xFF) * keep)) << shift;
    return out;
}

struct Row {
    const std::uint8_t* src;  // the source row
    int width;                // its pixels
    std::uint32_t srcFill;    // or'ed into source pixels: an opaque source's unused byte
    std::uint32_t dstFill;    // the same for the target's
    unsigned m;               // the alpha, 0..255
};

inline std::uint32_t pixelAt(const Row& row, std::int64_t i) {
    if (i < 0 || i >= row.width) return 0;
    std::uint32_t p;
    std::memcpy(&p, row.src + 4 * i, 4);
    return p | row.srcFill;
}

// How the filtered source meets the target: painted over it, or written in its place
// (into a scratch image that cairo then paints under a clip of part-pixels).
enum class Mode { Over, Source };

// Target pixels [0, count) of `dst` whose samples may have a tap outside the source.
template <Mode mode>
void edgeRun(const Row& row, std::uint8_t* dst, int count, std::int64_t u, std::int64_t du) {
    for (int k = 0; k < count; ++k, u += du) {
        std::int64_t i = indexOf(u);
        std::uint32_t l = pixelAt(row, i), r = pixelAt(row, i + 1), out = 0;
        if constexpr (mode == Mode::Over) {
            if ((l | r) == 0) continue;  // nothing of the source here: the target stays
            std::memcpy(&out, dst + 4 * k, 4);
            out = over(sample(l, r, weightOf(u), row.m), out | row.dstFill);
        } else if ((l | r) != 0) {
            out = sample(l, r, weightOf(u), row.m);
        }
        std::memcpy(dst + 4 * k, &out, 4);
    }
}

// Where each target pixel of a run takes its two taps from (byte offsets into a source
// row) and how it weighs them, its weight in each of four 16-bit lanes: the same for
// every row of a box, so worked out once.
struct Taps {
    std::vector<std::int32_t> offset;
    std::vector<std::uint16_t> weight;
    void plan(int count, std::int64_t u, std::int64_t du) {
        offset.resize(std::size_t(count));
        weight.resize(std::size_t(count) * 4);
        for (int k = 0; k < count; ++k, u += du) {
            offset[std::size_t(k)] = std::int32_t(4 * indexOf(u));
            std::fill_n(weight.begin() + 4 * k, 4, std::uint16_t(weightOf(u)));
        }
    }
};

// Target pixels [from, count) of a run whose taps both lie in the source.
template <Mode mode>
void tailRun(const Row& row, std::uint8_t* dst, int from, int count, const Taps& taps) {
    for (int k = from; k < count; ++k) {
        std::uint32_t l, r, out = 0;
        std::memcpy(&l, row.src + taps.offset[std::size_t(k)], 4);
        std::memcpy(&r, row.src + taps.offset[std::size_t(k)] + 4, 4);
        l |= row.srcFill, r |= row.srcFill;
        unsigned w = taps.weight[4 * std::size_t(k)];
        if constexpr (mode == Mode::Over) {
            if ((l | r) == 0) continue;
            std::memcpy(&out, dst + 4 * k, 4);
            out = over(sample(l, r, w, row.m), out | row.dstFill);
        } else if ((l | r) != 0) {
            out = sample(l, r, w, row.m);
        }
        std::memcpy(dst + 4 * k, &out, 4);
    }
}

#if defined(__x86_64__)
bool hasWide() {
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
}

#define WIDE_INLINE __attribute__((target("avx2"), always_inline)) inline
WIDE_INLINE __m256i both(__m128i low, __m128i high) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}
WIDE_INLINE __m256i div255Wide(__m256i t) {
    t = _mm256_add_epi16(t, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}
// (l * (256 - w) + r * w) / 256, truncated, in sixteen 16-bit lanes; never past 16 bits.
WIDE_INLINE __m256i lerpWide(__m256i l, __m256i r, __m256i w) {
    __m256i t =
        _mm256_add_epi16(_mm256_mullo_epi16(l, _mm256_sub_epi16(_mm256_set1_epi16(256), w)), _mm256_mullo_epi16(r, w));
    return _mm256_srli_epi16(t, 8);
}
WIDE_INLINE __m256i overWide(__m256i s, __m256i d) {
    __m256i sa = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    return _mm256_add_epi16(s, div255Wide(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), sa))));
}
#undef WIDE_INLINE

// Eight target pixels at a time where the processor can: the same steps as below, the
// two halves of each register holding four pixels each.
template <Mode mode>
__attribute__((target("avx2"))) int wideRun(const Row& row, std::uint8_t* dst, int count, const Taps& taps) {
    const __m256i zero = _mm256_setzero_si256(), alpha = _mm256_set1_epi16(short(row.m));
    const __m256i srcFill = _mm256_set1_epi32(int(row.srcFill)), dstFill = _mm256_set1_epi32(int(row.dstFill));
    const std::int32_t* offset = taps.offset.data();
    const std::uint16_t* weight = taps.weight.data();
    const bool fade = row.m < 255;
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        __m128i p[8];
        for (int i = 0; i < 8; ++i) p[i] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row.src + offset[k + i]));
        __m256 a = _mm256_castsi256_ps(both(_mm_unpacklo_epi64(p[0], p[1]), _mm_unpacklo_epi64(p[4], p[5])));
        __m256 b = _mm256_castsi256_ps(both(_mm_unpacklo_epi64(p[2], p[3]), _mm_unpacklo_epi64(p[6], p[7])));
        __m256i l = _mm256_or_si256(_mm256_castps_si256(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))), srcFill);
        __m256i r = _mm256_or_si256(_mm256_castps_si256(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))), srcFill);
        __m256i* at = reinterpret_cast<__m256i*>(dst + 4 * k);
        __m256i any = _mm256_or_si256(l, r);
        if (_mm256_testz_si256(any, any)) {
            if constexpr (mode == Mode::Source) _mm256_storeu_si256(at, zero);
            continue;
        }
        // Unpacking keeps to each half: pixels 0, 1 and 4, 5 come low, 2, 3 and 6, 7 high.
        auto w = [&](int i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(weight + 4 * (k + i))); };
        __m256i wLo = both(w(0), w(4)), wHi = both(w(2), w(6));
        __m256i lo = lerpWide(_mm256_unpacklo_epi8(l, zero), _mm256_unpacklo_epi8(r, zero), wLo);
        __m256i hi = lerpWide(_mm256_unpackhi_epi8(l, zero), _mm256_unpackhi_epi8(r, zero), wHi);
        if (fade) {
            lo = div255Wide(_mm256_mullo_epi16(lo, alpha));
            hi = div255Wide(_mm256_mullo_epi16(hi, alpha));
        }
        if constexpr (mode == Mode::Over) {
            __m256i d = _mm256_or_si256(_mm256_loadu_si256(at), dstFill);
            lo = overWide(lo, _mm256_unpacklo_epi8(d, zero));
            hi = overWide(hi, _mm256_unpackhi_epi8(d, zero));
        }
        _mm256_storeu_si256(at, _mm256_packus_epi16(lo, hi));
    }
    return k;
}

// Four target pixels at a time, each from its two source pixels: two 64-bit loads
// bring in the pairs, which are parted into the left and right taps.
template <Mode mode>
void innerRun(const Row& row, std::uint8_t* dst, int count, const Taps& taps) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), full = _mm_set1_epi16(256);
    const __m128i alpha = _mm_set1_epi16(short(row.m)), opaque = _mm_set1_epi16(255);
    const __m128i srcFill = _mm_set1_epi32(int(row.srcFill)), dstFill = _mm_set1_epi32(int(row.dstFill));
    const std::int32_t* offset = taps.offset.data();
    const std::uint16_t* weight = taps.weight.data();
    auto pair = [&](int k) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row.src + offset[k])); };
    auto div255x = [&](__m128i t) {
        t = _mm_add_epi16(t, half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    // (l * (256 - w) + r * w) / 256, truncated, in eight 16-bit lanes; never past 16 bits.
    auto lerp = [&](__m128i l, __m128i r, __m128i w) {
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(l, _mm_sub_epi16(full, w)), _mm_mullo_epi16(r, w));
        return _mm_srli_epi16(t, 8);
    };
    auto faded = [&](__m128i s) { return row.m < 255 ? div255x(_mm_mullo_epi16(s, alpha)) : s; };
    auto over = [&](__m128i s, __m128i d) {
        __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        return _mm_add_epi16(s, div255x(_mm_mullo_epi16(d, _mm_sub_epi16(opaque, sa))));
    };
    int k = hasWide() ? wideRun<mode>(row, dst, count, taps) : 0;
    for (; k + 4 <= count; k += 4) {
        __m128 a = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(k), pair(k + 1)));
        __m128 b = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(k + 2), pair(k + 3)));
        __m128i l = _mm_or_si128(_mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))), srcFill);
        __m128i r = _mm_or_si128(_mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))), srcFill);
        __m128i* at = reinterpret_cast<__m128i*>(dst + 4 * k);
        // Clear source (the air around a wing) leaves the target as it is.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(l, r), zero)) == 0xFFFF) {
            if constexpr (mode == Mode::Source) _mm_storeu_si128(at, zero);
            continue;
        }
        __m128i wLo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weight + 4 * k));
        __m128i wHi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weight + 4 * k + 8));
        __m128i lo = faded(lerp(_mm_unpacklo_epi8(l, zero), _mm_unpacklo_epi8(r, zero), wLo));
        __m128i hi = faded(lerp(_mm_unpackhi_epi8(l, zero), _mm_unpackhi_epi8(r, zero), wHi));
        if constexpr (mode == Mode::Over) {
            __m128i d = _mm_or_si128(_mm_loadu_si128(at), dstFill);
            lo = over(lo, _mm_unpacklo_epi8(d, zero));
            hi = over(hi, _mm_unpackhi_epi8(d, zero));
        }
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
    tailRun<mode>(row, dst, k, count, taps);
}
#else
template <Mode mode>
void innerRun(const Row& row, std::uint8_t* dst, int count, const Taps& taps) {
    tailRun<mode>(row, dst, 0, count, taps);
}
#endif

bool isImage(cairo_surface_t* s) {
    if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS)
        return false;
    auto format = cairo_image_surface_get_format(s);
    return format == CAIRO_FORMAT_RGB24 || format == CAIRO_FORMAT_ARGB32;
}

struct Box {
    int left, top, right, bottom;
};

// How the source's rows land on the target's: each on one, `offset` (whole) rows down;
// or scaled by `scale`, each target row then blended from the two source rows either
// side of its sample, as the filter weighs them, before it is stretched across.
struct Down {
    double scale = 1, offset = 0;
    bool scaled = false;
    // The target rows the source can reach, from `top` to before `bottom`.
    int top() const { return scaled ? int(std::floor(offset)) - 1 : int(offset); }
    int bottom(int height) const { return scaled ? int(std::ceil(offset + scale * height)) + 1 : int(offset) + height; }
};

// Source row `i` blended with the next one, `w` 256ths of the way (clear beyond the
// source's rows), into `blended`; a row on its own where the weight is none.
const std::uint8_t* blendedRow(const std::uint8_t* from, int stride, int width, int height, std::int64_t i, unsigned w,
                               std::vector<std::uint8_t>& blended, const std::vector<std::uint8_t>& clear) {
    auto rowAt = [&](std::int64_t r) {
        return r >= 0 && r < height ? from + std::ptrdiff_t(r) * stride : clear.data();
    };
    const std::uint8_t *upper = rowAt(i), *lower = rowAt(i + 1);
    if (w == 0) return upper;
    std::size_t bytes = std::size_t(width) * 4, k = 0;
#if defined(__x86_64__)
    const __m128i zero = _mm_setzero_si128(), wl = _mm_set1_epi16(short(w)), wu = _mm_set1_epi16(short(256 - w));
    for (; k + 16 <= bytes; k += 16) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + k));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + k));
        auto lerp = [&](__m128i x, __m128i y) {
            return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(x, wu), _mm_mullo_epi16(y, wl)), 8);
        };
        __m128i lo = lerp(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        __m128i hi = lerp(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(blended.data() + k), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; k < bytes; ++k) blended[k] = std::uint8_t((upper[k] * (256 - w) + lower[k] * w) >> 8);
    return blended.data();
}

// The stretch itself: the pixels of `box` (in the target's own pixels, where the
// stretch's origin is at `origin`) of the image `target`, from `source`.
template <Mode mode>
void stretch(cairo_surface_t* target, const Box& box, int originX, int originY, cairo_surface_t* source, double scaleX,
             double offsetX, const Down& down, unsigned m) {
    std::uint8_t* to = cairo_image_surface_get_data(target);
    const std::uint8_t* from = cairo_image_surface_get_data(source);
    int toStride = cairo_image_surface_get_stride(target), fromStride = cairo_image_surface_get_stride(source);
    int w = cairo_image_surface_get_width(source);
    Row row{nullptr, w, cairo_image_surface_get_format(source) == CAIRO_FORMAT_RGB24 ? 0xFF000000u : 0u,
            cairo_image_surface_get_format(target) == CAIRO_FORMAT_RGB24 ? 0xFF000000u : 0u, m};
    const double one = std::ldexp(1.0, kFraction);
    const std::int64_t du = std::llround(one / scaleX);
    // Where the sample of the box's first pixel (at its centre, back through the
    // stretch) falls in the source, and the run of pixels from there whose two taps
    // both lie inside it.
    std::int64_t u0 = std::llround(((box.left - originX + 0.5 - offsetX) / scaleX - 0.5) * one);
    int count = box.right - box.left, first = 0, last = count;
    while (first < count && indexOf(u0 + first * du) < 0) ++first;
    while (last > first && indexOf(u0 + (last - 1) * du) + 1 > w - 1) --last;
    thread_local Taps taps;
    taps.plan(last - first, u0 + first * du, du);
    thread_local std::vector<std::uint8_t> blended, clear;
    const int h = cairo_image_surface_get_height(source);
    if (down.scaled) blended.resize(std::size_t(w) * 4), clear.assign(std::size_t(w) * 4, 0);
    const std::int64_t dv = down.scaled ? std::llround(one / down.scale) : 0;
    std::int64_t v = down.scaled ? std::llround(((box.top - originY + 0.5 - down.offset) / down.scale - 0.5) * one) : 0;
    for (int y = box.top; y < box.bottom; ++y, v += dv) {
        row.src = down.scaled ? blendedRow(from, fromStride, w, h, indexOf(v), weightOf(v), blended, clear)
                              : from + std::ptrdiff_t(y - originY - int(down.offset)) * fromStride;
        std::uint8_t* dst = to + std::ptrdiff_t(y) * toStride + 4 * box.left;
        edgeRun<mode>(row, dst, first, u0, du);
        innerRun<mode>(row, dst + 4 * first, last - first, taps);
        edgeRun<mode>(row, dst + 4 * last, count - last, u0 + last * du, du);
    }
}

// A stretch kept between frames for clips of part-pixels, grown as needed.
cairo_surface_t* scratchOf(int w, int h) {
    thread_local struct Scratch {
        cairo_surface_t* surface = nullptr;
        ~Scratch() {
            if (surface) cairo_surface_destroy(surface);
        }
    } scratch;
    cairo_surface_t*& s = scratch.surface;
    if (s && cairo_image_surface_get_width(s) >= w && cairo_image_surface_get_height(s) >= h) return s;
    if (s) {
        w = std::max(w, cairo_image_surface_get_width(s)), h = std::max(h, cairo_image_surface_get_height(s));
        cairo_surface_destroy(s);
    }
    s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) return s;
    cairo_surface_destroy(s);
    s = nullptr;
    return nullptr;
}

}  // namespace

namespace {

bool blit(cairo_t* cr, cairo_surface_t* source, double scaleX, double offsetX, const Down& down, double alpha) {
    if (!(scaleX > 0) || !std::isfinite(offsetX) || !(alpha >= 0) || cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        return false;
    if (!(down.scale > 0) || !std::isfinite(down.offset)) return false;
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER || !isImage(source)) return false;
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (!isImage(target)) return false;
    // The target pixels whose sample can touch the source: the filter reaches one
    // pixel either way.
    int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
    double reachLeft = std::floor(offsetX) - 1, reachRight = std::ceil(offsetX + scaleX * w) + 1;
    if (!(reachLeft > -1e9 && reachRight < 1e9)) return false;
    if (!(down.offset > -1e9 && down.offset + down.scale * h < 1e9)) return false;
    const int top = down.top(), bottom = down.bottom(h);

    // Cairo carries the alpha in 16 bits and composites with its top 8.
    unsigned m = std::min(255u, unsigned(std::min(alpha, 1.0) * 65535.0 + 0.5) >> 8);
    if (m == 0) return true;
    double deviceX, deviceY;
    cairo_surface_get_device_offset(target, &deviceX, &deviceY);
    int ox = int(deviceX), oy = int(deviceY);
    int toW = cairo_image_surface_get_width(target), toH = cairo_image_surface_get_height(target);
    cairo_surface_flush(source);
    if (auto clip = wholePixelClip(cr)) {
        cairo_surface_flush(target);
        for (const auto& r : *clip) {
            // In the target's pixels: the clip, the source's place and the target itself.
            Box box{std::max({int(r.x) + ox, int(reachLeft) + ox, 0}), std::max({int(r.y) + oy, top + oy, 0}),
                    std::min({int(r.x + r.width) + ox, int(reachRight) + ox, toW}),
                    std::min({int(r.y + r.height) + oy, bottom + oy, toH})};
            if (box.right <= box.left || box.bottom <= box.top) continue;
            stretch<Mode::Over>(target, box, ox, oy, source, scaleX, offsetX, down, m);
            cairo_surface_mark_dirty_rectangle(target, box.left, box.top, box.right - box.left, box.bottom - box.top);
        }
        return true;
    }
    // A clip with edges between pixels (art cut off by a frame that is not on whole
    // pixels): the stretch goes to a scratch image the size of what can show, which
    // cairo paints unscaled under the clip, so that the clip's edges are as it draws them.
    double x1, y1, x2, y2;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    Box shown{std::max({int(std::floor(x1)), int(reachLeft), -ox}), std::max({int(std::floor(y1)), top, -oy}),
              std::min({int(std::ceil(x2)), int(reachRight), toW - ox}),
              std::min({int(std::ceil(y2)), bottom, toH - oy})};
    if (shown.right > shown.left && shown.bottom > shown.top) {
        cairo_surface_t* scratch = scratchOf(shown.right - shown.left, shown.bottom - shown.top);
        if (!scratch) {
            cairo_restore(cr);
            return false;
        }
        cairo_surface_flush(scratch);
        Box box{0, 0, shown.right - shown.left, shown.bottom - shown.top};
        stretch<Mode::Source>(scratch, box, -shown.left, -shown.top, source, scaleX, offsetX, down, m);
        cairo_surface_mark_dirty(scratch);
        cairo_set_source_surface(cr, scratch, shown.left, shown.top);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, shown.left, shown.top, box.right, box.bottom);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    return true;
}

}  // namespace

bool blitStretchedAlongX(cairo_t* cr, cairo_surface_t* source, double scaleX, double offsetX, int offsetY,
                         double alpha) {
    return blit(cr, source, scaleX, offsetX, Down{1, double(offsetY), false}, alpha);
}

bool blitScaled(cairo_t* cr, cairo_surface_t* source, double scaleX, double offsetX, double scaleY, double offsetY,
                double alpha) {
    // Rows beyond the source are clear; an opaque source's rows are not clear there.
    if (cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(source) != CAIRO_FORMAT_ARGB32)
        return false;
    return blit(cr, source, scaleX, offsetX, Down{scaleY, offsetY, true}, alpha);
}

bool stretchAlongXInto(cairo_surface_t* target, cairo_surface_t* source, double scaleX, double offsetX, int offsetY) {
    if (!(scaleX > 0) || !std::isfinite(offsetX) || !isImage(source) || !isImage(target)) return false;
    int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
    double reachLeft = std::floor(offsetX) - 1, reachRight = std::ceil(offsetX + scaleX * w) + 1;
    if (!(reachLeft > -1e9 && reachRight < 1e9)) return false;
    Box box{std::max(int(reachLeft), 0), std::max(offsetY, 0),
            std::min(int(reachRight), cairo_image_surface_get_width(target)),
            std::min(offsetY + h, cairo_image_surface_get_height(target))};
    if (box.right <= box.left || box.bottom <= box.top) return true;
    cairo_surface_flush(source);
    cairo_surface_flush(target);
    stretch<Mode::Source>(target, box, 0, 0, source, scaleX, offsetX, Down{1, double(offsetY), false}, 255);
    cairo_surface_mark_dirty_rectangle(target, box.left, box.top, box.right - box.left, box.bottom - box.top);
    return true;
}

}  // namespace rt
