/*
 * Turns the display tree into nested JSON, one object per node, and writes it to a file. Every
 * node has the same keys in the same order, with null where a key does not apply to its kind, so
 * readers need not test for absent ones.
 */
#include "runtime/headless/TreeDump.h"

#include <fstream>

#include "runtime/display/Clip.h"
#include "runtime/display/Text.h"

namespace rt {

nlohmann::ordered_json dumpTree(const DisplayObject& o) {
    nlohmann::ordered_json j;
    j["name"] = o.name();
    j["type"] = kindName(o.kind());
    j["visible"] = o.visible();
    j["alpha"] = o.alpha();
    j["x"] = o.x();
    j["y"] = o.y();
    j["scaleX"] = o.scaleX();
    j["scaleY"] = o.scaleY();
    j["rotation"] = o.rotation();
    if (o.kind() == DisplayKind::Clip) {
        const auto& clip = static_cast<const Clip&>(o);
        j["frame"] = clip.currentFrame();
        j["frames"] = clip.totalFrames();
        std::string label = clip.currentLabel();
        j["label"] = label.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(label);
    } else {
        j["frame"] = nullptr;
        j["frames"] = nullptr;
        j["label"] = nullptr;
    }
    if (o.kind() == DisplayKind::Text)
        j["text"] = static_cast<const Text&>(o).text();
    else
        j["text"] = nullptr;
    Rect b = o.bounds();
    j["bounds"] = {b.x, b.y, b.width, b.height};
    // Made an array from the start, so that an object without children gives [] and not null.
    auto children = nlohmann::ordered_json::array();
    if (auto* c = dynamic_cast<const Container*>(&o))
        for (const auto& child : c->children()) children.push_back(dumpTree(*child));
    j["children"] = std::move(children);
    return j;
}

bool writeTree(const DisplayObject& root, const std::string& path) {
    std::ofstream out(path);
    if (!out) return false;
    out << dumpTree(root).dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // The stream buffers its output, so it is flushed here for a failed write, such as on a full
    // disk, to show in the result.
    return static_cast<bool>(out.flush());
}

}  // namespace rt
