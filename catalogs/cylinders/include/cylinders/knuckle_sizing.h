#pragma once
#include <array>

// The square-bar knuckle at a cylinder end: the smallest bar of the list
// whose bending stress (14 kgf/mm^2 allowed) and deflection (span/500
// allowed, E = 21000 kgf/mm^2) hold under the cylinder's thrust, at least
// 1.6 times the diameter of its pin. The pin is sized by the pin module
// from half the thrust of all cylinders, every other argument defaulted.
//
// Inputs are the module globals N_Cyl, Kc, Dc, P_Cyl, L_kn_T and L_kn_B
// (cylinder_state.h). One cylinder loads the bar in the middle of its span;
// two load it at l = 0.6 Dc from each end (plus half the difference of the
// spans for the head-side bar).
namespace cylinders {

inline constexpr std::array<float, 22> kKnuckleWidths{22,  25,  28,  32,  38,  44,  50,  55,  65,  75,  90,
                                                      100, 110, 120, 130, 140, 150, 200, 300, 400, 500, 1000};

struct Knuckle {
    float width = 0;  // 0: not sized (the user has been told why)
    float pin = 0;    // pin diameter; 0 when not sized
};

// Sizes the knuckle of span L. On success V_(1..5, 1) receive the pin
// diameter, the bending stress, the deflection, the span over the
// deflection (three significant digits) and the load distance l (0 for one
// cylinder). A misuse or a bar that cannot be sized shows a box titled
// "Function SL_Bkn" and gives width and pin 0, leaving V_ as it was.
Knuckle sizeKnuckle(float L);

// The knuckle width of span L (sizeKnuckle(L).width).
float SL_Bkn(float L);

// Types 2 and 4 have a knuckle at each end; types 1 and 3 at the rod only.
bool twoKnuckleType();

// Sizes the knuckles of the current cylinder into B_Kn_T, Dp_Cyl_T (rod
// side, types 1..4) and B_Kn_B, Dp_Cyl_B (head side, types 2 and 4). All
// four are set together: a type without a knuckle at an end gets 0 there,
// and a knuckle that cannot be sized (after sizeKnuckle's message) leaves
// all four 0 and returns false. No width or pin of an earlier cylinder is
// left behind either way.
bool sizeKnuckles();

}  // namespace cylinders
