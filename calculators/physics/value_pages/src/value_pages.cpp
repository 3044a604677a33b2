/*
 * Splits a long table into pages and keeps the page controls in step with it. Pages holds the row
 * count and current page, Split turns them into a row range, and turnPage clears the window and
 * moves the page before the callback writes the rows.
 */
#include "value_pages/value_pages.h"

#include <algorithm>
#include <string>

#include "fw/number_text.h"
#include "fw/state.h"

namespace value_pages {

// Rounds up, so a part-filled last page counts: with onOnePage 10 and perPage 8, 11 rows give 18 /
// 8 = 2 pages.
int Split::pages(int n) const { return n <= onOnePage ? 1 : (n + perPage - 1) / perPage; }

Rows Split::rows(int n, int page) const {
    // An empty table gives {1, 0}, a range with no rows.
    if (pages(n) == 1) return {1, n};
    const int p = std::clamp(page, 1, pages(n));
    return {(p - 1) * perPage + 1, std::min(n, p * perPage)};
}

void addPageControls(pm::Page& p, double left, double top) {
    auto& frame = p.add(pm::ControlKind::Frame, "fraPrint");
    frame.setText("結果表示");
    // Tall enough that the lower option leaves the frame's bottom border showing.
    frame.move(left, top, 62, 15);
    frame.setVisible(false);
    const char* const captions[] = {"最初のﾍﾟ-ｼﾞ", "次の ﾍﾟ-ｼﾞ"};
    for (int i = 1; i <= 2; ++i) {
        auto& o = p.add(pm::ControlKind::OptionButton, "optPrint", i);
        o.setText(captions[i - 1]);
        o.setContainer("fraPrint");
        o.move(2, 4.5 + 4.3 * (i - 1), 40, 4);
    }
}

void showPageControls(pm::Page& window, int page, int pages) {
    pm::Control* frame = window.find("fraPrint");
    if (!frame) return;
    frame->setVisible(pages > 1);
    frame->setText("結果表示  " + fw::NumText(page) + " /" + fw::NumText(pages) + " ﾍﾟ-ｼﾞ");
    // Neither option stays selected after a turn.
    for (int i = 1; i <= 2; ++i)
        if (pm::Control* o = window.find("optPrint", i)) o->setValue(0);
    if (pm::Control* next = window.find("optPrint", 2)) next->setVisible(page < pages);
}

void Pages::resize(int n) {
    n_ = n;
    // Deleting the last page's only row falls back one page.
    page_ = std::clamp(page_, 1, split_.pages(n_));
}

void Pages::showRow(int n, int row) {
    n_ = n;
    const int pages = split_.pages(n_);
    page_ = pages == 1 ? 1 : std::clamp((row - 1) / split_.perPage + 1, 1, pages);
}

// Any option but 1 steps forward, stopping at the last page.
void Pages::choose(int option) { page_ = std::clamp(option == 1 ? 1 : page_ + 1, 1, split_.pages(n_)); }

void turnPage(pm::Page& window, Pages& pages, int option, const std::function<void()>& show) {
    fw::PubObj = &window;
    window.cls();
    pages.choose(option);
    show();
}

}  // namespace value_pages
