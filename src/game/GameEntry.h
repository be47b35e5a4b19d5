#pragma once
#include <string>

namespace game {

// A fresh start-up of the game on the running stage: every global value back to its
// default, then the entry object is built. Called once per launch (and again when a
// scripted run relaunches the game after it asked to exit).
void launch();

// Every process-wide value of the game back to its launch default: the shared record,
// the screen's arrangement axis, the save data and both sound players. The one reset
// that a launch and every test fixture use, so a value added later is reset everywhere.
void resetRun();

// The global game state, for the trace of a scripted run.
std::string traceState();

}  // namespace game
