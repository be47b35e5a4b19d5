#pragma once

// Where everything sits on a fairy. All three fairies share one body size, so one set of
// anchors serves every wardrobe variant on every fairy: a variant symbol is drawn in these
// figure coordinates and placed at the figure's origin, with no offset of its own.
//
// Figure coordinates: the origin is on the ground between the feet, x grows to the
// fairy's left (the viewer's right), y grows downward, so the head is at negative y.
// The full-length fairy stands about 1050 units tall, hair included, with a large,
// friendly head (a third of her height).
namespace art::figure {

struct Point {
    double x, y;
};

// Overall height from the ground to the top of the hair.
inline constexpr double height = 1050;

// Head: an oval centred here, `headWidth` by `headHeight`.
inline constexpr Point headCentre{0, -830};
inline constexpr double headWidth = 270;
inline constexpr double headHeight = 300;
inline constexpr double headTop = headCentre.y - headHeight / 2;   // -980, the crown (hair sits on it)
inline constexpr double chin = headCentre.y + headHeight / 2;      // -680
inline constexpr double headLeft = headCentre.x - headWidth / 2;   // -135
inline constexpr double headRight = headCentre.x + headWidth / 2;  // 135

// Face. Eyes are mirrored about x = 0: centres at (-eyeX, eyeY) and (eyeX, eyeY).
inline constexpr double eyeY = -815;
inline constexpr double eyeX = 55;
inline constexpr double eyeWidth = 62;   // one eye's white, across
inline constexpr double eyeHeight = 72;  // and top to bottom
inline constexpr double browY = -868;    // middle of the eyebrows
inline constexpr Point nose{0, -770};
inline constexpr Point mouth{0, -730};
inline constexpr double mouthWidth = 46;
inline constexpr double cheekY = -762;  // blush centres, at x = ±cheekX
inline constexpr double cheekX = 82;
inline constexpr double earY = -800;  // earlobes (earrings hang from here), at x = ±earX
inline constexpr double earX = 134;
inline constexpr double earlobeY = -772;

// Torso.
inline constexpr Point neck{0, -675};
inline constexpr double neckWidth = 40;
inline constexpr double shoulderY = -640;  // at x = ±shoulderX
inline constexpr double shoulderX = 100;
inline constexpr Point chest{0, -590};
inline constexpr Point waist{0, -480};
inline constexpr double waistWidth = 110;
inline constexpr Point hips{0, -420};
inline constexpr double hipsWidth = 160;

// Arms hang slightly apart; gloves and bracelets end at the wrists, at (±wristX, wristY).
inline constexpr double elbowX = 140, elbowY = -520;
inline constexpr double wristX = 165, wristY = -400;
inline constexpr double handY = -360;  // middle of the hand (magic wands and flowers are held here)

// Legs: knees, ankles and feet at x = ±(their x).
inline constexpr double kneeX = 42, kneeY = -220;
inline constexpr double ankleX = 40, ankleY = -40;
inline constexpr double footX = 45, footY = 0;

// Wings grow from here, behind the body; each wings symbol is drawn around it and flaps
// by its horizontal scale, so it must be symmetric about x = 0.
inline constexpr Point wingRoot{0, -600};

// Hem lines for skirts and dresses.
inline constexpr double hemKnee = -250;
inline constexpr double hemMini = -340;
inline constexpr double hemAnkle = -70;

}  // namespace art::figure
