#pragma once
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "runtime/core/Geometry.h"

namespace rt {

class BitmapData;

// Colours are 0xRRGGBB; alpha is separate, 0 to 1.
struct SolidPaint {
    std::uint32_t color = 0;
    double alpha = 1;
};

struct GradientStop {
    double offset;  // 0 to 1
    std::uint32_t color;
    double alpha = 1;
};

struct LinearGradient {
    std::vector<GradientStop> stops;
    Point from;
    Point to;
};

// A radial gradient from a focal point (often the centre) out to a circle.
struct RadialGradient {
    std::vector<GradientStop> stops;
    Point centre;
    double radius = 1;
    Point focal;
};

// A bitmap laid over the shape. `matrix` maps bitmap pixels into the shape's
// coordinates. Unrepeated, the edge pixels continue beyond the bitmap.
struct BitmapPaint {
    std::shared_ptr<const BitmapData> bitmap;
    Matrix matrix;
    bool repeat = true;
    bool smooth = true;
};

using Paint = std::variant<SolidPaint, LinearGradient, RadialGradient, BitmapPaint>;

enum class LineCap { Round, Butt, Square };
enum class LineJoin { Round, Miter, Bevel };

struct LineStyle {
    double thickness = 1;
    Paint paint = SolidPaint{};
    LineCap cap = LineCap::Round;
    LineJoin join = LineJoin::Round;
};

}  // namespace rt
