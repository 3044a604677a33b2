// The calculator template's routines the viewers share: a clean page before
// a display, and the result lister.
#include "catalog_viewer/viewer_guidance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "catalog_viewer/viewer.h"
#include "fw/control_names.h"
#include "fw/pause_button.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/window_handlers.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

using Kind = pm::Primitive::Kind;

class ViewerGuidance : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        page.setFontSize(10);
        fw::PubObj = &page;
    }

    std::vector<std::string> texts() const { return page_queries::texts(page); }
    int greyLinesAt(double y) const {
        int n = 0;
        for (const pm::Primitive& p : page.displayList())
            if (p.kind == Kind::Line && std::fabs(p.y1 - y) < 1e-3 && std::fabs(p.y2 - y) < 1e-3) ++n;
        return n;
    }
    // Three result rows of two columns, a designation in R_Txt column 0.
    void fillResults() {
        for (int i = 1; i <= 3; ++i) {
            fw::R_(i, 1) = static_cast<float>(10 * i);
            fw::R_(i, 2) = static_cast<float>(i) + .5f;
            fw::R_Txt(i, 0) = "No" + std::to_string(i);
        }
        setColumns();
    }
    // Print-table settings go with each printing: set them again before each.
    static void setColumns() {
        fw::Head_Txt(1, 0) = "No";
        fw::Head_Txt(1, 1) = "A";
        fw::Head_Txt(1, 2) = "B";
        fw::Col_Keta(0) = -1;
        fw::Col_Keta(2) = 1;
        for (int j = 0; j <= 2; ++j) fw::Col_Width(j) = 5;
    }

    svc::ScopedHeadless services;
    pm::Page page{"GuidancePage", [](pm::Page& p) {
                      catalog_viewer::designFrame(p, {});
                      fw::addPauseButton(p, {.visible = true});
                  }};
};

TEST_F(ViewerGuidance, ClsSousaHideClearsThePageReleasesThePauseAndHidesTheGuide) {
    page.line(1, 1, 50, 50, pm::kBlack);
    fw::cmdPause_Click(page);
    ASSERT_EQ(fw::Pause_On, 1);
    for (int i = 0; i <= 9; ++i) page.find(fw::names::lblSousa, i)->setVisible(true);

    catalog_viewer::Cls_Sousa_Hide();

    EXPECT_TRUE(page.displayList().empty());
    EXPECT_EQ(fw::Pause_On, 0);
    EXPECT_EQ(page.find(fw::names::cmdPause)->text(), "Puase");
    EXPECT_EQ(page.find(fw::names::cmdPause)->backColor(), pm::Colour{0xC0FFC0});
    EXPECT_TRUE(page.find(fw::names::cmdPause)->visible()) << "the button keeps its visibility";
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(page.find(fw::names::lblSousa, i)->visible()) << i;
}

TEST_F(ViewerGuidance, PrintRWithNothingToListSaysSoAndDrawsNothing) {
    const float nothing[] = {0, -3, std::numeric_limits<float>::quiet_NaN()};
    for (float count : nothing) {
        services->boxes.clear();
        fw::Ri_MAX = 0;
        fw::R_(0, 0) = count;
        EXPECT_FALSE(catalog_viewer::Print_R({.columns = 2}));
        ASSERT_EQ(services->boxes.size(), 1u) << count;
        EXPECT_EQ(services->boxes[0].title, "Private Sub Print_R");
        EXPECT_EQ(services->boxes[0].prompt, "ﾌﾟﾘﾝﾄする結果がありません\r\rRi_MAX = 0 And R_(0, 0) = 0");
        EXPECT_TRUE(page.displayList().empty());
    }
}

TEST_F(ViewerGuidance, PrintRListsRiMaxRowsOrTheCountInR00) {
    fillResults();
    fw::R_(0, 0) = 3;
    fw::Ri_MAX = 0;
    ASSERT_TRUE(catalog_viewer::Print_R({.columns = 2, .rowNumbers = true}));
    EXPECT_EQ(fw::Ri_MAX, 3);
    EXPECT_EQ(texts(), (std::vector<std::string>{"A", "B", " 1 ", " 10 ", " 1.5 ", " 2 ", " 20 ", " 2.5 ", " 3 ",
                                                 " 30 ", " 3.5 "}));
    EXPECT_FLOAT_EQ(fw::O_(3, 1), 30);
    EXPECT_EQ(fw::O_Txt(2, 0), "No2");

    // A set Ri_MAX wins over R_(0, 0); the text column and no row numbers.
    page.cls();
    fw::Ri_MAX = 2;
    setColumns();
    ASSERT_TRUE(catalog_viewer::Print_R({.columns = 2, .textColumn = true}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"No", "A", "B", "No1", " 10 ", " 1.5 ", "No2", " 20 ", " 2.5 "}));
}

TEST_F(ViewerGuidance, PrintRRulesAndHeaderBoxAsAsked) {
    // 12 rows: rules above rows 6 and 11 only, besides the table's own.
    for (int i = 1; i <= 12; ++i) fw::R_(i, 1) = static_cast<float>(i);
    fw::Ri_MAX = 12;
    fw::Head_Txt(1, 1) = "A";
    ASSERT_TRUE(catalog_viewer::Print_R({.columns = 1, .rulesEveryFive = true}));
    std::vector<double> rules;
    for (const pm::Primitive& p : page.displayList())
        if (p.kind == Kind::Line && p.y1 == p.y2) rules.push_back(p.y1);
    // Top, under the header, above rows 6 and 11, bottom.
    EXPECT_EQ(rules.size(), 5u);
    EXPECT_EQ(fw::Row_Space(6), 0) << "row styles are cleared afterwards";

    page.cls();
    fw::Head_Txt(1, 1) = "A";
    ASSERT_TRUE(catalog_viewer::Print_R({.x0 = 20, .y0 = 30, .columns = 1, .headerBox = true}));
    EXPECT_EQ(greyLinesAt(25), 1) << "the box's top rule at y0 - 5";
}

}  // namespace
