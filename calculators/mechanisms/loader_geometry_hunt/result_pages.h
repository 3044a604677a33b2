#pragma once
#include <vector>

#include "loading_linkage/ratio_search.h"

// The main window's result pages: the passing configurations 20 to a
// page, one page shown as a table with adopt buttons; adopting a row opens
// the transfer window with it.
namespace loader_geometry_hunt {

// The page without its table, adopt label and buttons, stop button and
// result frame.
void clearResultPage();
// The explanatory figure of the sample linkage, drawn after each reset.
void drawExplanatoryFigure();
// The pages of a new search: the store emptied, a transfer window opened
// from the old list closed.
void startNewPages();
// The sorted list of the search stored page by page; "次の ペ-ジ" shown when
// there is more than one page.
void storePages(const std::vector<loading_linkage::Configuration>& ok, float Lw);
void optPrint_Click(int i);
void optUse_Click(int i);

}  // namespace loader_geometry_hunt
