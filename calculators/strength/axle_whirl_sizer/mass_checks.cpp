/*
 * Tests the masses and positions of the shaft and reports the first bad one. The two single-value
 * checks go through refuse, which fills the framework's shared message variables before Inp_NG
 * uses the box number; massesAccepted repeats both tests over the rows of E_ and opens a message
 * box itself.
 */
#include "mass_checks.h"

#include <cmath>

#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "svc/services.h"

namespace axle_whirl_sizer {
namespace {

constexpr const char* kTitle = "Private Sub txtInp_E_KeyPress";

void refuse(int j, float v, const std::string& prompt) {
    fw::Obj_Txm = "txmInp_E";
    fw::Obj_Txt = "txtInp_E";
    fw::Msg_Prompt = prompt;
    fw::Inp_NG(j, v);
}

std::string outsideSpan(float span) { return "質量位置 は 0 と 支点間距離" + fw::NumTextSigned(span) + " の間 です"; }

}  // namespace

bool massAccepted(float mass) {
    if (std::isfinite(mass) && mass > 0) return true;
    refuse(1, mass, "質量 は 0 より大きい値 です");
    return false;
}

bool positionAccepted(float position, float span) {
    // A span of 0 or less counts as not yet entered, so its upper limit is skipped; with 1500,
    // 1499 passes and 1500 is refused.
    const bool inside = std::isfinite(position) && position > 0 && (span <= 0 || position < span);
    if (inside) return true;
    refuse(2, position, outsideSpan(span));
    return false;
}

bool massesAccepted(float span) {
    for (int i = 1; i <= fw::Ei_MAX; ++i) {
        const float mass = fw::E_(i, 1), position = fw::E_(i, 2);
        // Here a span of 0 is no exemption: every position then fails.
        if (std::isfinite(mass) && mass > 0 && std::isfinite(position) && position > 0 && position < span) continue;
        const std::string what = !(mass > 0) ? "質量 は 0 より大きい値 です" : outsideSpan(span);
        svc::services().msgBox("単体質量 No." + fw::NumText(i) + "\r\r" + what, svc::kOkOnly | svc::kExclamation,
                               "Private Sub Calc_Nc");
        return false;
    }
    return true;
}

}  // namespace axle_whirl_sizer
