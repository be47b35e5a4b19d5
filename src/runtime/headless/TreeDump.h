#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace rt {

class DisplayObject;

// The display tree below `root` as JSON: name, type, placement, timeline state,
// text, bounds on the stage and children, in drawing order.
nlohmann::ordered_json dumpTree(const DisplayObject& root);

// Writes dumpTree(root) to a file; false when it cannot be written.
bool writeTree(const DisplayObject& root, const std::string& path);

}  // namespace rt
