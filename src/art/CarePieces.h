#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "art/Palette.h"
#include "runtime/display/Clip.h"
#include "runtime/graphics/Graphics.h"

// What the three care rooms and their tools are built from, so that each file draws
// only what is its own: a tool's button, its hidden hit zone and slot shadow, its
// timeline and the animations that loop while it is held; the objects the tools work
// on and the clips with one frame per fairy; the room's wall, shelf boards and the
// counter under the step strip; the dot layer, the zone where sounds start and the
// controls over every care screen; and the strip's step groups with their checks.
namespace art::care {

inline constexpr std::uint32_t silver = 0xD8D4EC;
inline constexpr std::uint32_t chocolate = colour::mix(colour::apricot, colour::plum, 0.55);
inline constexpr std::uint32_t shelfWood = 0xE8C9A8;

// A number as the path strings want it.
std::string num(double v);

// ---- Tools ---------------------------------------------------------------------------

// The button of a tool, named NAME + "Btn".
std::shared_ptr<rt::Clip> toolClip(const std::string& name);
// The hidden box where the tool works, in the tool's units.
void hitZone(rt::Clip& tool, double x, double y, double w, double h);
// A soft plum shadow under a tool standing in its slot.
void slotShadow(rt::Graphics& g, double y, double w);
// Frames 2 to `frames` pose `part` by `pose` (0 at rest, 1 at the middle of the
// timeline), then the tool rests on frame 1 again.
void ownTimeline(rt::Clip& tool, const std::shared_ptr<rt::DisplayObject>& part, int frames,
                 std::function<void(rt::DisplayObject&, double)> pose);
// An animation that rests on frame 1 and loops frames 2 to `frames` while its tool is
// held; its frames are the caller's to draw.
std::shared_ptr<rt::Clip> heldAnim(const std::string& name, int frames, double x, double y);

// ---- What the tools work on ------------------------------------------------------------

// An object a tool plays on frame by frame: it rests on frame 1 and, played on, on its
// last frame; it takes no taps. Its frames are the caller's to draw.
std::shared_ptr<rt::Clip> workedObject(const std::string& name, int frames, double x, double y);
// A clip with one frame per fairy, 1 to 3, each made by `frame`; it takes no taps.
std::shared_ptr<rt::Clip> perFairy(const std::string& name,
                                   const std::function<std::shared_ptr<rt::DisplayObject>(int fairy)>& frame);
// A drop of water (or oil) hanging from its tip, its round end `r` wide around (x, y).
void dropPath(rt::Graphics& g, double x, double y, double r);

// ---- The room ------------------------------------------------------------------------------

// The wall over the whole device, from `top` through `middle` (at `middleAt` of the
// way down) to `bottom`.
void wall(rt::Graphics& g, std::uint32_t top, double middleAt, std::uint32_t middle, std::uint32_t bottom);
// A wooden shelf board `width` wide, its middle at x and its top at y.
void shelfBoard(rt::Graphics& g, double x, double y, double width);

// The counter the step strip stands on (`bgSlider`), reaching past the bottom of any
// screen: its top and outline, a scalloped trim along its edge and the band below it.
struct CounterLook {
    std::uint32_t outline, light, top;
    std::uint32_t scallopOutline, scallop, band;
};
// `extras` draws what is the room's own on the counter, after the band.
std::shared_ptr<rt::Clip> counter(const CounterLook& look, const std::function<void(rt::Graphics&)>& extras);

// The dot layer the masks paint (`maskHolder_mc`) and, hidden, the zone over the fairy
// where sounds and voices start (`soundHolder`).
void addDotLayerAndSoundZone(rt::Clip& screen, double x, double y, double w, double h);
// The more-games button, the menu bar and, over everything, the cover.
void addScreenControls(rt::Clip& screen);

// ---- The step strip --------------------------------------------------------------------------

// The strip's step groups `grup1`, `grup2` …: each the tools of one step (spa tools or
// salon tools by name) spaced `spacing` apart, `crowdedSpacing` when there are more
// than three, with a check beside each tool but the curlers, which share one; and the
// larger `extraChecks` at the end of their step (step number, check name).
void addStepGroups(rt::Clip& strip, const std::vector<std::vector<std::string>>& steps, double spacing,
                   double crowdedSpacing, const std::vector<std::pair<int, std::string>>& extraChecks = {});

}  // namespace art::care
