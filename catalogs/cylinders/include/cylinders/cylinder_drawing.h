#pragma once

// A catalog cylinder drawn to scale between its two pins with the drawing
// kit (model coordinates, Ko, Xoo, Yoo), and the pin eye of its eye ends.
namespace cylinders {

// Draws the cylinder of type Kc, bore Dc and stroke Sc (module globals,
// with the knuckle spans L_kn_T, L_kn_B and N_Cyl, P_Cyl for the knuckle
// sizing) on PubObj: head pin at (x, y), the rod pin in direction `angle`
// (degrees), the rod out by `extension` (0 up to Sc; more shows the full
// stroke). The decimals of t are the colour and width decimals of the
// line-type code (0 is taken as .0001); a negative t also lengthens the rod
// by a*Sc + b of the catalog.
//
// Leaves Cyl_, Ic, Saba, the knuckle widths and pins (types 1 to 4),
// L_Pin_Pin and the outline in V_: row i point i, column 1 its distance
// along the axis from the head pin, 2 its distance from the axis, 3 zero.
//
// A missing setting, a type outside 1..6, a bore the type lacks, a knuckle
// that cannot be sized, or an eye the catalog gives no dimensions for is
// reported in a box (titled "Sub gCyl", "SUB gCyl" or "Function SL_Bkn")
// and nothing is drawn.
void gCyl(float t, float x, float y, float angle, float extension);

// A pin eye: a boss of radius Rb round the pin of diameter Dp at (x, y),
// the neck W wide with straight flanks K long ending at the body face L
// from the pin in direction `angle`, the first flank Wa from the axis (to
// the right looking along `angle`), the second W - Wa on the other side.
// Only the decimals of t are used (0: .0001). A boss that does not fit
// inside its corners ends the program (AcsD).
void gCyl_Pin(float t, float x, float y, float angle, float L, float W, float K, float Wa, float Rb, float Dp);

// Whether an eye of these dimensions can be drawn: a boss of positive
// radius that the tangents from both neck corners can reach.
bool eyeFits(float L, float W, float K, float Wa, float Rb);

}  // namespace cylinders
