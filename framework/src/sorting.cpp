/*
 * Sorts rows of the shared tables by one numeric column. The order is worked out first as a list
 * of row numbers and then applied to the numbers and, where a table has a text twin, to the texts,
 * so both stay in the same row. Arguments are checked before anything moves.
 */
#include "fw/sorting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/tables.h"

namespace fw {
namespace {

// Rows first..last in the order of their keys: stable, so equal keys keep
// their order in both directions; a key that cannot be compared (NaN) goes
// last. Every row comes out exactly once whatever the keys.
template <class T>
std::vector<int> sortedRows(const Table2<T>& table, int first, int last, int keyCol, bool descending) {
    std::vector<int> rows(static_cast<std::size_t>(last - first + 1));
    std::iota(rows.begin(), rows.end(), first);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const T ka = table(a, keyCol), kb = table(b, keyCol);
        // NaN needs its own test: it compares false with every number, so it would count as equal
        // to all of them and break the consistent order stable_sort requires.
        if (std::isnan(ka) || std::isnan(kb)) return !std::isnan(ka) && std::isnan(kb);
        return descending ? ka > kb : ka < kb;
    });
    return rows;
}

// Puts row order[k] into row first + k, columns 0..lastCol, through a work
// copy sized to the rows moved.
template <class T>
void moveRows(Table2<T>& table, const std::vector<int>& order, int first, int lastCol) {
    // All rows are taken out before one is written, since a target row may still be waiting to be
    // read: with order {3, 1, 2} and first = 1, row 3 lands on row 1, which row 2 needs next.
    std::vector<T> work;
    work.reserve(order.size() * static_cast<std::size_t>(lastCol + 1));
    for (int row : order)
        for (int j = 0; j <= lastCol; ++j) work.push_back(std::move(table(row, j)));
    auto it = work.begin();
    for (std::size_t k = 0; k < order.size(); ++k)
        for (int j = 0; j <= lastCol; ++j) table(first + static_cast<int>(k), j) = std::move(*it++);
}

template <class T>
void sortTable(Table2<T>& values, Table2<std::string>& texts, int Imin, int Imax, int Jmax, int Jsort,
               const std::string& title) {
    if (Imin == Imax) return;
    if (Imin < 0 || Imax < Imin) return Msg_2("Imin", Imin, "Imax", Imax, title);
    const int lastRow = std::min(values.lastRow(), texts.lastRow());
    if (Imax > lastRow) return Msg_2("Imax", Imax, "UBound", lastRow, title);
    const long key = std::labs(static_cast<long>(Jsort));  // also for the lowest int
    // The key column must be among the moved columns, or the keys would stay behind while their
    // rows move.
    if (Jmax < 0 || Jmax < key) return Msg_2("Jmax", Jmax, "Abs(Jsort)", key, title);
    const int lastCol = std::min(values.lastCol(), texts.lastCol());
    if (Jmax > lastCol) return Msg_2("Jmax", Jmax, "UBound", lastCol, title);

    // The sign of Jsort gives the direction: -3 sorts downwards by column 3. The order is taken
    // before values move, because texts needs the same one.
    const std::vector<int> order = sortedRows(values, Imin, Imax, static_cast<int>(key), Jsort < 0);
    moveRows(values, order, Imin, Jmax);
    moveRows(texts, order, Imin, Jmax);
}

}  // namespace

void Sort_O(int Imin, int Imax, int Jmax, int Jsort) { sortTable(O_, O_Txt, Imin, Imax, Jmax, Jsort, "Sub Sort_O"); }
void Sort_R(int Imin, int Imax, int Jmax, int Jsort) { sortTable(R_, R_Txt, Imin, Imax, Jmax, Jsort, "Sub Sort_R"); }
void Sort_E(int Imin, int Imax, int Jmax, int Jsort) { sortTable(E_, E_Txt, Imin, Imax, Jmax, Jsort, "Sub Sort_E"); }
void Sort_V(int Imin, int Imax, int Jmax, int Jsort) { sortTable(V_, V_Txt, Imin, Imax, Jmax, Jsort, "Sub Sort_V"); }
void Sort_D(int Imin, int Imax, int Jmax, int Jsort) { sortTable(D_, D_Txt, Imin, Imax, Jmax, Jsort, "Sub Sort_D"); }
void Sort_S(int Imin, int Imax, int Jmax, int Jsort) { sortTable(S_, S_Txt, Imin, Imax, Jmax, Jsort, "Sub Sort_S"); }

// Row 0 of Srt_Tbl is a control row and stays in place: (0, 0) holds the number of rows to sort,
// (0, 1) the last column to move.
void Sort_Tbl(int Jsort) {
    const std::string title = "Sub Sort_Tbl";
    if (Srt_Tbl(0, 0) == 1) return;
    const int n = CInt(Srt_Tbl(0, 0));
    const int m = CInt(Srt_Tbl(0, 1));
    if (n <= 1 || m < 0) return;
    if (n > Srt_Tbl.lastRow()) return Msg_2("Srt_Tbl(0, 0)", n, "UBound", Srt_Tbl.lastRow(), title);
    if (m > Srt_Tbl.lastCol()) return Msg_2("Srt_Tbl(0, 1)", m, "UBound", Srt_Tbl.lastCol(), title);
    if (Jsort < 0 || Jsort > Srt_Tbl.lastCol()) return Msg_2("Jsort", Jsort, "UBound", Srt_Tbl.lastCol(), title);
    moveRows(Srt_Tbl, sortedRows(Srt_Tbl, 1, n, Jsort, false), 1, m);
}

}  // namespace fw
