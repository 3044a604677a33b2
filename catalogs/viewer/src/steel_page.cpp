/*
 * Prepares and draws one page of a steel section table. The page plan gives the row counts,
 * fillPage copies that stretch of the catalog into the shared print table, and drawPage prints
 * what fillPage left there, so the two must run in that order for each page.
 */
#include <algorithm>
#include <string>

#include "catalog_viewer/page_plan.h"
#include "catalog_viewer/page_texts.h"
#include "catalog_viewer/steel_viewer.h"
#include "fw/column_fit.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "pm/page.h"

namespace catalog_viewer {
namespace {

constexpr float kSteelHeaderLines = 3;
constexpr float kPageMarkDx = 50;

int columnCount(const SteelLayout& layout) { return static_cast<int>(layout.columns.size()); }

}  // namespace

// r is the row on the page and k the row in the catalog, so a key change is found across pages
// while the groups of five restart on each page.
bool ruleAbove(const SteelLayout& layout, int r, int k) {
    switch (layout.rule.kind) {
        case RuleKind::KeyChanges: {
            const catalogs::CatalogTable& t = *layout.table;
            return k >= 2 && t(k, layout.rule.keyColumn) != t(k - 1, layout.rule.keyColumn);
        }
        // Rules above rows 6, 11, 16; the next case gives 5, 10, 15.
        case RuleKind::EveryFiveFromSix: return (r - 1) % 5 == 0;
        case RuleKind::EveryFive: return r % 5 == 0;
    }
    return false;
}

std::vector<int> pagePlan(const SteelLayout& layout, int n) {
    // Without page lengths there is one page, even for an empty catalog.
    if (layout.pageLengths.empty()) return {std::max(n, 0)};
    return pagePlan(layout.pageLengths, n);
}

void fillPage(const SteelLayout& layout, int first, int rows) {
    const catalogs::CatalogTable& table = *layout.table;
    for (int r = 1; r <= rows; ++r) {
        // With first = 21, page row 1 takes catalog row 21.
        const int k = first + r - 1;
        fw::O_Txt(r, 0) = (*layout.designations)(k, layout.textColumn);
        for (int j = 1; j <= columnCount(layout); ++j) {
            const int source = layout.columns[static_cast<std::size_t>(j - 1)].catalogColumn;
            fw::O_(r, j) = source == kRunningNumber ? static_cast<float>(k) : table(k, source);
        }
    }
    setRowRules(2, rows, [&](int r) { return ruleAbove(layout, r, first + r - 1); });
}

void drawPage(const SteelLayout& layout, int page, int pages, int rows) {
    const float y0 = layout.y0;
    if (fw::PubObj) fw::PubObj->cls();
    fw::Moji_XY(-1, kX0 + layout.titleDx, y0 - 2, layout.titleSize, std::string(layout.title));
    if (pages > 1) fw::Moji_XY(-3, kX0 + kPageMarkDx, y0 - 2, 10, pageMark(page, pages));

    setPrintColumn(0, layout.designation);
    for (int j = 1; j <= columnCount(layout); ++j)
        setPrintColumn(j, layout.columns[static_cast<std::size_t>(j - 1)].print);
    // Must follow setPrintColumn, which would overwrite the fitted widths.
    if (layout.fitColumns) fw::fitColumnWidths(0, columnCount(layout), 1, rows, kSteelHeaderLines, layout.printSize);
    fw::Head_Color(2) = 1;
    fw::Head_Color(3) = 1;
    // The negative count makes the printer include column 0, the designation.
    fw::PrintJL_2(kX0, y0, layout.printSize, 0, kSteelHeaderLines, layout.ista, rows, -columnCount(layout));

    fw::Moji_XY(0, kFootnoteX, y0 - 2, 10, tableFootnote(layout.tableName, *layout.table));
}

}  // namespace catalog_viewer
