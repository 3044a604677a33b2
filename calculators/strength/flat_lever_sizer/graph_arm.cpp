#include <cmath>
#include <string>
#include <vector>

#include "flat_lever_sizer.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/text.h"
#include "graphs/axes_state.h"
#include "graphs/curves.h"
#include "graphs/label_placer.h"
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
    // The steps of the stair: from the last step's length to this one's.
    struct Step {
        float t, from, to, lk;
    };
    std::vector<Step> steps;
    float lPrev = 100;
    for (float t : kThicknesses) {
        if (t > thicknessTop * 1.0001f) break;
        const float lk = fw::Pround(t * Lam / std::sqrt(12.0), 0);
        steps.push_back({t, lPrev, std::fmin(lk, lengthEnd), lk});
        if (lk >= 2000) break;
        lPrev = lk;
    }
    // Each label clear of the grid lines, the texts and every step.
    graphs::LabelPlacer labels(graphs::frameRoom());
    labels.keepOffTexts();
    labels.keepOffRules();
    labels.keepClear(lineStart, requiredThickness(lineStart, Lam), 2000, tb);
    for (const Step& s : steps) labels.keepClear(s.from, s.t, s.to, s.t);
    for (const Step& s : steps) {
        graphs::Grid_LL_Line(.9003f, s.from, s.t, s.to, s.t);
        labels.Grid_LL_M_Typ(.0091f, s.to, s.t, 4, -60, "T " + fw::NumTextSigned(s.t) + "    L " + fw::NumTextSigned(s.lk));
    }
    fw::Moji_XY(0, 21, 171, 10, "T = Sqr(12) * ｱｰﾑ長さ / 細長比");
}

}  // namespace flat_lever_sizer
