#include <cmath>
#include <string>

#include "flat_lever_sizer.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/text.h"
#include "graphs/curves.h"
#include "graphs/loglog_axes.h"
#include "graphs/markers.h"

namespace flat_lever_sizer {

void Graph_Arm() {
    // The slenderness of the last calculation; none yet: nothing to chart.
    if (!(Lam > 0) || !std::isfinite(Lam)) return;
    const float ta = requiredThickness(100, Lam);
    const float tb = requiredThickness(2000, Lam);
    graphs::Grid_LL(10, 170, 15, 170, 100, 2000, ta, tb, "板ｱｰﾑ 長さ (mm)",
                    "細長比 = " + fw::NumTextSigned(Lam) + " の 時  細長比から求めた 所要板厚 (mm)");
    graphs::Grid_LL_Line(.9001f, 100, ta, 2000, tb);
    float lPrev = 100;
    for (float t : kThicknesses) {
        const float lk = fw::Pround(t * Lam / std::sqrt(12.0), 0);
        graphs::Grid_LL_Line(.9003f, lPrev, t, lk, t);
        graphs::Grid_LL_M_Typ(.0091f, lk, t, 4, -60, "T " + fw::NumTextSigned(t) + "    L " + fw::NumTextSigned(lk));
        if (lk >= 2000) break;
        lPrev = lk;
    }
    fw::Moji_XY(0, 21, 171, 10, "T = Sqr(12) * ｱｰﾑ長さ / 細長比");
}

}  // namespace flat_lever_sizer
