/*
 * Sizes the shaft from the torque and its two limits, finds the critical speed of the bare shaft
 * and of each mass, combines them and draws the results on Form1. Calc_Nc drives the work in a
 * fixed order: read the inputs, check the masses, choose a diameter, fill R_, print one page of
 * it, then total it. The steps share their data through tables: speeds writes R_, Print_R copies
 * the shown rows into O_, and totalSpeed reads the speeds in R_ up to Ri_MAX.
 */
#include <cmath>
#include <string>

#include "axle_whirl_sizer.h"
#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "mass_checks.h"
#include "mass_pages.h"
#include "svc/services.h"
#include "torsion/critical_speed.h"
#include "torsion/shaft_twist.h"
#include "torsion/twist.h"

namespace axle_whirl_sizer {
namespace {

namespace names = fw::names;

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

std::string num(float v) { return fw::NumTextSigned(v); }

// Required and adopted diameters with the twist of the adopted one; false
// when the library refused an argument (its message shown).
struct Diameters {
    // d1 follows from the shear stress limit and d2 from the twist limit.
    float d1 = 0, d2 = 0, required = 0, adopted = 0, twist = 0;
};

Diameters size() {
    Diameters d;
    d.d1 = torsion::DSt(torsion::kSI, T, Tau_a);
    d.d2 = torsion::DADegM(torsion::kSI, T, Theta_a);
    // The larger diameter meets both limits. The twist below is worked out for the adopted
    // diameter, not for this one.
    d.required = std::max(d.d1, d.d2);
    d.adopted = adoptedDiameter(d.required);
    d.twist = torsion::shaftTwistDegM(T, d.adopted);
    return d;
}

void sizeTexts(const Diameters& d) {
    fw::Moji_XY(0, 96, 21, 10, "許容捩じれ応力からの軸径 = " + num(d.d1));
    fw::Moji_XY(0, 96, 26, 10, "許容捩じれ角  からの軸径 = " + num(d.d2));
    fw::Moji_XY(0, 96, 32, 10, "所要    　　　　 　軸径 = " + num(d.required));
    fw::Moji_XY(0, 96, 38, -10, "採用する　　　　 　軸径 = " + num(d.adopted));
    fw::Moji_XY(0, 96, 44, 10, "捩じれ角 (deg/m)         = " + num(d.twist));
}

// The shaft's and each mass's critical speed into R_.
void speeds(float d) {
    // Row 0 is the bare shaft and the masses start at row 1, so totalSpeed can sum them in one
    // loop.
    fw::R_(0, 4) = torsion::Ncc_S(Ls, d);
    for (int i = 1; i <= fw::Ei_MAX; ++i) {
        const float mass = fw::E_(i, 1), l1 = fw::E_(i, 2);
        fw::R_(i, 1) = mass;
        fw::R_(i, 2) = l1;
        // L2 is the rest of the span: a mass at 750 on a span of 2250 gives 1500.
        fw::R_(i, 3) = Ls - l1;
        fw::R_(i, 4) = torsion::Ncc_F(mass, Ls, l1, d);
    }
    fw::Moji_XY(0, 100, 54, 10, "支点間距離         " + num(Ls) + " (mm)");
    fw::Moji_XY(0, 100, 59, 10, "軸径           　　　" + num(d) + " (mm)");
    fw::Moji_XY(0, 100, 64, -10, "軸のみ の 危険回転速度           " + num(fw::R_(0, 4)) + " (rpm)");
    fw::Moji_XY(0, 96, 73, -10, "単体負荷 の 危険回転速度");
}

// Dunkerley's rule over the speeds listed; the page y after its lines.
float totalSpeed(float y) {
    // Sums 1/n^2 and takes the root of the inverse. Speeds of 3000 and 4000 give 2400 for the
    // whole and 1920 allowable, so the total lies below the lowest single speed.
    double s = 0;
    for (int i = 0; i <= fw::Ri_MAX; ++i) {
        const double n = fw::R_(i, 4);
        // A speed of 0 would divide by zero, so such a row adds nothing.
        if (n > 0) s += 1 / (n * n);
    }
    const double whole = s > 0 ? std::sqrt(1 / s) : 0;
    fw::Moji_XY(1, 96, y, -10, "総合 危険回転速度 = " + num(fw::Pround_Sig(whole, 3)) + " (rpm)");
    fw::Moji_XY(1, 96, y + 5, -10, "許容 回転速度     = " + num(fw::Pround_Sig(0.8 * whole, 3)) + " (rpm)");
    fw::Moji_XY(0, 96, y + 10, 10, "許容 回転速度     = 0.8 * 総合 危険回転速度");
    return y + 10;
}

// The shaft-alone formulas for four mountings and their example.
void referenceBlock(float y) {
    y += 8;
    fw::Moji_XY(1, 96, y, -10, "軸のみの 許容 回転速度 (rpm)");
    fw::Moji_XY(0, 96, y += 5, 10, "Ds 軸径(mm)  　取付け間距離 Lb(mm)");
    fw::Moji_XY(0, 96, y += 5, -10, "取付け方法");
    fw::Moji_XY(0, 118, y, -10, "許容 回転速度(安全係数 0.8)");
    for (const char* line : {"固定:自由　　3.44 * Ds / Lb^2 * 10^7", "支持:支持　　9.66 * Ds / Lb^2 * 10^7",
                             "固定:支持　 15.09 * Ds / Lb^2 * 10^7", "固定:固定　 21.89 * Ds / Lb^2 * 10^7"})
        fw::Moji_XY(0, 96, y += 5, 10, line);
    // The 483 is 9.66 * 50, the supported-supported formula for the example's shaft. It gives
    // about 954 with the 0.8 factor included, so dividing by 0.8 below recovers the speed at
    // factor 1.0.
    const float e = fw::Pround_Sig(483.0 / (2250.0 * 2250.0) * 1e7, 3);
    fw::Moji_XY(3, 96, y += 7, 10, "(ex) 支持:支持 Ds =50(mm) Lb = 2250(mm) の 時 ");
    fw::Moji_XY(3, 96, y += 5, 10, "許容 回転速度(安全係数 1.0) = " + num(fw::Pround_Sig(e / 0.8, 3)) + "(rpm)");
    fw::Moji_XY(3, 96, y += 5, 10, "許容 回転速度(安全係数 0.8) =  " + num(e) + "(rpm)");
}

}  // namespace

// Required 44 rounds to 40 and, being above that, becomes 45; 46 rounds straight to 50. A small
// value such as 3 rounds to 0 and becomes 5, while 0 stays 0.
float adoptedDiameter(float required) {
    const float adopted = 10 * std::floor(required / 10 + 0.5f);
    return required > adopted ? adopted + 5 : adopted;
}

void Calc_Nc() {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    show(names::cmdCalc, false);
    // Takes the boxes as they stand, so an edit left without Enter still counts.
    readInputs();
    Mass_List();
    show(names::fraInp_E, false);
    show("cmdAdd", true);
    // The speeds need every mass above 0 and between the supports.
    if (!massesAccepted(Ls)) return;
    const Diameters d = size();
    // Without a positive diameter there is nothing to draw, and nCALC stays as it was.
    if (!(d.adopted > 0)) return;
    sizeTexts(d);
    speeds(d.adopted);
    // Must be set before Print_R and totalSpeed, which both take their row count from it.
    fw::Ri_MAX = fw::Ei_MAX;
    Print_R();
    const value_pages::Rows rows = massesShown();
    // The total is placed under the rows of the shown page only, though its sum covers every mass.
    const float below = fw::Ri_MAX > 0 ? fw::Row_Y(rows.last - rows.first + 1) + 11 : 90;
    referenceBlock(totalSpeed(below));
    Sousa("Calc");
    // From now on Inp_Chk_Next recalculates at once instead of offering the button.
    ++fw::nCALC;
}

void Print_R() {
    if (fw::Ri_MAX == 0) {
        svc::services().msgBox("プリントする結果がありません", svc::kOkOnly, "Private Sub Print_R");
        return;
    }
    // The masses of the page the mass list shows.
    const value_pages::Rows rows = massesShown();
    const int shown = rows.last - rows.first + 1;
    for (int r = 1; r <= shown; ++r) {
        fw::O_Txt(r, 0).clear();
        // O_ is filled from row 1 whatever the page: if the page starts at mass 14, that mass
        // lands in row 1.
        for (int c = 0; c <= 4; ++c) fw::O_(r, c) = fw::R_(rows.first + r - 1, c);
        // A small gap goes before rows 6, 11 and so on, setting the rows in groups of five.
        fw::Row_Space(r) = r > 1 && (r - 1) % 5 == 0 ? .5f : 0;
    }
    const char* heads[][2] = {{"単体負荷", " kg"}, {" L1", " mm"}, {" L2", " mm"}, {"危険回転速度", "rpm"}};
    const int16_t widths[] = {11, 8, 8, 16};
    for (int c = 1; c <= 4; ++c) {
        fw::Head_Txt(1, c) = heads[c - 1][0];
        fw::Head_Txt(2, c) = heads[c - 1][1];
        // A mass below 0.05 kg shows its digits rather than 0.
        fw::Col_Keta(c) = c == 1 ? kMassDecimals : 1;
        fw::Col_Width(c) = widths[c - 1];
    }
    fw::fitColumnWidths(1, 4, 1, shown, 2, 10);
    fw::PrintJL_2(95, 75, 10, 0, 2, -1, shown, 4);
    fw::Row_Flag_Clr();
}

}  // namespace axle_whirl_sizer
