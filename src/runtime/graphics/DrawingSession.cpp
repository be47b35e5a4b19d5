/*
 * Lets later builds of a piece of art reuse the drawings of its first build. Open sessions form a
 * stack for each thread, linked through outer_, and must be destroyed in the reverse order of
 * opening. Each new shape joins the innermost one, and each drawing call on it is mixed into a
 * running fingerprint. finish then either stores drawings and fingerprint in the record or
 * compares against them; without that call nothing is recorded.
 */
#include "runtime/graphics/DrawingSession.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace rt {

namespace {
thread_local DrawingSession* innermost = nullptr;

// Each result feeds the next call, so the order of the values counts as well as the values.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull; }

struct Hasher {
    std::uint64_t h = 0xCBF29CE484222325ull;
    void add(std::uint64_t v) { h = mix(h, v); }
    // Hashes the bits, not the value: 0.0 and -0.0 compare equal but give different fingerprints.
    void add(double v) {
        std::uint64_t u;
        std::memcpy(&u, &v, sizeof u);
        add(u);
    }
    void add(std::uint32_t v) { add(std::uint64_t(v)); }
    void add(bool v) { add(std::uint64_t(v)); }
    void add(int v) { add(std::uint64_t(v)); }
    void add(const Point& p) { add(p.x), add(p.y); }
    void add(const Matrix& m) { add(m.a), add(m.b), add(m.c), add(m.d), add(m.tx), add(m.ty); }
    void add(const std::vector<GradientStop>& stops) {
        // The count goes first so that the end of the list is marked and stops cannot pass for the
        // values after them.
        add(std::uint64_t(stops.size()));
        for (const auto& s : stops) add(s.offset), add(s.color), add(s.alpha);
    }
    void add(const Paint& paint) {
        add(std::uint64_t(paint.index()));
        std::visit(
            [&](const auto& p) {
                using T = std::decay_t<decltype(p)>;
                if constexpr (std::is_same_v<T, SolidPaint>) {
                    add(p.color), add(p.alpha);
                } else if constexpr (std::is_same_v<T, LinearGradient>) {
                    add(p.stops), add(p.from), add(p.to);
                } else if constexpr (std::is_same_v<T, RadialGradient>) {
                    add(p.stops), add(p.centre), add(p.radius), add(p.focal);
                } else {
                    // Only the address counts, so art that makes a new bitmap for each instance
                    // gets another fingerprint even with equal pixels.
                    add(std::uint64_t(reinterpret_cast<std::uintptr_t>(p.bitmap.get())));
                    add(p.matrix), add(p.repeat), add(p.smooth);
                }
            },
            paint);
    }
    void add(const std::optional<LineStyle>& style) {
        add(style.has_value());
        if (!style) return;
        add(style->thickness), add(style->paint), add(int(style->cap)), add(int(style->join));
    }
};
}  // namespace

std::uint64_t commandHash(const GraphicsCommand& command) {
    Hasher k;
    // The kind of command goes in first: moveTo(1, 2) and lineTo(1, 2) hold the same numbers but
    // must differ.
    k.add(std::uint64_t(command.index()));
    std::visit(
        [&](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, cmd::BeginFill>) {
                k.add(c.paint);
            } else if constexpr (std::is_same_v<T, cmd::SetLineStyle>) {
                k.add(c.style);
            } else if constexpr (std::is_same_v<T, cmd::MoveTo> || std::is_same_v<T, cmd::LineTo>) {
                k.add(c.x), k.add(c.y);
            } else if constexpr (std::is_same_v<T, cmd::CurveTo>) {
                k.add(c.cx), k.add(c.cy), k.add(c.x), k.add(c.y);
            } else if constexpr (std::is_same_v<T, cmd::CubicTo>) {
                k.add(c.c1x), k.add(c.c1y), k.add(c.c2x), k.add(c.c2y), k.add(c.x), k.add(c.y);
            } else if constexpr (std::is_same_v<T, cmd::DrawRect> || std::is_same_v<T, cmd::DrawEllipse>) {
                k.add(c.x), k.add(c.y), k.add(c.w), k.add(c.h);
            } else if constexpr (std::is_same_v<T, cmd::DrawRoundRect>) {
                k.add(c.x), k.add(c.y), k.add(c.w), k.add(c.h), k.add(c.rx), k.add(c.ry);
            } else if constexpr (std::is_same_v<T, cmd::DrawCircle>) {
                k.add(c.x), k.add(c.y), k.add(c.r);
            }
        },
        command);
    return k.h;
}

DrawingSession::DrawingSession(SharedDrawings* record)
    : record_(record), replaying_(record && record->recorded), outer_(innermost) {
    innermost = this;
}

DrawingSession::~DrawingSession() {
    detach();
    innermost = outer_;
}

// Shapes outlive the session, so their pointers back to it must go, or the next drawing call would
// reach a destroyed object.
void DrawingSession::detach() {
    for (Graphics* g : members_)
        if (g) g->session_ = nullptr;
    members_.clear();
}

void DrawingSession::enlist(Graphics& g) {
    DrawingSession* s = innermost;
    // A session without a record ends the search here; the outer one is not tried.
    if (!s || !s->record_ || s->finished_) return;
    std::size_t index = s->members_.size();
    s->members_.push_back(&g);
    g.session_ = s;
    if (!s->replaying_) return;
    // Shapes are matched by the order of their making alone: the third shape made gets the third
    // drawing recorded.
    if (index < s->record_->drawings.size())
        g.share(s->record_->drawings[index]);
    else
        s->failed_ = true;  // more shapes than the first build made
}

std::size_t DrawingSession::indexOf(const Graphics& g) const {
    // The shape drawn into is nearly always the one made last.
    for (std::size_t i = members_.size(); i-- > 0;)
        if (members_[i] == &g) return i;
    // Stands for a shape that is not a member.
    return members_.size();
}

void DrawingSession::note(const Graphics& g, std::uint64_t hash) {
    // The shape's place is mixed in too, so the same call on another shape changes the
    // fingerprint.
    fingerprint_ = mix(mix(fingerprint_, indexOf(g)), hash);
}

// Notes the call in either mode. Once a replay has failed, calls draw again, but finish still
// rejects the instance.
bool DrawingSession::skip(const Graphics& g, const GraphicsCommand& command) {
    note(g, commandHash(command));
    return replaying_ && !failed_;
}

bool DrawingSession::skip(const Graphics& g, const std::string& svgPathData) {
    // Hashes the text as written, which spares a replay the parsing.
    note(g, mix(0x5A5A, std::hash<std::string>{}(svgPathData)));
    return replaying_ && !failed_;
}

bool DrawingSession::skip(const Graphics& g, const std::vector<GraphicsCommand>& commands) {
    std::uint64_t h = 0x7E7E;
    for (const auto& c : commands) h = mix(h, commandHash(c));
    note(g, h);
    return replaying_ && !failed_;
}

bool DrawingSession::skipClear(const Graphics& g) {
    note(g, 0xC1EA);
    return replaying_ && !failed_;
}

void DrawingSession::forget(const Graphics& g) {
    std::size_t i = indexOf(g);
    // The slot is emptied, not removed: later shapes must keep their places, which the fingerprint
    // and the recorded drawings depend on.
    if (i < members_.size()) members_[i] = nullptr;
}

bool DrawingSession::finish() {
    // The session stays innermost until destroyed, but shapes made from here on no longer join it.
    finished_ = true;
    bool ok = true;
    if (!record_) {
        ok = true;
    } else if (!replaying_) {
        record_->drawings.clear();
        // A shape destroyed during the build leaves a null drawing, so the ones after it keep
        // their index.
        for (Graphics* g : members_) record_->drawings.push_back(g ? g->drawing() : nullptr);
        record_->fingerprint = fingerprint_;
        record_->recorded = true;
    } else {
        // The counts are compared as well because a shape that is made but never drawn into adds
        // nothing to the fingerprint.
        ok = !failed_ && members_.size() == record_->drawings.size() && fingerprint_ == record_->fingerprint;
        if (!ok) record_->shareable = false;
    }
    detach();
    return ok;
}

}  // namespace rt
