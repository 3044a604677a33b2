#pragma once
#include "fw/table.h"

// The torsion constants of every catalog section offered as a tie member
// (SI: G 79380 N/mm^2, mm), one table per family with the catalog's row
// numbers, every value to 3 significant digits: column 0 the rigidity
// Re = G J (N*mm^2/rad); for the square and rectangular pipes column 3 the
// area Ae (mm^2) enclosed by the wall's mid-line and column 4 its length
// Se (mm); for the channels closed by a plate across their flange tips
// column 3 Ae and column 4 the sum of length / thickness around the cell.
namespace torsion {

extern fw::Table2<float> Maru_Tw_;
extern fw::Table2<float> Sgp_Tw_;
extern fw::Table2<float> Sch80_Tw_;
extern fw::Table2<float> Sch160_Tw_;
extern fw::Table2<float> PipeS_Tw_;
extern fw::Table2<float> PipeC_Tw_;
extern fw::Table2<float> Chan_Tw_;

// Fills the seven tables from the steel catalog, which catalogs::
// Katakou_Data has filled.
void d_Twist();

// One channel H x B, web t1, flange t2 (at B/2 from the web; its inner face
// slopes at 5 degrees), closed by a plate tp thick flush with the flange
// tips: Re, Ae and the length / thickness sum.
struct ClosedChannel {
    float Re, Ae, sum;
};
ClosedChannel closedChannel(float H, float B, float t1, float t2, float tp);

}  // namespace torsion
