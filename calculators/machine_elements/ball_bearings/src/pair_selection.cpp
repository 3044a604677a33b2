/*
 * Searches the ball bearing catalogue for a left and right pair on one shaft whose shorter life
 * reaches a required value. selectPair checks the arguments, fills the working tables BeaBa_1_ and
 * BeaBa_2_ with candidate rows, and lets stepUntilFound enlarge one side at a time. The pair, its
 * loads and its lives pass through shared globals and the print table O_, which each computed pair
 * overwrites. Mode 1 therefore copies each series' result into the comparison before the next
 * search starts, and printSeriesComparison draws from that copy. The other modes leave the last
 * computed pair in the globals.
 */
#include "ball_bearings/pair_selection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ball_bearings/pair_life.h"
#include "bearing_reference/life_text.h"
#include "catalogs/ball_bearings.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/pen.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/table_printer_titled.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "pm/page.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace ball {

namespace {

constexpr const char* kPairSelectionTitle = "Sub cBeaBa_2";
constexpr const char* kExhaustedTitle = "c_BeaBa_2";
// Quantities shown per bearing, one per table row. It equals kSameSeriesRows in value alone: that
// one limits catalogue rows, so either can change without the other.
constexpr int kPairSelectionRows = 20;
// Mode 1 tries the first 20 rows of each series.
constexpr int kSameSeriesRows = 20;

// Mode 1's comparison: rows 1..20 of columns 1..6 and which are unlimited;
// the series of each column pair (0 where its search ran out).
struct Comparison {
    float value[kPairSelectionRows + 1][7] = {};
    bool unlimited[kPairSelectionRows + 1][7] = {};
    int done[4] = {};  // column pairs 1 (columns 1-2), 2 (3-4), 3 (5-6)
    int pairs = 3;     // 2 for series 68 and 69
    bool series6869 = false;
};
Comparison comparison;

void resetSelection() { comparison = Comparison{}; }
RESETS_ENTRY("ball pair selection", resets::Layer::Modules, &resetSelection);

// The reply to the box is not read, so OK and Cancel both lead to the caller's refusal.
void warn(const std::string& text, const std::string& value) {
    svc::services().msgBox(text + value, svc::kOkCancel, kPairSelectionTitle);
}

// The first row of a working table whose bore is at least Ds; 0 when none.
int firstRowWithBore(const catalogs::CatalogTable& table, float Ds) {
    const int n = catalogs::itemCount(table);
    for (int i = 1; i <= n; ++i)
        if (table(i, 2) >= Ds) return i;
    return 0;
}

void copyRows(const catalogs::CatalogTable& from, catalogs::CatalogTable& to) {
    // Clearing first keeps rows of a longer, earlier series from staying below the new ones. The
    // copy starts at row 0 because the header, with the row count, has to travel along.
    to.clear();
    const int n = catalogs::itemCount(from);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= 12; ++j) to(i, j) = from(i, j);
}

// Every row of the six series, in the order 60, 62, 63, 67, 68, 69, ordered
// by outer diameter (equal diameters keep that order); into each working
// table the rows whose bore reaches its minimum.
void fillMergedTables(float Ds_1, float Ds_2) {
    using Row = std::array<float, 13>;
    std::vector<Row> rows;
    for (int series : {60, 62, 63, 67, 68, 69}) {
        const catalogs::CatalogTable& t = *catalogs::ballBearingSeries(series);
        for (int i = 1; i <= catalogs::itemCount(t); ++i) {
            Row r;
            for (int j = 0; j <= 12; ++j) r[j] = t(i, j);
            rows.push_back(r);
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a[3] < b[3]; });
    const auto fill = [&rows](catalogs::CatalogTable& work, float Ds) {
        work.clear();
        int n = 0;
        for (const Row& r : rows) {
            // Sorting by outer diameter mixes the bores, and the stepping does not check them
            // again after its start row. Dropping small bores here keeps a later step from landing
            // on one: with Ds 25, a row of bore 20 is left out wherever it sorts. Once the table
            // is full, the remaining, larger rows are dropped.
            if (r[2] < Ds || n >= work.lastRow()) continue;
            ++n;
            for (int j = 0; j <= 12; ++j) work(n, j) = r[j];
        }
        // Row 0 is the header: the number of rows kept and the highest column index, 12.
        work(0, 0) = static_cast<float>(n);
        work(0, 1) = 12;
    };
    fill(BeaBa_1_, Ds_1);
    fill(BeaBa_2_, Ds_2);
}

// xF is measured from the left outer face and L_Set is the distance between the outer faces. Fa is
// a magnitude already multiplied by the load factor.
struct Loads {
    float L_Set, F, xF, Fa, N, Lh_Req;
};

// Steps from (No_1, No_2) until the shorter life reaches Lh_Req (true) or a
// number reaches its last row (reported; false).
bool stepUntilFound(const Loads& in, int series, int No_1, int No_2, int last1, int last2, const StepReport& report) {
    for (int step = 1;; ++step) {
        // The series is read from the row itself because neighbouring rows of a merged table can
        // belong to different series. This overwrites the caller's Keiretu values.
        Keiretu_1 = static_cast<int16_t>(BeaBa_1_(No_1, 0));
        Keiretu_2 = static_cast<int16_t>(BeaBa_2_(No_2, 0));
        const float B1 = BeaBa_1_(No_1, 4), B2 = BeaBa_2_(No_2, 4);
        // Lever arm from the load to the right bearing's centre. With L_Set 500, xF 162.5, B1 17
        // and B2 15, M is 330 and span 484, so a load of 1200 gives Fr_1 = 818 and Fr_2 = 382.
        const float M = in.L_Set - in.xF - B2 / 2;
        const float span = in.xF - B1 / 2 + M;  // between the bearing centres
        bool computed = false, found = false;
        // Coinciding centres carry nothing: such a pair never satisfies.
        if (span != 0) {
            Fr_1 = fw::Pround_Sig(static_cast<double>(in.F) * M / span, 3);
            Fr_2 = fw::Pround_Sig(static_cast<double>(in.F) - Fr_1, 3);
            // A pair refused here is not reported but still uses up a step number, so the reported
            // steps can have gaps.
            if (pairArgumentsOk(3, Fr_1, Fr_2, in.Fa, in.N, No_1, No_2)) {
                fillPairTable(pairLife(Fr_1, Fr_2, in.Fa, in.N, No_1, No_2), No_1, No_2);
                computed = true;
                found = in.Lh_Req <= Lh_Min;
                if (report) report({.series = series, .step = step, .No_1 = No_1, .No_2 = No_2, .found = found});
            }
        }
        if (found) return true;
        // Both sides need a row left, so the search ends as soon as one side is at its last row,
        // even if the other could still grow: for example at No_1 20 and No_2 13 with 20 rows
        // each. The last pair has been tried by then.
        if (No_1 < last1 && No_2 < last2) {
            // The side with the shorter life is enlarged; equal lives enlarge the left. Without a
            // computed pair Lh_1 and Lh_2 may belong to an earlier one, so they are not compared
            // and the left side moves on.
            if (computed && Lh_1 > Lh_2)
                ++No_2;
            else
                ++No_1;
        } else {
            fw::Msg_2("No_1", No_1, "No_2", No_2, kExhaustedTitle);
            return false;
        }
    }
}

// The column pair of a series in the comparison (1, 2 or 3).
int pairOf(int series) {
    // Series 60 and 68 can share a column pair, as can 62 and 69, because one comparison holds
    // either the 60, 62, 63 set or the 68, 69 set.
    switch (series) {
        case 60:
        case 68: return 1;
        case 62:
        case 69: return 2;
        default: return 3;
    }
}

void keepForComparison(int series) {
    const int pair = pairOf(series);
    comparison.done[pair] = series;
    for (int r = 1; r <= kPairSelectionRows; ++r)
        for (int k = 1; k <= 2; ++k) {
            // Pair 2 goes to columns 3 and 4: 2 * 2 - 2 + k. The flag is kept beside the value
            // because O_ holds 0 for an unlimited life.
            comparison.value[r][2 * pair - 2 + k] = fw::O_(r, k);
            comparison.unlimited[r][2 * pair - 2 + k] = unlimitedInTable(r, k);
        }
}

// O_ rows 1..20 columns 1..6 from the comparison, with its print styles.
void fillComparisonTable() {
    for (int r = 1; r <= kPairSelectionRows; ++r)
        for (int j = 1; j <= 6; ++j) fw::O_(r, j) = comparison.value[r][j];
    for (int j = 1; j <= 6; ++j) fw::Head_Txt(1, j) = j % 2 == 1 ? " 左側" : " 右側";
    for (int j = 0; j <= 6; ++j) fw::Head_Txt(2, j) = "";
    for (int r = 1; r <= 21; ++r) fw::Col_Keta(r) = 5;
    for (int r = 2; r <= kPairSelectionRows; ++r) {
        fw::Row_Space(r) = 0;
        fw::Row_Color(r) = 0;
    }
    for (int r : {2, 4, 6, 8, 9, 10, 12, 16, 18}) fw::Row_Space(r) = 0.5f;
    for (int r : {2, 6, 18}) fw::Row_Color(r) = 1;
    for (int r : {10, 15, 20}) fw::Row_Color(r) = 3;
    fw::Head_Color(1) = 2;
}

bool finitePairSelection(float v) { return std::isfinite(v); }

}  // namespace

Selection selectPair(int Mode, float L_Set, float F, float xF, float Fa, float N, float Lh_Req, float Ef, float Efo,
                     float Ds_1, float Ds_2, const StepReport& report) {
    if (Mode < kSameSeries || Mode > kAllSeries) {
        warn("軸受系列の指定ﾐｽ    ", fw::NumTextSigned(Mode));
        return Selection::Refused;
    }
    // Written as a negated comparison so that NaN is refused too; infinity is caught by the second
    // test.
    if (!(Ef >= 1) || !finitePairSelection(Ef)) {
        warn("荷重係数 = ", fw::NumTextSigned(Ef));
        return Selection::Refused;
    }
    if (!(Efo >= 0.5f) || !finitePairSelection(Efo)) {
        warn("静荷重係数 = ", fw::NumTextSigned(Efo));
        return Selection::Refused;
    }
    if (!(N > 0) || !finitePairSelection(N)) {
        warn("軸回転数 = ", fw::NumTextSigned(N));
        return Selection::Refused;
    }
    if (!(Lh_Req > 0) || !finitePairSelection(Lh_Req)) {
        warn("所要総合寿命 = ", fw::NumTextSigned(Lh_Req));
        return Selection::Refused;
    }
    if (!(Ds_1 <= 200) || !(Ds_2 <= 200)) {
        fw::Msg_2("Ds_1", Ds_1, "Ds_2", Ds_2, kPairSelectionTitle);
        return Selection::Refused;
    }
    if (!finitePairSelection(L_Set) || !finitePairSelection(F) || !finitePairSelection(xF) || !finitePairSelection(Fa) || F == 0) {
        fw::Msg_4("L_Set", L_Set, "F", F, "xF", xF, "Fa", Fa, kPairSelectionTitle);
        return Selection::Refused;
    }
    // Series 60 stands for the whole catalogue: if it is empty, nothing has been loaded.
    if (catalogs::itemCount(catalogs::BeaBa60_) == 0)
        fw::endAfterMessage("玉軸受のカタログが読み込まれていません (d_BeaBa)", svc::kOkOnly, kPairSelectionTitle);

    // Dropping the sign of Fa puts the axial load on the left bearing, since the life calculation
    // gives a negative Fa to the right one.
    const Loads in{L_Set, F, xF, Ef * std::fabs(Fa), N, Lh_Req};
    // A search that computes no pair then leaves 0 here, not the life from an earlier call.
    Lh_Min = 0;
    if (Mode == kSameSeries) {
        Lh_Disp = 0;
        Tbl_Y = 90;
        comparison = Comparison{};
        comparison.series6869 = Keiretu_6869 != 0;
        comparison.pairs = comparison.series6869 ? 2 : 3;
        // The last series worked stays in the working tables and in Keiretu_1 and Keiretu_2, so
        // this order decides what a caller finds there: series 60, or 68.
        const std::vector<int> order = comparison.series6869 ? std::vector<int>{69, 68} : std::vector<int>{63, 62, 60};
        for (int series : order) {
            copyRows(*catalogs::ballBearingSeries(series), BeaBa_1_);
            copyRows(BeaBa_1_, BeaBa_2_);
            const int last = std::min(kSameSeriesRows, catalogs::itemCount(BeaBa_1_));
            const int No_1 = firstRowWithBore(BeaBa_1_, Ds_1), No_2 = firstRowWithBore(BeaBa_2_, Ds_2);
            // A series without a large enough bore is reported and skipped; the others are still
            // compared, and its columns stay empty.
            if (No_1 == 0 || No_2 == 0) {
                fw::Msg_2("Ds_1", Ds_1, "Ds_2", Ds_2, kPairSelectionTitle);
                continue;
            }
            if (stepUntilFound(in, series, No_1, No_2, last, last, report)) keepForComparison(series);
        }
        fillComparisonTable();
        return Selection::Compared;
    }

    Lh_Disp = -1;
    Tbl_Y = 85;
    if (Mode == kSeriesPerSide) {
        // Both sides are checked before any copying, because an unknown series yields a null
        // pointer that copyRows would dereference.
        for (const auto& [series, side] : {std::pair{Keiretu_1, "左側"}, std::pair{Keiretu_2, "右側"}})
            if (!catalogs::ballBearingSeries(series)) {
                svc::services().msgBox(std::string(side) + "の軸受系列のミス  系列 =" + fw::NumTextSigned(series),
                                       svc::kOkOnly, "Sub Lh_BeaBa");
                return Selection::Refused;
            }
        copyRows(*catalogs::ballBearingSeries(Keiretu_1), BeaBa_1_);
        copyRows(*catalogs::ballBearingSeries(Keiretu_2), BeaBa_2_);
    } else {
        fillMergedTables(Ds_1, Ds_2);
    }
    const int No_1 = firstRowWithBore(BeaBa_1_, Ds_1), No_2 = firstRowWithBore(BeaBa_2_, Ds_2);
    if (No_1 == 0 || No_2 == 0) {
        fw::Msg_2("Ds_1", Ds_1, "Ds_2", Ds_2, kPairSelectionTitle);
        return Selection::Exhausted;
    }
    const int last1 = catalogs::itemCount(BeaBa_1_), last2 = catalogs::itemCount(BeaBa_2_);
    // Series 0 in the step reports marks a search that is not tied to one common series.
    return stepUntilFound(in, 0, No_1, No_2, last1, last2, report) ? Selection::Found : Selection::Exhausted;
}

void printSeriesComparison() {
    // Needs a finished mode 1 selection and Tbl_X set by the caller; selectPair has set Tbl_Y. The
    // table is filled again because O_ may have been used since.
    const int Jmax = comparison.pairs * 2;
    fillComparisonTable();
    fw::PrintiL_V(Tbl_X, Tbl_Y, 10, 0, 1, 1, kPairSelectionRows, Jmax, 21, 14);
    const float top = fw::Row_Y(1);
    fw::LineX(0.333f, fw::Col_X(0), top - 10, fw::Col_X(Jmax + 1));
    // Visits j = 0, 1, 3, 5, 7 for three series and 0, 1, 3, 5 for two: the edges of the label
    // column, then the right edge of each column pair.
    for (int j = 0; j <= Jmax + 1; j += j == 0 ? 1 : 2) fw::LineY(0.333f, fw::Col_X(j), top - 5, top - 10);
    // The titles between the rule above the table and the header line.
    fw::Moji_XY(1, fw::Col_X(2), Tbl_Y - 1.5f, 10,
                comparison.series6869 ? "68 系                      69 系"
                                      : "60 系                      62 系                      63 系");
    // A series whose rows ran out shows empty columns; an unlimited value "無限".
    pm::Page* page = fw::PubObj;
    const float height = fw::Row_Y(kPairSelectionRows) - fw::Row_Y(kPairSelectionRows - 1);
    for (int j = 1; j <= Jmax; ++j) {
        const bool empty = comparison.done[(j + 1) / 2] == 0;
        for (int r = 1; r <= kPairSelectionRows; ++r) {
            const float x1 = fw::Col_X(j), x2 = fw::Col_X(j + 1), y = fw::Row_Y(r);
            if (empty && page)
                page->fillBox(x1 + 0.3, y + 0.1, x2 - 0.3, y + height - 0.3, pm::kWhite);
            else if (!empty && comparison.unlimited[r][j])
                bearing_reference::writeUnlimited(x1, x2, y, height);
        }
    }
}

Selection cBeaBa_2(int Mode, float L_Set, float F, float xF, float Fa, float N, float Lh_Req, float Ef, float Efo,
                   float Ds_1, float Ds_2, const StepReport& report) {
    const Selection s = selectPair(Mode, L_Set, F, xF, Fa, N, Lh_Req, Ef, Efo, Ds_1, Ds_2, report);
    if (s == Selection::Compared) printSeriesComparison();
    return s;
}

}  // namespace ball
