// solid_rod_table, the round bars (Maru_) on one page: its table layout and its window.
#include <gtest/gtest.h>

#include <vector>

#include "catalog_viewer_testing/steel_layout_checks.h"
#include "catalog_viewer_testing/viewer_test.h"
#include "fw/state.h"
#include "solid_rod_table.h"

namespace {

using catalog_viewer::testing::HeaderNumbers;
using SolidRodTableLayout = catalog_viewer::testing::SteelLayoutTest;
using SolidRodTableViewer = catalog_viewer::testing::ViewerTest;
using solid_rod_table::layout;

TEST_F(SolidRodTableLayout, ShowsTheWholeFamilyInItsColumnsWithItsRules) {
    catalog_viewer::testing::checkSteelLayout(layout, {26, -7, {5, 10, 15, 20, 25}, HeaderNumbers::CatalogColumns});
}

TEST_F(SolidRodTableLayout, OnePageShowsWhatThereIs) {
    // A one-page layout over a shorter table shows what there is.
    EXPECT_EQ(catalog_viewer::pagePlan(layout, 3), std::vector<int>{3});
    EXPECT_EQ(catalog_viewer::pagePlan(layout, 0), std::vector<int>{0});
}

TEST_F(SolidRodTableViewer, GuidanceEntryTogglesTheModeAndItsMark) {
    pm::Page& form = solid_rod_table::Form1;
    start(form);
    chooseMenu(form, 0);
    EXPECT_EQ(fw::AN_Mode, -1);
    EXPECT_TRUE(form.find("lblAN")->visible());
    chooseMenu(form, 0);
    EXPECT_EQ(fw::AN_Mode, 0);
    EXPECT_FALSE(form.find("lblAN")->visible());
}

}  // namespace
