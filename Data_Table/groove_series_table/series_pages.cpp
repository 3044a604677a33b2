/*
 * Runs the timed page sequence and prints the series pages. For each series the catalog table is
 * copied into the shared table R_, with its row count in Ri_MAX; Print_R then picks the columns,
 * copies them to O_ and O_Txt and prints them. The lock-nut page closes the sequence without a
 * wait.
 */
#include <span>
#include <string>
#include <vector>

#include "catalog_viewer/ball_bearing_marks.h"
#include "catalog_viewer/page_texts.h"
#include "catalog_viewer/print_columns.h"
#include "catalogs/ball_bearings.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/ctl.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/waiting.h"
#include "groove_series_table.h"
#include "pm/page.h"
#include "svc/services.h"

namespace groove_series_table {
namespace {

using catalog_viewer::PrintColumn;

// The order here is the page order. These six entries and the lock-nut page make up kPages, so a
// change in length must be matched there.
constexpr int kSeries[] = {60, 62, 63, 67, 68, 69};
constexpr float kPageSeconds = 3;
// Columns 0 to 12 are all copied into R_, though Print_R reads none beyond 10.
constexpr int kCatalogColumns = 12;
constexpr float kSeriesPagesHeaderLines = 2;
constexpr int kMarkedColumns = 8;

// Pairs a print format with the catalog column it shows. The position in the list is the print
// column, so the two numbers may differ.
struct SeriesColumn {
    int catalogColumn;
    PrintColumn print;
};

// Print columns 0..8 of every series page: catalog columns 0..8.
// clang-format off
constexpr SeriesColumn kSeriesPagesColumns[] = {
    {0, {{"系列", "      "}, 0, 7}},
    {1, {{"呼び", "      "}, 0, 8, .997f}},
    {2, {{" d", " mm   "}, 5, 6, .989f}},
    {3, {{" D", " mm   "}, 4, 6, .989f}},
    {4, {{" B", " mm   "}, 4, 6, .989f}},
    {5, {{" R", " mm   "}, 4, 6}},
    {6, {{"   Cr", "   kgf"}, 4, 10, .899f}},
    {7, {{"   Cor", "   kgf"}, 4, 10, .899f}},
    {8, {{"  W", "  kg  "}, 4, 9}},
};
// clang-format on
// The outer ring's static break load, 180 x I*N/(Y*R), in N (62 and 63 only).
// Headed as what the catalog column holds, P1 in N, as the one-series pages
// head it: a heading of the bare factor "IN/(YR)" would misstate every value
// by a factor of 180.
constexpr SeriesColumn kBreakLoad = {9, {{" P1", " N"}, 0, 10}};
// " \" draws the yen sign.
constexpr SeriesColumn kPrice = {10, {{"価格", " \\"}, 0, 7}};

constexpr const char* kRuler = " 0      1       2     3    4     5       6        7        8      9";

// The price comes last, so its place depends on the page: print column 10 when the break load is
// shown, 9 when it is not. Either way it reads catalog column 10.
std::vector<SeriesColumn> pageColumns(bool withBreakLoad) {
    std::vector<SeriesColumn> columns(std::begin(kSeriesPagesColumns), std::end(kSeriesPagesColumns));
    if (withBreakLoad) columns.push_back(kBreakLoad);
    columns.push_back(kPrice);
    return columns;
}

std::string tableName(int series) { return "BeaBa" + fw::NumText(series) + "_"; }

void showPauseControls(bool shown) {
    for (fw::ControlName name : {fw::names::lblPause, fw::names::cmdPause})
        if (pm::Control* c = fw::Ctl(name)) c->setVisible(shown);
}

void focusEsc() {
    if (pm::Control* esc = fw::Ctl(fw::names::txtEsc)) esc->page().setFocus(*esc);
}

}  // namespace

// Shows the pages in order and returns only after the last one is printed. Cls_Pause_Reset hides
// the pause button, so showPauseControls(true) has to follow it.
void Print_BeaBa_Pages() {
    focusEsc();
    Cls_Pause_Reset();
    showPauseControls(true);
    int page = 0;
    for (int series : kSeries) {
        const catalogs::CatalogTable* table = catalogs::ballBearingSeries(series);
        // A series without a table is passed over before the page number rises, so the numbers of
        // the series pages stay consecutive.
        if (!table) continue;
        const int n = catalogs::itemCount(*table);
        if (fw::PubObj) fw::PubObj->cls();
        // Print_R takes its row count from here, so this must be set before the call.
        fw::Ri_MAX = static_cast<int16_t>(n);
        ++page;
        for (int i = 1; i <= n; ++i)
            for (int j = 0; j <= kCatalogColumns; ++j) fw::R_(i, j) = (*table)(i, j);
        fw::Moji_XY(0, 90, y0 - 7, 10, catalog_viewer::tableFootnote(tableName(series), *table));
        Print_R(series == 62 || series == 63);
        fw::Moji_XY(-1, x0 + 2, y0 - 6, -10, "ボ－ル ベアリング 　" + fw::NumText(series) + " 系");
        // The ruler's digits keep clear of the table's top rule.
        fw::Moji_XY(0, x0 + 4, y0 - 1.5f, 10, kRuler);
        showPageNumber(page);
        // The wait comes after the table, heading, ruler and page number, so the page is complete
        // while it is held.
        fw::Wait_Sec(kPageSeconds);
    }
    Print_Lock_Nuts();
    showPageNumber(kPages);
    Sousa("End");
    ++fw::nCALC;
    showPauseControls(false);
}

// Prints the rows staged in R_. The row count is Ri_MAX; only when that is zero or less is it
// taken from R_(0, 0), and the message appears when neither gives a row.
void Print_R(bool withBreakLoad) {
    if (fw::Ri_MAX <= 0 && fw::R_(0, 0) < 1)
        fw::endAfterMessage("プリントする結果がありません Ri_MAX = 0 And R_(0, 0) < 1", svc::kOkOnly,
                            "Private Sub Print_R");
    if (fw::Ri_MAX <= 0) fw::Ri_MAX = fw::CInt(fw::R_(0, 0));
    const int n = fw::Ri_MAX;
    const std::vector<SeriesColumn> columns = pageColumns(withBreakLoad);
    // Index of the last print column: nine common columns and the price give 9, and the break load
    // makes it 10.
    const int last = static_cast<int>(columns.size()) - 1;

    catalog_viewer::setRowRules(2, n, [](int i) { return (i - 1) % 5 == 0; });
    for (int i = 1; i <= n; ++i) {
        for (int j = 0; j <= last; ++j) {
            // Without the break load, print column 9 reads catalog column 10; numbers and texts
            // must use the same source column.
            const int source = columns[static_cast<std::size_t>(j)].catalogColumn;
            fw::O_(i, j) = fw::R_(i, source);
            fw::O_Txt(i, j) = fw::R_Txt(i, source);
        }
    }
    const bool marked = catalog_viewer::markSmallerRows(n, kMarkedColumns);
    for (int j = 0; j <= last; ++j) catalog_viewer::setPrintColumn(j, columns[static_cast<std::size_t>(j)].print);
    // The negative count makes the table begin at print column 0; the lock-nut page passes a
    // positive 8 for its columns 1 to 8.
    fw::PrintJL_2(x0, y0, -10, 0, kSeriesPagesHeaderLines, 1, n, -last);
    if (marked) fw::Moji_XY_M4(1, x0 + 5, fw::Row_Y(n) + 12, 10, catalog_viewer::kSmallerRowNote);
    fw::Row_Flag_Clr();
}

}  // namespace groove_series_table
