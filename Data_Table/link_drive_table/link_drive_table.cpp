/*
 * Prints the roller chain catalog on one page as two tables, one above the other, because its 25
 * columns are split after the thirteenth. Both tables go through the shared print table fw::O_ and
 * the shared column settings, so the first must be printed before the second is filled. For each
 * table the order is the same: copy the cells, set rules and columns, fit the widths, print.
 */
#include "link_drive_table.h"
#include "program.h"

#include <string>

#include "catalog_viewer/page_texts.h"
#include "catalog_viewer/print_columns.h"
#include "catalog_viewer/viewer.h"
#include "catalogs/catalog_table.h"
#include "chains/chain_catalog.h"
#include "fw/column_fit.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"

namespace link_drive_table {
namespace {

using catalog_viewer::PrintColumn;
using chains::Chain_;

constexpr float kX0 = 20, kY0 = 10;
// A fixed distance: the second table starts at y = 95 whatever the number of chains, so the first
// has to end above that.
constexpr float kSecondTableDy = 85;
constexpr float kHeaderLines = 5;
constexpr int kChainNoColumn = 1;

// Table 1, print columns 1..13 = catalog columns 1..13.
// clang-format off
constexpr PrintColumn kDimensionColumns[] = {
    {{"(1)", "", "", "No.", "呼び"}, 3, 6, .997f},
    {{"(2)", "P", "ﾋﾟｯﾁ", "", "mm"}, 3, 8, .989f},
    {{"(3)", "D", "ﾛ-ﾗ径", "", "mm"}, 3, 7, .989f},
    {{"(4)", "W", "ﾘﾝｸ", "内幅", "mm"}, 3, 7, .989f},
    {{"(5)", "T", "ﾘﾝｸ", "板厚", "mm"}, 3, 6, .989f},
    {{"(6)", "H", "ﾘﾝｸ", "板H", "mm"}, 3, 7, .989f},
    {{"(7)", "d", "ﾋﾟﾝ", "径", "mm"}, 3, 7},
    {{"(8)", "Lp1", "ﾋﾟﾝ", "Lmin", "mm"}, 3, 7},
    {{"(9)", "Lp2", "ﾋﾟﾝ", "Lmax", "mm"}, 3, 7},
    {{"(10)", "Fmax", "許容", "荷重", "kgf"}, 3, 9, .899f},
    {{"(11)", "Ww", "単重", "", "kg/m"}, 3, 8},
    {{"(12)", "Enobi", "伸び率", "mm/ton", "/m"}, 3, 9, .899f},
    {{"(13)", "C", "横ﾋﾟｯﾁ", "多列", "mm"}, 3, 8, .899f},
};
// clang-format on

// Table 2, print column 0 the chain No., print columns 1..12 = catalog
// columns 14..25.
constexpr int kSecondTableOffset = 13;
// clang-format off
constexpr PrintColumn kSprocketColumns[] = {
    {{"(1)", "No", "呼び", "", ""}, 3, 6, .997f},
    {{"(14)", "SpT", "1列", "内幅", "mm"}, 3, 6},
    {{"(15)", "SpT", "2列", "板厚", "mm"}, 3, 6},
    {{"(16)", "作図", "PCD～", "歯先 ", "mm"}, 3, 6},
    {{"(17)", "作図", "Rのｈ", "径", "mm"}, 3, 6},
    {{"(18)", "作図", "歯先 ", "R ", "mm"}, 3, 6},
    {{"(19)", "ﾛ-ﾗ", "負荷", "max", "kgf"}, 3, 7, .899f},
    {{"(20)", "ﾚ-ﾙ", "幅", " ", "mm"}, 3, 6},
    {{"(21)", "定数", "Aa", " ", " "}, 10, 11},
    {{"(22)", "定数", "Ab", " ", " "}, 9, 9},
    {{"(23)", "定数", "Ba", " ", " "}, 9, 9},
    {{"(24)", "定数", "Bb", " ", " "}, 10, 13},
    {{"(25)", "Kpm", " ", " ", " "}, 9, 11},
};
// clang-format on
constexpr int kSecondTableLast = static_cast<int>(std::size(kSprocketColumns)) - 1;
// Print columns count from 1 here, so the last is the array's size, 13; the second table starts at
// column 0 and its last is the size less one, 12.
constexpr int kFirstTableLast = static_cast<int>(std::size(kDimensionColumns));

// Groups of five chains.
void setChainRules(int n) {
    // The rows are listed one by one, which covers up to fifteen chains; a further group needs its
    // first row added here.
    catalog_viewer::setRowRules(1, n, [](int r) { return r == 1 || r == 6 || r == 11; });
}

void printDimensions(int n) {
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= kFirstTableLast; ++j) fw::O_(i, j) = Chain_(i, j);
    setChainRules(n);
    for (int j = 1; j <= kFirstTableLast; ++j) catalog_viewer::setPrintColumn(j, kDimensionColumns[j - 1]);
    // Fitting needs the cells filled and the columns set: setPrintColumn called afterwards would
    // put the preset widths back.
    fw::fitColumnWidths(1, kFirstTableLast, 1, n, kHeaderLines, 10);
    fw::PrintJL_2(kX0, kY0, 10, 0, kHeaderLines, 1, n, kFirstTableLast);
}

void printSprocketsAndConstants(int n) {
    for (int i = 1; i <= n; ++i) {
        // Column 0 repeats the chain number, so that the rows of the second table can be read
        // without the first.
        fw::O_(i, 0) = Chain_(i, kChainNoColumn);
        // The offset of 13 maps print column 1 to catalog column 14 and print column 12 to catalog
        // column 25.
        for (int j = 1; j <= kSecondTableLast; ++j) fw::O_(i, j) = Chain_(i, j + kSecondTableOffset);
    }
    setChainRules(n);
    for (int j = 0; j <= kSecondTableLast; ++j) catalog_viewer::setPrintColumn(j, kSprocketColumns[j]);
    fw::fitColumnWidths(0, kSecondTableLast, 1, n, kHeaderLines, 10);
    // Unlike in the first table, the last column is passed negated; this table is the one that
    // begins at column 0.
    fw::PrintJL_2(kX0, kY0 + kSecondTableDy, 10, 0, kHeaderLines, -1, n, -kSecondTableLast);
}

}  // namespace

// Clears the page and refills the print table on every call, so the viewer and the menu can both
// call it at any time.
void Print_Chain_Tables() {
    if (fw::PubObj) fw::PubObj->cls();
    fw::Moji_XY(-0.1f, kX0 + 2, kY0 - 2, -10, "ﾒｰｶｰ　ＲＳ ロ－ラ チェ－ン");
    fw::Moji_XY(0, 150, kY0 - 2, 10, catalog_viewer::signedTableFootnote("Chain_", Chain_));
    const int n = catalogs::itemCount(Chain_);
    // An empty catalog leaves the page with its title and footnote only.
    if (n <= 0) return;
    printDimensions(n);
    printSprocketsAndConstants(n);
}

namespace {

catalog_viewer::Viewer viewer() {
    return catalog_viewer::Viewer{
        .program = kProgram,
        .title = "機械要素 ﾃﾞｰﾀ    ( 重力 単位 )",
        .loadCatalogs = chains::d_Chain_RS,
        .display = Print_Chain_Tables,
        .menu = catalog_viewer::standardMenu(Print_Chain_Tables, "       終了"),
    };
}

}  // namespace

pm::Page Form1("Form1", catalog_viewer::viewerDesign(viewer()));

}  // namespace link_drive_table
