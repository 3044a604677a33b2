// The sorted evaluation points of Kq: the list the window builds from its
// design texts, how added points sort into it, the division counts it
// refuses, and its two buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "evaluation_points.h"
#include "form1.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/user_input.h"
#include "svc/headless.h"

namespace {

class KqTest : public ::testing::Test {
protected:
    std::vector<float> points() const {
        std::vector<float> p;
        for (int i = 1; i <= static_cast<int>(Kq::Kq_(0)); ++i) p.push_back(Kq::Kq_(i));
        return p;
    }

    svc::ScopedHeadless services;
};

// 3523 in 32 steps of 110.09375 (exact in single precision): the 32
// division points 0 .. 3412.90625, with 1000, 3000 and 3523 added.
TEST_F(KqTest, DesignTextsGiveThe35SortedPointsAtLoad) {
    Kq::Form1.load();
    std::vector<float> expected;
    for (int k = 0; k <= 31; ++k) expected.push_back(static_cast<float>(k * 110.09375));
    for (float added : {1000.0f, 3000.0f, 3523.0f}) expected.push_back(added);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Kq::Kq_(0), 35);
    EXPECT_EQ(points(), expected);
    EXPECT_EQ(Kq::Kq_(2), 110.09375f);
    EXPECT_EQ(Kq::Kq_(34), 3412.90625f);
    EXPECT_EQ(fw::V_(0, 0), 35);
    EXPECT_EQ(fw::V_(0, 1), 1);

    // Started as every program starts, the list printed on the page.
    EXPECT_EQ(fw::PubObj, &Kq::Form1);
    EXPECT_EQ(fw::Pro_Name, "Kq");
    EXPECT_TRUE(Kq::Form1.visible());
    EXPECT_TRUE(page_queries::hasText(Kq::Form1, " 110.0938"));
    EXPECT_TRUE(page_queries::hasText(Kq::Form1, " 3412.906"));
    EXPECT_TRUE(page_queries::hasText(Kq::Form1, "Kq_(0) =  35"));
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(KqTest, AddedPointsSortIntoTheDivisions) {
    struct Case {
        const char* what;
        float U12, U14, U15;
        double n;
        std::vector<float> points;
    };
    const Case cases[] = {
        {"U12 on a division point", 500, 800, 1000, 4, {0, 250, 500, 500, 750, 800, 1000}},
        {"U12 beyond U15", 1200, 300, 1000, 4, {0, 250, 300, 500, 750, 1000, 1200}},
        {"one division", 600, 200, 1000, 1, {0, 200, 600, 1000}},
        {"two divisions", 100, 100, 1000, 2, {0, 100, 100, 500, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Kq::Kq_List(c.U12, c.U14, c.U15, c.n));
        EXPECT_EQ(points(), c.points);
    }
}

TEST_F(KqTest, LargestDivisionCountFillsV) {
    const int n = Kq::maxDivisions();
    EXPECT_EQ(n + 3, fw::V_.lastRow());
    ASSERT_TRUE(Kq::Kq_List(1000, 3000, 3523, n));
    const std::vector<float> p = points();
    ASSERT_EQ(p.size(), static_cast<std::size_t>(n + 3));
    EXPECT_TRUE(std::is_sorted(p.begin(), p.end()));
    EXPECT_EQ(p.front(), 0);
    EXPECT_EQ(p.back(), 3523);
}

// A count that is no whole number from 1 to the largest V_ holds builds
// nothing: the user is told, and V_ keeps what it held.
TEST_F(KqTest, BadDivisionCountsAreRefusedWithAMessage) {
    struct Case {
        double n;
        const char* shown;
    };
    const Case cases[] = {{32.5, "32.5"}, {0, "0"}, {-3, "-3"}, {998, "998"}, {1e9, "1000000000"}, {.5, ".5"}};
    ASSERT_TRUE(Kq::Kq_List(1000, 3000, 3523, 32));
    fw::V_(1, 1) = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        services->boxes.clear();
        EXPECT_FALSE(Kq::Kq_List(1000, 3000, 3523, c.n));
        EXPECT_EQ(Kq::Kq_(0), 0);
        EXPECT_EQ(fw::V_(1, 1), -1);
        ASSERT_EQ(services->boxes.size(), 1u);
        EXPECT_EQ(services->boxes[0].title, "Sub Kq_List");
        EXPECT_EQ(services->boxes[0].prompt,
                  std::string("分割個数 = ") + c.shown + "\r\r分割個数 は 1 ～ 997 の 整数 にして下さい");
    }
}

TEST_F(KqTest, PrintSendsThePageAndEndEndsTheProgram) {
    Kq::Form1.load();
    pm::user::click(*Kq::Form1.find("cmdPrint"));
    ASSERT_EQ(services->printed.size(), 1u);
    EXPECT_EQ(services->printed[0].pageName, "Form1");
    EXPECT_NE(services->printed[0].dump.find("Kq_(0) =  35"), std::string::npos);
    EXPECT_THROW(pm::user::click(*Kq::Form1.find("cmdEnd")), svc::ProgramEnded);
}

}  // namespace
