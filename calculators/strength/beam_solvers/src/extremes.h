#pragma once
#include "beam_layout.h"

// The extremes of a beam over its whole length, in its own units (N*mm or
// kgf*mm, mm), signed, with their places.
namespace beam_core {

struct Extremes {
    double shearMax = 0, shearMaxAt = 0;
    double shearMin = 0, shearMinAt = 0;
    double momentMax = 0, momentMaxAt = 0;
    double momentMin = 0, momentMinAt = 0;
    double deflectionMax = 0, deflectionMaxAt = 0;
    double deflectionMin = 0, deflectionMinAt = 0;
    double slopeMax = 0, slopeMaxAt = 0;
    double slopeMin = 0, slopeMinAt = 0;
};

// Steps of the deflection grid over the beam's length.
inline constexpr int kDeflectionGridSteps = 200;

// The bending moment is piecewise linear or quadratic between the
// breakpoints (ends, supports, mid-span, load positions, stretch ends): its
// extremes lie at a breakpoint (either side of it) or where the shear, linear
// between them, passes zero. The deflection is sampled at the breakpoints
// and a grid of kDeflectionGridSteps equal steps, and every sign change of
// the slope between two samples is narrowed down to the point of zero slope.
// The shear, linear between breakpoints, peaks on either side of one; the
// slope peaks on the same samples or where the moment passes zero between
// two of them (narrowed down the same way).
Extremes extremesOf(const Beam& beam);

}  // namespace beam_core
