/*
 * Computes the rating life and static safety of two bearings on one shaft and lays the results out
 * as a printable table. Lh_BeaBa runs the chain: pairArgumentsOk checks the input and may load the
 * working tables, pairLife computes from them, fillPairTable writes the global print table and the
 * Lh_ results, and showPairTable prints when Lh_Disp is on. Unlimited values travel as infinity
 * through the computation, but are stored as 0 plus a flag in unlimitedCell, which printing and
 * unlimitedInTable read.
 */
#include "ball_bearings/pair_life.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "catalogs/ball_bearings.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/pen.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "pm/page.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace ball {

int16_t Keiretu_1 = 0, Keiretu_2 = 0, Keiretu_6869 = 0, Lh_Disp = 0;
float Fr_1 = 0, Fr_2 = 0, Lh_1 = 0, Lh_2 = 0, Lh_Min = 0;
float Tbl_X = 0, Tbl_Y = 0, Disp_Time = 0;
catalogs::CatalogTable BeaBa_1_("BeaBa_1_", 167, 12);
catalogs::CatalogTable BeaBa_2_("BeaBa_2_", 167, 12);

namespace {

constexpr const char* kTitle = "Sub Lh_BeaBa";
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr int kPairLifeRows = 20;

// Cells of the last filled table whose value is unlimited (held as 0).
bool unlimitedCell[kPairLifeRows + 1][3] = {};

// Emptying the working tables also removes their row counts, so modes other than 1 and 2 accept no
// registration number until the tables are filled again.
void resetPairState() {
    Keiretu_1 = Keiretu_2 = Keiretu_6869 = Lh_Disp = 0;
    Fr_1 = Fr_2 = Lh_1 = Lh_2 = Lh_Min = 0;
    Tbl_X = Tbl_Y = Disp_Time = 0;
    BeaBa_1_.clear();
    BeaBa_2_.clear();
    for (auto& row : unlimitedCell) row[0] = row[1] = row[2] = false;
}
RESETS_ENTRY("ball pair life", resets::Layer::Modules, &resetPairState);

// clang-format off
constexpr const char* kTitles[kPairLifeRows + 1] = {
    "",
    "呼び番号            ",
    "d 内径         (mm) ",
    "D 外径         (mm) ",
    "B 幅           (mm) ",
    "R              (mm) ",
    "Cr             (kgf)",
    "Cor            (kgf)",
    "Fa / Cor            ",
    "e  定数             ",
    "Fr ﾗｼﾞﾗﾙ荷重   (kgf)",
    "Fa ｱｷｼｱﾙ荷重   (kgf)",
    "Fa / Fr             ",
    "X  ﾗｼﾞｱﾙ 荷重係数   ",
    "Y  ｱｷｼｱﾙ 荷重係数   ",
    "Pr 動等価荷重  (kgf)",
    "fn 速度係数         ",
    "fh 寿命係数         ",
    "Lh 基本定格寿命 (h) ",
    "Por 静等価荷重 (kgf)",
    "静荷重 安全率       ",
};
// clang-format on

constexpr int kRuledRows[] = {2, 4, 6, 8, 9, 10, 12, 16, 18, 20};
constexpr int kRedRows[] = {2, 6, 18};
constexpr int kBlueRows[] = {10, 15};

bool finite(float v) { return std::isfinite(v); }
float sig3(double v) { return fw::Pround_Sig(v, 3); }

// k is 0 for the left and 1 for the right bearing; the result columns are k + 1.
const catalogs::CatalogTable& workTable(int k) { return k == 0 ? BeaBa_1_ : BeaBa_2_; }

BearingLife bearingLife(const catalogs::CatalogTable& table, int row, float Fr, float Fa, float fn) {
    BearingLife b;
    b.Fr = Fr;
    b.Fa = Fa;
    const double Cr = table(row, 6), Cor = table(row, 7);
    const double ratio = Cor > 0 ? Fa / Cor : 0;
    // With Fa / Cor = 0.1 this gives e = 0.296, and the formula below gives Y = 1.47. Without
    // axial load e is 0 and the strict comparison keeps aboveE false, so the negative power of 0
    // is not evaluated.
    b.e = sig3(0.5038 * std::pow(ratio, 0.2308));
    // Without radial load any axial load lies above e; no load keeps X 1, Y 0.
    const bool aboveE = Fr > 0 ? b.e < static_cast<double>(Fa) / Fr : Fa > 0;
    if (aboveE) {
        b.X = 0.56f;
        b.Y = sig3(0.8579 * std::pow(ratio, -0.2329));
    }
    // For Fr 200, Fa 100 and Cor 1000, Fa / Fr = 0.5 lies above e = 0.296, so Pr = 0.56 * 200 +
    // 1.47 * 100 = 259.
    b.Pr = fw::CSng(static_cast<double>(b.X) * Fr + static_cast<double>(b.Y) * Fa);
    if (b.Pr > 0) {
        b.fh = fw::CSng(fn * Cr / b.Pr);
        // The life factor is scaled to 500 h: fh 1 means 500 h and fh 2 means 4000 h.
        b.Lh = fw::CSng(500.0 * std::pow(static_cast<double>(b.fh), 3.0));
    } else {
        // Infinity lets std::min in fillPairTable pick the loaded bearing's life as Lh_Min.
        b.fh = b.Lh = kUnlimited;
    }
    // The static load is not allowed below Fr: Fr 200 and Fa 100 give 170 by the formula, so 200
    // is used, and Cor 1000 yields a safety of 5.
    b.Por = fw::CSng(std::max(0.6 * Fr + 0.5 * Fa, static_cast<double>(Fr)));
    b.safety = b.Por > 0 ? sig3(Cor / b.Por) : kUnlimited;
    return b;
}

// A result row (8 to 20) of one bearing; `unlimited` set where it has no bound.
float resultRow(const catalogs::CatalogTable& table, int row, const BearingLife& b, float fn, int r, bool& unlimited) {
    double v = 0;
    switch (r) {
        case 8: v = table(row, 7) > 0 ? b.Fa / table(row, 7) : 0; break;
        case 9: v = b.e; break;
        case 10: v = b.Fr; break;
        case 11: v = b.Fa; break;
        // Axial load without radial load has no finite ratio; infinity marks the cell as
        // unlimited, while no load at all gives 0.
        case 12: v = b.Fr > 0 ? static_cast<double>(b.Fa) / b.Fr : (b.Fa > 0 ? kUnlimited : 0); break;
        case 13: v = b.X; break;
        case 14: v = b.Y; break;
        case 15: v = b.Pr; break;
        case 16: v = fn; break;
        case 17: v = b.fh; break;
        case 18: v = b.Lh; break;
        case 19: v = b.Por; break;
        case 20: v = b.safety; break;
        default: break;
    }
    // The flag has to be taken from v itself, as the returned 0 looks like a real zero.
    unlimited = std::isinf(v);
    return std::isfinite(v) ? sig3(v) : 0.0f;
}

// Defaults are written first and the ruled and coloured rows afterwards, so the order of the loops
// matters. A row may be in both lists: row 6 is ruled and red.
void tableStyles() {
    fw::Col_Keta(0) = -1;
    fw::Col_Width(0) = 23;
    for (int j = 1; j <= 6; ++j) {
        fw::Col_Keta(j) = 3;
        fw::Col_Width(j) = 15;
    }
    for (int r = 2; r <= kPairLifeRows; ++r) {
        fw::Row_Space(r) = 0;
        fw::Row_Color(r) = 0;
    }
    for (int r : kRuledRows) fw::Row_Space(r) = 0.5f;
    for (int r : kRedRows) fw::Row_Color(r) = 1;
    for (int r : kBlueRows) fw::Row_Color(r) = 3;
    fw::Head_Color(1) = 1;
}

bool knownSeries(int series) { return catalogs::ballBearingSeries(series) != nullptr; }

// The last registration number a series allows; 0 when its table is empty.
int lastNumber(const catalogs::CatalogTable& table) { return catalogs::itemCount(table); }

// The series must be known, since the pointer is used untested. Clearing first keeps rows of a
// longer earlier series from remaining, and starting at row 0 carries the row count along.
void copySeries(int series, catalogs::CatalogTable& work) {
    const catalogs::CatalogTable& from = *catalogs::ballBearingSeries(series);
    work.clear();
    const int n = catalogs::itemCount(from);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= 12; ++j) work(i, j) = from(i, j);
}

}  // namespace

PairLife pairLife(float Fr_L, float Fr_R, float Fa, float N, int No_1, int No_2) {
    PairLife p;
    // N must be above 0, which pairArgumentsOk ensures for Lh_BeaBa. At 33.3 rpm fn is 1, at 900
    // rpm about 0.333.
    p.fn = fw::CSng(std::cbrt(33.3 / N));
    const float Fr[2] = {std::fabs(Fr_L), std::fabs(Fr_R)};
    // The sign of Fa picks the one bearing that takes the axial load: -50 gives 0 on the left and
    // 50 on the right.
    const float axial[2] = {Fa >= 0 ? Fa : 0.0f, Fa < 0 ? -Fa : 0.0f};
    const int row[2] = {No_1, No_2};
    for (int k = 0; k < 2; ++k) p.bearing[k] = bearingLife(workTable(k), row[k], Fr[k], axial[k], p.fn);
    return p;
}

// No_1 and No_2 must be the rows that `life` was computed from, because rows 1 to 7 are read again
// from the working tables.
void fillPairTable(const PairLife& life, int No_1, int No_2) {
    const int row[2] = {No_1, No_2};
    for (int r = 1; r <= kPairLifeRows; ++r) {
        fw::O_Txt(r, 0) = kTitles[r];
        for (int k = 0; k < 2; ++k) {
            const catalogs::CatalogTable& table = workTable(k);
            bool unlimited = false;
            fw::O_(r, k + 1) =
                r <= 7 ? table(row[k], r) : resultRow(table, row[k], life.bearing[k], life.fn, r, unlimited);
            unlimitedCell[r][k + 1] = unlimited;
        }
    }
    fw::Head_Txt(1, 1) = "   左側";
    fw::Head_Txt(1, 2) = "  右側";
    fw::Head_Txt(2, 0) = "登録 No.";
    fw::Head_Txt(2, 1) = fw::NumTextSigned(No_1) + "  ";
    fw::Head_Txt(2, 2) = fw::NumTextSigned(No_2) + "  ";
    tableStyles();
    Lh_1 = life.bearing[0].Lh;
    Lh_2 = life.bearing[1].Lh;
    Lh_Min = std::min(Lh_1, Lh_2);
}

bool unlimitedInTable(int row, int column) {
    return row >= 1 && row <= kPairLifeRows && column >= 1 && column <= 2 && unlimitedCell[row][column];
}

void printPairTable() {
    // The printer clears the row styles and headers it used: print a copy.
    const std::string head[2][3] = {{fw::Head_Txt(1, 0), fw::Head_Txt(1, 1), fw::Head_Txt(1, 2)},
                                    {fw::Head_Txt(2, 0), fw::Head_Txt(2, 1), fw::Head_Txt(2, 2)}};
    fw::PrintJL_2(Tbl_X, Tbl_Y, 10, 0, 2, 1, kPairLifeRows, -2);
    fw::LineX(0.333f, fw::Col_X(1), fw::Row_Y(1) - 4.5f, fw::Col_X(3));
    const float height = fw::Row_Y(kPairLifeRows) - fw::Row_Y(kPairLifeRows - 1);
    for (int r = 1; r <= kPairLifeRows; ++r)
        for (int k = 1; k <= 2; ++k)
            if (unlimitedCell[r][k])
                bearing_reference::writeUnlimited(fw::Col_X(k), fw::Col_X(k + 1), fw::Row_Y(r), height);
    // Headers and styles are put back so the same filled table can be printed again without a new
    // computation.
    for (int line = 1; line <= 2; ++line)
        for (int j = 0; j <= 2; ++j) fw::Head_Txt(line, j) = head[line - 1][j];
    tableStyles();
}

void showPairTable() {
    // The page is cleared before the count and the table are written, or it would wipe them.
    if (pm::Page* main = fw::MainForm ? fw::MainForm : fw::PubObj) main->cls();
    ++fw::nCALC;
    fw::Print_nCALC(5);
    printPairTable();
}

bool pairArgumentsOk(int Mode, float Fr_L, float Fr_R, float Fa, float N, int No_1, int No_2) {
    // The negated comparison also catches a value that is no number; finite then rejects infinity.
    if (!(N > 0) || !finite(N)) {
        fw::Msg_1("回転速度", N, kTitle);
        return false;
    }
    const float a1 = std::fabs(Fr_L), a2 = std::fabs(Fr_R);
    // One bearing may be without radial load, but not both.
    if (!finite(a1) || !finite(a2) || (a1 == 0 && a2 == 0)) {
        fw::Msg_2("左側 Fr", Fr_L, "右側 Fr", Fr_R, kTitle);
        return false;
    }
    if (!finite(Fa)) {
        fw::Msg_1("Fa", Fa, kTitle);
        return false;
    }
    // The series are checked in every mode and before the numbers, because the check and
    // copySeries below use the catalog pointer without testing it.
    if (!knownSeries(Keiretu_1)) {
        svc::services().msgBox("左側の軸受系列のミス  系列 =" + fw::NumTextSigned(Keiretu_1), svc::kOkOnly, kTitle);
        return false;
    }
    if (!knownSeries(Keiretu_2)) {
        svc::services().msgBox("右側の軸受系列のミス  系列 =" + fw::NumTextSigned(Keiretu_2), svc::kOkOnly, kTitle);
        return false;
    }
    if (No_1 <= 0 || No_2 <= 0) {
        fw::Msg_2("No_1", No_1, "No_2", No_2, kTitle);
        fw::endProgram();
    }
    if (Mode == 1 || Mode == 2) {
        const auto check = [](int series, int No, const char* side) {
            const int last = lastNumber(*catalogs::ballBearingSeries(series));
            if (No <= last) return;
            const std::string name =
                series == 67 ? std::string("67 :  ") + side : std::string("60, 62, 63, 68, 69 : ") + side;
            fw::Msg_1(name, No, kTitle);
            fw::endProgram();
        };
        // Both numbers are tested before either working table is overwritten.
        check(Keiretu_1, No_1, "No_1");
        check(Keiretu_2, No_2, "No_2");
        copySeries(Keiretu_1, BeaBa_1_);
        copySeries(Keiretu_2, BeaBa_2_);
    } else if (No_1 > lastNumber(BeaBa_1_) || No_2 > lastNumber(BeaBa_2_)) {
        fw::Msg_2("No_1", No_1, "No_2", No_2, kTitle);
        fw::endProgram();
    }
    return true;
}

void Lh_BeaBa(int Mode, float Fr_L, float Fr_R, float Fa, float N, int No_1, int No_2) {
    // In modes 1 and 2 this call also loads the working tables, so it has to precede pairLife,
    // which reads them.
    if (!pairArgumentsOk(Mode, Fr_L, Fr_R, Fa, N, No_1, No_2)) return;
    fillPairTable(pairLife(Fr_L, Fr_R, Fa, N, No_1, No_2), No_1, No_2);
    if (Lh_Disp != 0) showPairTable();
}

}  // namespace ball
