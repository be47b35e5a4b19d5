#pragma once
#include <algorithm>

namespace rt {

// A picture of `contentW` x `contentH` shown as large as it fits in an area, keeping its
// shape and centred: where it lands, and how area points map back onto the picture.
struct Letterbox {
    double scale = 1, x = 0, y = 0, width = 0, height = 0;

    static Letterbox fit(double contentW, double contentH, double areaW, double areaH) {
        Letterbox b;
        if (contentW <= 0 || contentH <= 0 || areaW <= 0 || areaH <= 0) return b;
        b.scale = std::min(areaW / contentW, areaH / contentH);
        b.width = contentW * b.scale;
        b.height = contentH * b.scale;
        b.x = (areaW - b.width) / 2;
        b.y = (areaH - b.height) / 2;
        return b;
    }
    double contentX(double areaX) const { return (areaX - x) / scale; }
    double contentY(double areaY) const { return (areaY - y) / scale; }
};

}  // namespace rt
