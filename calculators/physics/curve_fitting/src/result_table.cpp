#include "curve_fitting/result_table.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fw/column_fit.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/table_printer.h"
#include "fw/tables.h"

namespace curve_fitting {
namespace {

constexpr int kPercentColumn = 5;

// The table ends left of the formula's text (from x 130) beside it.
constexpr float kTableX = 22;
constexpr double kTableRight = 128;

// Integer digits of |v| less one (0 below 10); a value in E notation
// (from 1e7) has none to line up, nor has one that is no number.
int magnitude(float v) {
    if (v == 0 || !std::isfinite(v)) return 0;
    return std::clamp(static_cast<int>(std::floor(std::log10(std::fabs(v)))), 0, 6);
}

}  // namespace

std::vector<int> valueTableRows(int Ista, int Iend) {
    std::vector<int> rows;
    const int N = Iend - Ista + 1;
    if (N <= 0) return rows;
    const int s = N <= 10 ? 1 : N / 10 + 1;
    for (int i = Ista; i <= Iend; i += s) rows.push_back(i);
    if (rows.back() != Iend) rows.push_back(Iend);
    return rows;
}

void printValueRows(const std::vector<TableRow>& rows, int K) {
    static const char* const heads[] = {" ｲﾝﾌﾟｯﾄ X", " ｲﾝﾌﾟｯﾄ Y", " 計算値", "  誤差", "誤差/Y (%)"};
    const int decimals[] = {10, K, K + 1, K + 1};
    for (int c = 1; c <= 5; ++c) {
        fw::Head_Txt(1, c) = heads[c - 1];
        fw::Col_Width(c) = 11;
        if (c < kPercentColumn) fw::Col_Keta(c) = static_cast<int16_t>(decimals[c - 1]);
    }
    // The percentage is a text column, so that a row without one (Y = 0)
    // shows an empty cell rather than 0; blanks in front line the units
    // digits up as in a number column.
    fw::Col_Keta(kPercentColumn) = -1;
    int widest = 0;
    std::vector<float> percent(rows.size(), 0.0f);
    // A percentage single precision cannot hold (a Y that is a speck beside
    // its error) has no figure either: its cell stays empty too.
    std::vector<bool> shown(rows.size(), false);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TableRow& row = rows[r];
        if (row.Y == 0) continue;
        percent[r] = fw::Pround(100.0 * (row.computed - row.Y) / row.Y, 2);
        shown[r] = std::isfinite(percent[r]);
        if (shown[r]) widest = std::max(widest, magnitude(percent[r]));
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int i = static_cast<int>(r) + 1;
        const TableRow& row = rows[r];
        const float cells[] = {5, row.X, row.Y, row.computed, row.computed - row.Y, 0};
        for (int c = 0; c <= kPercentColumn; ++c) fw::O_(i, c) = cells[c];
        fw::O_Txt(i, kPercentColumn) =
            shown[r] ? std::string(widest - magnitude(percent[r]), ' ') + fw::NumTextSigned(percent[r]) : "";
        if (shown[r]) fw::O_(i, kPercentColumn) = percent[r];
    }
    // Y, the computed values and their errors give up decimals beside
    // 7-digit values; a value in E notation (an 8-digit X, a fit far off its
    // points) widens its column, and the table is then set smaller where it
    // would reach the formula's text right of it.
    const int n = static_cast<int>(rows.size());
    fw::fitColumnDecimals(2, 4, 1, n, 1, 10);
    const float size = fw::fitTableBefore(1, kPercentColumn, n, 1, kTableX, kTableRight, 10);
    fw::fitColumnWidths(1, kPercentColumn, 1, n, 1, size);
    fw::PrintJL_2(kTableX, 136, size, 0, 1, -1, n, 5);
    for (int r = 1; r <= 50; ++r) fw::Row_Space(r) = 0;
}

}  // namespace curve_fitting
