#include <cmath>
#include <string>

#include "drawing/arcs.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "fw/number_text.h"
#include "fw/trig.h"
#include "shaft_drawings/shaft_drawings.h"
#include "svc/services.h"

namespace shaft_drawings {

namespace {

// The break symbol: three arcs of radius D, the first two between (x, y)
// and (x, y + D/2) bulging to either side, the third from (x, y) down to
// (x, y - D/2) bulging toward -x.
void breakArcs(float x, float y, float D) {
    // Each arc spans twice asin(1/4) about its centre.
    const auto r = static_cast<float>(fw::AsnD(0.25));
    const auto s = static_cast<float>(std::sqrt(D * D - (D / 4) * (D / 4)));
    drawing::Gc(1, x + s, y + D / 4, D, 180 - r, 2 * r);
    drawing::Gc(1, x - s, y + D / 4, D, 360 - r, 2 * r);
    drawing::Gc(1, x + s, y - D / 4, D, 180 - r, 2 * r);
}

// A 1 x 1 chamfered end: the line where the chamfer begins at x, the end
// face at e, 2 shorter than the diameter; the two chamfer lines are the
// joins of the kind-2 lines.
void chamferedEnd(float x, float y, float D, float e) {
    drawing::Gi(1, x, y - D / 2, x, y + D / 2);
    drawing::Gi(2, e, y + D / 2 - 1, e, y - D / 2 + 1);
    drawing::Gi(2, x, y - D / 2, x, y - D / 2);
}

}  // namespace

void gShaft_End(int16_t kind, float x, float y, float angle, float D) {
    if (kind < 0 || kind > 2) kind = 0;
    drawing::scaleOrOne();
    if (!(D != 0) || !std::isfinite(D)) {
        const std::string shown = D == 0 ? std::string("0 ") : fw::NumText(D);
        svc::services().msgBox("D = " + shown, svc::kOkOnly, "Sub gShaft_End");
        return;
    }
    D = std::fabs(D);
    if (kind == 0) {
        if (angle != 90) breakArcs(x, y, D);
    } else {
        chamferedEnd(x, y, D, kind == 1 ? x - 1 : x + 1);
    }
    drawing::Gi(1, x - 2, y, x + 2, y);
}

}  // namespace shaft_drawings
