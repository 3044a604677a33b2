// The window driven as a user drives it: the rows, the samples, what is
// refused, and what a search that does not settle shows.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fw/state.h"
#include "fw/tables.h"
#include "multi_support_girder.h"
#include "page_queries.h"
#include "pm/page.h"
#include "pm/user_input.h"
#include "svc/headless.h"

namespace {

using multi_support_girder::Form1;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { Form1.show(); }

    pm::Control& ctl(std::string_view name, int index = -1) {
        pm::Control* c = Form1.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }
    void row(int i, const std::string& text) {
        pm::Control& box = ctl("txtInp", i);
        box.setText("");
        pm::user::type(box, text);
        pm::user::key(box, pm::kKeyEnter);
    }
    // The seven rows; an empty text takes the row's default.
    void rows(const std::vector<std::string>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) row(static_cast<int>(i) + 1, texts[i]);
    }
    void menu(int n) { pm::user::click(ctl("mnu_Form1", n)); }
    svc::HeadlessServices& services() { return static_cast<svc::HeadlessServices&>(svc::services()); }
    std::vector<std::string> prompts() {
        std::vector<std::string> out;
        for (const svc::ShownBox& b : services().boxes) out.push_back(b.prompt);
        return out;
    }
};

TEST_F(WindowTest, TheThreeSupportSampleShowsTheTrueExtremes) {
    menu(2);
    EXPECT_TRUE(services().boxes.empty());
    EXPECT_TRUE(page_queries::hasText(Form1, "計算回数 31"));
    // Two spans of 1000 mm: w l^2 * 9/128 sagging, w l^2 / 8 over the middle
    // support, over Zx 20.1.
    EXPECT_TRUE(page_queries::hasText(Form1, "+34.5"));
    EXPECT_TRUE(page_queries::hasText(Form1, "-61.4"));
    EXPECT_TRUE(page_queries::hasText(Form1, "支点反力 12300"));
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_EQ(fw::Ei_MAX, 1) << "the placed force is gone after the drawing";
}

TEST_F(WindowTest, TheFiveSupportSampleCountsInnerRounds) {
    menu(4);
    EXPECT_TRUE(page_queries::hasText(Form1, "計算回数 1922"));
    EXPECT_FALSE(ctl("lblKeisanchuu").visible());
}

TEST_F(WindowTest, ASupportCountOutsideThreeToSixIsRefused) {
    for (const char* count : {"2", "7"}) {
        services().boxes.clear();
        menu(1);
        rows({"", count, "", "", "", "", ""});
        pm::user::click(ctl("cmdCalc"));
        ASSERT_FALSE(services().boxes.empty()) << count;
        EXPECT_EQ(prompts().back(), "支点個数 3 ～ 6");
        EXPECT_TRUE(page_queries::texts(Form1).empty()) << count;
        EXPECT_EQ(fw::nCALC, 0);
    }
}

TEST_F(WindowTest, NegativeValuesAreRefusedAndZerosTakeTheDefault) {
    row(1, "");
    row(2, "");
    row(3, "-2000");
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
    EXPECT_EQ(Form1.focus(), &ctl("txtInp", 3));
    row(3, "0");
    EXPECT_EQ(ctl("txtInp", 3).text(), "  3000");
    EXPECT_EQ(prompts().size(), 1u) << "a 0 length takes 3000 without asking";
    row(5, "0");
    EXPECT_EQ(ctl("txtInp", 5).text(), "    75.3");
}

TEST_F(WindowTest, ALoadBeyondTheSearchBoundIsReportedNotShown) {
    // 3/16 of w L is far beyond 100000 N.
    rows({"", "", "", "", "", "", "100000"});
    pm::user::click(ctl("cmdCalc"));
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_NE(prompts()[0].find("さぐり範囲"), std::string::npos);
    EXPECT_TRUE(page_queries::texts(Form1).empty());
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_EQ(fw::Ei_MAX, 1);
}

TEST_F(WindowTest, AnEntryWithoutACommandDoesNothing) {
    menu(2);
    const std::size_t drawn = Form1.displayList().size();
    multi_support_girder::menu(9);
    EXPECT_EQ(Form1.displayList().size(), drawn);
    EXPECT_EQ(multi_support_girder::Last_Mnu, 2);
}

}  // namespace
