/*
 * Keeps a catalog table's item count in its cell (0, 0) and reads numbers from fixed-position text
 * fields.
 */
#include "catalogs/catalog_table.h"

#include <cmath>

#include "fw/convert.h"
#include "fw/number_text.h"

namespace catalogs {

float fieldValue(std::string_view row, int start, int length) {
    if (start < 1 || length <= 0) return 0;
    // Positions count from 1; a field running past the row's end is cut short by substr.
    const auto first = static_cast<std::size_t>(start - 1);
    if (first >= row.size()) return 0;
    return fw::CSng(fw::Val(row.substr(first, static_cast<std::size_t>(length))));
}

int addItem(CatalogTable& table, float familyCode) {
    const int r = itemCount(table) + 1;
    table(r, 0) = familyCode;  // a full table is a misuse reported by the table itself
    table(0, 0) = static_cast<float>(r);
    return r;
}

int itemCount(const CatalogTable& table) {
    const float n = table(0, 0);
    if (!(n > 0)) return 0;  // also NaN
    // Clamps before rounding, so infinity never reaches lround.
    if (n >= static_cast<float>(table.lastRow())) return table.lastRow();
    return static_cast<int>(std::lround(n));
}

}  // namespace catalogs
