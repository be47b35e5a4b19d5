/*
 * Reads the clip under the identity matrix, between a save and a restore that give the caller its
 * own transform and clip back, then converts the list to a vector.
 */
#include "runtime/render/PixelClip.h"

namespace rt {

std::optional<std::vector<cairo_rectangle_t>> wholePixelClip(cairo_t* cr, const cairo_rectangle_t* bound) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    if (bound) {
        cairo_rectangle(cr, bound->x, bound->y, bound->width, bound->height);
        cairo_clip(cr);
    }
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    std::optional<std::vector<cairo_rectangle_t>> rects;
    // An empty clip succeeds with no rectangles, giving an empty vector rather than nothing.
    if (clip->status == CAIRO_STATUS_SUCCESS) {
        rects.emplace(clip->rectangles, clip->rectangles + clip->num_rectangles);
        for (const auto& r : *rects)
            if (r.x != int(r.x) || r.y != int(r.y) || r.width != int(r.width) || r.height != int(r.height)) {
                rects.reset();
                break;
            }
    }
    cairo_rectangle_list_destroy(clip);
    return rects;
}

}  // namespace rt
