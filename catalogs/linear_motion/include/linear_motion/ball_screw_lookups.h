#pragma once
#include <string>

#include "fw/table.h"

// Small lookups that go with the rolled ball-screw catalog. Lengths in mm.
namespace linear_motion {

// Lead_Dia_(Ph, 1..n): the shaft diameters BSc_Dia_By_Lead last listed for
// lead Ph; rows 0..100 (the lead), columns 0..6.
extern fw::Table2<float> Lead_Dia_;

// Accuracy grade ("C0" .. "C10") for a positioning accuracy e over a travel
// L: by the error per 300 mm, x = 3e5 * e / L in um, the upper bound of each
// band belonging to the grade. "" when no grade follows from the input
// (L not above 0, e negative, either not a number).
std::string BSc_Grade(float L, float e);

// Lists the shaft diameters offered for lead Ph in Lead_Dia_(Ph, 1..n) and
// returns n; 0, with nothing written, for a lead it does not list.
float BSc_Dia_By_Lead(float Ph);

// Buckling load d1^4 * eta / L^2 of a shaft of root diameter d1 between
// mounting points L, eta 1300, 10000, 20000 for mounting methods Typ 1, 2,
// 3. 0 for any other Typ, for L not above 0 and where the load has no
// finite single-precision value.
float BSc_Buckling(float Typ, float d1, float L);

// Allowable axial load 116 * d1^2 (N) for root diameter d1; 0 where it has
// no finite single-precision value.
float BSc_Axial_Max(float d1);

// Thread root diameter for shaft diameter d and lead Ph, by the routine's
// own list (some diameters by lead; 0 for a lead the diameter does not
// list). A diameter not in the list shows a message and gives 0.
float BSc_Root_Dia(float d, float Ph);

}  // namespace linear_motion
