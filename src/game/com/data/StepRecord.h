#pragma once
#include <string>
#include <vector>

namespace game {

// One tool of a care screen. Its name ties it to its artwork (NAME + "Btn" in a step
// group, NAME + "Bifa" its check mark, NAME + "Mask" the overlay it reveals, NAME +
// "Remove" + N the objects it fades away); its flags and type choose what the care
// engine does while the tool is held, dragged and released.
struct StepRecord {
    std::string nume;
    bool flip;                     // turned and mirrored by the half of the stage it is dragged on
    bool animBtn;                  // its group holds NAME + "Anim", played while the tool is held
    bool animDown;                 // unused by every table; kept for the artwork's contract
    int dragRotation;              // degrees while dragged
    bool animDraged;               // the button holds a child `anim`, played while dragged
    std::string specialAnimation;  // "none" or "removeObject"
    int animationType;             // 1, 2, 3, 4, 5 or 7: the behaviour family
};

using StepTable = std::vector<StepRecord>;

}  // namespace game
