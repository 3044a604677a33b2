// equal_leg_table, the equal-leg angles (Angle_) on one page: its table layout.
#include <gtest/gtest.h>

#include "catalog_viewer_testing/steel_layout_checks.h"
#include "equal_leg_table.h"

namespace {

using catalog_viewer::testing::HeaderNumbers;
using EqualLegTableLayout = catalog_viewer::testing::SteelLayoutTest;
using equal_leg_table::layout;

TEST_F(EqualLegTableLayout, ShowsTheWholeFamilyInItsColumnsWithItsRules) {
    catalog_viewer::testing::checkSteelLayout(
        layout, {21, -14, {2, 3, 4, 6, 8, 10, 13, 16, 19, 21}, HeaderNumbers::PrintColumns});
}

}  // namespace
