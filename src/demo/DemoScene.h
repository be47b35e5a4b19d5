#pragma once
#include <string>

namespace demo {

// A small scene that shows the runtime at work: scenery reaching past the stage,
// outlined vector shapes, a tween going back and forth, a blinking clip with labels
// and a frame action, a text, and a button that plays a sound. Its objects carry
// instance names so that scripted sessions can reach them.
void launch();

// "taps N": how often the button was tapped since start-up.
std::string traceState();

}  // namespace demo
