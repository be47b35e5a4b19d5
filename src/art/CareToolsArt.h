#pragma once
#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/library/Library.h"

// The care tools as the step slider shows them, each a recognisable object about 110
// units tall centred on its origin, with the parts the care engine drives: `hitZone`
// (hidden; where the tool works), `anim` for tools that play while dragged, and a
// timeline of their own for tools that work on objects (frame 1 at rest).
namespace art {

// A tool by its step name ("mascaVerde", "dus1", "penseta" …), named NAME + "Btn";
// nullptr for a name without a drawing.
std::shared_ptr<rt::Clip> makeCareTool(const std::string& name);
// A check mark, named NAME + "Bifa".
std::shared_ptr<rt::Clip> makeCheckMark(const std::string& name);

// The dot the masks paint with (`maskBubbleDot`) and the point rows `pointPanel3` to
// `pointPanel6` of the step slider.
void registerCareToolsArt(rt::Library& lib);

}  // namespace art
