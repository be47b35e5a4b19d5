#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/headless/Script.h"

namespace rt {

// The object a target names as the player sees it: among the objects on the display
// list that are shown (visible with every ancestor, and not serving as a mask), the
// one drawn last whose name is the target's last part and which lies inside objects
// named by the parts before it, in that order. nullptr when none is.
std::shared_ptr<DisplayObject> findTarget(const Container& root, const Target& target);

// Where the pointer goes for a target: the centre of its bounding box on the stage.
Point targetPoint(const DisplayObject& object);

// Every shown object below `root` in drawing order (depth first, parents before
// children, later ones on top).
std::vector<std::shared_ptr<DisplayObject>> shownObjects(const Container& root);

}  // namespace rt
