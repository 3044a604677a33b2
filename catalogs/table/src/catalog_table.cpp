#include "catalogs/catalog_table.h"

#include <cmath>

#include "fw/convert.h"
#include "fw/number_text.h"

namespace catalogs {

int addItem(CatalogTable& table, float familyCode) {
    const int r = itemCount(table) + 1;
    table(r, 0) = familyCode;  // a full table is a misuse reported by the table itself
    table(0, 0) = static_cast<float>(r);
    return r;
}

int itemCount(const CatalogTable& table) {
    const float n = table(0, 0);
    if (!(n > 0)) return 0;  // also NaN
    if (n >= static_cast<float>(table.lastRow())) return table.lastRow();
    return static_cast<int>(std::lround(n));
}

}  // namespace catalogs
