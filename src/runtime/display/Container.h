#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

class Container : public DisplayObject {
public:
    DisplayKind kind() const override { return DisplayKind::Container; }

    // Adds on top; a child that is already here moves to the top.
    DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
    // Inserts at an index from 0 to numChildren(); anything else throws std::out_of_range.
    DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, int index);
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    std::shared_ptr<DisplayObject> childAt(int index) const;
    std::shared_ptr<DisplayObject> childByName(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> child(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(childByName(name));
    }
    // The object named `name` at any depth below this one (first found, depth first).
    std::shared_ptr<DisplayObject> findByName(const std::string& name) const;
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void bringToTop(DisplayObject* child);
    bool contains(const DisplayObject* descendant) const;

    // When false, the pointer's target is this container rather than its children.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    Rect localBounds() const override;
    bool hitsLocal(double lx, double ly) const override;

    // How many times, ever, a child has been taken off a container: while it stays the
    // same, whatever was on the stage still is.
    static std::uint64_t removals() { return removals_; }

protected:
    // Clips add and remove the content of their frames through these, quietly
    // keeping their authored order.
    void insertRaw(std::shared_ptr<DisplayObject> child, int index);

private:
    void attach(std::shared_ptr<DisplayObject> child, int index);
    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
    static inline std::uint64_t removals_ = 0;
};

// Sends addedToStage / removedFromStage to an object and all below it.
void notifyStageJoin(DisplayObject& root, bool joined);

}  // namespace rt
