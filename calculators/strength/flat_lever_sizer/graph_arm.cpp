#include <cmath>
#include <string>

#include "flat_lever_sizer.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/text.h"
#include "graphs/axes_state.h"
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
    // The axes' ends as laid out (the thickness axis starts no lower than
    // the chart allows): lines and steps stay inside the chart.
    const float thicknessBottom = static_cast<float>(std::pow(10.0, graphs::GLy0));
    const float lineStart = std::fmax(100.0f, static_cast<float>(thicknessBottom * Lam / std::sqrt(12.0)));
    graphs::Grid_LL_Line(.9001f, lineStart, requiredThickness(lineStart, Lam), 2000, tb);
    const float lengthEnd = static_cast<float>(std::pow(10.0, graphs::GLx0 + (graphs::Gx1 - graphs::Gx0) / graphs::GkLx));
    const float thicknessTop = static_cast<float>(std::pow(10.0, graphs::GLy0 + (graphs::Gy1 - graphs::Gy0) / graphs::GkLy));
    float lPrev = 100;
    for (float t : kThicknesses) {
        if (t > thicknessTop * 1.0001f) break;
        const float lk = fw::Pround(t * Lam / std::sqrt(12.0), 0);
        const float drawnTo = std::fmin(lk, lengthEnd);
        graphs::Grid_LL_Line(.9003f, lPrev, t, drawnTo, t);
        graphs::Grid_LL_M_Typ(.0091f, drawnTo, t, 4, -60,
                              "T " + fw::NumTextSigned(t) + "    L " + fw::NumTextSigned(lk));
        if (lk >= 2000) break;
        lPrev = lk;
    }
    fw::Moji_XY(0, 21, 171, 10, "T = Sqr(12) * ｱｰﾑ長さ / 細長比");
}

}  // namespace flat_lever_sizer
