// oblong_tube_table, the rectangular pipes (PipeC_) on one page: its table layout.
#include <gtest/gtest.h>

#include "catalog_viewer_testing/steel_layout_checks.h"
#include "oblong_tube_table.h"

namespace {

using catalog_viewer::testing::HeaderNumbers;
using OblongTubeTableLayout = catalog_viewer::testing::SteelLayoutTest;
using oblong_tube_table::layout;

TEST_F(OblongTubeTableLayout, ShowsTheWholeFamilyInItsColumnsWithItsRules) {
    catalog_viewer::testing::checkSteelLayout(layout, {35, -10, {6, 11, 16, 21, 26, 31}, HeaderNumbers::PrintColumns});
}

}  // namespace
