// rolled_trough_table, the channels (Chan_) on one page: its table layout.
#include <gtest/gtest.h>

#include "catalog_viewer_testing/steel_layout_checks.h"
#include "rolled_trough_table.h"

namespace {

using catalog_viewer::testing::HeaderNumbers;
using RolledTroughTableLayout = catalog_viewer::testing::SteelLayoutTest;
using rolled_trough_table::layout;

TEST_F(RolledTroughTableLayout, ShowsTheWholeFamilyInItsColumnsWithItsRules) {
    catalog_viewer::testing::checkSteelLayout(layout, {15, -12, {6, 11}, HeaderNumbers::PrintColumns});
}

}  // namespace
