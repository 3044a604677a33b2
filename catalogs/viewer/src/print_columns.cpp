/*
 * Copies column descriptions and row rules into the framework's shared table settings, which the
 * next printing uses.
 */
#include "catalog_viewer/print_columns.h"

#include <string>

#include "fw/table_printer.h"

namespace catalog_viewer {

void setPrintColumn(int j, const PrintColumn& column) {
    for (int k = 1; k <= kHeadLines; ++k)
        fw::Head_Txt(k, j) = std::string(column.head[static_cast<std::size_t>(k - 1)]);
    fw::Col_Keta(j) = column.decimals;
    fw::Col_Width(j) = column.width;
    fw::Col_Band(j) = column.band;
}

// Rows without a rule are set to 0, so none keeps the spacing of an earlier table.
void setRowRules(int first, int last, const std::function<bool(int r)>& ruleAbove) {
    for (int r = first; r <= last; ++r) fw::Row_Space(r) = ruleAbove(r) ? kRuleAbove : 0.0f;
}

}  // namespace catalog_viewer
