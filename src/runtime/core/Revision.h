#pragma once
#include <cstdint>

namespace rt {

// One counter for everything that shows: display objects, drawings and bitmaps bump
// it when they change, and a frame is drawn again only when it moved. It lives
// below both the display tree and the drawing model so that neither needs the other.
namespace revision_detail {
inline std::uint64_t drawn = 1;
inline std::uint64_t issued = 0;
}  // namespace revision_detail

// Changes whenever anything that is drawn changes, anywhere.
inline std::uint64_t drawnRevision() { return revision_detail::drawn; }
inline void touchDrawing() { ++revision_detail::drawn; }
// A number never handed out before: names one state of some content, for caches.
inline std::uint64_t freshRevision() { return ++revision_detail::issued; }

}  // namespace rt
