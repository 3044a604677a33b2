#pragma once
#include <cstdint>

// Round shaft and pin pieces drawn with the drawing kit in model
// millimetres (y up) at the kit's scale Ko. Every size the routines add on
// their own (chamfers, rings, stubs) is in model millimetres too, so it
// shrinks with the scale.
namespace shaft_drawings {

// The end of a shaft lying along x with its axis point at (x, y) and
// diameter D. kind 0: the break symbol (two arcs forming a lens in the
// upper half, one arc in the lower), drawn for angle 0 and left out for
// angle 90 (any other angle is read as 0); kind 1: a chamfered left end
// (the body toward +x, the end face at x - 1); kind 2: a chamfered right
// end (end face at x + 1); any other kind is read as 0. Every kind ends with
// a stub of the axis from x - 2 to x + 2. D = 0 (or no number) gets the
// message "D = 0 " and nothing is drawn; a negative D is taken by its size.
void gShaft_End(int16_t kind, float x, float y, float angle, float D);

// A cantilever pin stepping down from a shaft shoulder at (x, y): the thick
// part of diameter D1 visible over L1 to the left, broken off there; the
// pin of diameter d and length L (shoulder to the retaining ring's inner
// face) with fillets at the shoulder, the ring in its groove and a
// chamfered end. Only the decimals of Typ count (colour and width of the
// axis, break arcs, edges and fillets). The angle is not used. Writes rows
// 1 to 9 of V_.
void gShaft_Cant(float Typ, float x, float y, float angle, float D1, float L1, float d, float L);

// A pin of diameter d with its middle at (x, y), carried by two plates of
// thickness t: the wheel's width W between two collars f high and g long,
// a retaining ring beyond each plate and chamfered ends, and the plates'
// sections below the pin. Only the decimals of Typ count (the axis). The
// angle is not used. Writes rows 1 to 9 of V_.
void gShaft_Both(float Typ, float x, float y, float angle, float d, float W, float f, float g, float t);

}  // namespace shaft_drawings
