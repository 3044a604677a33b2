/*
 * Computes the printed shaft twist in double; the negated check gives 0 for NaN too.
 */
#include "torsion/shaft_twist.h"

#include "fw/rounding.h"

namespace torsion {

float shaftTwistDegM(float tq, float d) {
    if (!(d > 0)) return 0;
    const double d4 = static_cast<double>(d) * d * d * d;
    return fw::Pround_Sig(kShaftTwistFactor * tq / d4, 3);
}

}  // namespace torsion
