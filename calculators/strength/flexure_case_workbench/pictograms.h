#pragma once

// The small beam pictures of flexure_case_workbench, drawn with the drawing
// kit on PubObj in model mm (y upward).
namespace flexure_case_workbench {

// The pictogram of case N (1..26): supports, loads, beam line and centre
// line, the beam's left end at (x, y), length s.
void gBeam_Midasi(int N, float x, float y, float s);

// A moment-load mark at (x, y), half-height s: dir 1 anticlockwise, any
// other value clockwise.
void gBeam_Moment_Mark(int dir, float x, float y, float s);

// The heading picture of case `typ`: its pictogram with the dimension
// labels of the case (L, X, L1, L2, ...).
void gMidasi_2(int typ, float x, float y, float s);
// The same for the chosen case TYP.
void gMidasi_2(float x, float y, float s);

}  // namespace flexure_case_workbench
