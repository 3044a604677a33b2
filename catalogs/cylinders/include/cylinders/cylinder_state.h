#pragma once
#include <cstdint>

#include "catalogs/catalog_table.h"

// The cylinder module's globals: what a caller sets before drawing or
// selecting a cylinder, and what the drawing, the knuckle sizing and the
// selection leave for it to read. Lengths mm, forces kgf, pressures
// kgf/cm^2, angles degrees.
namespace cylinders {

// ---- set by the caller ----
extern int16_t Kc;     // construction type 1..6
extern float Dc;       // nominal bore; a bore of the type's table
extern float Sc;       // nominal stroke
extern float L_kn_T;   // span of the rod-side knuckle bar (types 1..4)
extern float L_kn_B;   // span of the head-side knuckle bar (types 2, 4); above L_kn_T
extern float N_Cyl;    // cylinders driving the load: 1 or 2
extern float P_Cyl;    // hydraulic pressure
extern float A_Swing;  // swing of the arm the selection sizes for

// ---- left by the drawing, the sizing and the selection ----
extern catalogs::CatalogTable Cyl_;  // copy of the current type's table
extern int16_t Ic;                   // row of the current bore in Cyl_
extern float Saba;                   // stroke margin Pround(Dc^0.4, 0)
extern float B_Kn_T, Dp_Cyl_T;       // rod-side knuckle width and pin (0: not sized)
extern float B_Kn_B, Dp_Cyl_B;       // head-side knuckle width and pin (0: not sized)
extern float Dp_Cyl;                 // head round bar of the current row (column 12)
extern float Rc, Lcc, Lcs, Lcu;      // arm radius, mounting distance, pin-to-pin lengths
extern int16_t nSearch;              // bisection steps of the current bore's selection
// Distance along the axis from the head pin to the rod pin of the last
// cylinder drawn (0 when the last call drew nothing).
extern float L_Pin_Pin;

// Every global above and the selection's candidates (Ocyl_) back to zero.
void resetCylinderModule();

// Saba for a bore: Pround(Dc^0.4, 0).
float strokeMargin(float Dc);

}  // namespace cylinders

namespace cylinders {

// Cyl_ := the table of type Kc (rows 0..n, columns 0..21, the rest zero);
// returns n (0 and an empty Cyl_ for a type outside 1..6).
int takeType(int Kc);

}  // namespace cylinders
