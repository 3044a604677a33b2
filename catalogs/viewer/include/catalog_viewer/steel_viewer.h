#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "catalog_viewer/print_columns.h"
#include "catalog_viewer/viewer.h"
#include "catalogs/catalog_table.h"

// The twelve steel-section viewers: one display routine over the steel
// catalog, each viewer a layout of its family's table page.
namespace catalog_viewer {

// Catalog column of a print column that shows the catalog row's number.
inline constexpr int kRunningNumber = -1;

struct SteelColumn {
    int catalogColumn;  // or kRunningNumber
    PrintColumn print;
};

// Print columns 1..8 of the two schedule-pipe viewers (Sch80, Sch160),
// which show their tables alike: catalog column, header lines, decimals,
// width, band.
// clang-format off
inline constexpr SteelColumn kSchedulePipeColumns[] = {
    {2, {{" 2", " Do", "mm"}, 1, 8, .989f}},
    {3, {{" 3", " T", "mm"}, 1, 6, .989f}},
    {4, {{" 4", " Di", "mm"}, 1, 8}},
    {6, {{" 6", "Kmin", "cm"}, 3, 8}},
    {7, {{" 7", "Ww", "kg/m"}, 3, 8}},
    {8, {{" 8", " Ix", "cm^4"}, 4, 11, .899f}},
    {9, {{" 9", " Zx", "cm^3"}, 3, 10, .899f}},
    {10, {{"10", " P", "\\/kg"}, 1, 5}},
};
// clang-format on

// Where a rule stands above print row r (r from 2): where the key catalog
// column differs from the row above, above rows 6, 11, 16 ... ((r - 1)
// divisible by 5), or above rows 5, 10, 15 ... (r divisible by 5).
enum class RuleKind { KeyChanges, EveryFiveFromSix, EveryFive };
struct RowRule {
    RuleKind kind;
    int keyColumn = 0;
};

struct SteelLayout {
    fw::Program program;
    std::string_view tableName;  // as the footnote names it: "Fbar_"
    const catalogs::CatalogTable* table;
    const catalogs::DesignationTable* designations;
    int textColumn;  // designation text shown in column 0
    std::string_view title;
    float titleDx;
    float titleSize;
    PrintColumn designation;  // column 0
    std::span<const SteelColumn> columns;
    std::span<const int> pageLengths;  // rows of each page; empty: one page of all rows
    RowRule rule;
    float printSize;  // PrintJL_2 size: negative leaves zeros blank
    int ista;         // PrintJL_2 Ista: positive prints running row numbers
    float y0 = 12;
    std::string_view endCaption = "        終了";
    // Columns widened to what they hold (fw::fitColumnWidths), so that a
    // value shown with more digits than its decimals (1.15 at one decimal)
    // keeps clear of the next rule; off keeps the widths as laid out.
    bool fitColumns = false;
};

// Table origin x of every steel page; the footnote's x.
inline constexpr float kX0 = 20;
inline constexpr float kFootnoteX = 120;

// Whether print row r (2 or more), showing catalog row k, has a rule above it.
bool ruleAbove(const SteelLayout& layout, int r, int k);

// Rows of each page for a catalog of n rows: the layout's page lengths cut
// where the catalog ends (never a page past the table), or one page of n.
std::vector<int> pagePlan(const SteelLayout& layout, int n);

// The print table of one page: catalog rows first..first + rows - 1 into
// print rows 1..rows (O_Txt column 0, O_ columns 1..), with the row rules.
void fillPage(const SteelLayout& layout, int first, int rows);

// Clears the page and draws title, page mark (when `pages` > 1), header,
// table and footnote of a filled page.
void drawPage(const SteelLayout& layout, int page, int pages, int rows);

// The display routine: every page of the table, each held Disp_Sec (3 s)
// in a paged viewer, the last page left on the window.
void Print_Katakou(const SteelLayout& layout);

// The viewer of a layout (steel catalog, material title, standard menu).
Viewer steelViewer(const SteelLayout& layout);
pm::Page::Design steelViewerDesign(const SteelLayout& layout);

}  // namespace catalog_viewer
