#pragma once

// The small explanatory sketch at the top left of the pair windows: a shaft
// on two tapered roller bearings in housings, with the load arrows and the
// two input dimensions U12 and xF.
namespace tapered {

// Draws at the kit's scale Ko = 5 (left at 5) with the left end of the
// spacing at the model point (5x, 5y), page (x, 184 - y): arrangement 1
// back to back, any other face to face; the bearings of catalog rows
// leftNo and rightNo (fixed example sizes) spaced S model mm. A zero
// argument takes its default (20, 140, 70, 50, 150); a row outside the
// catalog takes the default row.
void gMidasi_BeaT(int arrangement, float x, float y, int leftNo, int rightNo, float S);

}  // namespace tapered
