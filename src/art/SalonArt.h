#pragma once
#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/library/Library.h"

// The salon's two rooms: the hair salon (`hairScreen`, its strip `sliderHair`) with the
// fairy's hair in its three looks, the strands and the dryer helmet; and the hand care
// corner (`manicureAnimScreen`, its strip `sliderManicureANim`) with her hands, the
// bowl of the hand bath (`maskMainiBol`), the towel and the next button
// (`nextBtnManicurecopy`). Their tools are drawn like the spa's.
namespace art {

// A salon tool by its step name ("mascaPar", "bigudiu1", "oil" …), named NAME + "Btn";
// nullptr for a name without a drawing.
std::shared_ptr<rt::Clip> makeSalonTool(const std::string& name);
// The colour of curler `k` (1 to 4), the same on its button and on the strand.
std::uint32_t curlerTone(int k);

void registerHairSalonArt(rt::Library& lib);
void registerHandCareArt(rt::Library& lib);

inline void registerSalonArt(rt::Library& lib) {
    registerHairSalonArt(lib);
    registerHandCareArt(lib);
}

}  // namespace art
