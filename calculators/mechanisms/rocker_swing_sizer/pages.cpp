/*
 * Shows the finished crank table in two ways, as a listing beside the legend sketch or as graphs
 * on a separate page, both reading the shared Swing_N rows.
 */
#include "crank_tables/link_swing.h"
#include "crank_tables/rocker_pages.h"
#include "fw/control_names.h"
#include "fw/state.h"
#include "graphs/graph_pages.h"
#include "rocker_swing_sizer.h"

namespace rocker_swing_sizer {

void Print_R() {
    crank_tables::listCrankTable(crank_tables::rockerListing(), crank_tables::Swing_N, [] { gSwing_Legend(); });
}

// Any i other than 1 selects the rod page. PubObj is left on the graph page, so later drawing on
// Form1 must set it again.
void optGraph_Click(int i) {
    if (pm::Control* esc = Form1.find(fw::names::txtEsc)) Form1.setFocus(*esc);
    fw::PubObj = &graphs::Form_Graph;
    graphs::Form_Graph.show();
    crank_tables::drawGraphPage(crank_tables::Swing_, crank_tables::Swing_N,
                                i == 1 ? crank_tables::rockerArmPage() : crank_tables::rockerRodPage());
    // Cleared again, so that the same page can be chosen once more.
    if (pm::Control* o = Form1.find("optGraph", i)) o->setValue(0);
}

}  // namespace rocker_swing_sizer
