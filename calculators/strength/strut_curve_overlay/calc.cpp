#include <algorithm>
#include <cmath>
#include <string>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/table_printer_titled.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "graphs/axes_state.h"
#include "graphs/curves.h"
#include "graphs/label_placer.h"
#include "graphs/loglog_axes.h"
#include "graphs/markers.h"
#include "round_bar_rules/bar_rules.h"
#include "round_bar_rules/bar_window.h"
#include "strut_curve_overlay.h"
#include "svc/services.h"

namespace strut_curve_overlay {
namespace {

namespace names = fw::names;
using namespace round_bar_rules;

constexpr float kLengthStart = 100;
// The last length is chosen so that its slenderness is exactly the limit;
// a few units in the last place above it are rounding.
constexpr float kLimitSlack = 0.01f;

struct Curve {
    float pen;
    const char* label;
    int labelPoint;
    float labelCode;
    float leader, angle;
};
// clang-format off
constexpr Curve kCurves[kRules + 1] = {
    {},
    {0.9002f, "オイラー (Sk_max = 23)",                            9,  0.9001f, 6, 240},
    {0.9002f, "オイラー (Sk_max = 14)",                            9,  0.9001f, 3, 120},
    {0.0902f, "ﾒｰｶｰ ｶﾀﾛｸﾞ の 式 (安全率 = 2  Sk_max = 14)  ",     35, 0.0901f, 5, 240},
    {0.0092f, "ω 法 安全率 = 1 (Sk_max = 1.71 * 14)",              12, 0.0091f, 5, 240},
    {0.0092f, "ω 法 安全率 = 1.71 (Sk_max = 14)",                  10, 0.0091f, 5, 240},
};
// clang-format on

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

void sectionTable(float D, const BarSection& s) {
    const char* const titles[] = {"", "D 直径   (mm)", "A 断面積 (cm^2)", "I        (cm^4)", "Kmin     (cm)"};
    const double values[] = {0, D, s.A / 100, s.I / 10000, s.k / 10};
    for (int r = 1; r <= 4; ++r) {
        fw::O_Txt(r, 0) = titles[r];
        fw::O_(r, 1) = fw::CSng(values[r]);
        fw::Col_Keta(r) = r == 1 ? 0 : 2;
    }
    fw::Row_Space(2) = 1;
    // The value column holds a moment of area in E notation.
    fw::PrintiL_V(152, 10, 10, 0, 0, -1, 4, 1, 15, 10);
}

// Where a label that has to make way may go: the graph's frame from its top
// down to the length axis, right up to the edge of the work area.
graphs::PageBox labelRoom() {
    double right = Form1.width();
    if (const pm::Control* edge = Form1.find(names::Line1)) right = edge->x1();
    return {graphs::Waku_X1, graphs::Waku_Y2, right, graphs::Gy0};
}

// The five curves kept clear of labels that make way.
void keepCurvesClear(graphs::LabelPlacer& labels) {
    for (int j = 1; j <= kRules; ++j)
        for (int i = 2; i <= static_cast<int>(fw::D_(0, j)); ++i)
            labels.keepClear(fw::D_(i - 1, 0), fw::D_(i - 1, j), fw::D_(i, 0), fw::D_(i, j));
}

void drawCurve(graphs::LabelPlacer& labels, int j) {
    const int n = static_cast<int>(fw::D_(0, j));
    if (n <= 0) return;
    for (int i = 1; i <= n; ++i) {
        fw::E_(i, 1) = fw::D_(i, 0);
        fw::E_(i, 2) = fw::D_(i, j);
    }
    fw::Ei_MAX = static_cast<int16_t>(n);
    graphs::Grid_LL_Line_E(kCurves[j].pen);
    const Curve& c = kCurves[j];
    const int at = std::min(c.labelPoint, n);
    labels.Grid_LL_M_Typ(c.labelCode, fw::D_(at, 0), fw::D_(at, j), c.leader, c.angle, c.label);
}

}  // namespace

float sweep(float D, float n, float lMax, omega_method::LoadRange& range) {
    for (int j = 0; j <= kRules; ++j) fw::D_(0, j) = 0;
    const BarSection s = barSection(D);
    const float lEnd = fw::CSng(std::min<double>(lMax, std::sqrt(n) * kLambdaLimit * s.k));
    if (!(lEnd > kLengthStart)) return lEnd;
    const float step = (lEnd - kLengthStart) / kSweepSteps;
    // Half a step past the end keeps the last length when the additions
    // carry it a rounding above the end.
    const std::vector<float> lengths = omega_method::sweepLengths(kLengthStart, step, lEnd + step / 2);
    const omega_method::Section section{s.A, s.k};
    const omega_method::Rule omegaSafetyOne{
        .sigmaA = omega_method::kSigmaSafetyOne, .lambdaLimit = kLambdaLimit, .limitSlack = kLimitSlack};
    const omega_method::Rule omegaSafety171{
        .sigmaA = omega_method::kSigmaSS400, .lambdaLimit = kLambdaLimit, .limitSlack = kLimitSlack};
    const double capLoad14 = 14 * s.A / 1000;
    int i = 0;
    for (float L : lengths) {
        if (i == fw::D_.lastRow()) break;
        ++i;
        const double euler = eulerStress(n, s.k, L);
        float P[kRules + 1] = {};
        P[1] = fw::CSng(std::min<double>(euler, kProportionalLimit) * s.A / 1000);
        P[2] = fw::CSng(std::min<double>(euler, 14) * s.A / 1000);
        P[3] = fw::CSng(std::min(makerLoad(n, s.I, L) / kNewtonPerKgf / 1000, capLoad14));
        P[4] = omega_method::pointAt(omegaSafetyOne, L, n, section).load;
        P[5] = omega_method::pointAt(omegaSafety171, L, n, section).load;
        fw::D_(i, 0) = L;
        for (int j = 1; j <= kRules; ++j) {
            fw::D_(i, j) = P[j];
            // A rule without a load here (beyond the slenderness limit)
            // has no point on the log-log graph.
            if (!(P[j] > 0)) continue;
            fw::D_(0, j) = fw::D_(0, j) + 1;
            range.min = std::min(range.min, P[j]);
            if (j != 3) range.max = std::max(range.max, P[j]);
        }
    }
    fw::D_(0, 0) = static_cast<float>(i);
    return lEnd;
}

bool lengthRangeRefused(float lengthMax) {
    if (lengthMax > kLengthStart) return false;
    fw::Msg_2("L_min", kLengthStart, "L_max", lengthMax, "Private Sub CHECK_INPUT");
    return true;
}

void Calc() {
    fw::PubObj = &Form1;
    focusEsc();
    fw::Cls_Clr_Set(Form1, {});
    round_bar_rules::setShown(Form1, names::cmdCalc, false);
    const int cond = endCondition();
    if (cond == 0) {
        Sousa("optSiji");
        return;
    }
    float diameterMax = 0, lengthMax = 0;
    if (!round_bar_rules::readBarRows(Form1, diameterMax, lengthMax) || lengthRangeRefused(lengthMax)) return;
    const EndCondition& end = kEndConditions[static_cast<std::size_t>(cond - 1)];
    const float D = static_cast<float>(round_bar_rules::setBarTop(Form1, kDiameterBar, diameterMax));
    const BarSection s = barSection(D);

    omega_method::LoadRange range{.min = 1000000, .max = 0.000001f};
    const float lEnd = sweep(D, end.n, lengthMax, range);
    if (!(lEnd > kLengthStart)) {
        svc::services().msgBox("D = " + fw::NumText(D) + " (mm) では 長さ " + fw::NumText(kLengthStart) +
                                   " (mm) で 相当細長比 が 200 を 超えます",
                               svc::kExclamation, "Private Sub Calc");
        return;
    }
    sectionTable(D, s);
    const std::string title =
        std::string(end.name) + "  軸径 = " + fw::NumText(D) + " (mm) の 時の 許容 坐屈荷重 (ton)";
    // The axes reach the largest load and length however large: the curves
    // are drawn to them.
    graphs::Grid_LL(10, 180, 0, 145, kLengthStart, lEnd, range.min, range.max, "長さ (mm)", title,
                    std::fmax(graphs::kLogAxisHighest, std::fmax(lEnd, range.max)));
    fw::Moji_XY(0, 25, 31, -11, "丸棒 の 許容 坐屈荷重");
    // Each label clear of those before it and of the axis texts.
    graphs::LabelPlacer labels(labelRoom());
    labels.keepOffTexts();
    labels.keepOffRules();
    keepCurvesClear(labels);
    for (int j = 1; j <= kRules; ++j) drawCurve(labels, j);
    round_bar_rules::setShown(Form1, "cmdSk", true);
    ++fw::nCALC;
}

}  // namespace strut_curve_overlay
