#include "cylinders/cylinder_drawing.h"

#include <cmath>
#include <string>

#include "cylinders/cylinder_catalog.h"
#include "cylinders/cylinder_state.h"
#include "cylinders/knuckle_sizing.h"
#include "drawing/arcs.h"
#include "drawing/outlines.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "svc/services.h"

namespace cylinders {
namespace {

constexpr const char* kTitle = "Sub gCyl";
constexpr int kOutlineRows = 16;

void report(const std::string& prompt, const char* title = kTitle) {
    svc::services().msgBox(prompt, svc::kOkOnly, title);
}

bool knuckleAtRod() { return Kc <= 4; }

// The first setting that is missing or wrong, reported; false when none is.
bool settingMissing() {
    if (Kc == 0) return report("Kc = 0"), true;
    if (Dc == 0) return report("Dc = 0"), true;
    if (Sc == 0) return report("Sc = 0"), true;
    // A negative stroke would draw the rod inside out.
    if (!(Sc > 0)) return report("Sc =" + fw::NumTextSigned(Sc)), true;
    if (knuckleAtRod() && L_kn_T == 0) return report("L_kn_T = 0"), true;
    if (twoKnuckleType() && L_kn_B == 0) return report("L_kn_B = 0"), true;
    if (twoKnuckleType() && L_kn_T >= L_kn_B)
        return report("L_kn_B =" + fw::NumTextSigned(L_kn_B) + "    L_kn_T =" + fw::NumTextSigned(L_kn_T)), true;
    if (Kc < 1 || Kc > kTypes) return report("ｼﾘﾝﾀﾞ ﾀｲﾌﾟは１～６   今は" + fw::NumTextSigned(Kc)), true;
    return false;
}

float L(int k) { return Cyl_(Ic, k); }

void point(int i, float x, float h) {
    fw::V_(i, 1) = x;
    fw::V_(i, 2) = h;
}
float x(int i) { return fw::V_(i, 1); }

// Tube length T and rod reach R from the start of the body on the head side.
struct Body {
    float T, R;
};

// Types 1 and 3: round bar at the head, knuckle at the rod. Returns the
// rod-pin distance.
float roundBarOutline(const Body& b) {
    const float B = B_Kn_T;
    point(1, L(5), L(18) / 2);
    point(2, L(5) + L(6), L(19) / 2);
    point(3, L(5) + b.T, L(19) / 2);
    point(4, x(3), L(20) / 2);
    point(5, L(5) + b.R, L(20) / 2);
    point(6, x(5), L(9) / 2);
    point(7, x(6) + L(8), L(9) / 2);
    point(8, x(7), B / 2);
    point(9, x(8) + B, B / 2);
    return x(7) + B / 2;
}

// Types 2 and 4: knuckles at both ends; the head knuckle's neck is L7
// (type 2) or L11 (type 4) long, type 2 also has a head block of L16.
float twoKnuckleOutline(const Body& b, int& n) {
    const float B = B_Kn_B, BT = B_Kn_T;
    point(1, -B / 2, B / 2);
    point(2, B / 2, B / 2);
    point(3, B / 2, L(9) / 2);
    point(4, x(3) + L(8), L(9) / 2);
    point(5, x(4), L(20) / 2);
    if (Kc == 2) {
        point(6, x(5) + L(7), L(20) / 2);
        point(7, x(6), L(18) / 2);
        point(8, x(7) + L(16), L(18) / 2);
        point(9, x(8) + L(6), L(19) / 2);
        point(10, x(8) + b.T, L(19) / 2);
        point(11, x(10), L(20) / 2);
        point(12, x(8) + b.R, L(20) / 2);
        point(13, x(12), L(9) / 2);
        point(14, x(13) + L(8), L(9) / 2);
        point(15, x(14), BT / 2);
        point(16, x(15) + BT, BT / 2);
        n = 16;
        return x(14) + BT / 2;
    }
    point(6, x(5) + L(11), L(20) / 2);
    point(7, x(6), L(18) / 2);
    point(8, x(7) + L(6), L(19) / 2);
    point(9, x(7) + b.T, L(19) / 2);
    point(10, x(9), L(20) / 2);
    point(11, x(7) + b.R, L(20) / 2);
    point(12, x(11), L(9) / 2);
    point(13, x(12) + L(8), L(9) / 2);
    point(14, x(13), BT / 2);
    point(15, x(14) + BT, BT / 2);
    n = 15;
    return x(13) + BT / 2;
}

// Types 5 and 6: eyes at both ends.
float eyeOutline(const Body& b) {
    point(1, L(5), L(19) / 2);
    point(2, L(5) + b.T, L(19) / 2);
    point(3, x(2), L(20) / 2);
    point(4, L(5) + b.R, L(20) / 2);
    return x(4) + L(10);
}

// The rod eye of types 5 and 6: neck width and flank length.
struct RodEye {
    float width, flank;
};
RodEye rodEye() {
    if (Kc == 5) return {2 * L(11), 0};
    return {1.7f * L(20), 0.4f * L(10)};
}

bool eyesFit() {
    const RodEye rod = rodEye();
    return eyeFits(L(5), L(19), L(6), L(19) / 2, L(17)) && eyeFits(L(10), rod.width, rod.flank, rod.width / 2, L(11));
}

// The decimals of t that make up the line-type codes; .0001 when none.
float lineDecimals(float t) {
    const float f = fw::Frac_Part(std::fabs(static_cast<double>(t)));
    return f == 0 ? 0.0001f : f;
}

}  // namespace

void gCyl(float t, float x0, float y0, float angle, float extension) {
    L_Pin_Pin = 0;
    loadIfEmpty();
    if (settingMissing()) return;
    takeType(Kc);
    Ic = static_cast<int16_t>(rowOfBore(Cyl_, Dc));
    if (Ic == 0) {
        report("指定したｼﾘ-ｽﾞに指定した呼び径のｼﾘﾝﾀﾞはない。 Form1_Load に d_Cyl がない", "SUB gCyl");
        return;
    }
    if (knuckleAtRod()) {
        if (!sizeKnuckles()) return;
    } else if (!eyesFit()) {
        report("ｱｲ の 寸法が ない   Kc =" + fw::NumTextSigned(Kc) + "   Dc =" + fw::NumTextSigned(Dc));
        return;
    }
    Saba = strokeMargin(Dc);
    // The rod shows between retracted and the full stroke.
    const float e = extension > Sc ? Sc : (extension > 0 ? extension : 0);
    const float d = t < 0 ? L(2) * Sc + L(3) : 0;
    const float td = lineDecimals(t);

    for (int i = 1; i <= kOutlineRows; ++i) fw::V_(i, 3) = 0;
    const Body body{Sc + L(4) - L(7) - L(8) + 2 * Saba, Sc + e + d + L(4) - L(8) + 3 * Saba};
    int n = 4;
    float pinDistance = 0;
    if (Kc == 1 || Kc == 3) {
        n = 9;
        pinDistance = roundBarOutline(body);
    } else if (twoKnuckleType()) {
        pinDistance = twoKnuckleOutline(body, n);
    } else {
        pinDistance = eyeOutline(body);
    }
    drawing::Draw_L(-(4 + td), x0, y0, angle, 1, static_cast<int16_t>(n));

    const auto rodX = static_cast<float>(x0 + pinDistance * fw::CosD(angle));
    const auto rodY = static_cast<float>(y0 + pinDistance * fw::SinD(angle));
    if (knuckleAtRod()) {
        const float headRadius = twoKnuckleType() ? Dp_Cyl_T / 2 : L(12) / 2;
        drawing::Gc(-(1 + td), x0, y0, headRadius, angle, 360);
        drawing::Gc(-(1 + td), rodX, rodY, Dp_Cyl_T / 2, angle, 360);
    } else {
        const RodEye rod = rodEye();
        gCyl_Pin(1 + td, x0, y0, angle, L(5), L(19), L(6), L(19) / 2, L(17), L(12));
        gCyl_Pin(1 + td, rodX, rodY, angle + 180, L(10), rod.width, rod.flank, rod.width / 2, L(11), L(13));
    }
    L_Pin_Pin = pinDistance;
}

}  // namespace cylinders
