#include "tapered/pair_life.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "bearings/tapered_roller_catalog.h"
#include "fw/column_fit.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "pm/page.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace tapered {

float BeaT_Lh_1 = 0, BeaT_Lh_2 = 0, BeaT_Lh_Pair = 0;
int16_t Lh_Combined = 0;
int16_t Lh_Print = 0, Lh_Print_End = 0, BeaT_NG = 0, Menu_No = 0;
float Disp_Time = 0;
float Tbl_X = 0, Tbl_Y = 0;

namespace {

using bearings::BeaT_;
using bearings::BeaTm_;

constexpr const char* kLhBeaTTitle = "Sub Lh_BeaT";
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr int kRows = 23;

// Table rows whose value may be unlimited: life factor, life, static safety.
constexpr int kFhRow = 20, kLhRow = 21, kSafetyRow = 23;
// Cells of the last filled table that hold an unlimited value (as 0).
bool unlimitedCell[kRows + 1][3] = {};

void resetPairState() {
    BeaT_Lh_1 = BeaT_Lh_2 = BeaT_Lh_Pair = 0;
    Lh_Combined = 0;
    Lh_Print = Lh_Print_End = BeaT_NG = Menu_No = 0;
    Disp_Time = 0;
    Tbl_X = Tbl_Y = 0;
    for (auto& row : unlimitedCell) row[0] = row[1] = row[2] = false;
}
RESETS_ENTRY("tapered pair life", resets::Layer::Modules, &resetPairState);

// clang-format off
constexpr const char* kTitles[kRows + 1][2] = {
    {"", ""},
    {"     軸受 登録No. ", "   "},
    {"d 内径            ", "mm "},
    {"D 外径            ", "mm "},
    {"T 全   幅         ", "mm "},
    {"B 内輪 幅         ", "mm "},
    {"C 外輪 幅         ", "mm "},
    {"Cr                ", "kgf"},
    {"Cor               ", "kgf"},
    {"a  作用点         ", "mm "},
    {"e  定数           ", "   "},
    {"Y2 ｱｷｼｱﾙ 荷重係数 ", "   "},
    {"Yo ｱｷｼｱﾙ 荷重係数 ", "   "},
    {"Fr ﾗｼﾞﾗﾙ荷重      ", "kgf"},
    {"X  ﾗｼﾞｱﾙ 荷重係数 ", "   "},
    {"Y  ｱｷｼｱﾙ 荷重係数 ", "   "},
    {"Fa_r_e            ", "kgf"},
    {"Fa 修正 ｱｷｼｱﾙ 荷重", "kgf"},
    {"Pr 動等価荷重     ", "kgf"},
    {"fn 速度係数       ", "   "},
    {"fh 寿命係数       ", "   "},
    {"Lh 基本定格寿命   ", " h "},
    {"Por 静等価荷重    ", "kgf"},
    {"静荷重 安全率     ", "   "},
};
// clang-format on

// Catalog columns of table rows 1 to 12: No., d, D, T, B, C, Cr, Cor, a, e, Y2, Yo.
constexpr int kCatalogColumn[13] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14};

// Rows with a rule above them, red rows and blue rows of the printed table.
constexpr int kRuledRows[] = {2, 4, 7, 9, 11, 13, 14, 16, 19, 21};
constexpr int kRedRows[] = {2, 7, 16};
constexpr int kBlueRows[] = {13, 21};

bool finite(float v) { return std::isfinite(v); }

// Both bearings are rated by their own axial load Fa': the one that takes
// no external axial load carries its induced load and the preload, which
// can lie above e (without a preload it never does: 0.5 / Y2 < e).
BearingLife bearingLife(int row, float Fr, float Fa_r, float Fa, float fn) {
    BearingLife b;
    b.Fr = Fr;
    b.Fa_r = Fa_r;
    b.Fa = Fa;
    const float e = BeaT_(row, 12), Y2 = BeaT_(row, 13), Yo = BeaT_(row, 14);
    // No radial load: any axial load lies above e; no load at all keeps X 1, Y 0.
    const bool aboveE = Fr > 0 ? Fa / Fr > e : Fa > 0;
    b.X = aboveE ? 0.4f : 1.0f;
    b.Y = aboveE ? Y2 : 0.0f;
    b.Pr = fw::CSng(static_cast<double>(b.X) * Fr + static_cast<double>(b.Y) * Fa);
    if (b.Pr > 0) {
        b.fh = fw::CSng(static_cast<double>(fn) * BeaT_(row, 9) / b.Pr);
        b.Lh = fw::CSng(500.0 * std::pow(static_cast<double>(b.fh), 10.0 / 3.0));
    } else {
        b.fh = b.Lh = kUnlimited;
    }
    b.Por = fw::Pround_Sig(std::max(static_cast<double>(Fr), 0.5 * Fr + static_cast<double>(Yo) * Fa), 3);
    b.safety = b.Por > 0 ? fw::Pround_Sig(BeaT_(row, 10) / static_cast<double>(b.Por), 3) : kUnlimited;
    return b;
}

float sig3(float v) { return fw::Pround_Sig(v, 3); }

// Value of a result row for one bearing; unlimited values as 0.
float resultRow(const BearingLife& b, float fn, int row) {
    float v = 0;
    switch (row) {
        case 13: v = b.Fr; break;
        case 14: v = b.X; break;
        case 15: v = b.Y; break;
        case 16: v = b.Fa_r; break;
        case 17: v = b.Fa; break;
        case 18: v = b.Pr; break;
        case 19: v = fn; break;
        case kFhRow: v = b.fh; break;
        case kLhRow: v = b.Lh; break;
        case 22: v = b.Por; break;
        case kSafetyRow: v = b.safety; break;
        default: break;
    }
    return finite(v) ? sig3(v) : 0.0f;
}

void tableStyles() {
    for (int r = 2; r <= kRows; ++r) {
        fw::Row_Space(r) = 0;
        fw::Row_Color(r) = 0;
    }
    for (int r : kRuledRows) fw::Row_Space(r) = 0.5f;
    for (int r : kRedRows) fw::Row_Color(r) = 1;
    for (int r : kBlueRows) fw::Row_Color(r) = 3;
    fw::Head_Color(2) = 3;
    constexpr int16_t kWidths[4] = {21, 13, 15, 5};
    for (int j = 0; j <= 3; ++j) {
        fw::Col_Keta(j) = j == 0 || j == 3 ? -1 : 3;
        fw::Col_Width(j) = kWidths[j];
    }
}

// An unlimited cell shows "無限" in place of the 0 the table holds.
void markUnlimitedCells() {
    const float height = fw::Row_Y(22) - fw::Row_Y(21);
    for (int r = 1; r <= kRows; ++r)
        for (int k = 1; k <= 2; ++k)
            if (unlimitedCell[r][k])
                bearing_reference::writeUnlimited(fw::Col_X(k), fw::Col_X(k + 1), fw::Row_Y(r), height);
}

// The pair's combined life right of the lives, in their colour.
void writeCombinedLife() {
    fw::Moji_XY(3, fw::Col_X(4) + 2, fw::Row_Y(kLhRow) + fw::Moji_H(10), 10, "総合寿命 = " + lifeText(BeaT_Lh_Pair) + " h");
}

void printTable() {
    if (fw::PubObj) fw::PubObj->cls();
    // The value columns as wide as their longest number (a life of 1.81E-05 h
    // in E notation): no value runs onto the rule after it.
    fw::fitColumnWidths(1, 2, 1, kRows, 2, 10);
    fw::PrintJL_2(Tbl_X, Tbl_Y, 10, 0, 2, 1, kRows, -3);
    markUnlimitedCells();
    if (Lh_Combined != 0) writeCombinedLife();
    fw::Moji_XY(1, Tbl_X + 41, Tbl_Y - 3, 10, "ﾒｰｶｰ 円すいころ軸受");
    fw::Moji_XY(1, Tbl_X - 2, fw::Row_Y(kRows) + 6, 8, "16 の Fa_r_e  は ﾗｼﾞｭｱﾙ荷重により発生する ｱｷｭｼｬﾙ荷重");
}

}  // namespace

float combinedLife(float Lh1, float Lh2) {
    // 1 / L^(9/8) of each bearing; an unlimited life gives 0.
    const auto rate = [](float L) { return std::isinf(L) ? 0.0 : std::pow(static_cast<double>(L), -9.0 / 8.0); };
    const double sum = rate(Lh1) + rate(Lh2);
    return sum > 0 ? fw::CSng(std::pow(sum, -8.0 / 9.0)) : kUnlimited;
}

PairLife pairLife(int arrangement, float Fr1, float Fr2, float Fa, float preload, float n, int No_1, int No_2) {
    const int row[2] = {No_1, No_2};
    const float Fr[2] = {std::fabs(Fr1), std::fabs(Fr2)};
    float Fa_r[2];
    for (int k = 0; k < 2; ++k) {
        const float Y2 = BeaT_(row[k], 13);
        Fa_r[k] = Y2 != 0 ? fw::CSng(0.5 * Fr[k] / Y2) : 0.0f;
    }
    float Fa1, Fa2;
    int carrier;
    if (arrangement == kBackToBack) {
        carrier = Fa >= Fa_r[0] - Fa_r[1] ? 1 : 2;
        Fa1 = carrier == 1 ? Fa_r[1] + Fa : Fa_r[0];
        Fa2 = carrier == 1 ? Fa_r[1] : Fa_r[0] - Fa;
    } else {
        carrier = Fa_r[1] - Fa_r[0] > Fa ? 1 : 2;
        Fa1 = carrier == 1 ? Fa_r[1] - Fa : Fa_r[0];
        Fa2 = carrier == 1 ? Fa_r[1] : Fa_r[0] + Fa;
    }
    PairLife p;
    p.carrier = carrier;
    p.fn = fw::CSng(std::pow(33.3 / n, 0.3));
    const float axial[2] = {Fa1 + preload, Fa2 + preload};
    for (int k = 0; k < 2; ++k) p.bearing[k] = bearingLife(row[k], Fr[k], Fa_r[k], axial[k], p.fn);
    return p;
}

bool pairLifeArgumentsOk(float Fr1, float Fr2, float Fa, float preload, float n, int& No_1, int& No_2) {
    if (BeaT_(1, 13) == 0)
        fw::endAfterMessage("d_BeaT_Mkr が連結してない。 Private Sub Form_Load に d_BeaT_Mkr 追記", svc::kOkOnly,
                            kLhBeaTTitle);
    if (!(n > 0) || !finite(n)) {
        fw::Msg_1("回転速度", n, kLhBeaTTitle);
        return false;
    }
    const float a1 = std::fabs(Fr1), a2 = std::fabs(Fr2);
    if (!finite(a1) || !finite(a2) || (a1 == 0 && a2 == 0)) {
        fw::Msg_2("左側 Fr", a1, "右側 Fr", a2, kLhBeaTTitle);
        return false;
    }
    if (!finite(Fa)) {
        fw::Msg_1("Fa", Fa, kLhBeaTTitle);
        return false;
    }
    if (!(preload >= 0) || !finite(preload)) {
        fw::Msg_1("予圧", preload, kLhBeaTTitle);
        return false;
    }
    if (No_1 == 0) No_1 = 1;
    if (No_2 == 0) No_2 = 1;
    const float count = BeaT_(0, 0);
    const auto beyond = [count](int No) { return No < 1 || static_cast<float>(No) > count || No > BeaT_.lastRow(); };
    if (beyond(No_1) || beyond(No_2))
        fw::endAfterMessage(
            "No. max = " + fw::NumText(count) + "   No_1 = " + fw::NumText(No_1) + "   No.2 = " + fw::NumText(No_2),
            svc::kOkOnly, kLhBeaTTitle);
    return true;
}

void fillPairTable(const PairLife& life, int No_1, int No_2) {
    const int row[2] = {No_1, No_2};
    for (int r = 1; r <= kRows; ++r) {
        fw::O_Txt(r, 0) = kTitles[r][0];
        fw::O_Txt(r, 3) = kTitles[r][1];
        unlimitedCell[r][1] = unlimitedCell[r][2] = false;
        for (int k = 0; k < 2; ++k) {
            const BearingLife& b = life.bearing[k];
            if (r <= 12) {
                fw::O_(r, k + 1) = BeaT_(row[k], kCatalogColumn[r]);
            } else {
                fw::O_(r, k + 1) = resultRow(b, life.fn, r);
                const float v = r == kFhRow ? b.fh : r == kLhRow ? b.Lh : r == kSafetyRow ? b.safety : 0;
                unlimitedCell[r][k + 1] = std::isinf(v);
            }
        }
    }
    fw::Head_Txt(0, 1) = "No.";
    fw::Head_Txt(1, 1) = "左側";
    fw::Head_Txt(1, 2) = "右側";
    fw::Head_Txt(2, 0) = "     軸受 呼び";
    fw::Head_Txt(2, 1) = BeaTm_(No_1, 1);
    fw::Head_Txt(2, 2) = BeaTm_(No_2, 1);
    fw::Head_Txt(2, 3) = "単位";
    fw::O_Txt(0, 1) = BeaTm_(No_1, 1);
    fw::O_Txt(0, 2) = BeaTm_(No_2, 1);
    BeaT_Lh_1 = life.bearing[0].Lh;
    BeaT_Lh_2 = life.bearing[1].Lh;
    BeaT_Lh_Pair = combinedLife(BeaT_Lh_1, BeaT_Lh_2);
}

void showPairTable() {
    // The counter is printed on a page just cleared: a search whose steps
    // are not shown would print every step's count over the one before.
    const bool cleared = Disp_Time > 0;
    if (cleared) {
        if (pm::Page* main = fw::MainForm ? fw::MainForm : fw::PubObj) main->cls();
    }
    ++fw::nCALC;
    if (cleared) fw::Print_nCALC(0);
    tableStyles();
    if (Lh_Print != 0) printTable();
}

void Lh_BeaT(int arrangement, float Fr1, float Fr2, float Fa, float preload, float n, int No_1, int No_2) {
    if (!pairLifeArgumentsOk(Fr1, Fr2, Fa, preload, n, No_1, No_2)) return;
    fillPairTable(pairLife(arrangement, Fr1, Fr2, Fa, preload, n, No_1, No_2), No_1, No_2);
    showPairTable();
}

}  // namespace tapered
