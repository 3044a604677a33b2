/*
 * Copies the results from R_ and R_Txt into the print tables O_ and O_Txt and prints them as a
 * table. Print_R settles the row count first, then puts columns, rules and colours into shared
 * state, which has to happen before PrintJL_2 draws. Notes, header box and adopt buttons follow
 * the table. With no rows it shows a message and returns false. bearingTemplateListing builds a
 * ready-made listing to pass to Print_R.
 */
#include "fw/result_lister.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/exponent_form.h"
#include "fw/header_box.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "pm/page.h"
#include "svc/services.h"

namespace fw {
namespace {

constexpr float kListFontSize = -10;  // size 10, zero cells blank
constexpr int kEveryFive = 5;

// Rows to list: Ri_MAX, or R_(0, 0) when Ri_MAX is 0, cut to the rows the
// result and print tables hold; 0 when there is nothing (a NaN or a
// negative count included).
int rowsToList() {
    // Held as a double so that the cut to capacity comes before the cast to int, which a huge
    // R_(0, 0) would overflow.
    double n = Ri_MAX;
    if (n == 0) n = std::round(static_cast<double>(R_(0, 0)));
    if (!(n > 0)) return 0;
    const int capacity = std::min({R_.lastRow(), R_Txt.lastRow(), O_.lastRow(), O_Txt.lastRow()});
    return static_cast<int>(std::min(n, static_cast<double>(capacity)));
}

int lastColumn(const ResultListing& listing) {
    return std::clamp(listing.columns, 1, std::min({R_.lastCol(), R_Txt.lastCol(), O_.lastCol(), O_Txt.lastCol()}));
}

void drawBox(const ResultListing& listing, int last) {
    // The right end is one past the last column: with last = 7, dividers 0, 2, 4, kRightEnd become
    // 0, 2, 4, 8.
    const int end = last + 1;
    std::vector<int> dividers;
    for (int c : listing.boxSpec.dividers) dividers.push_back(c == kRightEnd ? end : c);
    drawHeaderBox(listing.y0, listing.boxSpec.from, end, dividers);
}

void writeNotes(const ResultListing& listing) {
    for (const ListingNote& note : listing.notes) {
        // A note with a negative column is placed from x0 instead of from a column.
        const float x = (note.column >= 0 ? Col_X(note.column) : listing.x0) + note.dx;
        Moji_XY(0, x, listing.y0 + note.dy, note.size, note.text);
    }
}

void showAdoptButtons(const ResultListing& listing, int n) {
    pm::Page* page = PubObj;
    if (!page) return;
    if (pm::Control* use = page->find(names::lblUse)) {
        use->move(listing.x0 - 8, listing.y0 + 5);
        use->setVisible(true);
    }
    for (int i = 1; i <= n; ++i) {
        pm::Control* o = page->find(names::optUse, i);
        // Buttons are taken in order from 1, so the first missing index ends the search and later
        // rows get none.
        if (!o) break;
        o->move(listing.x0 - 6, Row_Y(i));
        o->setVisible(true);
    }
}

}  // namespace

bool Print_R(const ResultListing& listing) {
    const int n = rowsToList();
    if (n == 0) {
        svc::services().msgBox("ﾌﾟﾘﾝﾄする結果がありません\r\rRi_MAX = 0 And R_(0, 0) = 0", svc::kOkOnly,
                               "Private Sub Print_R");
        return false;
    }
    // Stores the count really listed, which may come from R_(0, 0) or be cut to the tables'
    // capacity.
    Ri_MAX = static_cast<int16_t>(n);
    const int last = lastColumn(listing);
    for (std::size_t j = 0; j < listing.columnSet.size(); ++j)
        setPrintColumn(static_cast<int>(j), listing.columnSet[j]);
    for (int i = 1; i <= n; ++i)
        for (int j = 0; j <= last; ++j) {
            O_(i, j) = ShortInExponentForm(R_(i, j), listing.eNotationDigits);
            O_Txt(i, j) = R_Txt(i, j);
        }
    if (listing.fitColumns)
        fitColumnWidths(listing.textColumn ? 0 : 1, last, 1, n, static_cast<float>(listing.headLines),
                        listing.zerosBlank ? kListFontSize : -kListFontSize);
    // Rules fall above rows 6, 11, 16 and so on. Starting at 2 leaves out row 1, where (1 - 1) % 5
    // is also 0.
    if (listing.rulesEveryFive) setRowRules(2, n, [](int r) { return (r - 1) % kEveryFive == 0; });
    if (listing.plainRow > 0) {
        Head_Color(1) = 0;
        // A plain row beyond the listed ones is skipped, though the heading colour is still set.
        if (listing.plainRow <= n) Row_Color(listing.plainRow) = 0;
    }
    // The last column is passed negative when there is a text column, so last = 7 goes in as -7.
    PrintJL_2(listing.x0, listing.y0, listing.zerosBlank ? kListFontSize : -kListFontSize, 0,
              static_cast<float>(listing.headLines), listing.rowNumbers ? 1 : -1, n, listing.textColumn ? -last : last);
    writeNotes(listing);
    if (listing.headerBox) drawBox(listing, last);
    Row_Flag_Clr();
    if (listing.adoptButtons) showAdoptButtons(listing, n);
    return true;
}

ResultListing bearingTemplateListing(float x0, float y0, int adoptButtons) {
    static constexpr float kTextBand = .997f, kValueBand = .989f, kMultipleBand = .899f;
    // Entry k describes column k, so these eight entries go with .columns = 7 below; change both
    // together.
    static constexpr std::array<PrintColumn, 8> kColumns{{
        {{"      "}, 0, 0},
        {{"      "}, -1, 23, kTextBand},
        {{"計算値", "SI単位"}, 4, 8, kValueBand},
        {{"2 倍  ", "2 倍"}, 4, 8, kValueBand},
        {{"3 倍  ", "3 倍"}, 4, 8, kMultipleBand},
        {{"4 倍  ", "4 倍"}, 4, 8, kMultipleBand},
        {{"5 倍  ", "5 倍"}, 4, 8, kMultipleBand},
        {{"6 倍  ", "6 倍"}, 4, 8, kMultipleBand},
    }};
    return ResultListing{
        .x0 = x0,
        .y0 = y0,
        .columns = 7,
        .rowNumbers = true,
        .rulesEveryFive = true,
        .headLines = 2,
        .columnSet = kColumns,
        .plainRow = 3,
        .headerBox = true,
        .boxSpec = {.from = 1, .dividers = {0, 2, 4, kRightEnd}},
        .notes = {{.dx = 41, .dy = -15, .size = -10, .text = "左側 ベアリング ,右側 ベアリング の文字 は Sample"},
                  {.column = 2, .dx = .5f, .dy = -2, .text = "左側 ベアリング      右側 ベアリング"}},
        .adoptButtons = adoptButtons != 0,
    };
}

}  // namespace fw
