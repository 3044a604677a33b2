/*
 * Turns a chosen linkage into what an animation needs: a refusal text for unusable boxes, carrier
 * sizes proportional to the work length, a drawing scale and a placed Linkage. The scale must be
 * found before the linkage, whose page margins are multiples of Ko. The step angles then give the
 * crank positions to solve.
 */
#include "bent_coupler/animation.h"

#include "angle_steps/angle_steps.h"
#include "drawing/scale.h"

namespace bent_coupler {

std::string animationInputFault(const AnimationInput& in) {
    struct Box {
        float value;
        const char* name;
    };
    const Box boxes[] = {
        {in.Lw, "ﾜ-ｸ 長さ"}, {in.R1, "R1"}, {in.R2R1, "R2/R1"}, {in.L1R1, "L1/R1"}, {in.L2L1, "L2/L1"}};
    // The negated test refuses a NaN along with zero and negatives; the first bad box is the one
    // named.
    for (const Box& b : boxes)
        if (!(b.value > 0)) return std::string(b.name) + " を 正の数に 訂正して下さい";
    return {};
}

CarrierSizes carrierSizes(float Lw) {
    CarrierSizes c;
    c.a = 0.015f * Lw;
    c.e = 0.19f * Lw;
    c.S = 0.03f * Lw;
    c.t = 0.3f * c.S;
    c.U = 0.019f * Lw;
    c.w = 0.25f * Lw;
    c.dW = c.a + c.U + c.S;
    return c;
}

float animationScale(const AnimationInput& in) {
    return drawing::gScale(0, in.gWidth + 0.95f * in.Lw, 7, in.gHeight, 2);
}

Linkage animationLinkage(const AnimationInput& in, float Ko) {
    Linkage k;
    k.R1 = in.R1;
    k.R2 = in.R2R1 * in.R1;
    k.L1 = in.L1R1 * in.R1;
    k.L2 = in.L2L1 * k.L1;
    k.aBend = in.aBend;
    k.P1 = {in.gX1 + in.Lw / 2 + 15 * Ko, in.gY1 + 30 * Ko};
    // Placed from the offsets in the input, not by placePivots, so U89, V89, P8 and P9 stay 0.
    k.P2 = {k.P1.x + in.X21, k.P1.y + in.Y21};
    k.startAngle = in.start;
    k.endAngle = in.end;
    return k;
}

std::vector<float> stepAngles(float start, float end, int steps) {
    if (!(start <= end)) return {};
    return angle_steps::evenAngles(start, end, steps);
}

}  // namespace bent_coupler
