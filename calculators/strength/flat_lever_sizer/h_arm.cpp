/*
 * Sizes the plate for each commercial thickness and prints the outcome. H_Arm_1 replaces zero
 * allowances, skips thicknesses below the slenderness minimum, takes the larger of the strength
 * and deflection heights, and stores accepted rows in fw::O_ with their count in fw::Ri_MAX.
 * Print_R reads that shared table, so it can print again without a new calculation.
 */
#include <cmath>

#include "flat_lever_sizer.h"
#include "fw/column_fit.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "svc/services.h"

namespace flat_lever_sizer {
namespace {

constexpr double kE = 21000;
// The proportion of the tallest section taken: H <= 12.5 T.
constexpr double kTallest = 12.5;

void defaultIfZero(float& v, float def) {
    if (v == 0) v = def;
}

void notes(float tmin) {
    fw::Moji_XY_M4(3, 30, 55, 10, "細長比からの 所要板厚 = " + fw::NumText(fw::Pround_Sig(tmin, 3)));
    fw::Moji_XY_M4(3, 30, 60, 10, "H_強さ   = 許容曲げ応力 からの  H");
    fw::Moji_XY_M4(3, 30, 64, 10, "H_たわみ = 許容たわみ　 からの  H");
}

}  // namespace

float requiredThickness(float l, float lam) { return static_cast<float>(std::sqrt(12.0) * l / lam); }

float H_Arm_1(float& w, float& l, float& sa, float& dr, float& lam) {
    defaultIfZero(sa, 14);
    defaultIfZero(dr, 300);
    defaultIfZero(lam, 250);
    const float tmin = requiredThickness(l, lam);
    float result = 0;
    int n = 0;
    fw::Ri_MAX = 0;
    for (float t : kThicknesses) {
        if (t < tmin) continue;
        // Solves 6WL / (T H^2) = sa for H: 500 kg, 700 mm, stress 14 and T 12 give Sqr(12500) =
        // 111.8.
        const double hs = std::sqrt(6.0 * w * l / (sa * t));
        // Solves the tip deflection 4WL^3 / (E T H^3) = L / dr for H; the same case with dr 300
        // gives 105.3, so strength governs.
        const double hd = std::cbrt(4.0 * dr * w * l * l / (kE * t));
        const float h = fw::Pround(fw::Max2(hs, hd), 1);
        // Written negated so that a NaN height is turned down too. T 12 allows up to 150 mm.
        if (!(kTallest * t >= h)) continue;
        ++n;
        fw::Ri_MAX = static_cast<int16_t>(n);
        fw::O_(n, 1) = t;
        fw::O_(n, 2) = static_cast<float>(hs);
        fw::O_(n, 3) = static_cast<float>(hd);
        fw::O_(n, 4) = h;
        if (n == 1) result = h;
    }
    if (n == 0) {
        svc::services().msgBox("該当する板厚はありません。", svc::kOkOnly, "Function H_Arm_1");
        return 0;
    }
    if (fw::Debug_On == -1) {
        Print_R(0);
        notes(tmin);
    }
    return result;
}

void Print_R(int /*flag*/) {
    if (fw::Ri_MAX <= 0) return;
    static const char* const heads[][2] = {
        {"市販板厚", " mm"}, {"H_強さ", " mm"}, {"H_たわみ", " mm"}, {" H max", " mm"}};
    for (int j = 1; j <= 4; ++j) {
        fw::Head_Txt(1, j) = heads[j - 1][0];
        fw::Head_Txt(2, j) = heads[j - 1][1];
        fw::Col_Keta(j) = 1;
        fw::Col_Width(j) = 9;
    }
    // Wider where a value in E notation needs it, clear of the rule after it.
    fw::fitColumnWidths(1, 4, 1, fw::Ri_MAX, 2, 10);
    fw::PrintJL_2(kTblX, kTblY, -10, 0, 2, -1, fw::Ri_MAX, 4);
}

}  // namespace flat_lever_sizer
