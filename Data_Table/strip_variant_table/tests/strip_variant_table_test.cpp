// strip_variant_table, the second flat-bar list (FbarL_), four pages of three seconds: its table layout.
#include <gtest/gtest.h>

#include "catalog_viewer_testing/steel_layout_checks.h"
#include "strip_variant_table.h"

namespace {

using catalog_viewer::testing::HeaderNumbers;
using StripVariantTableLayout = catalog_viewer::testing::SteelLayoutTest;
using strip_variant_table::layout;

TEST_F(StripVariantTableLayout, ShowsTheWholeFamilyInItsColumnsWithItsRules) {
    catalog_viewer::testing::checkSteelLayout(layout, {118, -10, {7, 15, 22, 29}, HeaderNumbers::CatalogColumns});
}

TEST_F(StripVariantTableLayout, ShowsEveryCatalogRowOnceWithItsRunningNumber) {
    catalog_viewer::testing::checkEveryRowOnceWithItsRunningNumber(layout);
}

}  // namespace
