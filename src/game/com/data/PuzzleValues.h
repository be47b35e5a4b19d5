#pragma once

namespace game {

// The picture puzzle's tunables, read through `Repository` like every shared value.
struct PuzzleValues {
    // y of the tray row under the picture.
    static inline const double puzzlePozY = 1100;
    // Tray spacing: piece i rests at x = distanceBetwenElements * i.
    static inline const double distanceBetwenElements = 110;
    // A piece dragged below this y goes back to the tray.
    static inline const double Y_LIMIT = 1280;
};

}  // namespace game
