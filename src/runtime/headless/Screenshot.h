#pragma once
#include <string>

namespace rt {

class Stage;

// What the device screen shows now, spare room included, as a PNG of the device's
// size. False when it cannot be written.
bool writeScreenshot(const Stage& stage, const std::string& path);

}  // namespace rt
