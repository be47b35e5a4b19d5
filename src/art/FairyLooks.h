#pragma once
#include <cstdint>
#include <memory>

#include "runtime/display/Clip.h"

// The three fairies' own colours and the features that tell them apart at a glance.
// Fairy numbers are 1 to 3, as the game counts them; anything else reads as fairy 1.
namespace art {

struct FairyLook {
    const char* name;
    // Skin: the lit tone, the shaded tone (gradients, under the chin), the outline, the cheeks.
    std::uint32_t skin, skinShade, skinLine, cheek;
    // Her natural hair (eyebrows, lashes and the close-ups of the care screens).
    std::uint32_t hair, hairShade;
    // Eyes: the iris's light centre and dark rim.
    std::uint32_t iris, irisDark;
    std::uint32_t lips;
    // The soft leotard under every outfit, so she is dressed even with nothing chosen.
    std::uint32_t suit, suitShade;
    // Her own wings (the makeup close-up and the character select).
    std::uint32_t wing, wingEdge;
    bool freckles;     // fairy 1: a dusting across the nose
    bool pointedEars;  // fairy 2: little elf ears
    bool beautySpot;   // fairy 3: a tiny star by the eye
};

const FairyLook& fairyLook(int fairy);
// "A", "B" or "C": the letter of the fairy's own wardrobe keys.
char fairyLetter(int fairy);

// A fairy's head for a close-up: her default hair, face, eyes, brows and lashes, built in
// figure units around her head centre and then scaled by `scale`, so the clip's origin is
// the middle of her face. `eyesClosed` draws her with closed, smiling eyes (a mask on);
// `eyeVariant` other than 0 shows that variant of her eyes instead of her default ones.
std::shared_ptr<rt::Clip> makeFairyHead(int fairy, double scale = 1, bool eyesClosed = false, int eyeVariant = 0);

}  // namespace art
