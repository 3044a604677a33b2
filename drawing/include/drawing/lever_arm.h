#pragma once
#include <cstdint>

namespace drawing {

// 0 after a call that drew, 1 after a call that found the two arms
// pointing the same way (within 0.1 degree) and drew nothing.
extern int16_t Lever_NG;

// One section of a lever outline, counter-clockwise from arm 1 to arm 2:
// round pin 1's boss (radius R1 about (X1, Y1)) from arm 1's centre line,
// along the outer tangent to the hub (radius Ro about (Xo, Yo)), over the
// hub or through a fillet of Ro / 2 where the arms form an inner corner,
// along the tangent to pin 2's boss and round it to arm 2's centre line.
// Only the decimals of |Typ| count. Bosses inside the hub's reach are
// drawn at the hub's reach. Arms pointing the same way print their two
// directions (y 55 and 60) instead and raise Lever_NG.
void gLever_Arm(float Typ, float Xo, float Yo, float Ro, float X1, float Y1, float R1, float X2, float Y2, float R2);

}  // namespace drawing
