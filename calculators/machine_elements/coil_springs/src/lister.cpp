/*
 * Prints the spring rows held in R_ as a table and describes the tables of the designers. A
 * listing says which columns to show, how to sort, where to rule and which notes to add;
 * listResults copies the rows into O_, prints from there and may place the adopt buttons. Adopting
 * a row colours it and lists the table again. The column positions in the descriptions must match
 * the order in which the searches fill a SpringRow.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "coil_springs/lister.h"
#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/sorting.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "pm/page.h"
#include "svc/services.h"

namespace coil_springs {
namespace {

namespace names = fw::names;

// The window makes the same number of these buttons, so the two constants belong together.
constexpr int kAdoptButtons = 50;
constexpr int kEveryFive = 5;

bool contains(const std::vector<int>& keys, int key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

// A row is copied across all four tables, so the shortest one sets the limit.
int capacity() { return std::min({fw::R_.lastRow(), fw::O_.lastRow(), fw::R_Txt.lastRow(), fw::O_Txt.lastRow()}); }

// Compares neighbouring rows of O_, which must therefore be filled and sorted by now. A sortKey of
// 0 stands for no sorting and ends in the rule after every five rows.
void setRules(const Listing& listing, int sortKey, int n) {
    if (listing.halfRowEveryFive) {
        // The gap falls at rows 6, 11, 16 and so on, and this style draws no rules.
        for (int i = 2; i <= n; ++i)
            if ((i - 1) % kEveryFive == 0) fw::Row_Space(i) = -0.5f;
        return;
    }
    if (contains(listing.ruleWhereChanged, sortKey)) {
        fw::setRowRules(2, n, [sortKey](int i) { return fw::O_(i, sortKey) != fw::O_(i - 1, sortKey); });
    } else if (contains(listing.ruleWhereWholeChanged, sortKey)) {
        // Compares whole parts, so 120.4 and 120.9 stay together while 121.0 starts a new block.
        fw::setRowRules(
            2, n, [sortKey](int i) { return std::floor(fw::O_(i, sortKey)) != std::floor(fw::O_(i - 1, sortKey)); });
    } else {
        fw::setRowRules(2, n, [](int i) { return (i - 1) % kEveryFive == 0; });
    }
}

void showAdoptButtons(const Listing& listing, int n) {
    pm::Page* page = fw::PubObj;
    if (!page) return;
    if (pm::Control* use = page->find(names::lblUse)) {
        use->move(listing.x0 - 8, listing.y0 + 4);
        use->setVisible(true);
    }
    for (int i = 1; i <= std::min(kAdoptButtons, n); ++i)
        if (pm::Control* o = page->find(names::optUse, i)) {
            o->move(listing.x0 - 6, fw::Row_Y(i));
            o->setVisible(true);
        }
}

}  // namespace

// Returns true once a table is printed. The order inside matters: cap, figure, columns, sort,
// copy, rules, print, buttons.
bool listResults(const Listing& listing, int sortKey, bool adopt) {
    if (fw::Ri_MAX <= 0) {
        // The figure drawn afresh takes the last table off the page: it
        // belonged to other inputs than the boxes now show.
        if (listing.figure) listing.figure();
        svc::services().msgBox("プリントする結果がありません", svc::kOkOnly, "Private Sub Print_R");
        return false;
    }
    // The cap is written back to the shared count and applied before sorting. What remains is the
    // first 30 rows in their stored order, not the best 30 by the sort key. A cap of 0 means no
    // limit.
    if (listing.rowCap > 0 && fw::Ri_MAX > listing.rowCap) fw::Ri_MAX = static_cast<int16_t>(listing.rowCap);
    const int n = std::min(static_cast<int>(fw::Ri_MAX), capacity());
    // Entry 0 of the columns is a placeholder that keeps column numbers equal to indexes, so 16
    // entries give a last column of 15.
    const int last = std::min(static_cast<int>(listing.columns.size()) - 1, fw::R_.lastCol());
    if (last < 1) return false;  // a column set without columns prints nothing
    if (listing.figure) listing.figure();
    for (int j = 1; j <= last; ++j) fw::setPrintColumn(j, listing.columns[static_cast<std::size_t>(j)]);
    const bool keyed = sortKey >= 1 && sortKey <= last;
    // Sorting here reorders R_ itself, so later listings of the same rows find the new order;
    // OnCopy sorts O_ further down and leaves R_ as the search stored it.
    if (keyed && listing.sort == SortMode::InPlace) fw::Sort_R(1, n, last, sortKey);
    // Column 0 is copied as well, so a listing's value function must accept j = 0. The text cells
    // come straight from R_Txt even where the numbers are derived.
    for (int i = 1; i <= n; ++i)
        for (int j = 0; j <= last; ++j) {
            fw::O_(i, j) = listing.value ? listing.value(i, j) : fw::R_(i, j);
            fw::O_Txt(i, j) = fw::R_Txt(i, j);
        }
    if (keyed && listing.sort == SortMode::OnCopy) fw::Sort_O(1, n, last, sortKey);
    // Runs after either kind of sort, and passes 0 when the key names no printed column.
    setRules(listing, keyed ? sortKey : 0, n);
    for (const TableNote& note : listing.notes)
        fw::Moji_XY(note.colour, listing.x0 + note.dx, listing.y0 + note.dy, note.size, note.text);
    // Columns as wide as their longest value (an initial tension of 1094.2
    // kgf), the table set smaller where it would then cross the frame line.
    const float size = fw::fitTable(1, last, n, static_cast<float>(listing.headLines), listing.x0, listing.fontSize);
    fw::PrintJL_2(listing.x0, listing.y0, size, 0, static_cast<float>(listing.headLines), -1, n, last);
    fw::Row_Flag_Clr();
    // A single row leaves nothing to choose between, so it gets no buttons.
    if (adopt && n > 1) showAdoptButtons(listing, n);
    return true;
}

// The colour is set before relisting, so that it is in place when the table is printed again. Row
// numbers outside Row_Color are ignored.
void adoptRow(int i, const std::function<void(const std::string&)>& sousa, const std::function<void()>& relist) {
    if (i < 1 || i > fw::Row_Color.upper()) return;
    if (sousa) sousa("optUse");
    fw::Row_Color(i) = 1;
    if (relist) relist();
}

namespace {

constexpr float kKeyBand = .997f, kSizeBand = .989f, kStressBand = .899f;

// The notes of the compression and extension tables, upwards from y0 - 2.
std::vector<TableNote> axialSpringNotes() {
    return {{.dx = 116, .dy = -2, .text = "寿命 10^7(回)"},
            {.dx = 116, .dy = -6, .text = "Smax = 許容応力 (kgf/mm^2)"},
            {.dx = 116, .dy = -10, .text = "KT = 応力修正係数"},
            {.dx = 116, .dy = -14, .colour = 1, .text = "許容ねじり応力係数(10~7 回) = 0.35"}};
}

}  // namespace

// Columns 1 to 15 follow the row searchCompression fills. Sorting by wire or outer diameter rules
// off equal values; sorting by H1, column 14, rules off whole millimetres.
Listing compressionListing(std::function<void()> figure) {
    return Listing{
        .x0 = 20,
        .y0 = 75,
        .columns = {{},
                    {{"P2", "kgf"}, 3, 6, kKeyBand},
                    {{"k", "kgf/mm"}, 4, 8, kKeyBand},
                    {{"d", "mm"}, 4, 6, kSizeBand},
                    {{"内径", "mm"}, 4, 6, kSizeBand},
                    {{"Dc", "mm"}, 4, 6, kSizeBand},
                    {{"外径", "mm"}, 4, 6, kSizeBand},
                    {{"  C", "Dc / d"}, 2, 8, kStressBand},
                    {{"巻数", "  "}, 4, 7, kStressBand},
                    {{" kT", "  "}, 4, 6, kStressBand},
                    {{"Smax", "  "}, 4, 7, kStressBand},
                    {{"応力", "  "}, 1, 6, kStressBand},
                    {{"密着長", " mm"}, 4, 7},
                    {{" H2", " mm"}, 4, 7},
                    {{" H1", " mm"}, 4, 7},
                    {{"自由長", " mm"}, 4, 7}},
        .sort = SortMode::InPlace,
        .rowCap = 30,
        .ruleWhereChanged = {3, 6},
        .ruleWhereWholeChanged = {14},
        .notes = axialSpringNotes(),
        .figure = std::move(figure),
    };
}

Listing compressionShortListing(std::function<void()> figure) {
    // R_ columns of d, Dc, N, H2, H1, Hf; the slenderness Hf / Dc derived.
    static constexpr int kSource[] = {0, 3, 5, 8, 13, 14, 15};
    // Without a sort of its own, this table shows the rows as R_ holds them, including the order
    // an in-place sort of the full compression table left there.
    return Listing{
        .x0 = 30,
        .y0 = 45,
        .columns = {{},
                    {{"d", "mm"}, 2, 6},
                    {{"Dc", "mm"}, 1, 7},
                    {{"N", " "}, 1, 6},
                    {{"H2", "mm"}, 1, 7},
                    {{"H1", "mm"}, 1, 7},
                    {{"Hf", "mm"}, 1, 7},
                    {{"Hf/Dc", " "}, 2, 7}},
        .value = [](int i, int j) -> float {
            // Column 4, for example, reads R_ column 13, the height H2.
            if (j >= 1 && j <= 6) return fw::R_(i, kSource[j]);
            // An Hf of 90 on a Dc of 30 lists as 3; a Dc of 0 lists as 0 instead of dividing.
            if (j == 7) return fw::R_(i, 5) != 0 ? fw::R_(i, 15) / fw::R_(i, 5) : 0.0f;
            return fw::R_(i, j);
        },
        .sort = SortMode::None,
        .rowCap = 30,
        .halfRowEveryFive = true,
        .figure = std::move(figure),
    };
}

// Columns 8 to 10 hold initial stress, initial tension and turns, so the numbering differs from
// the compression table from there on. Sorting works on the copy, and R_ keeps the order of the
// scan.
Listing extensionListing(std::function<void()> figure) {
    return Listing{
        .x0 = 20,
        .y0 = 55,
        .columns = {{},
                    {{"P2", "kgf"}, 3, 7, kKeyBand},
                    {{"k", "kgf/mm"}, 6, 9, kKeyBand},
                    {{"d", "mm"}, 4, 6, kSizeBand},
                    {{"内径", "mm"}, 4, 6, kSizeBand},
                    {{"Dc", "mm"}, 4, 6, kSizeBand},
                    {{"外径", "mm"}, 4, 6, kSizeBand},
                    {{"  C", "Dc / d"}, 2, 8, kSizeBand},
                    {{"初応力", " "}, 4, 7, kStressBand},
                    {{"初張力", "kgf"}, 1, 7, kStressBand},
                    {{"巻数", " "}, 4, 7, kStressBand},
                    {{" kT", " "}, 4, 6},
                    {{"Smax", " "}, 4, 7},
                    {{"応力", " "}, 1, 6},
                    {{"自由長", " mm"}, 4, 7},
                    {{" L1", " mm"}, 4, 8}},
        .sort = SortMode::OnCopy,
        .rowCap = 30,
        .ruleWhereChanged = {3},
        .notes = axialSpringNotes(),
        .figure = std::move(figure),
    };
}

}  // namespace coil_springs
