#pragma once

// The true extremes of the current SI beam (beam_si model and E_ rows
// 0..Ei_MAX as a window left them): the bending moment at the named points,
// every load position, both ends of every distributed load and every point
// of zero shear inside a distributed load, and the deflection on those
// points and a fine grid. The solver's own Moment_max and Defl_max only look
// at X, the supports and mid-span, which can pass an undersized section.
namespace beam_si {

struct TrueExtremes {
    bool ok = false;        // false when the solver refused the beam (its message shown)
    float moment = 0;       // largest |moment|, N*m, 3 significant digits
    float momentAt = 0;     // where, mm from the left end (cantilever: from the clamp)
    float deflection = 0;   // largest |deflection|, mm, 3 significant digits
    float deflectionAt = 0;
};

// Beam on two supports (Beam_15_SI) and cantilever (Beam_45_SI). Each
// leaves the solver's tables as the last evaluation left them.
TrueExtremes Mend_15();
TrueExtremes Mend_45();

}  // namespace beam_si
