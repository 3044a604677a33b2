#pragma once

// The true extremes of the current gravity beam (beam_g model and E_ rows
// 1..Ei_MAX as a window left them), in the units and signs of the gravity
// result tables: shear kgf, bending moment kgf*m hogging positive,
// deflection mm upward positive, slope rad. Moment and deflection come from
// the solvers' own search over the whole beam (load positions, both ends of
// every distributed load, points of zero shear, a fine grid with the points
// of zero slope); shear from both sides of every breakpoint, between which it
// is linear; slope from the same grid with the points of zero moment. A
// window's table of evaluation points can miss a peak between two points;
// these values cannot.
namespace beam_g {

struct TrueExtremes {
    bool ok = false;  // false when the beam cannot be solved (the solver's refusal)
    float shearMax = 0, shearMaxAt = 0;
    float shearMin = 0, shearMinAt = 0;
    float momentMax = 0, momentMaxAt = 0;  // places in mm from the left end (cantilever: from the clamp)
    float momentMin = 0, momentMinAt = 0;
    float deflectionMax = 0, deflectionMaxAt = 0;
    float deflectionMin = 0, deflectionMinAt = 0;
    float slopeMax = 0, slopeMaxAt = 0;
    float slopeMin = 0, slopeMinAt = 0;
};

// Beam on two supports with overhangs (Beam_15's model) and cantilever
// (Beam_45's). Neither changes the model or the result tables nor shows a
// message; ok is false where the solver would refuse the beam. Rows of an
// unknown kind are left out, as a solver call reports and skips them.
TrueExtremes Mend_15();
TrueExtremes Mend_45();

}  // namespace beam_g
