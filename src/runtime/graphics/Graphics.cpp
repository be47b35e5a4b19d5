/*
 * Records drawing calls as command lists that several shapes can share until one of them changes.
 * A change runs in a fixed order: an open session may refuse it, writable makes sure the drawing
 * belongs to this shape alone, the commands are altered, and changed gives the drawing a new
 * revision. The runs and bounds are cached inside the drawing under that revision, so a change
 * that skipped the last step would leave them stale.
 */
#include "runtime/graphics/Graphics.h"

#include <algorithm>

#include "runtime/core/Revision.h"
#include "runtime/graphics/DrawingSession.h"
#include "runtime/graphics/PaintedPaths.h"
#include "runtime/graphics/SvgPath.h"

namespace rt {

namespace {
std::uint64_t drawingsMade_ = 0;
const std::vector<GraphicsCommand> kNoCommands;

bool isPathCommand(const GraphicsCommand& c) {
    return !std::holds_alternative<cmd::BeginFill>(c) && !std::holds_alternative<cmd::EndFill>(c) &&
           !std::holds_alternative<cmd::SetLineStyle>(c);
}
}  // namespace

// Shares the other shape's drawing instead of copying commands; the copy is made when either one
// is next changed. Membership of a session is not taken over.
Graphics& Graphics::operator=(const Graphics& other) {
    if (this != &other && data_ != other.data_) {
        data_ = other.data_;
        touchDrawing();
    }
    return *this;
}

Graphics::~Graphics() {
    // The session keeps a plain pointer to each member, which would otherwise dangle.
    if (session_) session_->forget(*this);
}

std::uint64_t Graphics::drawingsMade() { return drawingsMade_; }

// The reference is good only until the drawing is next changed or replaced.
const std::vector<GraphicsCommand>& Graphics::commands() const { return data_ ? data_->commands : kNoCommands; }

void Graphics::share(std::shared_ptr<const Drawing> drawing) {
    // The same drawing again is no change, so nothing is marked as touched.
    if (drawing == data_) return;
    data_ = std::move(drawing);
    touchDrawing();
}

Drawing& Graphics::writable() {
    // Only a drawing nobody else shows may change in place.
    if (!data_ || data_.use_count() > 1) {
        // Only the commands are passed on to the copy, not the cached runs and bounds. The counter
        // rises for first drawings and copies alike, but not for changes in place.
        data_ = data_ ? std::make_shared<Drawing>(data_->commands) : std::make_shared<Drawing>();
        ++drawingsMade_;
    }
    return const_cast<Drawing&>(*data_);
}

// Needs a drawing to exist and to be unshared, so it is called after writable.
void Graphics::changed() {
    const_cast<Drawing&>(*data_).revision = freshRevision();
    touchDrawing();
}

Graphics& Graphics::append(GraphicsCommand command) {
    // Asked before writable, so a replayed call neither copies the shared drawing nor gives it a
    // new revision.
    if (session_ && session_->skip(*this, command)) return *this;
    writable().commands.push_back(std::move(command));
    changed();
    return *this;
}

Graphics& Graphics::beginFill(std::uint32_t color, double alpha) { return beginFill(SolidPaint{color, alpha}); }
Graphics& Graphics::beginFill(Paint paint) { return append(cmd::BeginFill{std::move(paint)}); }
Graphics& Graphics::beginLinearGradient(std::vector<GradientStop> stops, Point from, Point to) {
    return beginFill(LinearGradient{std::move(stops), from, to});
}
Graphics& Graphics::beginRadialGradient(std::vector<GradientStop> stops, Point centre, double radius) {
    // Without a focal point of its own the gradient spreads evenly from the centre.
    return beginFill(RadialGradient{std::move(stops), centre, radius, centre});
}
Graphics& Graphics::beginRadialGradient(std::vector<GradientStop> stops, Point centre, double radius, Point focal) {
    return beginFill(RadialGradient{std::move(stops), centre, radius, focal});
}
Graphics& Graphics::beginBitmapFill(std::shared_ptr<const BitmapData> bitmap, Matrix m, bool repeat, bool smooth) {
    return beginFill(BitmapPaint{std::move(bitmap), m, repeat, smooth});
}
Graphics& Graphics::endFill() { return append(cmd::EndFill{}); }
Graphics& Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, LineCap cap, LineJoin join) {
    return lineStyle(LineStyle{thickness, SolidPaint{color, alpha}, cap, join});
}
Graphics& Graphics::lineStyle(LineStyle style) { return append(cmd::SetLineStyle{std::move(style)}); }
// An empty style is recorded like any other command; paths after it get no outline until a new
// style is set.
Graphics& Graphics::noLine() { return append(cmd::SetLineStyle{std::nullopt}); }
Graphics& Graphics::lineBitmapStyle(double thickness, std::shared_ptr<const BitmapData> bitmap, Matrix m, bool repeat,
                                    bool smooth) {
    return lineStyle(LineStyle{thickness, BitmapPaint{std::move(bitmap), m, repeat, smooth}});
}
Graphics& Graphics::moveTo(double x, double y) { return append(cmd::MoveTo{x, y}); }
Graphics& Graphics::lineTo(double x, double y) { return append(cmd::LineTo{x, y}); }
Graphics& Graphics::curveTo(double cx, double cy, double x, double y) { return append(cmd::CurveTo{cx, cy, x, y}); }
Graphics& Graphics::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    return append(cmd::CubicTo{c1x, c1y, c2x, c2y, x, y});
}
Graphics& Graphics::closePath() { return append(cmd::ClosePath{}); }
Graphics& Graphics::drawRect(double x, double y, double w, double h) { return append(cmd::DrawRect{x, y, w, h}); }
Graphics& Graphics::drawRoundRect(double x, double y, double w, double h, double radius) {
    return drawRoundRect(x, y, w, h, radius, radius);
}
Graphics& Graphics::drawRoundRect(double x, double y, double w, double h, double rx, double ry) {
    return append(cmd::DrawRoundRect{x, y, w, h, rx, ry});
}
Graphics& Graphics::drawCircle(double x, double y, double r) { return append(cmd::DrawCircle{x, y, r}); }
Graphics& Graphics::drawEllipse(double x, double y, double w, double h) { return append(cmd::DrawEllipse{x, y, w, h}); }

Graphics& Graphics::drawPath(const std::string& svgPathData) {
    // Comes before parsing, so in a replay the text is only hashed.
    if (session_ && session_->skip(*this, svgPathData)) return *this;
    auto parsed = parseSvgPath(svgPathData);  // throws before anything is added
    auto& commands = writable().commands;
    commands.insert(commands.end(), parsed.begin(), parsed.end());
    changed();
    return *this;
}

// Forgets the fill and line styles along with the paths, since they are commands in the same list.
void Graphics::clear() {
    if (session_ && session_->skipClear(*this)) return;
    if (!data_) return;
    if (data_.use_count() > 1) {
        data_ = nullptr;  // the shared drawing stays as it is for the others
        touchDrawing();
        return;
    }
    // Art that draws itself again every frame keeps its storage.
    writable().commands.clear();
    changed();
}

Graphics& Graphics::replay(const std::vector<GraphicsCommand>& commands) {
    // Returns before the session is asked, so replaying an empty list leaves no trace in the
    // fingerprint.
    if (commands.empty()) return *this;
    if (session_ && session_->skip(*this, commands)) return *this;
    // Copied first: `commands` may be this drawing's own.
    std::vector<GraphicsCommand> copy = commands;
    auto& own = writable().commands;
    own.insert(own.end(), copy.begin(), copy.end());
    changed();
    return *this;
}

// Cuts the commands at every style change, whereas the renderer lets a fill run on across changes
// of outline. beginFill, drawRect, lineStyle, drawCircle, endFill gives [1, 2) with the fill alone
// and [3, 4) with fill and line. The result lives in the drawing and is rebuilt in place after a
// change, so callers should not hold on to it.
const std::vector<DrawingRun>& Graphics::runs() const {
    static const std::vector<DrawingRun> kNoRuns;
    if (!data_) return kNoRuns;
    const auto& d = *data_;
    if (d.runsRevision == d.revision) return d.runs;
    const auto& commands = d.commands;
    auto& runs_ = d.runs;
    runs_.clear();
    std::optional<Paint> fill;
    std::optional<LineStyle> line;
    std::size_t start = 0;
    auto flush = [&](std::size_t end) {
        bool hasPath = false;
        for (std::size_t i = start; i < end; ++i) hasPath = hasPath || isPathCommand(commands[i]);
        // Paths with neither fill nor line show nothing and get no run.
        if (hasPath && (fill || line)) runs_.push_back({fill, line, start, end});
    };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto& c = commands[i];
        if (isPathCommand(c)) continue;
        // Must come before the style is updated: the paths up to here belong to the old one.
        flush(i);
        start = i + 1;
        if (auto* f = std::get_if<cmd::BeginFill>(&c))
            fill = f->paint;
        else if (std::holds_alternative<cmd::EndFill>(c))
            fill.reset();
        else if (auto* l = std::get_if<cmd::SetLineStyle>(&c))
            line = l->style;
    }
    // The last run has no style command after it to end it.
    flush(commands.size());
    d.runsRevision = d.revision;
    return runs_;
}

Rect Graphics::bounds() const {
    // The box of what is painted, as the renderer paints it.
    if (!data_) return {};
    const auto& d = *data_;
    // The cache sits in the drawing, so shapes that share one measure it once between them.
    if (d.boundsRevision == d.revision) return d.bounds;
    d.bounds = drawnBounds(*this);
    d.boundsRevision = d.revision;
    return d.bounds;
}

}  // namespace rt
