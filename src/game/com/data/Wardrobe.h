#pragma once
#include <array>
#include <string>
#include <vector>

#include "com/data/CharacterRecord.h"

namespace game {

// How a wardrobe category is chosen: by picking a variant, or by painting it on.
enum class ChosenBy { Variant, Painting };

// One row of the wardrobe's category table: a category button's name, the modes that
// offer it, how it is chosen, whether its strip starts with a clear button, and the
// size of one strip item and the gap after it, in stage units.
struct WardrobeCategory {
    const char* name;
    bool dressup, makeup;
    ChosenBy chosenBy;
    bool clearButton;
    double itemWidth, gap;
};

// A strip size that differs from the defaults, for the category named `nume`.
struct SpecialWidth {
    std::string nume;
    double width, distance;
};

// The fairies' looks and the wardrobe's lists: which element keys belong to which fairy
// and mode, which are painted, and how wide each category's strip items are. The shared
// record `Repository` carries all of these as its own members.
struct WardrobeData {
    static inline const std::string PERS1_NAME = "Vivuva";
    static inline const std::string PERS2_NAME = "Faylinn";
    static inline const std::string PERS3_NAME = "Crysta";
    static inline CharacterRecord PERS1, PERS2, PERS3;

    static inline const std::vector<std::string> PERS_ARRAY_DRESSUP_1{"eyeA", "lipsA", "eyelashesA"};
    static inline const std::vector<std::string> PERS_ARRAY_DRESSUP_2{"eyeB", "lipsB", "eyelashesB"};
    static inline const std::vector<std::string> PERS_ARRAY_DRESSUP_3{"eyeC", "lipsC", "eyelashesC"};
    static inline const std::vector<std::string> PERS_ARRAY_MAKEUP_1 = PERS_ARRAY_DRESSUP_1;
    static inline const std::vector<std::string> PERS_ARRAY_MAKEUP_2 = PERS_ARRAY_DRESSUP_2;
    static inline const std::vector<std::string> PERS_ARRAY_MAKEUP_3 = PERS_ARRAY_DRESSUP_3;
    static inline const std::vector<std::string> COMMON_DRESSUP_ELEMENTS{
        "tiara", "earrings", "hair",  "eyebrows", "eyeshadow", "blush", "overtop", "necklace", "bag",
        "top",   "bottom",   "dress", "bracelet", "manusi",    "shoes", "wings",   "magic",    "flowers"};
    static inline const std::vector<std::string> COMMON_MAKEUP_ELEMENTS{"tiara",     "earrings", "hair",    "eyebrows",
                                                                        "eyeshadow", "blush",    "necklace"};
    static inline const std::vector<std::string> COLORING_ELEMENTS{
        "lipsA", "lipsB", "lipsC", "eyeshadow", "eyelashesA", "eyelashesB", "eyelashesC", "blush"};
    // The keys of the figure being composed; whoever composes a figure sets it.
    static inline std::vector<std::string> TOTAL_ELEMENTS_ARRAY;
    // Categories whose strip has no clear button: a fairy always wears one of these.
    static inline const std::vector<std::string> specialElementsArray{"hair", "eyebrows", "dress",
                                                                      "eye",  "top",      "bottom"};

    static inline const double elementsWidth = 100;
    static inline const double distanceBetweenObject = 20;
    // The lips row is there twice; the lookup takes the last matching row.
    static inline const std::vector<SpecialWidth> specialWidthArray{
        {"lips", 80, 30},     {"bracelet", 60, 30},   {"bag", 60, 30},  {"lips", 80, 30},     {"earrings", 90, 50},
        {"necklace", 80, 25}, {"eyelashes", 100, 50}, {"eye", 100, 80}, {"eyebrows", 100, 50}};

    // Fairy n's record, name and key lists, n = 1 to 3 (anything else reads as fairy 1).
    static CharacterRecord& persRecord(int fairy);
    static const std::string& persName(int fairy);
    static const std::vector<std::string>& persDressupArray(int fairy);
    static const std::vector<std::string>& persMakeupArray(int fairy);
    // The fairy's own list followed by the common list of the mode: the keys a figure shows.
    static std::vector<std::string> dressupKeys(int fairy);
    static std::vector<std::string> makeupKeys(int fairy);

    static bool isColoring(const std::string& key);
    // "A", "B" or "C": the letter of a per-fairy category's key.
    static std::string persLetter(int fairy);
    // The element key of a category for fairy n: the bare name of a common category, the
    // name and the fairy's letter for "eye", "lips" and "eyelashes".
    static std::string elementKey(const std::string& category, int fairy);

    struct StripSize {
        double width, distance;
    };
    // The strip geometry of a category: the defaults unless a row of `specialWidthArray`
    // names it, the last such row winning.
    static StripSize stripSize(const std::string& category);

    // Every category of the wardrobe, in the order of its table.
    static const std::array<WardrobeCategory, 21>& categories();

    // Back to the empty records of a fresh launch.
    static void resetWardrobe();
};

}  // namespace game
