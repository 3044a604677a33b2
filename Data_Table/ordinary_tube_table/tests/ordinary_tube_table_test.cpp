// ordinary_tube_table, the SGP pipes (Sgp_) on one page: its table layout.
#include <gtest/gtest.h>

#include "catalog_viewer_testing/steel_layout_checks.h"
#include "ordinary_tube_table.h"

namespace {

using catalog_viewer::testing::HeaderNumbers;
using OrdinaryTubeTableLayout = catalog_viewer::testing::SteelLayoutTest;
using ordinary_tube_table::layout;

TEST_F(OrdinaryTubeTableLayout, ShowsTheWholeFamilyInItsColumnsWithItsRules) {
    catalog_viewer::testing::checkSteelLayout(layout, {20, -8, {6, 11, 16}, HeaderNumbers::CatalogColumns});
}

}  // namespace
