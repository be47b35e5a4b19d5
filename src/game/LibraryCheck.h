#pragma once
#include <functional>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class Library;
}  // namespace rt

namespace game {

// A child the game looks up in a symbol by its instance name.
struct ChildNeed {
    std::string name;
    // The frames the game shows on it (a two-look button needs 2); 0: not a clip.
    int frames = 0;
    // The class the game casts it to, as a readable name and a test; empty: any.
    std::string className{};
    std::function<bool(const rt::DisplayObject&)> isClass{};
};

// A frame label the game plays and the event it then waits for (none: empty).
struct LabelNeed {
    std::string label;
    std::string event{};
};

// What the game asks of one symbol of the artwork.
struct SymbolContract {
    std::string symbol;
    int frames = 0;  // the frames the game shows on the symbol itself
    std::vector<ChildNeed> children{};
    std::vector<LabelNeed> labels{};
};

// Every way the library breaks the game's expectations, one readable line each:
// a symbol linked to a class without art (it would quietly be a plain clip with no
// behaviour), a contract's symbol without art, and a child, frame count, class,
// label or event that a contract asks for and the art lacks. Empty when all holds.
// Creates each contract's symbol once, off the display.
std::vector<std::string> checkLibrary(const rt::Library& library, const std::vector<SymbolContract>& contracts);

template <class T>
ChildNeed childOfClass(std::string name, std::string className, int frames = 0) {
    return {std::move(name), frames, std::move(className),
            [](const rt::DisplayObject& o) { return dynamic_cast<const T*>(&o) != nullptr; }};
}

}  // namespace game
