/*
 * Answers questions about the wardrobe from fixed lists: which record, name and keys belong to a
 * fairy, how a category becomes an element key, and how wide its strip items are. Fairy numbers
 * pass through one check, so the lookups agree on a bad number. The records are static, and
 * persRecord hands out the shared object itself, so writes through it change the fairy's look for
 * all callers.
 */
#include "com/data/Wardrobe.h"

#include <algorithm>

namespace game {

namespace {
bool contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}
// Out of range falls back to 1 rather than to the nearest end: 0 and 4 both give 1.
int fairyIndex(int fairy) { return fairy >= 1 && fairy <= 3 ? fairy : 1; }
}  // namespace

CharacterRecord& WardrobeData::persRecord(int fairy) {
    switch (fairyIndex(fairy)) {
        case 2: return PERS2;
        case 3: return PERS3;
        default: return PERS1;
    }
}

const std::string& WardrobeData::persName(int fairy) {
    switch (fairyIndex(fairy)) {
        case 2: return PERS2_NAME;
        case 3: return PERS3_NAME;
        default: return PERS1_NAME;
    }
}

const std::vector<std::string>& WardrobeData::persDressupArray(int fairy) {
    switch (fairyIndex(fairy)) {
        case 2: return PERS_ARRAY_DRESSUP_2;
        case 3: return PERS_ARRAY_DRESSUP_3;
        default: return PERS_ARRAY_DRESSUP_1;
    }
}

const std::vector<std::string>& WardrobeData::persMakeupArray(int fairy) {
    switch (fairyIndex(fairy)) {
        case 2: return PERS_ARRAY_MAKEUP_2;
        case 3: return PERS_ARRAY_MAKEUP_3;
        default: return PERS_ARRAY_MAKEUP_1;
    }
}

std::vector<std::string> WardrobeData::dressupKeys(int fairy) {
    // A copy, so appending leaves the shared list alone; fairy 2 gets eyeB, lipsB, eyelashesB,
    // then the common keys.
    auto keys = persDressupArray(fairy);
    keys.insert(keys.end(), COMMON_DRESSUP_ELEMENTS.begin(), COMMON_DRESSUP_ELEMENTS.end());
    return keys;
}

std::vector<std::string> WardrobeData::makeupKeys(int fairy) {
    auto keys = persMakeupArray(fairy);
    keys.insert(keys.end(), COMMON_MAKEUP_ELEMENTS.begin(), COMMON_MAKEUP_ELEMENTS.end());
    return keys;
}

// Expects an element key, not a category: lipsA matches, plain lips does not.
bool WardrobeData::isColoring(const std::string& key) { return contains(COLORING_ELEMENTS, key); }

std::string WardrobeData::persLetter(int fairy) {
    return std::string(1, static_cast<char>('A' + fairyIndex(fairy) - 1));
}

std::string WardrobeData::elementKey(const std::string& category, int fairy) {
    // Common categories use the same key for each fairy, so hair stays hair while eye for fairy 3
    // becomes eyeC. An unknown category gets a letter too.
    return contains(COMMON_DRESSUP_ELEMENTS, category) ? category : category + persLetter(fairy);
}

WardrobeData::StripSize WardrobeData::stripSize(const std::string& category) {
    StripSize size{elementsWidth, distanceBetweenObject};
    // No break, so a later match overrides: necklace gives 80 and 25, while dress matches nothing
    // and keeps 100 and 20.
    for (const auto& row : specialWidthArray)
        if (row.nume == category) size = {row.width, row.distance};
    return size;
}

const std::array<WardrobeCategory, 21>& WardrobeData::categories() {
    using enum ChosenBy;
    // Sizes here repeat those of specialWidthArray, and the rows without a clear button are the
    // names in specialElementsArray; change both places together.
    static const std::array<WardrobeCategory, 21> table{{
        {"eye", true, true, Variant, false, 100, 80},       {"lips", true, true, Painting, true, 80, 30},
        {"eyelashes", true, true, Painting, true, 100, 50}, {"tiara", true, true, Variant, true, 100, 20},
        {"earrings", true, true, Variant, true, 90, 50},    {"hair", true, true, Variant, false, 100, 20},
        {"eyebrows", true, true, Variant, false, 100, 50},  {"eyeshadow", true, true, Painting, true, 100, 20},
        {"blush", true, true, Painting, true, 100, 20},     {"overtop", true, false, Variant, true, 100, 20},
        {"necklace", true, true, Variant, true, 80, 25},    {"bag", true, false, Variant, true, 60, 30},
        {"top", true, false, Variant, false, 100, 20},      {"bottom", true, false, Variant, false, 100, 20},
        {"dress", true, false, Variant, false, 100, 20},    {"bracelet", true, false, Variant, true, 60, 30},
        {"manusi", true, false, Variant, true, 100, 20},    {"shoes", true, false, Variant, true, 100, 20},
        {"wings", true, false, Variant, true, 100, 20},     {"magic", true, false, Variant, true, 100, 20},
        {"flowers", true, false, Variant, true, 100, 20},
    }};
    return table;
}

void WardrobeData::resetWardrobe() {
    // Clears in place, so references from persRecord stay valid, but references to stored strokes
    // do not.
    PERS1.clear();
    PERS2.clear();
    PERS3.clear();
    TOTAL_ELEMENTS_ARRAY.clear();
}

}  // namespace game
