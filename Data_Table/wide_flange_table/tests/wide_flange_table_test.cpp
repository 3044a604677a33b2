// wide_flange_table, the H-sections (Hsteel_) on one page: its table layout.
#include <gtest/gtest.h>

#include <vector>

#include "catalog_viewer_testing/steel_layout_checks.h"
#include "wide_flange_table.h"

namespace {

using catalog_viewer::testing::HeaderNumbers;
using WideFlangeTableLayout = catalog_viewer::testing::SteelLayoutTest;
using wide_flange_table::layout;

TEST_F(WideFlangeTableLayout, ShowsTheWholeFamilyInItsColumnsWithItsRules) {
    // The layout sets its rules by key changes, not at a fixed step, so the rows are listed
    // singly. A row inserted into the catalog would shift every number behind it.
    const std::vector<int> rules = {2,  3,  4,  5,  6,  8,  9,  10, 12, 13, 14, 15, 18, 20, 21,
                                    22, 23, 26, 27, 28, 29, 30, 33, 34, 35, 36, 37, 38, 39, 40};
    catalog_viewer::testing::checkSteelLayout(layout, {41, -12, rules, HeaderNumbers::PrintColumns});
}

}  // namespace
