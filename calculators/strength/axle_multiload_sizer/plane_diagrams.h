#pragma once

// Form3: the two load planes of the adopted shaft side by side, each with
// its loads, bending-stress and deflection curves, extremes, reactions and
// load list.
namespace axle_multiload_sizer {

// The whole drawing, recomputed from the selection's plane lists and the
// adopted shaft; E_ and Ei_MAX come back as they were.
void Form3_Load();
// The same drawing on the list page shown (Form3_Load shows the first).
void Form3_Draw();

// One plane's load list with its caption, table origin (x, y): the vertical
// plane from its own-weight row, the horizontal from row 1.
void Print_Dv(float x, float y);
void Print_Du(float x, float y);

// Both lists shown from their first page; the page frame's state for the
// page shown; optPrint(option) on Form3: the first or the next page.
void resetPlaneListPage();
void showPlaneListPageControls();
void turnPlaneListPage(int option);

}  // namespace axle_multiload_sizer
