#include <algorithm>
#include <cmath>

#include "coil_spring_chart.h"
#include "coil_springs/search.h"
#include "fw/rounding.h"
#include "springs/spring_wire_table.h"

namespace coil_spring_chart {

ChartResult chartLines(const ChartInputs& in) {
    ChartResult r;
    const int code = 2 * in.grade;
    const int wires = static_cast<int>(springs::SWP_(0, 0));
    for (int i = 1; i <= wires; ++i) {
        const float d = springs::SWP_(i, 1);
        const float Sa = 0.35f * springs::SWP_(i, code);
        if (Sa == 0) continue;
        // A wire of 0.72 D or thicker cannot be wound on the coil.
        const float pitchRoom = 0.72f * in.D - d;
        if (!(pitchRoom > 0)) continue;
        const float Nmin = fw::Pround(in.St / pitchRoom, 2);
        if (Nmin < r.Nlow) r.Nlow = Nmin;
        const float K0 = kShearModulus * in.St * d * d * d * d / (8 * in.D * in.D * in.D);
        if (!(Nmin > 0)) continue;
        const float Fup = K0 / Nmin;
        const float Flow = K0 / in.Nmax;
        // Above the force that stresses the wire to Sa the spring would not
        // hold its stroke: the line ends there, as it ends at Fmax.
        const float Ftop = std::min(in.Fmax, stressLimitedForce(d, in.D, Sa));
        if (!(Fup >= in.Fmin && Flow < Ftop && in.Fmin < Ftop)) continue;
        // The pitch asks for more turns than the largest count allowed: no
        // spring of this wire (its line would run backwards, left of the
        // turns axis).
        if (!(Nmin < in.Nmax)) continue;
        ChartLine l{i,
                    d,
                    Sa,
                    fw::Pround_Sig(Nmin, 3),
                    fw::Pround_Sig(in.Nmax, 3),
                    fw::Pround_Sig(Fup, 3),
                    fw::Pround_Sig(Flow, 3)};
        if (Fup > Ftop) {
            l.fUp = Ftop == in.Fmax ? in.Fmax : fw::Pround_Sig(Ftop, 3);
            l.nUp = fw::Pround_Sig(K0 / Ftop, 3);
        }
        if (in.Fmin > Flow) {
            l.fLow = in.Fmin;
            l.nLow = fw::Pround_Sig(K0 / in.Fmin, 3);
        }
        r.lines.push_back(l);
    }
    return r;
}

float stressLimitedForce(float d, float D, float Sa) {
    return coil_springs::loadAtStress(coil_springs::wahlFactor(D / d), D, Sa, d);
}

ChartRefusal refusal(const ChartInputs& in, const ChartResult& r) {
    if (!(in.Fmin < in.Fmax)) return ChartRefusal::ForceRange;
    if (!(r.Nlow > 0)) return ChartRefusal::StrokeTooSmall;
    return ChartRefusal::Ok;
}

float turnsAxisEnd(float Nlow, float Nmax) { return Nlow >= Nmax ? Nlow + 10 : Nmax; }

bool usableValue(float v) { return v > 0 && !std::isinf(v); }

}  // namespace coil_spring_chart
