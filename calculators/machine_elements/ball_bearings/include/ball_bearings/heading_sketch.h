#pragma once

// The small explanatory sketch at the top left of the two-ball-bearing
// windows: a shaft on a 6305 (left) and a 6204 (right), the axial-load
// arrow and, in the sizer, the radial load with its dimensions xF and
// L_Set. It illustrates the inputs; it never shows the bearings chosen.
namespace ball {

struct HeadingSketch {
    // Model y of the shaft axis (the kit at Ko = 2); the left bearing's
    // centre stands at model x 60.
    float axisY = 252;
    // From the left bearing's centre to the right one's, model mm.
    float gap = 75;
    // The radial-load arrow with "Fr", the leader "xF=0" and the dimensions
    // xF and L_Set.
    bool radialLoad = true;
};

// Draws at Ko = 2 and leaves Ko at 1; uses the point table V_.
void gMidasi_BeaBa(const HeadingSketch& sketch);

}  // namespace ball
