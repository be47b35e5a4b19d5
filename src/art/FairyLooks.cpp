#include "art/FairyLooks.h"

#include <array>

#include "art/DefaultLookArt.h"
#include "art/Draw.h"
#include "art/EyeArt.h"
#include "art/FairyArt.h"
#include "art/FigureAnchors.h"
#include "art/Palette.h"

namespace art {

using namespace colour;

namespace {
// Vivuva: fair and rosy, freckled, sky-blue eyes, strawberry hair, butterfly wings.
// Faylinn: warm honey-tan, elf ears, leaf-green eyes, golden hair, dragonfly wings.
// Crysta: deep brown, a star beauty spot, violet eyes, plum-black hair, icy crystal wings.
const std::array<FairyLook, 3> kLooks{{
    {"Vivuva", 0xFFE4D6, 0xF7C4B0, 0xC97F72, 0xFF9FB8, 0xF07FA8, 0xC24F83, 0x6FC3F5, 0x2F78C2, 0xF0668F, lavender,
     lilac, lilac, violet, true, false, false},
    {"Faylinn", 0xF0C097, 0xD99B72, 0x9E5F43, 0xF59A86, 0xFFCF5A, 0xD8943A, 0x8EDB6A, 0x3E9A4A, 0xF27D6E, mint,
     mix(mint, lagoon, 0.4), mint, mix(lagoon, violet, 0.3), false, true, false},
    {"Crysta", 0xA5684A, 0x87503A, 0x5A2E25, 0xD9707A, 0x5B3563, 0x2F1738, 0xB68CFF, 0x6A3FC8, 0xC7457A, rose,
     raspberry, sky, lagoon, false, false, true},
}};
}  // namespace

const FairyLook& fairyLook(int fairy) { return kLooks[fairy >= 1 && fairy <= 3 ? fairy - 1 : 0]; }

std::shared_ptr<rt::Clip> makeFairyHead(int fairy, double scale, bool eyesClosed, int eyeVariant) {
    // Her default look's eyes: the ones she starts the game with.
    constexpr int kDefaultEyes[3] = {9, 6, 4};
    auto head = std::make_shared<rt::Clip>();
    head->setScale(scale);
    auto face = std::make_shared<rt::Clip>();
    face->setPosition(-figure::headCentre.x, -figure::headCentre.y);
    head->addChild(face);
    drawFairyHeadSkin(addShape(*face), fairy);
    if (eyesClosed) {
        addClosedEyes(*face, fairy);
    } else {
        addEyes(*face, fairy, eyeVariant != 0 ? eyeVariant : kDefaultEyes[fairy >= 1 && fairy <= 3 ? fairy - 1 : 0]);
        drawDefaultLashes(addShape(*face), fairy);
    }
    drawDefaultBrows(addShape(*face), fairy);
    drawDefaultHair(addShape(*face), fairy);
    return head;
}

char fairyLetter(int fairy) { return static_cast<char>('A' + (fairy >= 1 && fairy <= 3 ? fairy - 1 : 0)); }

}  // namespace art
