/*
 * Picks, for each of the series 60, 62 and 63, the first catalogue row that carries a given load
 * with enough life and static safety. cBeaBa_1 checks the arguments, applies the load factor, runs
 * computeRow on the rows with sufficient bore, and writes one column per series into the print
 * table O_. Unlimited results go into a separate flag array, which candidateUnlimited reads
 * afterwards. A series without a suitable row is marked in the heading, and the call still returns
 * true.
 */
#include "ball_bearings/single_selection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "catalogs/ball_bearings.h"
#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace ball {

namespace {

constexpr const char* kSingleSelectionTitle = "cBeaBa_1";
constexpr int kSingleSelectionRows = 18;
constexpr double kSingleSelectionUnlimited = std::numeric_limits<double>::infinity();

bool unlimitedCellSingleSelection[kSingleSelectionRows + 1][4] = {};

void resetSheet() {
    for (auto& row : unlimitedCellSingleSelection) std::fill(std::begin(row), std::end(row), false);
}
RESETS_ENTRY("ball single selection", resets::Layer::Modules, &resetSheet);

// clang-format off
constexpr const char* kSingleSelectionTitles[kSingleSelectionRows + 1] = {
    "", "         呼び", "内径", "外径", "幅", "r", "Cr", "Cor", "Fr ﾗｼﾞｱﾙ荷重", "Fa ｽﾗｽﾄ荷重",
    "Fa / Cor", "e", "X", "Y", "動等価荷重", "静等価荷重", "寿命 (10^6回)", "寿命 (hr)", "静荷重安全率",
};
// clang-format on

// The working values of the search; they carry over from one series to the next.
struct Candidate {
    double e = 0, X = 0, Y = 0, P = 0, P0 = 0, L10 = 0, Lh = 0, fs = 0;
};

void computeRow(const catalogs::CatalogTable& t, int row, double Fr, double Fa, double n, Candidate& c) {
    const double Cor = t(row, 7), Cr = t(row, 6);
    // For Fa / Cor = 0.1, e is about 0.298 and Y, above e, about 1.48. Without axial load e is 0,
    // but the ratio below is 0 as well and not greater, so Y is not divided by zero.
    c.e = 0.502 * std::pow(Fa / Cor, 0.227);
    // The floor of 0.001 avoids dividing by zero; a purely axial load then normally counts as
    // above e.
    const bool aboveE = Fa / std::max(Fr, 0.001) > c.e;
    c.X = aboveE ? 0.56 : 1;
    c.Y = aboveE ? 0.44 / c.e : 0;
    // The static load never falls below Fr: Fr 1000 and Fa 500 give 850, so 1000 is used.
    c.P0 = std::max(0.6 * Fr + 0.5 * Fa, Fr);
    c.P = c.X * Fr + c.Y * Fa;
    // L10 counts millions of revolutions. Cr / P = 4 gives 64, which at 1000 rpm is about 1067
    // hours.
    c.L10 = c.P > 0 ? std::pow(Cr / c.P, 3) : kSingleSelectionUnlimited;
    c.Lh = 1e6 * c.L10 / (60 * n);
    c.fs = c.P0 > 0 ? Cor / c.P0 : kSingleSelectionUnlimited;
}

void refuse(const char* label, float value) {
    svc::services().msgBox(label + fw::NumText(value), svc::kOkCancel, kSingleSelectionTitle);
}

void styles() {
    for (int r = 1; r <= kSingleSelectionRows + 1; ++r) {
        fw::Col_Keta(r) = 3;
        fw::Row_Space(r) = 0;
        fw::Row_Color(r) = 0;
    }
    for (int r : {2, 5, 8, 10, 14, 16, 19}) fw::Row_Space(r) = 0.5f;
    for (int r : {2, 17}) fw::Row_Color(r) = 1;
}

}  // namespace

bool cBeaBa_1(float d_min, float fw_, float fs_min, float Fr, float Fa, float n, float Lh_req) {
    if (!(fw_ >= 1)) return refuse("荷重係数 = ", fw_), false;
    if (!(fs_min >= 0.5f)) return refuse("静荷重係数 = ", fs_min), false;
    if (!(n > 0) || !std::isfinite(n)) return refuse("軸回転数 = ", n), false;
    if (!(Lh_req > 0)) return refuse("所要寿命 = ", Lh_req), false;
    if (!std::isfinite(Fr) || !std::isfinite(Fa) || !std::isfinite(fw_)) {
        fw::Msg_2("Fr", Fr, "Fa", Fa, kSingleSelectionTitle);
        return false;
    }
    if (catalogs::itemCount(catalogs::BeaBa60_) == 0)
        fw::endAfterMessage("玉軸受のカタログが読み込まれていません (d_BeaBa)", svc::kOkOnly, kSingleSelectionTitle);

    // Rows 8 and 9 show these factored magnitudes, not the loads as passed in.
    const double Frf = static_cast<double>(fw_) * std::fabs(Fr), Faf = static_cast<double>(fw_) * std::fabs(Fa);
    for (int s = 1; s <= 3; ++s) fw::Head_Txt(1, s) = fw::Head_Txt(2, s) = "";
    Candidate c;
    const int seriesOf[4] = {0, 60, 62, 63};
    for (int s = 1; s <= 3; ++s) {
        const catalogs::CatalogTable& t = *catalogs::ballBearingSeries(seriesOf[s]);
        const int last = catalogs::itemCount(t);
        // The last row is the one shown when no row meets both requirements.
        int chosen = last;
        bool found = false;
        for (int j = 1; j <= last && !found; ++j) {
            if (!(t(j, 2) >= d_min)) continue;
            computeRow(t, j, Frf, Faf, n, c);
            // Infinity passes both tests, so an unloaded bearing takes the first row with enough
            // bore.
            if (c.fs >= fs_min && c.Lh >= Lh_req) {
                chosen = j;
                found = true;
            }
        }
        if (!found) {
            fw::Head_Txt(1, s) = "採用不可";
            fw::Head_Txt(2, s) = "寿命不足";
        }
        for (int r = 1; r <= 7; ++r) fw::O_(r, s) = t(chosen, r);
        const double Cor = t(chosen, 7);
        // The leading zeros make the index equal the sheet row; rows 1 to 7 come straight from the
        // catalogue.
        const double values[kSingleSelectionRows + 1] = {0,   0,   0,   0,   0,    0,     0,    0,   Frf, Faf, Cor > 0 ? Faf / Cor : 0,
                                          c.e, c.X, c.Y, c.P, c.P0, c.L10, c.Lh, c.fs};
        for (int r = 8; r <= kSingleSelectionRows; ++r) {
            // O_ gets 0 in place of infinity, so this flag is what tells an unlimited value from a
            // real zero.
            unlimitedCellSingleSelection[r][s] = std::isinf(values[r]);
            fw::O_(r, s) = std::isfinite(values[r]) ? fw::Pround_Sig(values[r], 3) : 0.0f;
        }
    }
    fw::O_(0, 0) = kSingleSelectionRows;
    for (int r = 1; r <= kSingleSelectionRows; ++r) fw::O_Txt(r, 0) = kSingleSelectionTitles[r];
    styles();
    return true;
}

bool candidateUnlimited(int row, int column) {
    // The bounds are tested before the array is read, so any row or column may be asked for. Rows
    // 1 to 7 are never flagged.
    return row >= 1 && row <= kSingleSelectionRows && column >= 1 && column <= 3 && unlimitedCellSingleSelection[row][column];
}

}  // namespace ball
