#pragma once
#include <functional>
#include <span>

#include "fw/print_columns.h"
#include "fw/table.h"

namespace pm {
class Page;
}

// The pages of a search's result list: up to 50 pages of 20 rows (the
// 1000 rows a sweep's table holds, so every row it keeps can be shown), 16
// columns (0..15) each, filled from the list by Page_Set and shown one at a
// time as a table with adopt buttons. The store holds the last search only.
namespace page_store {

inline constexpr int kPages = 50;
inline constexpr int kRowsPerPage = 20;
inline constexpr int kLastColumn = 15;
inline constexpr const char* kNothingToShow =
    "プリントする結果がありません\r\r結果表示の 最初のﾍﾟ-ｼﾞ を ｸﾘｯｸして下さい";
inline constexpr const char* kNothingToShowTitle = "Private Sub Print_R";

// How a page is shown: the table origin (the page title stands at (titleX,
// y0)), the print settings of columns 0..n (columns 1..n are shown), rules
// above rows 6, 11 and 16, the adopt column, and what the window adds
// around the table once it is printed (Col_X and Row_Y are then set).
struct PageLayout {
    float x0 = 20, y0 = 75;
    float titleX = 23;
    float titleDy = 0;      // the page title's height above (below) y0
    float titleSize = -14;  // Moji_XY size: negative underlines
    std::span<const fw::PrintColumn> columns{};
    float useLabelX = 11, useLabelY = 80;  // lblUse "採用"
    float adoptX = 15;                     // optUse(i) on row i's height
    std::function<void()> decorate{};
};

class PageStore {
public:
    PageStore();

    // Empties every page (a new search): nothing is shown until it is set again.
    void clear();

    // Page p (1..50) takes rows 20 (p - 1) + 1 .. min(20 p, n) of `source`,
    // columns 1..columns (at most 15, and what the source holds), and becomes
    // the last page. A page beyond 50 or below 1 is left alone.
    void Page_Set(int p, const fw::Table2<float>& source, int n, int columns);

    int rows(int page) const;  // 0 for a page outside the store
    float cell(int page, int column, int row) const;
    int currentPage() const { return current_; }
    int lastPage() const { return last_; }

    // The current page on PubObj: the page cleared, its title "p / last
    // ﾍﾟ-ｼﾞ", the table through O_ (values to 3 decimals) and, when asked,
    // lblUse and one adopt button per row of `window` (the others hidden).
    // A page without rows gives the message and changes nothing: false.
    bool Print_R(const PageLayout& layout, pm::Page* window, bool adoptButtons);
    // "最初のペ-ジ" and "次の ペ-ジ": choose the page, then show it.
    bool firstPage(const PageLayout& layout, pm::Page* window);
    bool nextPage(const PageLayout& layout, pm::Page* window);
    // A page option naming its page: page p chosen, then shown.
    // nextPage and showPage keep the page shown before, and currentPage(),
    // when the chosen page has no rows.
    bool showPage(int p, const PageLayout& layout, pm::Page* window);

private:
    bool choosePage(int p, const PageLayout& layout, pm::Page* window);

    fw::Table2<float> cells_;  // (page, column, row) as rows (page - 1) * 21 + row
    int current_ = 0;
    int last_ = 0;
};

}  // namespace page_store
