/*
 * Keeps the ordered child list and tells objects when they join or leave a parent or the stage.
 * Adding goes through attach(), which takes the child from its old parent, inserts it and then
 * sends Added and, on the stage, addedToStage. Removing sends its events first and erases
 * afterwards. Listeners run in the middle of these steps and may change the tree, so parents and
 * indexes are checked again after them. Bounds and hit tests recurse through the children, the
 * last child lying on top.
 */
#include "runtime/display/Container.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/display/Stage.h"

namespace rt {

// The whole subtree is gathered into owning pointers before anyone is told, so listeners can add
// or remove objects without upsetting the walk.
void notifyStageJoin(DisplayObject& root, bool joined) {
    std::vector<std::shared_ptr<DisplayObject>> order;
    std::vector<std::shared_ptr<DisplayObject>> pending{root.shared_from_this()};
    while (!pending.empty()) {
        auto o = pending.back();
        pending.pop_back();
        order.push_back(o);
        // Children are pushed in reverse because the stack pops the last first: a root holding A
        // (with A1 inside) and B is told in the order root, A, A1, B.
        if (auto* c = dynamic_cast<Container*>(o.get()))
            for (auto it = c->children().rbegin(); it != c->children().rend(); ++it) pending.push_back(*it);
    }
    for (auto& o : order) {
        // Leaving is told while still attached; a listener may already have taken
        // an object off again, and then it hears nothing more.
        if (!o->onStage()) continue;
        Event e(joined ? events::AddedToStage : events::RemovedFromStage);
        o->dispatch(e);
    }
}

DisplayObject* Container::addChild(std::shared_ptr<DisplayObject> child) {
    if (!child) throw std::invalid_argument("addChild: no child");
    // A child that is already here is only reordered and gets no events.
    if (child->parent_ == this) {
        bringToTop(child.get());
        return child.get();
    }
    attach(std::move(child), numChildren());
    return children_.back().get();
}

DisplayObject* Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("addChildAt: no child");
    if (child->parent_ == this) {
        // The child already takes up a slot, so among three children it can go to 0 to 2, while a
        // new one may go to 0 to 3.
        if (index < 0 || index >= numChildren()) throw std::out_of_range("addChildAt: index out of range");
        setChildIndex(child.get(), index);
        return child.get();
    }
    if (index < 0 || index > numChildren()) throw std::out_of_range("addChildAt: index out of range");
    auto* raw = child.get();
    attach(std::move(child), index);
    return raw;
}

void Container::attach(std::shared_ptr<DisplayObject> child, int index) {
    // A cycle would leave the loops that climb parent_, such as stage() and contains(), without an
    // end.
    if (child.get() == this ||
        (dynamic_cast<Container*>(child.get()) && static_cast<Container*>(child.get())->contains(this)))
        throw std::invalid_argument("addChild: an object cannot contain itself");
    if (child->parent_) child->parent_->removeChild(child.get());
    // A listener of the old parent may have placed it elsewhere meanwhile.
    if (child->parent_) child->parent_->removeChild(child.get());
    // Listeners told of the removal may have shrunk this container, and the caller's index could
    // now lie past the end.
    index = std::min(index, numChildren());
    insertRaw(child, index);
    Event added(events::Added);
    child->dispatch(added);
    // An Added listener may have moved the child on; whoever took it then tells it about the
    // stage.
    if (onStage() && child->parent_ == this) notifyStageJoin(*child, true);
}

void Container::insertRaw(std::shared_ptr<DisplayObject> child, int index) {
    // Sends no events and checks nothing: the child must have no parent, and index must be from 0
    // to numChildren().
    child->parent_ = this;
    children_.insert(children_.begin() + index, std::move(child));
    touch();
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject* child) {
    int index = childIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(index);
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("removeChildAt: index out of range");
    // This copy keeps the child alive through the listeners and the erase, and is what the caller
    // receives.
    auto child = children_[index];
    if (child->onStage()) notifyStageJoin(*child, false);
    Event removed(events::Removed);
    child->dispatch(removed);
    // Listeners may have moved it; take it from wherever it now is in this container.
    int now = childIndex(child.get());
    // A listener that removed the child itself has already cleared its parent and counted the
    // removal, so nothing is left to do here.
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->parent_ = nullptr;
        ++removals_;
        touch();
    }
    return child;
}

// Goes from the top down and looks at the list afresh each time, so children added by a listener
// meanwhile are taken off too.
void Container::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

std::shared_ptr<DisplayObject> Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

std::shared_ptr<DisplayObject> Container::childByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

std::shared_ptr<DisplayObject> Container::findByName(const std::string& name) const {
    // A child's whole subtree is searched before its next sibling, so a deep match in an earlier
    // child wins over a later direct child.
    for (const auto& c : children_) {
        if (c->name() == name) return c;
        if (auto* sub = dynamic_cast<Container*>(c.get()))
            if (auto found = sub->findByName(name)) return found;
    }
    return nullptr;
}

int Container::childIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

void Container::setChildIndex(DisplayObject* child, int index) {
    int from = childIndex(child);
    if (from < 0) throw std::invalid_argument("setChildIndex: not a child");
    if (index < 0 || index >= numChildren()) throw std::out_of_range("setChildIndex: index out of range");
    if (from == index) return;
    auto keep = children_[from];
    children_.erase(children_.begin() + from);
    // The index holds for the list after the erase, so it is the child's final place: moving A to
    // 2 in A, B, C gives B, C, A.
    children_.insert(children_.begin() + index, keep);
    touch();
}

void Container::bringToTop(DisplayObject* child) {
    if (childIndex(child) >= 0) setChildIndex(child, numChildren() - 1);
}

bool Container::contains(const DisplayObject* descendant) const {
    for (const DisplayObject* o = descendant; o; o = o->parent())
        if (o == this) return true;
    return false;
}

Rect Container::localBounds() const {
    BoundsAccumulator acc;
    acc.add(contentBounds());
    for (const auto& c : children_) {
        if (!c->visible() || c->isMask()) continue;
        Rect r = c->localBounds();
        if (r.empty()) continue;
        acc.add(c->localMatrix().applyToRect(r));
    }
    Rect r = acc.rect();
    // The clip is in this container's own coordinates and cuts the finished union, so children
    // reaching past it do not widen the box.
    if (clipRect()) r = r.intersected(*clipRect());
    return r;
}

bool Container::hitsLocal(double lx, double ly) const {
    if (!passesMaskAndClip(lx, ly)) return false;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const auto& c = *it;
        // A flat child must be skipped before inverting: its zero inverse would send every point
        // to (0, 0), which might count as a hit.
        if (!c->visible() || c->isMask() || !c->localMatrix().invertible()) continue;
        Point p = c->localMatrix().inverted().apply(lx, ly);
        if (c->hitsLocal(p.x, p.y)) return true;
    }
    // Only children can be hit; the empty space between them lets the pointer through.
    return false;
}

}  // namespace rt
