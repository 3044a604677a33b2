/*
 * Sorts the rows of D_ in place, hands them to the page store in blocks of 20 and shows one stored
 * page at a time. sort must run before any page can be shown, because it fills the store that
 * firstPage, nextPage, Print_R and adopt then work from. A page holding a single row is shown
 * without adopt buttons.
 */
#include "extended_coupler/ranked_pages.h"

#include <algorithm>

#include "fw/page_reset.h"
#include "fw/pen.h"
#include "fw/sorting.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "pm/page.h"

namespace extended_coupler {

namespace {

constexpr std::array<fw::PrintColumn, 8> kRankedPageColumns{{
    {{""}, 0, 0},
    {{"L1_R1", "   "}, 2, 8},
    {{"L1", " mm"}, 1, 8},
    {{"Retio_L2", "   "}, 2, 12},
    {{"L2", " mm"}, 1, 8},
    {{"Start", "deg"}, 5, 8},
    {{"End", "deg"}, 5, 8},
    {{"H / St", "   "}, 1, 9},
}};

constexpr float kTop = 75;

// "ｱ-ﾑ 角" over Start and End, "移動量" over H / St, framed above the header.
void armAngleAndTravel() {
    const float left = fw::Col_X(5), mid = fw::Col_X(7), right = fw::Col_X(8);
    // In the middle of the 5 mm band, clear of its rules.
    fw::Moji_XY(0, left + 1, kTop - 2, 10, "    ｱ-ﾑ 角      移動量");
    fw::LineX(1, left, kTop - 5, right);
    for (float x : {left, mid, right}) fw::LineY(1, x, kTop - 5, kTop);
}

}  // namespace

const page_store::PageLayout& rankedPageLayout() {
    static const page_store::PageLayout layout{.columns = kRankedPageColumns, .decorate = armAngleAndTravel};
    return layout;
}

bool RankedPages::sort(int option, int n, pm::Page* window) {
    if (option < 1 || option >= static_cast<int>(params_.sortKeys.size())) return false;
    // One row needs no sorting, but zero rows still go to Sort_D because it gives the first of the
    // two messages.
    if (n != 1) fw::Sort_D(1, n, params_.keptColumns, params_.sortKeys[static_cast<std::size_t>(option)]);
    store_.clear();
    Page_Set(1, n);
    // Page p exists only when rows remain after the pages before it: 40 rows stop at page 2, 41
    // rows open page 3.
    for (int p = 2; p <= page_store::kPages && n > page_store::kRowsPerPage * (p - 1); ++p) Page_Set(p, n);
    return firstPage(window);
}

void RankedPages::Page_Set(int p, int n) {
    if (n < 1) return;
    store_.Page_Set(p, fw::D_, n, params_.keptColumns);
}

bool RankedPages::Print_R(pm::Page* window) {
    const int rows = store_.rows(store_.currentPage());
    if (window) fw::Use_Clr(*window);
    return store_.Print_R(*params_.layout, window, rows != 1);
}

bool RankedPages::firstPage(pm::Page* window) {
    const int rows = store_.rows(1);
    // The window is cleared only when there is a page to put on it, so the empty-page message
    // leaves the old contents standing.
    if (window && rows > 0) fw::Use_Clr(*window);
    return store_.firstPage(*params_.layout, rows == 1 ? nullptr : window);
}

bool RankedPages::nextPage(pm::Page* window) {
    // Capped one past the last possible page, which is enough to reach the empty-page answer.
    const int next = std::min(store_.currentPage() + 1, page_store::kPages + 1);
    const int rows = store_.rows(next);
    if (window && rows > 0) fw::Use_Clr(*window);
    return store_.nextPage(*params_.layout, rows == 1 ? nullptr : window);
}

bool RankedPages::adopt(int i, pm::Page* window) {
    if (i < 1 || i > store_.rows(store_.currentPage())) return false;
    return Print_R(window);
}

}  // namespace extended_coupler
