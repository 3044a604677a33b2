/*
 * Answers a click on a graph option by opening the graph window and drawing one page from the
 * crank table; while no result rows exist it returns before the window opens.
 */
#include "graphs/graph_pages.h"
#include "crank_tables/crank.h"
#include "crank_tables/graph_page.h"
#include "crank_tables/slider_pages.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/state.h"
#include "slider_drive_sizer.h"

namespace slider_drive_sizer {

void optGraph_Click(int i) {
    // Cleared at once, so the same page can be chosen again.
    if (pm::Control* o = Form1.find("optGraph", i)) o->setValue(0);
    if (pm::Control* esc = Form1.find(fw::names::txtEsc)) Form1.setFocus(*esc);
    const int rows = fw::CInt(Row_Count);
    if (rows < 1) return;
    fw::PubObj = &graphs::Form_Graph;
    graphs::Form_Graph.show();
    fw::PubObj = &graphs::Form_Graph;
    // An index other than 1 gets the rod page, the one that depends on the guide direction.
    crank_tables::drawGraphPage(crank_tables::Slide_, rows,
                                i == 1 ? crank_tables::sliderWorkPage() : crank_tables::sliderRodPage(Houkou));
}

}  // namespace slider_drive_sizer
