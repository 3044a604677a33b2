/*
 * Loads the linear guide catalog from fixed-width text rows into two parallel tables, numbers in
 * one and designations in the other, joined by a shared row index that starts at 1. Both are empty
 * until d_rail_carriage_sizer runs, and a registry reset empties them again, after which it has to
 * run once more.
 */
#include "linear_motion/linear_guide_catalog.h"

#include <string_view>

#include "fw/fixed_fields.h"
#include "linear_motion/linear_guide_rows.h"
#include "resets/registry.h"

namespace linear_motion {

fw::Table2<float> rail_carriage_sizer_("rail_carriage_sizer_", 221, 14);
fw::Table1<std::string> mrail_carriage_sizer_("mrail_carriage_sizer_", 0, 221);

namespace linear_guide_catalog {
// Empty until a program loads the catalog.
void clearLinearGuides() {
    rail_carriage_sizer_.clear();
    mrail_carriage_sizer_.clear();
}
RESETS_ENTRY("linear guide catalog", resets::Layer::Catalogs, &clearLinearGuides);
}  // namespace linear_guide_catalog

namespace linear_guide_catalog {

// Column 4 has no field: the designation stands in mrail_carriage_sizer_.
constexpr fw::TextField kFields[] = {{0, 1, 2},   {1, 4, 1},   {2, 6, 1},  {3, 8, 1},  {5, 22, 5},
                                     {6, 28, 5},  {7, 34, 5},  {8, 40, 5}, {9, 46, 4}, {10, 51, 6},
                                     {11, 58, 6}, {12, 65, 6}, {13, 72, 4}};
// Characters 10 to 21, counted from 1, ending just before column 5's field at 22.
constexpr int kDesignationStart = 10;
constexpr int kDesignationLength = 12;

}  // namespace linear_guide_catalog

void d_rail_carriage_sizer() {
    rail_carriage_sizer_.clear();
    mrail_carriage_sizer_.clear();
    int k = 0;
    for (std::string_view row : linearGuideRows) {
        ++k;
        mrail_carriage_sizer_(k) = std::string(fw::fieldText(row, linear_guide_catalog::kDesignationStart, linear_guide_catalog::kDesignationLength));
        fw::storeFields(rail_carriage_sizer_, k, row, linear_guide_catalog::kFields);
        // No text field feeds column 14: it holds the row's own index, so the last column is 14
        // although kFields ends at 13.
        rail_carriage_sizer_(k, 14) = static_cast<float>(k);
    }
    rail_carriage_sizer_(0, 0) = static_cast<float>(k);
    rail_carriage_sizer_(0, 1) = 14;
}

}  // namespace linear_motion
