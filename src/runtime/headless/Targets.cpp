/*
 * Finds the objects that scripts name. shownObjects flattens the tree in drawing order, and
 * findTarget searches that list from its end, so that the topmost match wins.
 */
#include "runtime/headless/Targets.h"

namespace rt {

namespace {

void collectShown(const Container& c, std::vector<std::shared_ptr<DisplayObject>>& out) {
    for (const auto& child : c.children()) {
        // Skipping a child skips everything below it too, so an object under a hidden parent is
        // not listed.
        if (!child->visible() || child->isMask()) continue;
        out.push_back(child);
        if (auto* sub = dynamic_cast<const Container*>(child.get())) collectShown(*sub, out);
    }
}

// The parts before the last must name ancestors, the outermost first.
bool insideNamed(const DisplayObject& object, const Target& target) {
    // Starts at the part before the last, so the path must not be empty. Ancestors that match no
    // part are passed over: "@A/B" also finds a B inside an X inside A.
    auto part = target.path.rbegin() + 1;
    for (const DisplayObject* up = object.parent(); up && part != target.path.rend(); up = up->parent())
        if (up->name() == *part) ++part;
    return part == target.path.rend();
}

}  // namespace

std::vector<std::shared_ptr<DisplayObject>> shownObjects(const Container& root) {
    std::vector<std::shared_ptr<DisplayObject>> out;
    if (root.visible()) collectShown(root, out);
    return out;
}

std::shared_ptr<DisplayObject> findTarget(const Container& root, const Target& target) {
    if (target.path.empty()) return nullptr;
    auto shown = shownObjects(root);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if ((*it)->name() == target.path.back() && insideNamed(**it, target)) return *it;
    return nullptr;
}

Point targetPoint(const DisplayObject& object) { return object.bounds().centre(); }

}  // namespace rt
