#pragma once
#include <cstddef>
#include <functional>

namespace game {

using ScreenCallback = std::function<void()>;

// Every screen the controller can show; each has one row in the screen table.
enum class ScreenId {
    Intro,
    PlayerSelect,
    Village,
    Cleanup,
    Hair,
    Dressup,
    Photo,
    ManicureAnim,
    Manicure,
    Puzzle,
    Jumper,
    // Not a screen but how many there are: new screens go above it.
    Count,
};
inline constexpr std::size_t ScreenCount = static_cast<std::size_t>(ScreenId::Count);

// The ways out of a screen, by name rather than by position: a screen opens its
// successor by what it is and removes itself with `destroySelf`, so handing a screen
// its callbacks in the wrong order cannot compile.
struct ScreenRoutes {
    // Creates that screen, reports its view and puts it on top of the controller.
    std::function<void(ScreenId)> open;
    // Removes this screen from the controller and forgets it.
    ScreenCallback destroySelf;

    void toHub() const { open(ScreenId::Village); }
    // The opening of `id` as a plain callback, for screens that hold their successor.
    ScreenCallback to(ScreenId id) const {
        return [open = open, id] { open(id); };
    }
};

}  // namespace game
