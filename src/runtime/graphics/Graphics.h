#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/graphics/Paint.h"

namespace rt {

// The drawing commands of a shape, in the order they were given. They can be read
// back and replayed onto another shape.
namespace cmd {
struct BeginFill {
    Paint paint;
};
struct EndFill {};
struct SetLineStyle {
    std::optional<LineStyle> style;
};  // none: no outline
struct MoveTo {
    double x, y;
};
struct LineTo {
    double x, y;
};
struct CurveTo {
    double cx, cy, x, y;
};  // quadratic
struct CubicTo {
    double c1x, c1y, c2x, c2y, x, y;
};
struct ClosePath {};
struct DrawRect {
    double x, y, w, h;
};
struct DrawRoundRect {
    double x, y, w, h, rx, ry;
};
struct DrawCircle {
    double x, y, r;
};
struct DrawEllipse {
    double x, y, w, h;
};  // bounding box
}  // namespace cmd

using GraphicsCommand =
    std::variant<cmd::BeginFill, cmd::EndFill, cmd::SetLineStyle, cmd::MoveTo, cmd::LineTo, cmd::CurveTo, cmd::CubicTo,
                 cmd::ClosePath, cmd::DrawRect, cmd::DrawRoundRect, cmd::DrawCircle, cmd::DrawEllipse>;

// One stretch of path drawn with the same fill and outline.
struct DrawingRun {
    std::optional<Paint> fill;
    std::optional<LineStyle> line;
    std::size_t first = 0;  // range of path commands in commands()
    std::size_t last = 0;
};

class Graphics {
public:
    Graphics& beginFill(std::uint32_t color, double alpha = 1);
    Graphics& beginFill(Paint paint);
    Graphics& beginLinearGradient(std::vector<GradientStop> stops, Point from, Point to);
    Graphics& beginRadialGradient(std::vector<GradientStop> stops, Point centre, double radius);
    Graphics& beginRadialGradient(std::vector<GradientStop> stops, Point centre, double radius, Point focal);
    Graphics& beginBitmapFill(std::shared_ptr<const BitmapData> bitmap, Matrix m = {}, bool repeat = true,
                              bool smooth = true);
    Graphics& endFill();
    Graphics& lineStyle(double thickness, std::uint32_t color, double alpha = 1, LineCap cap = LineCap::Round,
                        LineJoin join = LineJoin::Round);
    Graphics& lineStyle(LineStyle style);
    Graphics& noLine();
    Graphics& lineBitmapStyle(double thickness, std::shared_ptr<const BitmapData> bitmap, Matrix m = {},
                              bool repeat = false, bool smooth = true);
    Graphics& moveTo(double x, double y);
    Graphics& lineTo(double x, double y);
    Graphics& curveTo(double cx, double cy, double x, double y);
    Graphics& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    Graphics& closePath();
    Graphics& drawRect(double x, double y, double w, double h);
    Graphics& drawRoundRect(double x, double y, double w, double h, double radius);
    Graphics& drawRoundRect(double x, double y, double w, double h, double rx, double ry);
    Graphics& drawCircle(double x, double y, double r);
    Graphics& drawEllipse(double x, double y, double w, double h);
    // SVG path data (M L H V C S Q T A Z, absolute and relative), in shape units.
    // Throws std::invalid_argument on malformed data.
    Graphics& drawPath(const std::string& svgPathData);
    void clear();

    const std::vector<GraphicsCommand>& commands() const { return commands_; }
    // Appends another shape's commands as they are.
    Graphics& replay(const std::vector<GraphicsCommand>& commands);
    Graphics& append(GraphicsCommand command);

    bool empty() const { return commands_.empty(); }
    Rect bounds() const;
    const std::vector<DrawingRun>& runs() const;
    bool hitTest(double x, double y) const;
    // Changes whenever the commands change; renderers key their caches on it.
    std::uint64_t revision() const { return revision_; }

private:
    void changed();
    std::vector<GraphicsCommand> commands_;
    std::uint64_t revision_ = 0;
    mutable std::uint64_t runsRevision_ = ~0ull;
    mutable std::vector<DrawingRun> runs_;
    mutable std::uint64_t boundsRevision_ = ~0ull;
    mutable Rect bounds_;
};

}  // namespace rt
