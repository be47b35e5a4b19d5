#pragma once
#include <array>

#include "runtime/display/Clip.h"

// The pictures of the puzzle: scenes of the fairy world a child knows at a glance,
// each drawn in a square of 600 units from (0, 0), with the five cells of a six by
// six grid whose pieces are cut out for the player to put back.
namespace art::puzzle {

inline constexpr double PictureSize = 600;
inline constexpr int Grid = 6;
inline constexpr double Cell = PictureSize / Grid;

struct GridCell {
    int col, row;
};

struct Picture {
    void (*draw)(rt::Clip&);
    std::array<GridCell, 5> pieces;
};

const std::array<Picture, 6>& pictures();

}  // namespace art::puzzle
