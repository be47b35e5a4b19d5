#pragma once
#include <string>
#include <vector>

#include "runtime/graphics/Graphics.h"

namespace rt {

// Turns SVG path data into move, line, curve and close commands (arcs become cubic
// curves). Throws std::invalid_argument with the offending position.
std::vector<GraphicsCommand> parseSvgPath(const std::string& data);

}  // namespace rt
