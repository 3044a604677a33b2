/*
 * Draws one page with the female and male rod-end tables, a table of safety factors and two blocks
 * of load formulas. Print_Rod_End_Tables works down the page with a running y0 and calls
 * printRodEnds once per RodEndTable record. The tables share the fw print arrays, so each must be
 * printed before the next one is filled. Form1 gets the routine and the catalog loader through
 * viewer().
 */
#include "spherical_eye_table.h"
#include "program.h"

#include <initializer_list>
#include <span>
#include <string_view>

#include "catalog_viewer/header_box.h"
#include "catalog_viewer/page_texts.h"
#include "catalog_viewer/print_columns.h"
#include "catalog_viewer/viewer.h"
#include "catalogs/catalog_table.h"
#include "fw/column_fit.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "linear_motion/rod_end_catalog.h"

namespace spherical_eye_table {
namespace {

using catalog_viewer::PrintColumn;

constexpr float kX0 = 20, kY0 = 20;
constexpr float kTitleDy = 11;
// Distances from one table top to the next: the male table starts at 20 + 70 = 90, the factor
// table at 90 + 55 = 145.
constexpr float kMaleTableDy = 70, kFactorTableDy = 55;
constexpr float kDoubleDigits = 10;

constexpr PrintColumn kDesignation{{"呼び  ", ""}, -1, 9, .997f};
// Length column with three decimals and mm as its second header line; band stays 0 unless a group
// constant is given.
constexpr PrintColumn mm(std::string_view head, int16_t width, float band = 0) {
    return PrintColumn{{head, "mm"}, 3, width, band};
}
constexpr PrintColumn deg(std::string_view head) { return PrintColumn{{head, "deg"}, 3, 4}; }
constexpr PrintColumn kCapacity{{"  Cs  ", "   N"}, 3, 7, .997f};
constexpr PrintColumn kMass{{"質量  ", "  g"}, 3, 5};
constexpr float kOuter = .989f, kHolder = .899f;

// Print columns 0..18 of the female thread, 0..14 of the male thread.
// clang-format off
constexpr PrintColumn kFemaleColumns[] = {
    kDesignation,
    mm("L     ", 5, kOuter), mm("D     ", 4, kOuter), mm("B1    ", 4, kOuter),
    mm("W     ", 4, kHolder), mm("D1    ", 6, kHolder), mm("D2    ", 6, kHolder), mm("B     ", 6, kHolder),
    mm("L1    ", 4, kHolder), mm("L2    ", 4, kHolder), mm("I     ", 6, kHolder),
    mm("ﾎﾞｰﾙ径", 8), mm("d1    ", 6), mm("C     ", 5),
    deg("a1    "), deg("a2    "), deg("a3    "),
    kCapacity, kMass,
};
// clang-format on
constexpr PrintColumn kMaleColumns[] = {
    kDesignation,
    mm("L     ", 5, kOuter),
    mm("D     ", 4, kOuter),
    mm("B1    ", 4, kOuter),
    mm("B     ", 6, kHolder),
    mm("L1    ", 4, kHolder),
    mm("Lo    ", 4, kHolder),
    mm("ﾎﾞｰﾙ径", 8),
    mm("d1    ", 6),
    mm("C     ", 5),
    deg("a1    "),
    deg("a2    "),
    deg("a3    "),
    kCapacity,
    kMass,
};

// One catalog table on the page and what is written over its header.
struct RodEndTable {
    // Pointers, because the records are built at start-up while the catalog contents are read at
    // drawing time.
    const fw::Table2<float>* table;
    const std::string* title;
    std::string_view tableName;
    // Set per table, since the footnote shares its line with the title.
    float footnoteX;
    std::string_view type;
    std::span<const PrintColumn> columns;
    std::string_view groups;         // in the header box
    std::span<const int> dividers;
};

// Each divider is the first print column of a group, and the last one equals the column count. In
// the female table 4 to 10 are the holder and 11 to 13 the inner ring; inserting a column shifts
// every later divider.
constexpr int kFemaleDividers[] = {0, 1, 4, 11, 14, 17, 18, 19};
constexpr int kMaleDividers[] = {0, 1, 4, 7, 10, 13, 14, 15};

const RodEndTable kFemale{
    &linear_motion::Rod_End_NHS_T_,
    &linear_motion::Rod_End_NHS_Title,
    "Rod_End_NHS_T_",
    150,
    "NHS",
    kFemaleColumns,
    "  外形寸法              ﾎﾙﾀﾞ                       球面内輪寸法    傾斜角",
    kFemaleDividers,
};
const RodEndTable kMale{
    &linear_motion::Rod_End_NOS_T_,
    &linear_motion::Rod_End_NOS_Title,
    "Rod_End_NOS_T_",
    115,
    "NOS",
    kMaleColumns,
    "  外形寸法       ﾎﾙﾀﾞ        球面内輪寸法       傾斜角",
    kMaleDividers,
};

// Sizes in two groups of five.
void setSizeRules(int n) {
    // Rows 1 and 6 are marked, so ten sizes split into 1 to 5 and 6 to 10; rows beyond 10 would
    // simply extend the second group.
    catalog_viewer::setRowRules(1, n, [](int r) { return r == 1 || r == 6; });
}

// The column list decides how many catalog columns are copied and printed: 19 entries give last =
// 18. Catalog column numbers and print column numbers must therefore agree.
void printRodEnds(const RodEndTable& t, float y0) {
    const fw::Table2<float>& table = *t.table;
    const int last = static_cast<int>(t.columns.size()) - 1;
    fw::Moji_XY(-0.1f, kX0 + 2, y0 - kTitleDy, 10, *t.title);
    fw::Moji_XY(0, t.footnoteX, y0 - kTitleDy, 10, catalog_viewer::signedTableFootnote(t.tableName, table));
    const int n = catalogs::itemCount(table);
    // With an empty catalog the title and footnote remain on the page, without a table below them.
    if (n <= 0) return;
    for (int i = 1; i <= n; ++i) {
        for (int j = 0; j <= last; ++j) fw::O_(i, j) = table(i, j);
        // Column 0 has -1 decimals, the setting used here for columns whose cells are texts; the
        // size is turned into the full designation for it.
        fw::O_Txt(i, 0) = designation(std::string(t.type), table(i, 0));
    }
    setSizeRules(n);
    for (int j = 0; j <= last; ++j) catalog_viewer::setPrintColumn(j, t.columns[static_cast<std::size_t>(j)]);
    // Must follow setPrintColumn, which would put the preset widths back, and precede the printing
    // that uses the fitted ones.
    fw::fitColumnWidths(0, last, 1, n, 2, 10);
    fw::PrintJL_2(kX0, y0, 10, 0, 2, 1, n, -last);
    catalog_viewer::writeColumnNumbers(y0 - 6, 0, last, 8);
    catalog_viewer::drawHeaderBox(y0, 0, last + 1, t.dividers);
    catalog_viewer::writeGroupCaptions(y0 - 2, t.dividers, 1, t.groups);
}

// The lower bound of the safety factor f by the kind of load.
void printSafetyFactors(float y0) {
    // Reuses text cells in rows 1 to 3, columns 1 and 2, of the shared print table, so the rod-end
    // tables must be printed by then.
    constexpr const char* kRows[][2] = {
        {"１方向で１定荷重", "2 ～ 3"}, {"１方向で変動荷重", "3 ～ 5"}, {"方向変動荷重", "5 ～ 8"}};
    constexpr int kRowCount = static_cast<int>(std::size(kRows));
    for (int r = 1; r <= kRowCount; ++r) {
        fw::O_Txt(r, 1) = kRows[r - 1][0];
        fw::O_Txt(r, 2) = kRows[r - 1][1];
    }
    catalog_viewer::setPrintColumn(1, PrintColumn{{"負荷の種類"}, -1, 19});
    catalog_viewer::setPrintColumn(2, PrintColumn{{"f の下限   "}, -1, 9});
    fw::PrintJL_2(kX0, y0, 10, 0, 1, 1, kRowCount, 2);
    fw::Moji_XY(-3, fw::Col_X(1) + 0.5f, y0 - 2, 10, "安全係数 f");
}

// A column of formula lines from the running y 139: the heading in bold,
// each further line one mm lower than the plain line step.
void writeFormulas(float x, std::initializer_list<const char*> lines) {
    // A fixed height, not derived from y0: moving the tables above does not move the formulas.
    // Each call sets the position anew, so both blocks start level.
    constexpr float kFormulaY = 139;
    fw::Tx_X = x;
    fw::Tx_Y = kFormulaY;
    bool heading = true;
    for (const char* line : lines) {
        // Only the first line takes the heading style and no extra step.
        fw::Moji_Next(heading ? -0.1f : 0, heading ? 0 : 1, 10, line);
        heading = false;
    }
}

}  // namespace

// Sizes below 10 get one extra space, so that 5 and 10 line up in the column; 10 itself gets none.
std::string designation(const std::string& type, float size) {
    return type + (size < kDoubleDigits ? " " : "") + fw::NumTextSigned(size) + "T";
}

void Print_Rod_End_Tables() {
    if (fw::PubObj) fw::PubObj->cls();
    float y0 = kY0;
    printRodEnds(kFemale, y0);
    y0 += kMaleTableDy;
    printRodEnds(kMale, y0);
    y0 += kFactorTableDy;
    printSafetyFactors(y0);
    writeFormulas(75,
                  {"許容荷重 P", "Pmax (N) = 許容荷重 = Cs / f", "Cs   (N) = 静負荷容量(ﾗｼﾞｱﾙ)", "f    = 安全係数"});
    // These lines are text only and nothing is calculated from them. As they read, n = 1000 rpm
    // gives Cd = Cs / 10.
    writeFormulas(135, {"動負荷容荷重 Cd", "Cd (N) = 動負荷容荷 = Cs / n^(1/3)", "Cs (N) = 静負荷容量(ﾗｼﾞｱﾙ)",
                        "n  = 毎分回転数 (rpm)"});
}

namespace {

// Display and menu share one drawing routine, which clears the page itself and can be run
// repeatedly.
catalog_viewer::Viewer viewer() {
    return catalog_viewer::Viewer{
        .program = kProgram,
        .title = "機械要素 ﾃﾞｰﾀ    ( 重力 単位 )",
        .loadCatalogs = linear_motion::d_spherical_eye_rating,
        .display = Print_Rod_End_Tables,
        .menu = catalog_viewer::standardMenu(Print_Rod_End_Tables, "       終了"),
    };
}

}  // namespace

// viewer() only passes the loader on as a function, so building the window does not itself load
// the catalog.
pm::Page Form1("Form1", catalog_viewer::viewerDesign(viewer()));

}  // namespace spherical_eye_table
