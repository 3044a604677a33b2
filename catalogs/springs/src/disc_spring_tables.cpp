/*
 * Turns the fixed-width text rows of the two disc spring series into numeric tables. Each loader
 * runs fill on its own table, which stays empty until then, so the loader must be called before
 * the table is read. A registry reset empties both again.
 */
#include "springs/disc_spring_tables.h"

#include <span>
#include <string_view>

#include "fw/fixed_fields.h"
#include "resets/registry.h"
#include "springs/spring_rows.h"

namespace springs {

fw::Table2<float> CDS_1_("CDS_1_", kLightDiscSprings, 12);
fw::Table2<float> CDS_2_("CDS_2_", kHeavyDiscSprings, 12);

namespace {
// Empty until a program loads the tables.
void clearDiscSprings() {
    CDS_1_.clear();
    CDS_2_.clear();
}
RESETS_ENTRY("disc spring tables", resets::Layer::Catalogs, &clearDiscSprings);
}  // namespace

namespace {

struct Field {
    int start, length;
};
// The unused entry 0 makes the index equal to the table column.
constexpr Field kFields[13] = {{},      {1, 2},  {4, 4},  {9, 5},  {15, 3}, {19, 5}, {25, 4},
                               {30, 3}, {34, 4}, {39, 3}, {43, 7}, {51, 6}, {58, 7}};

void fill(fw::Table2<float>& table, std::span<const std::string_view> rows) {
    int n = 0;
    for (const std::string_view row : rows) {
        // Rows beyond the table's size are ignored rather than written past its end.
        if (n == table.lastRow()) break;
        ++n;
        for (int j = 1; j <= 12; ++j) table(n, j) = fw::fieldNumber(row, kFields[j].start, kFields[j].length);
    }
    table(0, 0) = static_cast<float>(n);
    table(0, 1) = 12;
}

}  // namespace

void d_Sarabane_L() { fill(CDS_1_, lightDiscSpringRows()); }
void d_Sarabane_H() { fill(CDS_2_, heavyDiscSpringRows()); }

}  // namespace springs
