// box_tube_table, the square pipes (PipeS_) on one page: its table layout and its window.
#include <gtest/gtest.h>

#include <string>

#include "box_tube_table.h"
#include "catalog_viewer_testing/steel_layout_checks.h"
#include "catalog_viewer_testing/viewer_test.h"

namespace {

using catalog_viewer::testing::HeaderNumbers;
using BoxTubeTableLayout = catalog_viewer::testing::SteelLayoutTest;
using BoxTubeTableViewer = catalog_viewer::testing::ViewerTest;
using box_tube_table::layout;

// The rule rows follow from EveryFiveFromSix on 23 rows: 6, 11, 16 and 21, as the next, 26, lies
// past the end.
TEST_F(BoxTubeTableLayout, ShowsTheWholeFamilyInItsColumnsWithItsRules) {
    catalog_viewer::testing::checkSteelLayout(layout, {23, -9, {6, 11, 16, 21}, HeaderNumbers::CatalogColumns});
}

// Chooses the same menu entry with and without a printer.
TEST_F(BoxTubeTableViewer, PrintEntryPrintsThePageOrTellsTheUser) {
    pm::Page& form = box_tube_table::Form1;
    start(form);
    chooseMenu(form, 2);
    // Stops the test here on failure, since the next line reads printed[0].
    ASSERT_EQ(services->printed.size(), 1u);
    EXPECT_NE(services->printed[0].dump.find("PipeS_(23, 16)"), std::string::npos);
    services->printerAvailable = false;
    // Counted just before the second choice, so that only a box raised by the failed printing
    // makes the difference of one.
    const std::size_t boxes = services->boxes.size();
    chooseMenu(form, 2);
    EXPECT_EQ(services->printed.size(), 1u);
    EXPECT_EQ(services->boxes.size(), boxes + 1);
}

}  // namespace
