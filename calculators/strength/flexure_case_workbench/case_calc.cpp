// The calculation of a textbook case: the rows read, the case computed and
// rounded, the table of 21 points filled, the list printed and the diagrams
// drawn.
#include <cmath>
#include <optional>
#include <string>

#include "case_window.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "pictograms.h"
#include "svc/services.h"
#include "windows.h"

namespace flexure_case_workbench {
namespace {

constexpr const char* kTitle = "Private Sub Calc";

float row(int i) {
    pm::Control* box = Form2.find(fw::names::txtInp, i);
    return fw::boxValue(box);
}

// The case's inputs from its rows, in the units of the formulas.
CaseInput readRows(int typ, float E) {
    CaseInput in;
    in.E = E;
    // Row 1 is the load, but its unit follows the case: a distributed load is entered per metre
    // (500 becomes 0.5 kgf/mm), a moment in kgf*m (20 becomes 20000 kgf*mm), and a concentrated
    // load is taken as it stands.
    const double load = row(1);
    switch (typ) {
        case 3:
        case 10:
        case 11:
        case 12:
        case 19:
        case 23: in.w = load / 1000; break;
        case 4:
        case 13: in.w = load / 1000; break;  // the peak Wo; W follows from L
        case 5:
        case 14:
        case 15:
        case 20:
        case 24: in.Mo = load * 1000; break;
        default: in.W = load; break;
    }
    // The two end moments take rows 1 and 2, so the section values and L sit one row lower than in
    // the other cases. The factors turn cm^4 into mm^4 and cm^3 into mm^3: an Ix of 150 becomes
    // 1500000.
    if (typ == 16) {
        in.M1 = row(1) * 1000.0;
        in.M2 = row(2) * 1000.0;
        in.Ix = row(3) * 10000.0;
        in.Zx = row(4) * 1000.0;
        in.L = row(5);
    } else {
        in.Ix = row(2) * 10000.0;
        in.Zx = row(3) * 1000.0;
        in.L = row(4);
    }
    switch (typ) {
        case 2:
        case 7:
        case 9:
        case 12:
        case 14:
        case 15:
        case 18:
        case 20:
        case 22: in.L1 = row(5); break;
        case 8: in.L2 = row(5); break;
        case 11:
            in.L1 = row(5);
            in.L3 = row(6);
            break;
        default: break;
    }
    // W is the area of the load triangle, so this step has to wait until L is read: a peak of 0.2
    // kgf/mm over 1000 mm gives 100 kgf.
    if (typ == 4 || typ == 13) {
        in.W = in.w * in.L / 2;
        in.w = 0;
    }
    deriveGeometry(typ, in);
    return in;
}

// Catches an infinity or NaN that extreme inputs leave in a maximum; refusal judges the inputs,
// this judges the results.
bool finite(const CaseMaxima& m) {
    for (double v : {m.R1, m.R2, m.Fa, m.Fb, m.Fmax, m.Mmax, m.dmax, m.imax})
        if (!std::isfinite(v)) return false;
    return true;
}

// Ri_MAX is the row counter here and the row count for the list and the diagrams afterwards.
// Column 3 is in kgf*m, column 6 is the stress with the sign of the moment, and column 7 stays 0
// except in cases 4 and 13.
void fillTable(int typ, const CaseInput& in) {
    fw::Ri_MAX = 0;
    for (double X : tablePoints(in.L)) {
        const int n = ++fw::Ri_MAX;
        const PointValues at = caseAt(typ, in, X);
        fw::R_(n, 1) = static_cast<float>(X);
        fw::R_(n, 2) = static_cast<float>(at.F);
        fw::R_(n, 3) = fw::Pround_Sig(at.M / 1000, 3);
        fw::R_(n, 4) = fw::Pround_Sig(at.y, 3);
        fw::R_(n, 5) = fw::Pround_Sig(at.i, 3);
        fw::R_(n, 6) = fw::Pround_Sig(at.M / in.Zx, 3);
        fw::R_(n, 7) = 0;
    }
    // The load ordinate of the triangular loads, for the drawing.
    if (typ == 4)
        for (int n = 1; n <= fw::Ri_MAX; ++n) fw::R_(n, 7) = static_cast<float>(in.W * fw::R_(n, 1) / in.L);
    // The ordinate climbs to W at row 11, mid-span, and later rows copy their mirror row: 12 takes
    // row 10, 21 takes row 1. The loop must ascend, as the mirror row has to be filled first.
    if (typ == 13)
        for (int n = 1; n <= fw::Ri_MAX; ++n)
            fw::R_(n, 7) = n <= 11 ? static_cast<float>(in.W * fw::R_(n, 1) / (in.L / 2)) : fw::R_(22 - n, 7);
}

}  // namespace

double Ax(double x) {
    if (const std::optional<double> i = ownSlope(static_cast<int>(TYP), caseState.in, x)) return *i;
    svc::services().msgBox("この TYP の Yの式 がない", svc::kOkOnly, "Private Function Ax");
    return 0;
}

bool Calc() {
    const int typ = static_cast<int>(TYP);
    if (pm::Control* esc = Form2.find(fw::names::txtEsc)) Form2.setFocus(*esc);
    if (pm::Control* calc = Form2.find(fw::names::cmdCalc)) calc->setVisible(false);
    ++fw::nCALC;
    // Emptied before the checks, so a refused case leaves no rows and Print_R finds nothing to
    // print instead of listing the previous case.
    fw::Ri_MAX = 0;
    Form2.cls();
    gMidasi_2(20, 160, 50);
    if (caseState.E == 0) {
        svc::services().msgBox("材質 を 指定して下さい", svc::kOkOnly, kTitle);
        return false;
    }
    const CaseInput in = readRows(typ, caseState.E);
    if (const std::string why = refusal(typ, in); !why.empty()) {
        svc::services().msgBox(why + " では 計算 出来ません", svc::kOkOnly | svc::kExclamation, kTitle);
        return false;
    }
    const CaseMaxima m = caseMaxima(typ, in);
    if (!finite(m)) {
        svc::services().msgBox("計算 出来ない 数値 です", svc::kOkOnly | svc::kExclamation, kTitle);
        return false;
    }
    if (typ == 16 && m.dmax == 0) {
        svc::services().msgBox("Ymax = 0", svc::kOkOnly, "Sub Calc TYP = 16");
        return false;
    }
    // Stored only after the checks have passed; a refusal leaves the previous inputs and maxima in
    // place.
    caseState.in = in;
    caseState.exact = m;
    caseState.R1 = fw::Pround_Sig(m.R1, 3);
    caseState.R2 = fw::Pround_Sig(m.R2, 3);
    caseState.Fa = static_cast<float>(m.Fa);
    caseState.Fb = static_cast<float>(m.Fb);
    // The stress uses the unrounded moment in kgf*mm, while Mmax is rounded first and then turned
    // into kgf*m.
    caseState.smax = fw::Pround_Sig(std::fabs(m.Mmax / in.Zx), 3);
    caseState.Fmax = fw::Pround(fw::Pround_Sig(m.Fmax, 3), 3);
    caseState.Mmax = fw::Pround_Sig(m.Mmax, 3) / 1000;
    caseState.dmax = fw::Pround(fw::Pround_Sig(m.dmax, 3), 2);
    caseState.imax = fw::Pround(fw::Pround_Sig(m.imax, 3), 4);
    // The list and the diagrams read both caseState and the table, so both must be complete before
    // these calls.
    fillTable(typ, in);
    Print_R(0, 0);
    Draw_Result();
    return true;
}

}  // namespace flexure_case_workbench
