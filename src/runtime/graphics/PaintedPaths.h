#pragma once
#include <cairo.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "runtime/graphics/Graphics.h"

// The geometry of a drawing: which paths get filled or outlined, where they reach
// and what they cover. Cairo serves here only as a path engine; painting colours
// is the renderer's business.
namespace rt {

// Where the pen is after each path command. It carries over from one stretch of the
// command list to the next: a line continues from where the last one stopped, even
// across a change of fill or outline.
struct Pen {
    double x = 0, y = 0;
    double startX = 0, startY = 0;  // of the current figure, where closing returns

    void follow(const GraphicsCommand& command) {
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, cmd::MoveTo>) {
                    x = startX = c.x, y = startY = c.y;
                } else if constexpr (std::is_same_v<T, cmd::LineTo> || std::is_same_v<T, cmd::CurveTo> ||
                                     std::is_same_v<T, cmd::CubicTo>) {
                    x = c.x, y = c.y;
                } else if constexpr (std::is_same_v<T, cmd::ClosePath>) {
                    x = startX, y = startY;
                } else if constexpr (std::is_same_v<T, cmd::DrawRect> || std::is_same_v<T, cmd::DrawRoundRect> ||
                                     std::is_same_v<T, cmd::DrawEllipse>) {
                    x = startX = c.x, y = startY = c.y;
                } else if constexpr (std::is_same_v<T, cmd::DrawCircle>) {
                    x = startX = c.x, y = startY = c.y;
                }
            },
            command);
    }
};

inline bool isStyleCommand(const GraphicsCommand& c) {
    return std::holds_alternative<cmd::BeginFill>(c) || std::holds_alternative<cmd::EndFill>(c) ||
           std::holds_alternative<cmd::SetLineStyle>(c);
}

// A stretch of path commands painted with one fill or one outline.
struct Stretch {
    std::size_t first, last;  // range of commands; style commands inside are skipped
    Pen from;                 // the pen where it starts
};

bool hasPath(const std::vector<GraphicsCommand>& commands, const Stretch& s);
// Adds path commands to a fresh cairo path, starting from the pen `from`.
void buildPath(cairo_t* cr, const std::vector<GraphicsCommand>& commands, std::size_t first, std::size_t last,
               Pen from);
// Adds the path commands [first, last) to the context's current path.
void appendPath(cairo_t* cr, const std::vector<GraphicsCommand>& commands, std::size_t first, std::size_t last);
// The outline's width, caps and joins.
void applyLineStyle(cairo_t* cr, const LineStyle& style);
// How far fills and outlines may reach, in the shape's own units, exactly as the
// renderer paints them: outlines grown by what their joins and caps can add.
Rect drawnBounds(const Graphics& g);
// How far an outline of this style can reach beyond its path.
double strokeReach(const LineStyle& style);
// Where one stretch can paint: its points grown by `pad` (an outline's reach); none
// for a stretch without points.
std::optional<Rect> stretchReach(const std::vector<GraphicsCommand>& commands, const Stretch& s, double pad);
// The point lies on a fill or an outline as the renderer paints them.
bool paintedPathsContain(const Graphics& g, double x, double y);

// The painted paths of a command list, in drawing order. A fill gathers every path
// command from its beginFill to its end, whatever outline changes happen in
// between; outlines go in stretches of one line style. A fill is painted when it
// ends, and the outlines drawn while it was open go on top of it. A visitor
// returning true stops the walk.
template <class OnFill, class OnStroke>
void walkPaintedPaths(const std::vector<GraphicsCommand>& commands, OnFill&& onFill, OnStroke&& onStroke) {
    // Styles are read in place: the command list stays put during the walk.
    const Paint* fill = nullptr;
    const LineStyle* line = nullptr;
    Pen pen;
    Stretch fillSpan{0, 0, pen}, lineSpan{0, 0, pen};
    std::vector<std::pair<Stretch, const LineStyle*>> pendingStrokes;
    bool stop = false;
    auto endLine = [&](std::size_t at) {
        lineSpan.last = at;
        if (!stop && line && hasPath(commands, lineSpan)) {
            if (fill)
                pendingStrokes.emplace_back(lineSpan, line);
            else
                stop = onStroke(lineSpan, *line);
        }
        lineSpan = {at + 1, at + 1, pen};
    };
    auto endFill = [&](std::size_t at) {
        fillSpan.last = at;
        if (!stop && fill && hasPath(commands, fillSpan)) stop = onFill(fillSpan, *fill);
        for (const auto& [s, style] : pendingStrokes)
            if (!stop) stop = onStroke(s, *style);
        pendingStrokes.clear();
        fillSpan = {at + 1, at + 1, pen};
    };
    for (std::size_t i = 0; i < commands.size() && !stop; ++i) {
        const auto& c = commands[i];
        if (!isStyleCommand(c)) {
            pen.follow(c);
            continue;
        }
        endLine(i);
        if (auto* l = std::get_if<cmd::SetLineStyle>(&c)) {
            line = l->style ? &*l->style : nullptr;
            continue;
        }
        endFill(i);
        if (auto* f = std::get_if<cmd::BeginFill>(&c))
            fill = &f->paint;
        else
            fill = nullptr;
    }
    endLine(commands.size());
    endFill(commands.size());
}

}  // namespace rt
