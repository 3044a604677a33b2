#pragma once
#include <array>

#include "page_store/page_store.h"

namespace pm {
class Page;
}

// The result pages of a ratio sweep: the rows of D_ sorted by a chosen
// order, cut into pages of 20 and shown one at a time with adopt buttons.
// The rows' kept columns move with them, so a replay after a sort rebuilds
// each row's own candidate.
namespace extended_coupler {

// Sort options of "表示" (1..3): the key column of D_, negative descending.
inline constexpr std::array<int, 4> kSortKeys{0, 1, 7, -7};

// What differs between the programs that show such pages.
struct PageParams {
    const page_store::PageLayout* layout = nullptr;
    std::array<int, 4> sortKeys = kSortKeys;
    int keptColumns = 13;  // columns of a D_ row moved by a sort and kept on a page
};

// The ranked sweep's page: L1_R1 .. H / St under the arm-angle and travel
// headings.
const page_store::PageLayout& rankedPageLayout();

class RankedPages {
public:
    explicit RankedPages(PageParams params) : params_(params) {}

    // A new sweep: nothing is shown until a sort is chosen again.
    void clear() { store_.clear(); }

    // Sorts rows 1..n of D_ by option 1..3, rebuilds the pages and shows
    // the first one on `window`. No row: the sort's own message, then the
    // empty-page message; false.
    bool sort(int option, int n, pm::Page* window);

    // Page builder: page p from rows 20 (p - 1) + 1 .. min(20 p, n) of D_.
    void Page_Set(int p, int n);

    // "最初のペ-ジ" and "次の ペ-ジ"; a page past the last shows the empty-page
    // message and leaves the page on screen.
    bool firstPage(pm::Page* window);
    bool nextPage(pm::Page* window);
    // Redraws the current page (adopt buttons unless it holds one row).
    bool Print_R(pm::Page* window);

    // Adopting row i of the current page redraws the page; true when the
    // row exists, so the caller opens its transfer window.
    bool adopt(int i, pm::Page* window);

    const page_store::PageStore& store() const { return store_; }

private:
    PageParams params_;
    page_store::PageStore store_;
};

}  // namespace extended_coupler
