// heavy_wall_tube, the Sch 80 pipes (Sch80_) on one page: its table layout and its window.
#include <gtest/gtest.h>

#include "catalog_viewer_testing/steel_layout_checks.h"
#include "catalog_viewer_testing/viewer_test.h"
#include "heavy_wall_tube.h"

namespace {

using catalog_viewer::testing::HeaderNumbers;
using HeavyWallTubeLayout = catalog_viewer::testing::SteelLayoutTest;
using HeavyWallTubeViewer = catalog_viewer::testing::ViewerTest;
using heavy_wall_tube::layout;

TEST_F(HeavyWallTubeLayout, ShowsTheWholeFamilyInItsColumnsWithItsRules) {
    catalog_viewer::testing::checkSteelLayout(layout, {19, -8, {6, 11, 16}, HeaderNumbers::CatalogColumns});
}

TEST_F(HeavyWallTubeViewer, EndEntryEndsTheProgram) {
    start(heavy_wall_tube::Form1);
    EXPECT_THROW(chooseMenu(heavy_wall_tube::Form1, 3), svc::ProgramEnded);
}

}  // namespace
