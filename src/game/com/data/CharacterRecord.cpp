/*
 * Stores one look as a map from element key to either a worn number or a list of strokes. Reads
 * never insert, so a missing key and an entry of the other kind both give the neutral answer, 0 or
 * no strokes.
 */
#include "com/data/CharacterRecord.h"

namespace game {

std::int32_t CharacterRecord::variant(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    if (auto n = std::get_if<std::int32_t>(&it->second)) return *n;
    return 0;
}

const PaintStrokes& CharacterRecord::strokes(const std::string& key) const {
    // Static, so the returned reference outlives the call when there are no strokes.
    static const PaintStrokes none;
    auto it = values_.find(key);
    if (it == values_.end()) return none;
    if (auto s = std::get_if<PaintStrokes>(&it->second)) return *s;
    return none;
}

bool CharacterRecord::isEmpty(const std::string& key) const { return variant(key) == 0 && strokes(key).empty(); }

void CharacterRecord::setStrokes(const std::string& key, PaintStrokes strokes) {
    if (strokes.empty())
        values_[key] = std::int32_t{0};
    else
        values_[key] = std::move(strokes);
}

std::vector<std::string> CharacterRecord::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back(key);
    return out;
}

}  // namespace game
