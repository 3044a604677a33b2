/*
 * Fills the shared column and row layout that a table print started afterwards uses.
 */
#include "fw/print_columns.h"

#include <string>

#include "fw/table_printer.h"

namespace fw {

void setPrintColumn(int j, const PrintColumn& column) {
    for (int k = 1; k <= kHeadLines; ++k) Head_Txt(k, j) = std::string(column.head[static_cast<std::size_t>(k - 1)]);
    Col_Keta(j) = column.decimals;
    Col_Width(j) = column.width;
    Col_Band(j) = column.band;
}

void setRowRules(int first, int last, const std::function<bool(int r)>& ruleAbove) {
    // Rows without a rule are set to 0, which removes one left there earlier.
    for (int r = first; r <= last; ++r) Row_Space(r) = ruleAbove(r) ? kRuleAbove : 0.0f;
}

}  // namespace fw
