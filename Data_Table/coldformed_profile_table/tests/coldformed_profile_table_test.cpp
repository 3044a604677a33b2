// coldformed_profile_table, the light-gauge channels (Mizo_) on one page: its table layout and its window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog_viewer_testing/steel_layout_checks.h"
#include "catalog_viewer_testing/viewer_test.h"
#include "coldformed_profile_table.h"

namespace {

using catalog_viewer::testing::hasText;
using catalog_viewer::testing::HeaderNumbers;
using catalog_viewer::testing::texts;
using ColdformedProfileTableLayout = catalog_viewer::testing::SteelLayoutTest;
using ColdformedProfileTableViewer = catalog_viewer::testing::ViewerTest;
using coldformed_profile_table::layout;

// Rows 2, 4 and 5 have no regular step because the rules follow the catalog's own values; a change
// to the catalog data can fail this test with the layout untouched.
TEST_F(ColdformedProfileTableLayout, ShowsTheWholeFamilyInItsColumnsWithItsRules) {
    catalog_viewer::testing::checkSteelLayout(layout, {12, -12, {2, 4, 5}, HeaderNumbers::PrintColumns});
}

// Compares the whole caption, so the leading blanks count as much as the word. Index 3 is the end
// entry.
TEST_F(ColdformedProfileTableViewer, EndEntryHasEightBlanksBeforeItsCaption) {
    coldformed_profile_table::Form1.show();
    EXPECT_EQ(coldformed_profile_table::Form1.find("mnu_Form1", 3)->text(), "        終了");
}

TEST_F(ColdformedProfileTableViewer, OnePageViewerDrawsAtOnceAndRedrawsTheSamePage) {
    pm::Page& form = coldformed_profile_table::Form1;
    start(form);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(services->waits(), 0);
    EXPECT_TRUE(hasText(form, "Mizo_(12, 16)"));
    EXPECT_TRUE(hasText(form, "軽 溝形鋼"));
    // Kept as a copy before the redraw. Equal lists afterwards show that the old page was cleared
    // first; otherwise its texts would still be there beside the new ones.
    const std::vector<std::string> first = texts(form);
    chooseMenu(form, 1);
    EXPECT_EQ(texts(form), first);
    EXPECT_EQ(services->waits(), 0);
}

}  // namespace
