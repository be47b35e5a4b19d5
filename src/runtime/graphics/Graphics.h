#pragma once
#include <cstdint>
#include <memory>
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

class DrawingSession;

// The frozen content of a drawing: its commands and what is worked out from them
// once (runs, bounds). Shapes that show the same drawing share one, so it is
// filled, measured and rasterised once however many show it.
struct Drawing {
    Drawing() = default;
    explicit Drawing(std::vector<GraphicsCommand> c) : commands(std::move(c)) {}
    std::vector<GraphicsCommand> commands;
    std::uint64_t revision = 0;
    mutable std::uint64_t runsRevision = ~0ull;
    mutable std::vector<DrawingRun> runs;
    mutable std::uint64_t boundsRevision = ~0ull;
    mutable Rect bounds;
};

// The drawing of one shape. Copies share their drawing until one of them changes
// it (copy on write), so sharing is never visible to whoever draws.
class Graphics {
public:
    Graphics() = default;
    Graphics(const Graphics& other) : data_(other.data_) {}
    Graphics& operator=(const Graphics& other);
    ~Graphics();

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

    const std::vector<GraphicsCommand>& commands() const;
    // Appends another shape's commands as they are.
    Graphics& replay(const std::vector<GraphicsCommand>& commands);
    Graphics& append(GraphicsCommand command);

    bool empty() const { return commands().empty(); }
    Rect bounds() const;
    const std::vector<DrawingRun>& runs() const;
    bool hitTest(double x, double y) const;
    // Changes whenever the commands change; renderers key their caches on it.
    // Shapes sharing one drawing share its revision too.
    std::uint64_t revision() const { return data_ ? data_->revision : 0; }

    // The drawing as it stands, to be shown by other shapes too (nullptr when empty).
    std::shared_ptr<const Drawing> drawing() const { return data_; }
    // Shows `drawing`, shared with whoever else shows it; a later change copies it first.
    void share(std::shared_ptr<const Drawing> drawing);
    // How many drawings have been started or copied for a change, ever: what the
    // benchmarks count to show that instances share theirs.
    static std::uint64_t drawingsMade();

private:
    friend class DrawingSession;
    Drawing& writable();
    void changed();
    std::shared_ptr<const Drawing> data_;
    DrawingSession* session_ = nullptr;  // the library build this shape was made in
};

}  // namespace rt
