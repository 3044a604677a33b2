#include "ball_screws/candidate_table.h"

#include <gtest/gtest.h>

#include <string>

#include "ball_screws/buckling.h"
#include "fw/tables.h"
#include "linear_motion/ball_screw_catalog.h"
#include "svc/headless.h"

namespace {

using namespace ball_screws;

// The row of a designation in R_, 0 when not listed.
int rowOf(const std::string& name) {
    for (int k = 1; k <= fw::Ri_MAX; ++k)
        if (fw::R_Txt(k, 1).rfind(name, 0) == 0) return k;
    return 0;
}

class CandidateTable : public ::testing::Test {
protected:
    void SetUp() override { linear_motion::d_Mkr_BSc(); }
    svc::ScopedHeadless h;
};

TEST_F(CandidateTable, WorkedRowOfTheSmallestScrew) {
    ASSERT_TRUE(c_Bsc_Mkr(2, 1.2f, 100, 200, 40, 1));
    EXPECT_EQ(BSc_Found, -1);
    const int k = rowOf("BTK 1006-2.6");
    ASSERT_GT(k, 0);
    EXPECT_EQ(fw::R_(0, 0), fw::Ri_MAX);
    EXPECT_EQ(fw::R_(0, 1), 20);
    // L = (286 / 120)^3 10^6 = 13.54 10^6 revolutions at n = 50 rpm.
    const float expected[] = {
        10,    7.8f,   6,  // d, d1, lead
        286,   500,        // Ca, C0a in kgf
        50,    0.101f,     // rpm, torque 0.1005 kgf m
        13500, 4510,       // Ln (10^3 rev), Lh (h)
        81.2f, 203000,     // Ls (km), reciprocations
        390,               // allowable length under 100 kgf, supported both ends
        10.5f, 26,     36, 42, 29, 8, 88,
    };
    for (int col = 2; col <= 20; ++col) EXPECT_FLOAT_EQ(fw::R_(k, col), expected[col - 2]) << "column " << col;
    EXPECT_TRUE(h->boxes.empty());
}

TEST_F(CandidateTable, StaticRatingBoundsTheLoad) {
    // BTK 1006-2.6 has C0a = 1000 * 4.9 / 9.8 = 500 kgf.
    ASSERT_TRUE(c_Bsc_Mkr(2, 1, 500, 200, 40, 1));
    EXPECT_GT(rowOf("BTK 1006-2.6"), 0);
    ASSERT_TRUE(c_Bsc_Mkr(2, 1, 501, 200, 40, 1));
    EXPECT_EQ(rowOf("BTK 1006-2.6"), 0);
    EXPECT_GT(rowOf("BTK 1208-2.6"), 0);
}

TEST_F(CandidateTable, RequiredReciprocationsBoundTheLife) {
    ASSERT_TRUE(c_Bsc_Mkr(2, 1.2f, 100, 200, 40, 203000));
    EXPECT_GT(rowOf("BTK 1006-2.6"), 0);
    ASSERT_TRUE(c_Bsc_Mkr(2, 1.2f, 100, 200, 40, 204000));
    EXPECT_EQ(rowOf("BTK 1006-2.6"), 0);
}

TEST_F(CandidateTable, SortedByRootDiameterInCatalogOrderWhenEqual) {
    ASSERT_TRUE(c_Bsc_Mkr(2, 1, 100, 200, 40, 1));
    for (int k = 2; k <= fw::Ri_MAX; ++k) EXPECT_LE(fw::R_(k - 1, 3), fw::R_(k, 3)) << k;
    const int a = rowOf("BTK 3210-2.6"), b = rowOf("BTK 3210-5.3");
    ASSERT_GT(a, 0);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(fw::R_(a, 3), 27.2f);
    // The buckling length follows the support: fixed-fixed is longest.
    const float supported = fw::R_(rowOf("BTK 1006-2.6"), 13);
    ASSERT_TRUE(c_Bsc_Mkr(4, 1, 100, 200, 40, 1));
    EXPECT_EQ(fw::R_(rowOf("BTK 1006-2.6"), 13), 774);
    EXPECT_EQ(supported, 390);
}

TEST_F(CandidateTable, RefusedArgumentsLeaveTheTable) {
    ASSERT_TRUE(c_Bsc_Mkr(2, 1.2f, 100, 200, 40, 1));
    const int rows = fw::Ri_MAX;
    const std::string first = fw::R_Txt(1, 1);
    struct Case {
        float Typ, Kf, F, S, T, N;
        const char* prompt;
        const char* title;
    };
    // clang-format off
    const Case cases[] = {
        {5, 1.2f, 100, 200, 40, 1, "支持 ﾀｲﾌﾟ は 1,2,3,4 の何れかです\r\rnow 支持 ﾀｲﾌﾟ = 5", ""},
        {2, 0.99f, 100, 200, 40, 1, "荷重係数 = .99", "Sub c_Bsc_Mkr"},
        {2, 1.2f, 0.5f, 200, 40, 1, "軸荷重 = .5", "Sub c_Bsc_Mkr"},
        {2, 1.2f, 100, 0, 40, 1, "ｽﾄﾛｰｸ = 0", "Sub c_Bsc_Mkr"},
        {2, 1.2f, 100, 200, 40, 0, "所要 往復回数 = 0", "Sub c_Bsc_Mkr"},
        {2, 1.2f, 100, 200, 0, 1, "片道時間 = 0", "Sub c_Bsc_Mkr"},
    };
    // clang-format on
    for (const Case& c : cases) {
        h->boxes.clear();
        EXPECT_FALSE(c_Bsc_Mkr(c.Typ, c.Kf, c.F, c.S, c.T, c.N)) << c.prompt;
        ASSERT_EQ(h->boxes.size(), 1u) << c.prompt;
        EXPECT_EQ(h->boxes[0].prompt, c.prompt);
        EXPECT_EQ(h->boxes[0].title, c.title);
        EXPECT_EQ(fw::Ri_MAX, rows);
        EXPECT_EQ(fw::R_Txt(1, 1), first);
        EXPECT_EQ(BSc_Found, -1);
    }
}

TEST_F(CandidateTable, NoPassingRow) {
    ASSERT_TRUE(c_Bsc_Mkr(2, 1.2f, 100, 200, 40, 1));
    const int rows = fw::Ri_MAX;
    ASSERT_TRUE(c_Bsc_Mkr(2, 1, 33000, 200, 40, 1));  // above every static rating
    EXPECT_EQ(BSc_Found, 0);
    EXPECT_EQ(fw::Ri_MAX, rows);  // the caller must not list these
    EXPECT_TRUE(h->boxes.empty());
}

TEST_F(CandidateTable, LightestLoadListsEveryLengthWithoutABox) {
    // 1 kgf: every screw passes, each with a length beyond slenderness 250
    // (a box for each whose search did not settle, before).
    ASSERT_TRUE(c_Bsc_Mkr(2, 1, 1, 200, 40, 1));
    EXPECT_EQ(fw::Ri_MAX, linear_motion::Bsc_(0, 0));
    for (int k = 1; k <= fw::Ri_MAX; ++k) {
        EXPECT_GT(fw::R_(k, 13), 0) << fw::R_Txt(k, 1);
        EXPECT_GT(bucklingSlenderness(2, fw::R_(k, 3), fw::R_(k, 13)), kOmegaSlendernessLimit) << fw::R_Txt(k, 1);
    }
    EXPECT_TRUE(h->boxes.empty());
}

TEST_F(CandidateTable, LoadAboveTheShortestShaftListsNoLength) {
    // 2500 kgf on BTK 1808-3.6 (C0a 3163 kgf) is more than its 14.4 mm root
    // carries at any length: its allowable length is 0, not negative.
    ASSERT_TRUE(c_Bsc_Mkr(2, 1, 2500, 200, 40, 1));
    const int k = rowOf("BTK 1808-3.6");
    ASSERT_GT(k, 0);
    EXPECT_EQ(fw::R_(k, 13), 0);
    for (int i = 1; i <= fw::Ri_MAX; ++i) EXPECT_GE(fw::R_(i, 13), 0) << fw::R_Txt(i, 1);
    EXPECT_TRUE(h->boxes.empty());
}

TEST_F(CandidateTable, CatalogNotLoaded) {
    linear_motion::Bsc_(0, 0) = 0;
    EXPECT_FALSE(c_Bsc_Mkr(2, 1.2f, 100, 200, 40, 1));
    ASSERT_EQ(h->boxes.size(), 1u);
    EXPECT_EQ(h->boxes[0].prompt, "d_Mkr_BSc が 連結されていない");
    EXPECT_EQ(h->boxes[0].title, "Sub c_Bsc_Mkr");
    linear_motion::d_Mkr_BSc();
}

}  // namespace
