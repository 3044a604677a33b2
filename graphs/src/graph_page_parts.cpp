/*
 * Fills in the layout of the value table, flips the guidance mode and returns to the main window;
 * controls a page lacks are skipped.
 */
#include "graph_page_parts.h"

#include <vector>

#include "fw/convert.h"
#include "fw/form.h"
#include "fw/state.h"

namespace graphs::detail {

void layOutValueTable(pm::Page& page, int lastCell, std::initializer_list<double> columnLefts, double rowShift) {
    const std::vector<double> lefts(columnLefts);
    pm::Control* heading = page.find("lblOOF", 0);
    if (heading) {
        heading->setTop(kTableTop);
        heading->setForeColor(fw::Color_N(3));
    }
    for (int i = 0; i <= lastCell; ++i) {
        pm::Control* cell = page.find("lblOOF", i);
        if (!cell) continue;
        cell->setTransparent(true);
        cell->setText("");
        cell->setVisible(true);
        // Cell 30 still falls in column 0 and cell 31 opens column 1, as (31 - 1) / 30 = 1; a cell
        // beyond the given lefts keeps its own left.
        const std::size_t column = i <= kTableRows ? 0 : static_cast<std::size_t>((i - 1) / kTableRows);
        if (column < lefts.size()) cell->setLeft(lefts[column]);
    }
    // Row 1 takes cells 1, 31, 61 and so on; cell 0 is left out and keeps the heading's top.
    for (int r = 1; r <= kTableRows; ++r) {
        fw::Y_Pub = fw::CSng(kTableTop + kTableRowStep * r + rowShift);
        for (int i = r; i <= lastCell; i += kTableRows)
            if (pm::Control* cell = page.find("lblOOF", i)) cell->setTop(fw::Y_Pub);
    }
}

void toggleGuidance(pm::Page& page) {
    fw::AN_Mode = fw::AN_Mode == 0 ? -1 : 0;
    if (pm::Control* an = page.find("lblAN")) an->setVisible(fw::AN_Mode != 0);
}

void backToMainWindow(pm::Page& page) {
    page.unload();
    fw::PubObj = fw::MainForm;
    if (fw::MainForm) fw::MainForm->show();
}

}  // namespace graphs::detail
