/*
 * Holds the constant tool tables of the three care screens, one positional record per tool.
 * Including the header matters: its extern declarations give these const objects external linkage,
 * which they would otherwise lack.
 */
#include "com/data/CareSteps.h"

namespace game::careSteps {

namespace {
// Swapping two of these flags within a row still compiles, so check edits against the column list.
constexpr bool no = false, yes = true;
}

// Columns: nume, flip, animBtn, animDown, dragRotation, animDraged, specialAnimation, type.

const StepTable cleanup{
    {"mascaVerde", no, no, no, 0, no, "none", 1},
    {"mascaAlbastra", no, no, no, 0, no, "none", 1},
    {"mascaRoz", no, no, no, 0, no, "none", 1},
    {"mascaMaro", no, no, no, 0, no, "none", 1},
    {"mascaCearcane", no, no, no, 0, no, "none", 2},
    {"dus1", no, no, no, 0, yes, "none", 4},
    {"dus2", no, no, no, 0, yes, "none", 4},
    {"dus3", no, no, no, 0, yes, "none", 4},
    {"dus4", no, no, no, 0, yes, "none", 4},
    {"cos", no, no, no, 0, no, "removeObject", 5},
    {"shadowCos", no, no, no, 0, no, "removeObject", 5},
    {"penseta", no, no, no, 0, no, "removeObject", 3},
};

// The names dus1 to dus3 also occur in the cleanup table, there without flip, so a name identifies
// a tool only within its own table.
const StepTable hair{
    {"dus1", yes, no, no, 0, yes, "none", 4},       {"dus2", yes, no, no, 0, yes, "none", 4},
    {"dus3", yes, no, no, 0, yes, "none", 4},       {"mascaPar", no, no, no, 0, no, "none", 1},
    {"mascaVarfuri", no, no, no, 0, no, "none", 1}, {"spumaPar", no, no, no, 0, no, "none", 1},
    {"parfum", yes, no, no, 0, yes, "none", 3},     {"bigudiu1", no, no, no, 0, no, "none", 7},
    {"bigudiu2", no, no, no, 0, no, "none", 7},     {"bigudiu3", no, no, no, 0, no, "none", 7},
    {"bigudiu4", no, no, no, 0, no, "none", 7},
};

// Only this table uses a non-zero dragRotation: 20 for cuticule and 40 for oil. The oil row reads
// flip yes, animBtn yes, animDown no, animDraged yes, no special animation, type 5.
const StepTable manicure{
    {"cremaMaini", yes, no, no, 0, no, "none", 2},     {"cuticule", yes, no, no, 20, yes, "none", 2},
    {"acetona", no, no, no, 0, no, "removeObject", 5}, {"starManicure", no, no, no, 0, no, "removeObject", 5},
    {"oil", yes, yes, no, 40, yes, "none", 5},         {"trandafir", no, no, no, 0, no, "removeObject", 5},
    {"mainiInApa", no, no, no, 0, no, "none", 7},      {"prosop", no, no, no, 0, yes, "removeObject", 3},
};

}  // namespace game::careSteps
