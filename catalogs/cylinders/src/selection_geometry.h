#pragma once

// The lever-arm geometry of the cylinder selection, in model mm (y up):
// the arm of radius Rc swings about A from position 2 (horizontal, to the
// left) up through A_Swing degrees to position 1; the cylinder pushes from
// its head pin C to the arm end, Lcu long at position 2 and Lcs at 1.
namespace cylinders::selection {

struct Pt {
    float x = 0, y = 0;
};

struct Swing {
    Pt A, P1, P2, C;
    float Ra1 = 0, Ra2 = 0;  // arms of the cylinder's line about A at positions 1 and 2
};

// The geometry for an arm radius, with the current Lcs, Lcu and A_Swing.
Swing swingAt(float rc);

// The bore-80 figure of a geometry (scale 1/5, Ko already 5).
void drawSwing(const Swing& s);

}  // namespace cylinders::selection
