#pragma once
#include <functional>

#include "pm/page.h"

// A result table longer than the window shows, in pages: the frame fraPrint
// "結果表示  p /n ﾍﾟ-ｼﾞ" with optPrint(1) "最初のﾍﾟ-ｼﾞ" and optPrint(2)
// "次の ﾍﾟ-ｼﾞ" turns them.
namespace value_pages {

// Rows first..last (1-based) of a page.
struct Rows {
    int first = 1, last = 0;
};

// How a table of n rows splits: all of it on one page up to onOnePage rows,
// else pages of perPage rows.
struct Split {
    int onOnePage = 1, perPage = 1;
    int pages(int n) const;
    // The rows of page p (clamped to 1..pages).
    Rows rows(int n, int page) const;
};

// The page controls, hidden until a table has more than one page.
void addPageControls(pm::Page& p, double left, double top);
// The frame shown with "結果表示  p /n ﾍﾟ-ｼﾞ" when the table has more than one
// page (the next-page option only before the last), hidden otherwise.
void showPageControls(pm::Page& window, int page, int pages);

// The page of its table a window shows.
class Pages {
public:
    explicit Pages(Split split) : split_(split) {}
    // A new table of n rows: its first page.
    void reset(int n) { n_ = n, page_ = 1; }
    // Keeps the page shown when the table changes length (a row deleted or
    // added), as far as the table still reaches it.
    void resize(int n);
    // A table of n rows shown at the page that holds `row` (a row just
    // added shows where it went in).
    void showRow(int n, int row);
    // optPrint(option): 1 the first page, 2 the next (not past the last).
    void choose(int option);
    Rows rows() const { return split_.rows(n_, page_); }
    int page() const { return page_; }
    void showControls(pm::Page& window) const { showPageControls(window, page_, split_.pages(n_)); }

private:
    Split split_;
    int n_ = 0, page_ = 1;
};

// A page option clicked: the window current and cleared, the page chosen,
// then `show` writes the results of that page.
void turnPage(pm::Page& window, Pages& pages, int option, const std::function<void()>& show);

}  // namespace value_pages
