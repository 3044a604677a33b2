// thickest_wall_tube, the Sch 160 pipes (Sch160_) on one page: its table layout and its window.
#include <gtest/gtest.h>

#include "catalog_viewer_testing/steel_layout_checks.h"
#include "catalog_viewer_testing/viewer_test.h"
#include "pm/user_input.h"
#include "thickest_wall_tube.h"

namespace {

using catalog_viewer::testing::HeaderNumbers;
using ThickestWallTubeLayout = catalog_viewer::testing::SteelLayoutTest;
using ThickestWallTubeViewer = catalog_viewer::testing::ViewerTest;
using thickest_wall_tube::layout;

// The 15 rows have their rules at 6 and 11, that is 1 + 5 and 1 + 10.
TEST_F(ThickestWallTubeLayout, ShowsTheWholeFamilyInItsColumnsWithItsRules) {
    catalog_viewer::testing::checkSteelLayout(layout, {15, -8, {6, 11}, HeaderNumbers::CatalogColumns});
}

// The start stays outside the expectation, so only the closing may throw. ProgramEnded is also
// what the menu's end item raises.
TEST_F(ThickestWallTubeViewer, ClosingTheWindowEndsTheProgram) {
    start(thickest_wall_tube::Form1);
    EXPECT_THROW(pm::user::close(thickest_wall_tube::Form1), svc::ProgramEnded);
}

}  // namespace
