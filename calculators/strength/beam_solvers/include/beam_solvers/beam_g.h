#pragma once
#include "fw/table.h"

// The gravitational beam model (kgf, kgf/m, kgf*m, kgf/mm^2, mm, cm^4): the
// same layout as the SI model, loads in rows 1..fw::Ei_MAX of E_, moments
// stored hogging positive, the shear at a jump taken on one side as there.
namespace beam_g {

extern float YM;
extern float U12, U24, U45, U15;
extern float Ix, Ix12, Ix24, Ix45;  // a zero segment value takes the default of the Parts' rules per call

extern fw::Table2<float> Shear_, Moment_, Defl_, Slope_, React_;

void Beam_15(float X);
void Beam_45(float X);

}  // namespace beam_g
