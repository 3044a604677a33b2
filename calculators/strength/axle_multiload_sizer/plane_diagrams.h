#pragma once

// Form3: the two load planes of the adopted shaft side by side, each with
// its loads, bending-stress and deflection curves, extremes, reactions and
// load list.
namespace axle_multiload_sizer {

// The whole drawing, recomputed from the selection's plane lists and the
// adopted shaft; E_ and Ei_MAX come back as they were.
void Form3_Load();

// One plane's load list with its caption, table origin (x, y): the vertical
// plane from its own-weight row, the horizontal from row 1.
void Print_Dv(float x, float y);
void Print_Du(float x, float y);

}  // namespace axle_multiload_sizer
