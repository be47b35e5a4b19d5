/*
 * Defines the symbol for a column of round buttons over a dark veil, drawn about the bar's own
 * origin. Each button starts as an empty named clip from barButton, which roundButton or
 * twoLookButton then fills with its look. Children stack in the order they are added, so the veil
 * has to come first to lie beneath the buttons.
 */
#include "art/MenuBarArt.h"

#include "art/ButtonArt.h"
#include "art/Draw.h"
#include "art/Palette.h"
#include "art/SymbolNames.h"

namespace art {

using namespace colour;

namespace {
constexpr double kRadius = 47;
constexpr double kIcon = 58;

std::shared_ptr<rt::Clip> barButton(rt::Clip& bar, const std::string& name, double y) {
    auto b = addClip(bar, 0, y, name);
    b->setButtonMode(true);
    return b;
}
}  // namespace

void registerMenuBarArt(rt::Library& lib) {
    lib.defineArt(names::MenuBarSymbol, [](rt::Clip& c) {
        auto veil = makeShape();
        veil->setName(names::BlackScreen);
        veil->graphics().beginFill(shade(violet, 0.75), 0.55);
        // Wide enough to cover a landscape desktop from a bar moved to its far corner.
        veil->graphics().drawRect(-2600, -2600, 5200, 5200);
        veil->graphics().endFill();
        c.addChild(veil);
        // The column advances by 110 from here, and a disc of radius 47 is 94 across, so
        // neighbours keep 16 between them.
        roundButton(*barButton(c, names::RateBtn, 115), kRadius, toneOf(lemon), Icon::Star, kIcon);
        twoLookButton(*barButton(c, names::SoundBtn, 225), kRadius, toneOf(lagoon), Icon::SoundOn, Icon::SoundOff,
                      kIcon);
        roundButton(*barButton(c, names::SaveBtn, 335), kRadius, toneOf(mint), Icon::SavePicture, kIcon);
        // Finished: the way back turns golden and glows.
        twoLookButton(*barButton(c, names::BackBtn, 445), kRadius, toneOf(rose), Icon::Back, toneOf(lemon),
                      Icon::BackDone, kIcon, true);
        twoLookButton(*barButton(c, names::MenuBtn, 0), kRadius, toneOf(violet), Icon::Lines, Icon::Cross, kIcon);
    });
}

}  // namespace art
