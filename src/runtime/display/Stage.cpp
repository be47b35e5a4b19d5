/*
 * Turns queued platform input into events on display objects and steps the clips of the tree.
 * dispatchInput drains the queue: pointer and gesture entries find their target through
 * pointerTargetAt, which searches the tree with pickIn, while keys and activation go to the stage
 * itself. pointer keeps what links one input to the next, the pressed object and the one last
 * under the pointer, both held weakly so that neither is kept alive by it. setDeviceSize derives
 * the scale and offsets that map device pixels to stage units.
 */
#include "runtime/display/Stage.h"

#include <algorithm>

#include "runtime/display/Clip.h"

namespace rt {

namespace {
// Inherits the call operator of every lambda given, so std::visit picks the branch by the type the
// variant holds; an alternative without a branch does not compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// A hit with a null target means that something was struck but no container has accepted it yet;
// the caller one level up decides.
struct Pick {
    bool hit = false;
    DisplayObject* target = nullptr;
};

// Searches a container's children from the top for the point (in the container's
// own coordinates). Shapes, bitmaps and texts are never targets themselves: a hit on
// one makes its nearest accepting container the target.
Pick pickIn(const Container& c, Point p) {
    const auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject* child = it->get();
        // A scale of 0 leaves no inverse to map the point through, so this test must come before
        // inverted().
        if (!child->visible() || child->isMask() || !child->localMatrix().invertible()) continue;
        Point local = child->localMatrix().inverted().apply(p);
        auto* sub = dynamic_cast<Container*>(child);
        if (!sub) {
            // Ends the search here, so siblings underneath are not reached even though no target
            // is named yet.
            if (child->hitsLocal(local.x, local.y)) return {true, nullptr};
            continue;
        }
        if (!sub->mouseEnabled() && !sub->mouseChildren()) continue;
        if (!sub->clipRect() && !sub->mask()) {
            // fast path: nothing of its own clips the search
        } else if (!sub->hitsLocal(local.x, local.y)) {
            continue;
        }
        Pick inner = pickIn(*sub, local);
        if (!inner.hit) continue;
        // The hit still counts but falls to the container itself, which must accept the pointer,
        // as the check above skipped those refusing both.
        if (!sub->mouseChildren()) inner.target = nullptr;
        if (inner.target) return inner;
        if (sub->mouseEnabled()) return {true, sub};
        // It refuses the pointer for itself: look further down.
    }
    return {};
}
}  // namespace

Stage::Stage(double designWidth, double designHeight) : designWidth_(designWidth), designHeight_(designHeight) {
    setName("stage");
    // Until another size is set the device counts as the design size, so whole-number sizes start
    // at scale 1 without offsets.
    setDeviceSize(static_cast<int>(designWidth), static_cast<int>(designHeight));
}

// A design of 800 x 600 on a 1600 x 900 screen gets the scale min(2, 1.5) = 1.5, offsetX (1600 -
// 1200) / 2 = 200 and offsetY 0.
void Stage::setDeviceSize(int width, int height) {
    deviceWidth_ = width;
    deviceHeight_ = height;
    scale_ = std::min(width / designWidth_, height / designHeight_);
    offsetX_ = (width - designWidth_ * scale_) / 2;
    offsetY_ = (height - designHeight_ * scale_) / 2;
    touch();
}

Rect Stage::visibleArea() const {
    Point tl = deviceToStage(0, 0), br = deviceToStage(deviceWidth_, deviceHeight_);
    return {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

// The stage must itself be owned by a shared_ptr, since both a miss and a hit that no container
// below accepted return shared_from_this().
std::shared_ptr<DisplayObject> Stage::pointerTargetAt(double x, double y) {
    Pick p = pickIn(*this, {x, y});
    if (p.target) return p.target->shared_from_this();
    return shared_from_this();
}

void Stage::dispatchInput() {
    // The queue is emptied before any listener runs: input posted by a listener waits for the next
    // call and cannot disturb the loop.
    auto batch = std::move(pending_);
    pending_.clear();
    for (const auto& e : batch) {
        std::visit(Overloaded{
                       [&](const input::PointerDown& d) { pointer(events::PointerDown, d.x, d.y); },
                       [&](const input::PointerMove& m) { pointer(events::PointerMove, m.x, m.y); },
                       [&](const input::PointerUp& u) { pointer(events::PointerUp, u.x, u.y); },
                       [&](const input::Pinch& g) {
                           GestureEvent ev(events::Pinch, g.x, g.y, g.scale, 0);
                           pointerTargetAt(g.x, g.y)->dispatch(ev);
                       },
                       [&](const input::Rotate& g) {
                           GestureEvent ev(events::Rotate, g.x, g.y, 1, g.degrees);
                           pointerTargetAt(g.x, g.y)->dispatch(ev);
                       },
                       [&](const input::KeyPress& k) {
                           KeyEvent ev(k.key, k.code);
                           dispatch(ev);
                           if (k.key == Key::Back && !ev.defaultPrevented() && backDefault_) backDefault_();
                       },
                       [&](const input::Activate&) { dispatch(events::Activate); },
                       [&](const input::Deactivate&) { dispatch(events::Deactivate); },
                   },
                   e);
    }
}

void Stage::pointer(const char* type, double x, double y) {
    pointerX_ = x, pointerY_ = y;
    auto target = pointerTargetAt(x, y);
    // Runs before the delivery below, so the object being left hears PointerOut before the new
    // target hears anything.
    updateOver(target, x, y);
    std::string t = type;
    if (t == events::PointerDown) {
        pointerDown_ = true;
        pressed_ = target;
        deliverPointer(events::PointerDown, target, x, y);
    } else if (t == events::PointerUp) {
        pointerDown_ = false;
        auto pressed = pressed_.lock();
        // Any release ends the press, wherever it lands; the local pressed still serves the click
        // test after the PointerUp listeners have run.
        pressed_.reset();
        deliverPointer(events::PointerUp, target, x, y);
        // A click needs the press and the release on the same object, still shown.
        if (pressed && pressed == target && (target.get() == this || target->onStage()))
            deliverPointer(events::Click, target, x, y);
    } else {
        deliverPointer(events::PointerMove, target, x, y);
    }
}

void Stage::deliverPointer(const char* type, const std::shared_ptr<DisplayObject>& target, double x, double y) {
    PointerEvent e(type, x, y);
    target->dispatch(e);
}

void Stage::updateOver(const std::shared_ptr<DisplayObject>& target, double x, double y) {
    auto old = over_.lock();
    over_ = target;
    handCursor_ = false;
    for (DisplayObject* o = target.get(); o; o = o->parent())
        if (o->buttonMode()) handCursor_ = true;
    if (old && old != target && (old.get() == this || old->onStage())) deliverPointer(events::PointerOut, old, x, y);
}

// Collects first and advances afterwards, because an action run by a clip may change the child
// lists being walked. A parent clip comes before the clips inside it: with clips A and B on the
// stage, holding A1 and B1, the order is A, B, B1, A1.
void Stage::advanceClips() {
    // The lists are kept between frames so the walk allocates nothing once warm.
    auto& clips = clipScratch_;
    auto& pending = walkScratch_;
    clips.clear();
    pending.assign(1, this);
    while (!pending.empty()) {
        const Container* c = pending.back();
        pending.pop_back();
        for (const auto& child : c->children()) {
            DisplayKind kind = child->kind();
            if (kind == DisplayKind::Clip) clips.push_back(std::static_pointer_cast<Clip>(child));
            if (kind == DisplayKind::Clip || kind == DisplayKind::Container || kind == DisplayKind::Stage)
                pending.push_back(static_cast<const Container*>(child.get()));
        }
    }
    // Every clip found is on the stage until an action takes something off: only then
    // is each one's way up to the stage walked again.
    const std::uint64_t removals = Container::removals();
    // The list owns its clips, so one removed by an earlier clip's action is still valid to ask;
    // it is then skipped. Clips added meanwhile wait for the next call.
    for (auto& clip : clips)
        if (Container::removals() == removals || clip->onStage()) clip->advance();
    clips.clear();  // hold no clip past the frame
}

}  // namespace rt
