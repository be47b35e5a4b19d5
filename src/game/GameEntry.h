#pragma once
#include <string>

namespace game {

// A fresh start-up of the game on the running stage: every global value back to its
// default, then the entry object is built. Called once per launch (and again when a
// scripted run relaunches the game after it asked to exit).
void launch();

// The global game state, for the trace of a scripted run.
std::string traceState();

}  // namespace game
