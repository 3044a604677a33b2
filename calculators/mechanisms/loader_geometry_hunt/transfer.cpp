/*
 * Passes one row of the result table, together with the work length, to the transfer window, and
 * closes that window on request.
 */
#include "fw/tables.h"
#include "loader_geometry_hunt.h"
#include "transfer_window/transfer_window.h"

namespace loader_geometry_hunt {

// The shown page's row, as the page holds it (3 decimals), into the transfer
// window's boxes.
void openTransferWindow(float Lw, int row) {
    using loading_linkage::Column;
    // The Column values are the table's own column numbers counted from 1, so at(kU12) reads
    // column 1 and at(kY1) column 15. Columns 10 and 11, the travels, are not handed over.
    auto at = [row](Column c) { return fw::O_(row, c); };
    // Lw comes from the caller because a row has no column for it.
    transfer_window::open({.Lw = Lw,
                           .U12 = at(loading_linkage::kU12),
                           .V12 = at(loading_linkage::kV12),
                           .R1 = at(loading_linkage::kColR1),
                           .R2 = at(loading_linkage::kColR2),
                           .L1 = at(loading_linkage::kColL1),
                           .L2 = at(loading_linkage::kColL2),
                           .L56 = at(loading_linkage::kColL56),
                           .A1_STA = at(loading_linkage::kA1S),
                           .A1_END = at(loading_linkage::kA1E),
                           .g_Width = at(loading_linkage::kWidth),
                           .g_Height = at(loading_linkage::kHeight),
                           .g_X1 = at(loading_linkage::kX1),
                           .g_Y1 = at(loading_linkage::kY1)});
}

void closeTransferWindow() { transfer_window::closeIfOpen(); }

}  // namespace loader_geometry_hunt
