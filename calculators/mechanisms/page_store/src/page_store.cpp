#include "page_store/page_store.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "pm/page.h"
#include "pm/text_metrics.h"
#include "svc/services.h"

namespace page_store {

namespace {

// Row 0 of a page holds its row count in column 0.
constexpr int kPageStride = kRowsPerPage + 1;
constexpr float kTableSize = 10;
constexpr float kHeadLines = 2;

int storeRow(int page, int row) { return (page - 1) * kPageStride + row; }

bool inStore(int page) { return page >= 1 && page <= kPages; }

}  // namespace

PageStore::PageStore() : cells_("Page_Store", kPages * kPageStride - 1, kLastColumn) {}

void PageStore::clear() {
    cells_.clear();
    current_ = 0;
    last_ = 0;
}

void PageStore::Page_Set(int p, const fw::Table2<float>& source, int n, int columns) {
    if (!inStore(p)) return;
    const int firstRow = kRowsPerPage * (p - 1) + 1;
    const int lastRow = std::min({kRowsPerPage * p, n, source.lastRow()});
    const int lastCol = std::min({columns, kLastColumn, source.lastCol()});
    for (int r = 0; r < kPageStride; ++r)
        for (int j = 0; j <= kLastColumn; ++j) cells_(storeRow(p, r), j) = 0;
    int count = 0;
    for (int i = firstRow; i <= lastRow; ++i) {
        ++count;
        for (int j = 1; j <= lastCol; ++j) cells_(storeRow(p, count), j) = source(i, j);
    }
    cells_(storeRow(p, 0), 0) = static_cast<float>(count);
    last_ = p;
}

int PageStore::rows(int page) const {
    if (!inStore(page)) return 0;
    return static_cast<int>(cells_(storeRow(page, 0), 0));
}

float PageStore::cell(int page, int column, int row) const {
    if (!inStore(page) || column < 0 || column > kLastColumn || row < 0 || row > kRowsPerPage) return 0;
    return cells_(storeRow(page, row), column);
}

namespace {

// The line the page title stands on: where the layout puts it, raised just
// clear of the table's top rule at y0 when its text would reach that far
// (a 14-point title on y0 itself has its underline through the headings).
float titleLine(const PageLayout& layout) {
    constexpr double kClear = 0.3;
    const double size = std::fabs(layout.titleSize);
    const double asked = layout.y0 + layout.titleDy;
    const double top = asked - fw::Moji_H(size);
    const double overreach = top + pm::textHeight(size) + kClear - layout.y0;
    return static_cast<float>(overreach > 0 ? asked - overreach : asked);
}

}  // namespace

bool PageStore::Print_R(const PageLayout& layout, pm::Page* window, bool adoptButtons) {
    const int r = std::min(rows(current_), fw::O_.lastRow());
    if (r <= 0) {
        svc::services().msgBox(kNothingToShow, svc::kOkOnly, kNothingToShowTitle);
        return false;
    }
    const int lastCol = std::min(kLastColumn, fw::O_.lastCol());
    for (int i = 1; i <= r; ++i)
        for (int j = 0; j <= lastCol; ++j) fw::O_(i, j) = fw::Pround(cell(current_, j, i), 3);
    if (fw::PubObj) fw::PubObj->cls();
    fw::Moji_XY(0, layout.titleX, titleLine(layout), layout.titleSize,
                fw::NumText(current_) + " /" + fw::NumText(last_) + " ﾍﾟ-ｼﾞ");
    for (std::size_t j = 0; j < layout.columns.size(); ++j) fw::setPrintColumn(static_cast<int>(j), layout.columns[j]);
    fw::setRowRules(2, r, [](int row) { return row == 6 || row == 11 || row == 16; });
    const int shown = std::max(1, static_cast<int>(layout.columns.size()) - 1);
    // Columns as wide as their longest numbers, the font smaller where they
    // would run past the frame line.
    const float size = fw::fitTable(1, shown, r, kHeadLines, layout.x0, kTableSize);
    fw::PrintJL_2(layout.x0, layout.y0, size, 0, kHeadLines, -1, r, shown);
    if (layout.decorate) layout.decorate();
    fw::Row_Flag_Clr();
    if (adoptButtons && window) {
        // Buttons of a longer page shown before would adopt stale rows.
        fw::Use_Clr(*window);
        // The heading stands over the first button: a table written
        // smaller brings its first row, and that button, up.
        if (pm::Control* use = window->find(fw::names::lblUse)) {
            use->move(layout.useLabelX, std::min<double>(layout.useLabelY, fw::Row_Y(1) - use->height()));
            use->setVisible(true);
        }
        for (int i = 1; i <= r; ++i) {
            pm::Control* o = window->find(fw::names::optUse, i);
            if (!o) break;
            o->move(layout.adoptX, fw::Row_Y(i));
            o->setVisible(true);
        }
    }
    return true;
}

bool PageStore::firstPage(const PageLayout& layout, pm::Page* window) {
    current_ = 1;
    return Print_R(layout, window, true);
}

bool PageStore::nextPage(const PageLayout& layout, pm::Page* window) {
    return choosePage(current_ + 1, layout, window);
}

bool PageStore::showPage(int p, const PageLayout& layout, pm::Page* window) { return choosePage(p, layout, window); }

bool PageStore::choosePage(int p, const PageLayout& layout, pm::Page* window) {
    const int shown = current_;
    // Past the store every page is empty; the count stops there.
    current_ = std::clamp(p, 1, kPages + 1);
    if (Print_R(layout, window, true)) return true;
    // An empty page leaves the window as it was: its adopt buttons go on
    // adopting the rows of the page they stand on, however often the user
    // pages past the end.
    current_ = shown;
    return false;
}

}  // namespace page_store
