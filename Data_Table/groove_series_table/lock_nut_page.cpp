/*
 * Prints the lock-nut page from Nut_Bea_. Rows are copied into the shared output tables O_ and
 * O_Txt, the column formats and rules are set, and PrintJL_2 draws the table before the heading
 * and footnote are added.
 */
#include <string>

#include "catalog_viewer/page_texts.h"
#include "catalog_viewer/print_columns.h"
#include "catalogs/catalog_table.h"
#include "fw/form.h"
#include "fw/number_text.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "groove_series_table.h"
#include "linear_motion/lock_nut_table.h"

namespace groove_series_table {
namespace {

using catalog_viewer::PrintColumn;

constexpr int kNutColumns = 8;
constexpr float kHeaderLines = 2;

// Print columns 1..8: the nut's name (text), then catalog columns 2..8.
// clang-format off
constexpr PrintColumn kColumns[kNutColumns] = {
    {{"呼び    ", ""}, -1, 8, .997f},  {{" M      ", " mm"}, 5, 6, .997f},
    {{"ﾋﾟｯﾁ    ", " mm"}, 4, 6, .989f}, {{"外径    ", " mm"}, 4, 6, .989f},
    {{"肩径    ", " mm"}, 4, 6},        {{"幅      ", " mm"}, 4, 6, .989f},
    {{"座金板厚", " mm"}, 4, 10},       {{"座金外径", " mm"}, 4, 9},
};
// clang-format on

}  // namespace

void Print_Lock_Nuts() {
    using linear_motion::Nut_Bea_;
    fw::Cls_All();
    const int n = catalogs::itemCount(Nut_Bea_);
    for (int i = 1; i <= n; ++i) {
        // Column 1 is printed as text, so the catalog number gets its prefix here: 4 becomes
        // "AN4".
        fw::O_Txt(i, 1) = "AN" + fw::NumText(Nut_Bea_(i, 1));
        for (int j = 0; j <= kNutColumns; ++j) fw::O_(i, j) = Nut_Bea_(i, j);
    }
    // Print columns count from 1 but the array from 0, hence j - 1.
    for (int j = 1; j <= kNutColumns; ++j) catalog_viewer::setPrintColumn(j, kColumns[j - 1]);
    // Starting at 2 leaves out row 1, which would also pass the test; the rules fall on rows 6,
    // 11, 16 and so on.
    catalog_viewer::setRowRules(2, n, [](int i) { return (i - 1) % 5 == 0; });
    fw::PrintJL_2(x0, y0, -10, 0, kHeaderLines, 1, n, kNutColumns);
    fw::Moji_XY(-1.0001f, x0 + 2, y0 - 2, -10, "軸受用アダプタ");
    fw::Moji_XY(0, 90, y0 - 2, 10, catalog_viewer::tableFootnote("Nut_Bea_", Nut_Bea_));
}

}  // namespace groove_series_table
