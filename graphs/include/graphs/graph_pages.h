#pragma once
#include "pm/page.h"

// The two graph pages a calculator draws its large graphs on. The
// calculator makes a page PubObj, shows it (the first showing loads it),
// clears it as it needs, draws axes and curves and fills the value table
// lblOOF. Back (menu entry 1, or closing the window) unloads the page and
// makes the main window MainForm current again, so the next showing starts
// with an empty value table.
namespace graphs {

// The fitting calculators' graph page: value table lblOOF(0..150) at the
// right, and a read-out that gives Y on the fitted curve of R_ for the X
// typed into txtInp(1) (Enter), marked on the graph. Menu mnu_graph_frm:
// 0 guidance mode, 1 back, 2 print (its own header, today's date), 3 end.
extern pm::Page Form_Grid;

// The graph page of the linkage calculators, titled "Graph" and shown
// maximised: value table lblOOF(0..120), cmdPause (Pause_Chg) and the
// display interval optWait(1..5), whose choice at load goes into the pause
// text of lblPause. Menu mnu_graph_frm: 0 guidance mode, 1 back,
// 2 Printer_Print, 3 end.
extern pm::Page Form_Graph;

}  // namespace graphs
