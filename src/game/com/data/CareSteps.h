#pragma once
#include "com/data/StepRecord.h"

namespace game::careSteps {

// The ordered tools of the three care screens, built once and never changed.
extern const StepTable cleanup;   // facial cleanup
extern const StepTable hair;      // hair care
extern const StepTable manicure;  // hand care

}  // namespace game::careSteps
