#include "cylinders/cylinder_selection.h"

#include <string>
#include <vector>

#include "cylinders/cylinder_catalog.h"
#include "cylinders/cylinder_state.h"
#include "cylinders/knuckle_sizing.h"
#include "drawing/kit_state.h"
#include "fw/convert.h"
#include "fw/geometry.h"
#include "fw/number_text.h"
#include "fw/preferred_numbers.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/table_printer_titled.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "fw/variant.h"
#include "fw/waiting.h"
#include "pm/page.h"
#include "resets/registry.h"
#include "selection_geometry.h"
#include "svc/services.h"

namespace cylinders {

catalogs::CatalogTable Ocyl_("Ocyl_", 16, 5);

namespace {
// The module reset covers the candidates too.
RESETS_ENTRY("cylinders", resets::Layer::Modules, &resetCylinderModule);
}  // namespace

namespace {

using selection::Swing;

constexpr const char* kCylinderSelectionTitle = "Sub c_Ocyl_02";
constexpr int kCandidates = 5;
constexpr float kDrawnBore = 80;
constexpr int kStepLimit = 100;
constexpr double kTolerance = 0.01;
constexpr double kEfficiency = 0.9;
constexpr double kPi = 3.14159265358979;
constexpr float kFigureScale = 5;
constexpr float kStepSeconds = 0.5f;

void reportCylinderSelection(const std::string& prompt) { svc::services().msgBox(prompt, svc::kOkOnly, kCylinderSelectionTitle); }

// The first wrong setting, reported; false when there is none.
bool misusedCylinderSelection(float Mos) {
    if (!(N_Cyl >= 1 && N_Cyl <= 2)) return reportCylinderSelection("ｼﾘﾝﾀﾞ 個数 =" + fw::NumTextSigned(N_Cyl)), true;
    if (Kc < 1 || Kc > kTypes) return reportCylinderSelection("ｼﾘﾝﾀﾞ ﾀｲﾌﾟ は 1～6  今は ﾀｲﾌﾟ =" + fw::NumTextSigned(Kc)), true;
    if (Kc <= 4 && L_kn_T == 0) return reportCylinderSelection("L_kn_T = 0"), true;
    if (twoKnuckleType() && L_kn_B == 0) return reportCylinderSelection("L_kn_B = 0"), true;
    // Without these the thrust, the arms or the swing geometry divide by zero.
    if (!(P_Cyl > 0)) return reportCylinderSelection("油圧圧力 =" + fw::NumTextSigned(P_Cyl)), true;
    if (!(A_Swing > 0 && A_Swing < 180)) return reportCylinderSelection("ｽｲﾝｸﾞ角度 =" + fw::NumTextSigned(A_Swing)), true;
    if (!(Mos > 0)) return reportCylinderSelection("下降端所要 ﾓ-ﾒﾝﾄ =" + fw::NumTextSigned(Mos)), true;
    return false;
}

// The R10 strokes 20 .. 2000.
std::vector<float> strokeList() {
    fw::Ref_Num(10, 20, 2000);
    std::vector<float> strokes;
    const int n = static_cast<int>(fw::Ref_Val(0));
    for (int i = 1; i <= n; ++i) strokes.push_back(fw::Ref_Val(i));
    return strokes;
}

// The two trial strokes for an estimate S: the list stroke below the first
// one reaching S, then that one; both the first stroke when it already
// reaches S, both the last when none does.
struct Trials {
    float first, second;
};
Trials trialStrokes(const std::vector<float>& strokes, double S) {
    for (std::size_t k = 0; k < strokes.size(); ++k)
        if (strokes[k] >= S) return {strokes[k == 0 ? 0 : k - 1], strokes[k]};
    return {strokes.back(), strokes.back()};
}

void drawStep(const Swing& s) {
    if (fw::PubObj) fw::PubObj->cls();
    selection::drawSwing(s);
    fw::Wait_Sec(kStepSeconds);
}

// Bisection of the arm radius between the radius whose chord over the swing
// equals the stroke and 1.2 times it, until the arms' ratio matches the
// required one within 0.01 mm of radius.
Swing searchArm(double target, bool drawSteps) {
    double lo = Sc / 2 / fw::SinD(A_Swing / 2.0);
    double hi = 1.2 * lo;
    Rc = fw::CSng(lo);
    bool first = true;
    double reference = 0;
    for (;;) {
        const Swing s = selection::swingAt(Rc);
        if (drawSteps) drawStep(s);
        const double f = static_cast<double>(s.Ra1) / s.Ra2 - target;
        if (first) reference = f, first = false;
        if (f * reference > 0)
            lo = Rc;
        else if (f * reference < 0)
            hi = Rc;
        if (!(hi - lo > kTolerance)) return s;
        ++nSearch;
        // The count runs on through the second trial of a bore: stop at the
        // limit whenever it is reached, so a search never runs on for ever.
        if (nSearch >= kStepLimit) {
            reportCylinderSelection("さぐり計算回数 = " + fw::NumTextSigned(kStepLimit));
            return s;
        }
        Rc = fw::CSng((lo + hi) / 2);
    }
}

// One trial stroke: the pin-to-pin lengths, then the arm.
Swing trial(float stroke, double target, bool drawSteps) {
    Sc = stroke;
    Lcs = Sc + Cyl_(Ic, kColumns) + 3 * Saba;
    if (Kc <= 4) Lcs += B_Kn_T / 2;
    if (twoKnuckleType()) Lcs += B_Kn_B / 2;
    Lcu = Lcs + Sc;
    const Swing s = searchArm(target, drawSteps);
    Lcc = fw::Dist_2P(s.A.x, s.A.y, s.C.x, s.C.y);
    return s;
}

void record(int column, float Rs, float Ru, float F) {
    int row = 0;
    auto put = [&](float v) { Ocyl_(++row, column) = v; };
    for (float v : {Dc, Saba, Sc, Rc, Lcc, Lcs, Lcu, Rs, Ru, P_Cyl, F}) put(v);
    if (Kc == 1 || Kc == 3) put(Dp_Cyl);
    for (float v : {Dp_Cyl_T, B_Kn_T, Dp_Cyl_B, B_Kn_B}) put(v);
    Ocyl_(0, 0) = static_cast<float>(row);
    Ocyl_(0, 1) = static_cast<float>(column);
}

void printTargets() {
    const float x0 = fw::Tbl_X0, y0 = fw::Tbl_Y0;
    fw::O_Txt(21, 0) = "Mos / Mou (目標)";
    fw::O_Txt(22, 0) = "Rms / Rmu (結果)";
    fw::O_Txt(23, 0) = "計算回数        ";
    fw::Col_Keta(21) = 3;
    fw::Col_Keta(22) = 3;
    fw::Col_Keta(23) = 0;
    fw::Row_Space(21) = 0.5f;
    fw::Row_Space(23) = 0.5f;
    fw::PrintiL_V(x0, y0 + 64, 10, 0, 0, 21, 23, 1, 20, 9);
    fw::Moji_XY_M4(0.0001f, x0 + 5, fw::Row_Y(23) + 11, -10, "選定結果の21から23 は Sample の時のみ表示");
}

}  // namespace

void c_Ocyl_02(float Mos, float Mou) {
    loadIfEmpty();
    if (misusedCylinderSelection(Mos)) return;
    // (A moment that is not a number is corrected as well.)
    if (!(Mou >= Mos / 2)) {
        reportCylinderSelection("上昇端所要 ﾓ-ﾒﾝﾄ < 下降端 所要ﾓ-ﾒﾝﾄ/2\rMou = Mos / 2 に訂正して計算します");
        Mou = Mos / 2;
    }
    drawing::Ko = kFigureScale;
    const int n = takeType(Kc);
    const std::vector<float> strokes = strokeList();
    Ocyl_.clear();
    int candidates = 0;
    for (Ic = 1; Ic <= n && candidates < kCandidates; ++Ic) {
        Dc = Cyl_(Ic, 1);
        Dp_Cyl = Cyl_(Ic, 12);
        if (!sizeKnuckles()) return;
        Saba = strokeMargin(Dc);
        const double bore = Dc / 10.0;
        const float F = fw::CSng(kEfficiency * kPi / 4 * bore * bore * P_Cyl);
        const float Rs = fw::CSng(1000.0 * Mos / F);
        const float Ru = fw::CSng(1000.0 * Mou / F);
        const double S = 2 * Rs / fw::SinD(A_Swing / 2.0);
        const Trials t = trialStrokes(strokes, S);
        const bool drawn = Dc == kDrawnBore;
        const bool drawSteps = drawn && fw::Mnu_Index == 3;
        nSearch = 0;
        Swing s = trial(t.first, static_cast<double>(Rs) / Ru, drawSteps);
        if (s.Ra1 / Rs < 1) s = trial(t.second, static_cast<double>(Rs) / Ru, drawSteps);

        record(++candidates, Rs, Ru, F);
        fw::O_(21, 1) = Mos / Mou;
        fw::O_(22, 1) = Rs / Ru;
        fw::O_(23, 1) = nSearch;
        if (drawn) selection::drawSwing(s);
    }
    // Ic stays on the last bore selected.
    --Ic;
    Print_Ocyl();
    if (fw::Mnu_Index == 2 || fw::Mnu_Index == 3) printTargets();
}

void c_Ocyl_01(float, float) {
    svc::services().msgBox(
        "ﾌﾟﾛｸﾞﾗﾑ の 中 の c_Ocyl_01 は 廃版 に なりました。\r\rﾌﾟﾛｸﾞﾗﾑ の 中 の c_Ocyl_01 を c_Ocyl_02 に "
        "訂正して下さい。",
        svc::kOkOnly, fw::programName());
}

}  // namespace cylinders
