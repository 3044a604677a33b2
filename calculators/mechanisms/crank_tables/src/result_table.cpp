/*
 * Copies chosen rows and columns of a drive's angle table into the shared print table O_ and has
 * the table printer draw them. The row count is settled first, because a count of 0 ends the
 * listing before the print table is touched. Values and print settings go in before the columns
 * are fitted, and the heading is drawn after the table, placed by the column positions.
 */
#include "crank_tables/result_table.h"

#include <cmath>

#include "fw/column_fit.h"
#include "fw/convert.h"
#include "fw/pen.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "svc/services.h"

namespace crank_tables {
namespace {

constexpr float kFontSize = 10;
constexpr float kHeadLines = 2;
constexpr float kHeadingRuleY = 65;

int sourceRow(const CrankListing& listing, int r) { return listing.stride * (r - 1) + 1; }

void drawHeading(const CrankListing& listing, int lastColumn) {
    const HeadingBox& h = listing.heading;
    const int rightEnd = lastColumn + 1;
    for (const HeadingText& t : h.texts) fw::Moji_XY(h.textColour, fw::Col_X(t.column) + t.dx, h.textY, 10, t.text);
    fw::LineX(h.pen, fw::Col_X(1), kHeadingRuleY, fw::Col_X(rightEnd));
    // A divider past the last column lands on the right end: with 10 columns, 11 stays 11 and 12
    // becomes 11.
    for (int c : h.dividers) fw::LineY(h.pen, fw::Col_X(std::min(c, rightEnd)), h.dividerBottom, kHeadingRuleY);
}

}  // namespace

int printedRows(const CrankListing& listing, float rows) {
    // Written as a negated test so that a NaN count yields 0 as well.
    if (!listing.source || listing.stride < 1 || !(rows >= 1)) return 0;
    const int lastSource = listing.source->lastRow();
    // For 361 rows at stride 15, 361 / 15 + 1 = 25.07 becomes 25, whose source row is 361.
    int n = fw::CInt(std::min(rows, static_cast<float>(lastSource)) / listing.stride + 1);
    while (n > 0 && sourceRow(listing, n) > lastSource) --n;
    return std::min(n, fw::O_.lastRow());
}

bool listCrankTable(const CrankListing& listing, float rows, const std::function<void()>& beforeTable) {
    const int n = printedRows(listing, rows);
    if (n == 0) {
        svc::services().msgBox("プリントする結果がありません", svc::kOkOnly, "Private Sub Print_R");
        return false;
    }
    if (beforeTable) beforeTable();
    const int last = static_cast<int>(listing.columns.size());
    fw::nInp_M = static_cast<int16_t>(last);
    const fw::Table2<float>& source = *listing.source;
    for (int r = 1; r <= n; ++r) {
        const int k = sourceRow(listing, r);
        for (int j = 1; j <= last; ++j) fw::O_(r, j) = source(k, listing.columns[j - 1].source);
    }
    for (int j = 1; j <= last; ++j) fw::setPrintColumn(j, listing.columns[j - 1].print);
    // Columns as wide as their longest numbers, the font smaller where they
    // would run past the frame line.
    const float size = fw::fitTable(1, last, n, kHeadLines, listing.x0, kFontSize);
    const auto angleOf = [&](int r) { return fw::CInt(source(sourceRow(listing, r), 1)); };
    // The rule belongs to the row after the multiple: with 15-degree rows, row 7 shows 90 and row
    // 8 gets the rule.
    fw::setRowRules(3, n, [&](int r) { return angleOf(r - 1) % 90 == 0; });
    fw::PrintJL_2(listing.x0, listing.y0, size, 0, kHeadLines, -1, n, last);
    drawHeading(listing, last);
    fw::Row_Flag_Clr();
    return true;
}

}  // namespace crank_tables
