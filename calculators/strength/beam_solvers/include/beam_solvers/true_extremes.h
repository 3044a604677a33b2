#pragma once

// The true extremes of the current SI beam (beam_si model and E_ rows
// 0..Ei_MAX as a window left them): the bending moment over the named
// points, every load position, both ends of every distributed load and every
// point of zero shear inside a distributed load, and the deflection over
// those points and a fine grid. The solvers' Moment_max and Defl_max are the
// absolute extremes of this routine, so no load arrangement can pass an
// undersized section by peaking between the named points.
namespace beam_si {

struct TrueExtremes {
    bool ok = false;        // false when the beam cannot be solved (the solver's refusal)
    float momentMax = 0;    // most sagging moment, N*m (signed, unrounded)
    float momentMaxAt = 0;  // where, mm from the left end (cantilever: from the clamp)
    float momentMin = 0;    // most hogging moment, N*m
    float momentMinAt = 0;
    float deflectionMax = 0;  // highest deflection (upward positive), mm
    float deflectionMaxAt = 0;
    float deflectionMin = 0;  // lowest deflection, mm
    float deflectionMinAt = 0;
};

// Beam on two supports with overhangs and cantilever. Neither changes the
// result tables or shows a message; ok is false where the solver would
// refuse the beam.
TrueExtremes Mend_15();
TrueExtremes Mend_45();

}  // namespace beam_si
