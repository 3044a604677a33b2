/*
 * Keeps the passing configurations of a search as stored pages and shows them one at a time on the
 * main window. storePages copies the list through the shared table fw::R_ into the page store,
 * optPrint_Click draws a page from there, and optUse_Click hands a row of the page on show to the
 * transfer window. storePages does not empty the store itself, so startNewPages has to run before
 * a new search fills it.
 */
#include "result_pages.h"

#include <string>

#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/page_reset.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "loader_geometry_hunt.h"
#include "loading_linkage/figures.h"
#include "loading_linkage/result_page.h"
#include "page_store/page_store.h"
#include "resets/registry.h"

namespace loader_geometry_hunt {

namespace {

namespace names = fw::names;

page_store::PageStore store;
float searchLw = 0;      // Lw of the search whose pages are stored
int16_t adoptedRow = 0;  // the row of the shown page adopted last

void resetPages() {
    store.clear();
    searchLw = 0;
    adoptedRow = 0;
}
RESETS_ENTRY("loader_geometry_hunt pages", resets::Layer::Programs, &resetPages);

void showResultPages(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

}  // namespace

void clearResultPage() {
    fw::Cls_Use_Pub(Form1);
    showResultPages("cmdStop", false);
    showResultPages("fraPrint", false);
}

void drawExplanatoryFigure() {
    drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
    loading_linkage::drawExplanation();
}

void startNewPages() {
    store.clear();
    adoptedRow = 0;
    closeTransferWindow();
}

void storePages(const std::vector<loading_linkage::Configuration>& ok, float Lw) {
    // Kept with the pages, since the Lw box can be edited while they are still on show.
    searchLw = Lw;
    const int n = static_cast<int>(ok.size());
    // The list counts from 0, the table from 1.
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= loading_linkage::kColumns; ++c) fw::R_(r, c) = ok[static_cast<std::size_t>(r - 1)][c];
    // Set before the return for an empty list, so that such a search hides the option too.
    showResultPages("optPrint", n > page_store::kRowsPerPage, 2);
    if (n == 0) return;
    // With 37 rows, pages 1 and 2 are stored (37 > 0, 37 > 20) and page 3 is not (37 > 40 fails).
    for (int p = 1; p <= page_store::kPages && n > page_store::kRowsPerPage * (p - 1); ++p)
        store.Page_Set(p, fw::R_, n, loading_linkage::kColumns);
}

void optPrint_Click(int i) {
    Sousa("optPrint");
    showResultPages("lblEnd", false);
    if (pm::Control* o = Form1.find("optPrint", i)) o->setValue(0);
    fw::PubObj = &Form1;
    const page_store::PageLayout& layout = loading_linkage::resultPageLayout();
    if (i == 1)
        store.firstPage(layout, &Form1);
    else
        store.nextPage(layout, &Form1);
}

void optUse_Click(int i) {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    // The limit is the row count of the page on show: on a second page of 17 rows, 18 is ignored.
    if (i < 1 || i > store.rows(store.currentPage())) return;
    adoptedRow = static_cast<int16_t>(i);
    if (pm::Control* o = Form1.find(names::optUse, i)) o->setValue(0);
    fw::PubObj = &Form1;
    if (!store.Print_R(loading_linkage::resultPageLayout(), &Form1, true)) return;
    openTransferWindow(searchLw, i);
}

}  // namespace loader_geometry_hunt
