#include "lever_parts.h"

#include <cmath>

#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "fw/number_text.h"
#include "fw/trig.h"
#include "svc/services.h"

namespace lever_drawings {

float eyeRadius(float R, float Ro) { return R <= 0 ? Ro / 2 : R; }

Eye eyeAt(float Xo, float Yo, float A, float L, float R) {
    return {static_cast<float>(Xo + L * fw::CosD(A)), static_cast<float>(Yo + L * fw::SinD(A)), R};
}

bool hubRefused(float Ro, const std::string& title) {
    if (Ro > 0) return false;
    svc::services().msgBox("Ro =" + fw::NumText(Ro), svc::kOkOnly, title);
    return true;
}

void hole(float x, float y, float r) { drawing::Gc(1, x, y, r / 2, 0, 360); }

void centreCross(float x, float y, double direction, float r) {
    // The arm length is written in page millimetres as a model length: it
    // holds while a model millimetre is no more than a page one; on a lever
    // drawn larger than full size it is brought back to page millimetres,
    // or the cross would run off the page.
    const float pageToModel = std::fmin(1.0f, drawing::Ko);
    drawing::gCenter(0, x, y, static_cast<float>(direction), (r / 2 / drawing::Ko + 1) * pageToModel);
}

}  // namespace lever_drawings
