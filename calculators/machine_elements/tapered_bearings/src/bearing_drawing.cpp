#include "tapered_bearings/bearing_drawing.h"

#include <cmath>

#include "bearings/tapered_roller_catalog.h"
#include "drawing/kit_state.h"
#include "drawing/outlines.h"
#include "fw/input_row_guide.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "svc/services.h"

namespace tapered {
namespace {

using bearings::BeaT_;
using bearings::BeaTm_;

constexpr const char* kTitle = "Sub g_Bea_T";
constexpr const char* kRetype = "\r\r呼びを入れなおして下さい。";

void setRow(int i, double x, double r, double radius = 0) {
    fw::V_(i, 0) = 0;
    fw::V_(i, 1) = static_cast<float>(x);
    fw::V_(i, 2) = static_cast<float>(r);
    fw::V_(i, 3) = static_cast<float>(radius);
}

// The section of one half, r measured off the axis, in rows 11 to 29.
void fillOutline(int row) {
    const double d = BeaT_(row, 2), D = BeaT_(row, 3), T = BeaT_(row, 4), B = BeaT_(row, 5), C = BeaT_(row, 6);
    const double R1 = BeaT_(row, 7), R = BeaT_(row, 8), a = BeaT_(row, 11);
    const double s = (D - d) / 2, dm = (d + D) / 2, q = s / 4;
    // The raceways lie square to the line from the load centre to the
    // roller's middle (T / 2, dm / 2): slope k = (T - 2a) / dm.
    const double k = fw::TanD(fw::AtnD(dm / 2, T / 2 - a));
    const double Z = T / 2 + q * k;
    const double p = dm / 2;

    const double x11 = T - C + q * k;
    const double x13 = B - 2 * q * k;
    const double x14 = x11 - 2 * q * k;
    setRow(11, x11, p + q + (Z - x11) * k);
    setRow(12, B, p + q - (B - Z) * k);
    setRow(13, x13, p - q - (B - Z) * k);
    setRow(14, x14, p - q + (Z - x11) * k);

    setRow(15, T - C, p + (C - T / 2) * k);
    setRow(16, T - C, D / 2);
    setRow(17, T, D / 2, R);
    setRow(18, T, p + q - (T - Z) * k);
    setRow(19, T - C, p + q + (Z - T + C) * k);

    setRow(20, x13 + (B - Z) * k * k, p - q);
    setRow(21, B, p - q);
    setRow(22, B, d / 2);
    setRow(23, 0, d / 2, R1);
    setRow(24, 0, p);
    setRow(25, x14 + (q - (Z - x11) * k) * k, p);

    // The roller centre line r = dm/2 - (x - T/2) k, from 2 page mm before
    // the outer ring's front face to 2 page mm past the inner ring's.
    const double reach = 2 * drawing::Ko / std::sqrt(1 + k * k);
    const double xa = T - C - reach, xb = B + reach;
    setRow(26, xa, p - (xa - T / 2) * k);
    setRow(27, xb, p - (xb - T / 2) * k);

    setRow(28, a, 0);
    setRow(29, T / 2, p);
}

void mirrorOutline() {
    for (int i = 11; i <= 29; ++i) fw::V_(i, 2) = -fw::V_(i, 2);
}

// Outer ring, roller centre line, line of action, roller, inner ring.
void drawHalf(float ringCode, float x, float y, float angle) {
    drawing::Draw_C(ringCode, x, y, angle, 15, 19);
    drawing::Draw_C(1.0001f, x, y, angle, 26, 27);
    drawing::Draw_C(1.0001f, x, y, angle, 28, 29);
    drawing::Draw_C(1.0091f, x, y, angle, 11, 14);
    drawing::Draw_C(ringCode, x, y, angle, 20, 25);
}

// A point of the local frame (along the axis, off the axis) in model
// coordinates.
void setModelPoint(int i, float x, float y, float angle, double along, double off) {
    const double c = fw::CosD(angle), s = fw::SinD(angle);
    fw::V_(i, 0) = 0;
    fw::V_(i, 1) = static_cast<float>(x + along * c - off * s);
    fw::V_(i, 2) = static_cast<float>(y + along * s + off * c);
    fw::V_(i, 3) = 0;
}

}  // namespace

int bearingRowOf(const std::string& designation) {
    const std::string wanted = fw::trimSpaces(designation);
    const int rows = static_cast<int>(BeaT_(0, 0));
    for (int i = 1; i <= rows; ++i)
        if (fw::trimSpaces(BeaTm_(i, 1)) == wanted) return i;
    return 0;
}

void g_Bea_T(float pen, float x, float y, float angle, const std::string& designation) {
    svc::Services& io = svc::services();
    if (BeaT_(0, 0) == 0) {
        io.msgBox("d_BeaT_Mkr が 連結されていない", svc::kOkOnly, kTitle);
        return;
    }
    if (designation.empty()) {
        io.msgBox(std::string("Yobi が入っていません") + kRetype, svc::kOkOnly, kTitle);
        return;
    }
    if (drawing::Ko == 0) drawing::Ko = 1;
    const int row = bearingRowOf(designation);
    if (row == 0) {
        io.msgBox(std::string("該当する呼びのベアリングがありません。") + kRetype, svc::kOkOnly, kTitle);
        return;
    }

    fw::V_(0, 1) = BeaT_(row, 4);
    fw::V_(0, 2) = BeaT_(row, 5);
    fw::V_(0, 3) = BeaT_(row, 6);

    // A negative code leaves each ring's last side open: the inner ring
    // closes along the roller's inner side and end faces (drawn with the
    // roller), the outer ring's front face already runs past P19 to P15.
    const float ringCode = -(1 + pen);
    fillOutline(row);
    mirrorOutline();  // the first half lies at -r
    drawHalf(ringCode, x, y, angle);
    mirrorOutline();
    drawHalf(ringCode, x, y, angle);

    const double d = BeaT_(row, 2), D = BeaT_(row, 3), T = BeaT_(row, 4), B = BeaT_(row, 5), C = BeaT_(row, 6);
    setModelPoint(1, x, y, angle, 0, 0);
    setModelPoint(2, x, y, angle, BeaT_(row, 11), 0);
    setModelPoint(6, x, y, angle, 0, d / 2);
    setModelPoint(7, x, y, angle, T, D / 2);
    setModelPoint(8, x, y, angle, B, d / 2);
    setModelPoint(9, x, y, angle, T - C, D / 2);
}

}  // namespace tapered
