/*
 * Keeps what the last search found and shows it on the main window. showPages copies the rows into
 * the shared table fw::R_ and files them into pages; optPrint_Click shows another page, and
 * optUse_Click turns an option on the current page back into a row of fw::R_ and opens the
 * animation with it. The stroke is kept along with the pages, since it picks their layout.
 */
#include <array>
#include <string>
#include <vector>

#include "bent_coupler/result_page.h"
#include "bent_search_window/animation_window.h"
#include "bent_search_window/bent_search_window.h"
#include "bent_search_window/data_pages.h"
#include "fw/control_names.h"
#include "fw/rounding.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_store/page_store.h"
#include "resets/registry.h"

namespace bent_search_window {

namespace {

page_store::PageStore store;
float searchStroke = 0;  // the stroke of the search whose pages are stored
int kept = 0;

void resetPages() {
    store.clear();
    searchStroke = 0;
    kept = 0;
}
RESETS_ENTRY("bent_search_window pages", resets::Layer::Programs, &resetPages);

void showResultPages(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

}  // namespace

// Run by both Inp_Reset and Calc_Search, so that no window goes on showing rows of a search that
// is gone.
void clearPages() {
    resetPages();
    closeAnimationWindow();
    if (DataForm.loaded()) fw::backToMainForm(DataForm);
}

int keptRows() { return kept; }

float searchedStroke() { return searchStroke; }

void showPages(const std::vector<bent_coupler::Row>& rows, float stroke) {
    searchStroke = stroke;
    kept = static_cast<int>(rows.size());
    for (int r = 1; r <= kept; ++r)
        for (int c = 1; c <= bent_coupler::kColumns; ++c) fw::R_(r, c) = rows[static_cast<std::size_t>(r - 1)][c];
    fw::R_(0, 0) = static_cast<float>(kept);
    showResultPages("fraPrint", kept > page_store::kRowsPerPage);
    // Page 1 is filed even for no rows, so firstPage has a page to show; page p needs more than
    // kRowsPerPage * (p - 1) rows.
    for (int p = 1; p <= 5; ++p) {
        showResultPages("optPrint", p == 1 || kept > page_store::kRowsPerPage * (p - 1), p);
        if (p == 1 || kept > page_store::kRowsPerPage * (p - 1))
            store.Page_Set(p, fw::R_, kept, page_store::kLastColumn);
    }
    fw::PubObj = &Form1;
    store.firstPage(bent_coupler::resultPageLayout(stroke), &Form1);
}

void optPrint_Click(int i) {
    Sousa("optPrint");
    if (pm::Control* o = Form1.find("optPrint", i)) o->setValue(0);
    fw::PubObj = &Form1;
    store.showPage(i, bent_coupler::resultPageLayout(searchStroke), &Form1);
}

void optUse_Click(int i) {
    if (pm::Control* esc = Form1.find(fw::names::txtEsc)) Form1.setFocus(*esc);
    const int page = store.currentPage();
    // A click on an option past the page's last row is dropped. Otherwise option i on page 2 means
    // row kRowsPerPage + i of fw::R_.
    if (i < 1 || i > store.rows(page)) return;
    if (pm::Control* o = Form1.find(fw::names::optUse, i)) o->setValue(0);
    fw::PubObj = &Form1;
    if (!store.Print_R(bent_coupler::resultPageLayout(searchStroke), &Form1, true)) return;
    // The row's 16 values as the page shows them (3 decimals), from the
    // sorted list itself: the pages keep 15 columns.
    const int row = page_store::kRowsPerPage * (page - 1) + i;
    std::array<float, 17> values{};
    for (int j = 1; j <= bent_coupler::kColumns; ++j)
        values[static_cast<std::size_t>(j)] = fw::Pround(fw::R_(row, j), 3);
    openAnimationWindow(searchStroke, values);
}

}  // namespace bent_search_window
