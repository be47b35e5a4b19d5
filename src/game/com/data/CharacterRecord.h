#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "runtime/graphics/Graphics.h"

namespace game {

// The strokes painted on one make-up layer, as read back from the layer.
using PaintStrokes = std::vector<rt::GraphicsCommand>;

// One fairy's look: for every wardrobe element key, the variant she wears (0 for none)
// or, for a painted element, the strokes painted so far.
class CharacterRecord {
public:
    using Value = std::variant<std::int32_t, PaintStrokes>;

    bool has(const std::string& key) const { return values_.count(key) != 0; }
    // The variant worn; 0 for a missing key, nothing worn, or a painted entry.
    std::int32_t variant(const std::string& key) const;
    // The strokes of a painted entry; empty when nothing is painted.
    const PaintStrokes& strokes(const std::string& key) const;
    // Nothing worn and nothing painted (an empty list of strokes counts as nothing).
    bool isEmpty(const std::string& key) const;

    void set(const std::string& key, std::int32_t variant) { values_[key] = variant; }
    // An empty list is stored as 0, so a cleared layer reads back as unpainted.
    void setStrokes(const std::string& key, PaintStrokes strokes);

    std::vector<std::string> keys() const;
    std::size_t size() const { return values_.size(); }
    void clear() { values_.clear(); }

private:
    std::map<std::string, Value> values_;
};

}  // namespace game
