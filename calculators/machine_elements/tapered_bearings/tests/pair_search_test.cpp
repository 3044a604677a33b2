#include <cmath>
#include <string>
#include <vector>

#include "bearings/tapered_roller_catalog.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "pair_test_support.h"
#include "svc/services.h"
#include "tapered/pair_life.h"
#include "tapered/pair_search.h"

namespace {

using tapered::c_BeaT2;
using tapered::PairTried;

class PairSearch : public PairFixture {
protected:
    // The search with every pair it tries recorded.
    void search(int type, int arrangement, float U12, float Fr, float xFr, float Fa, float preload, float d1, float d2,
                float n, float Lh) {
        tried.clear();
        c_BeaT2(type, arrangement, U12, Fr, xFr, Fa, preload, d1, d2, n, Lh, [this](const PairTried& p) {
            tried.push_back(p);
            lhPrintAtReport.push_back(tapered::Lh_Print);
        });
    }
    // Pairs tried, the final report left out.
    int steps() const {
        int k = 0;
        for (const auto& p : tried) k += p.final ? 0 : 1;
        return k;
    }
    std::vector<PairTried> tried;
    std::vector<int> lhPrintAtReport;
};

// Back to back, U12 170, Fr 1040 at 70, Fa 0, no preload, bores from 0,
// 2000 rpm, 8700 h.
TEST_F(PairSearch, WorkedExample) {
    search(tapered::kDifferentTypes, tapered::kBackToBack, 170, 1040, 70, 0, 0, 0, 0, 2000, 8700);
    EXPECT_EQ(tapered::BeaT_NG, 0);
    EXPECT_EQ(steps(), 40);
    ASSERT_TRUE(tried.back().final);
    EXPECT_EQ(tried.back().No_1, 24);
    EXPECT_EQ(tried.back().No_2, 17);
    EXPECT_EQ(trimmed(fw::O_Txt(0, 1)), "E30306DJ");
    EXPECT_EQ(trimmed(fw::O_Txt(0, 2)), "H-E30305DJ");
    EXPECT_EQ(fw::Pround_Sig(tapered::BeaT_Lh_1, 3), 10600);
    EXPECT_EQ(fw::Pround_Sig(tapered::BeaT_Lh_2, 3), 10500);
    EXPECT_TRUE(services->boxes.empty());

    search(tapered::kSameType, tapered::kBackToBack, 170, 1040, 70, 0, 0, 0, 0, 2000, 8700);
    EXPECT_EQ(steps(), 18);
    EXPECT_EQ(tried.back().No_1, 18);
    EXPECT_EQ(tried.back().No_2, 18);
    EXPECT_EQ(trimmed(fw::O_Txt(0, 1)), "H-E32305J");
    EXPECT_EQ(trimmed(fw::O_Txt(0, 2)), "H-E32305J");
}

// With the pair's combined life as the requirement the worked example goes
// on past E30306DJ / H-E30305DJ (10600 h and 10500 h alone, 5670 h as a
// pair): it ends at the first pair whose combined life, worked by hand
// from the two lives, reaches 8700 h; the pair before falls short.
TEST_F(PairSearch, CombinedLifeRequirement) {
    const auto combined = [](double L1, double L2) {
        return std::pow(std::pow(L1, -9.0 / 8) + std::pow(L2, -9.0 / 8), -8.0 / 9);
    };
    struct Step {
        int No_1, No_2;
        double Lh1, Lh2, pair;
    };
    std::vector<Step> steps;
    tapered::Lh_Combined = -1;
    c_BeaT2(tapered::kDifferentTypes, tapered::kBackToBack, 170, 1040, 70, 0, 0, 0, 0, 2000, 8700,
            [&](const PairTried& p) {
                if (!p.final)
                    steps.push_back({p.No_1, p.No_2, tapered::BeaT_Lh_1, tapered::BeaT_Lh_2, tapered::BeaT_Lh_Pair});
            });
    EXPECT_EQ(tapered::BeaT_NG, 0);
    ASSERT_GE(steps.size(), 2u);
    for (const Step& s : steps) EXPECT_NEAR(s.pair, combined(s.Lh1, s.Lh2), s.pair * 1e-6);
    const Step& last = steps.back();
    const Step& before = steps[steps.size() - 2];
    EXPECT_GE(last.pair, 8700);
    EXPECT_LT(before.pair, 8700);
    // The pair that passed each bearing alone no longer ends the search.
    ASSERT_GT(steps.size(), 40u);
    EXPECT_NEAR(steps[39].pair, combined(steps[39].Lh1, steps[39].Lh2), 1);
    EXPECT_LT(steps[39].pair, 8700);
    EXPECT_EQ(steps[39].No_1, 24);
    EXPECT_EQ(steps[39].No_2, 17);
    // It ends after 48 pairs at H-E32306J (No. 25) left and E30306DJ
    // (No. 24) right. By hand: load centres 10.2 and -2.9 from the outer
    // ends, Fr1 = 1040 * 102.9 / 162.7 = 657.75, Fr2 = 382.25; induced
    // 0.5 * 657.75 / 1.9 = 173.09 and 0.5 * 382.25 / 0.73 = 261.81, so
    // bearing 1 takes Fa' 261.81 (> e 0.32 of 657.75): P1 = 0.4 * 657.75 +
    // 1.9 * 261.81 = 760.55, Lh1 = 500 (0.29270 * 8220 / 760.55)^(10/3) =
    // 23238 h; bearing 2 at e: P2 = Fr2, Lh2 = 49711 h; the pair 16961 h.
    // The pair before, E30306DJ on both sides: 10540 h and 23783 h, 7814 h.
    EXPECT_EQ(steps.size(), 48u);
    EXPECT_EQ(last.No_1, 25);
    EXPECT_EQ(last.No_2, 24);
    EXPECT_NEAR(last.Lh1, 23238.1, 0.5);
    EXPECT_NEAR(last.Lh2, 49711.0, 1);
    EXPECT_NEAR(last.pair, 16961.2, 0.5);
    EXPECT_NEAR(before.pair, 7814, 1);
    EXPECT_EQ(trimmed(fw::O_Txt(0, 1)), "H-E32306J");
}

// Where the search starts and how it climbs.
TEST_F(PairSearch, StartRowsAndSteps) {
    const struct {
        int type;
        float d1, d2;
        int first1, first2;
    } starts[] = {
        {tapered::kDifferentTypes, 0, 0, 1, 1},
        {tapered::kDifferentTypes, 40, 0, 35, 1},
        {tapered::kSameType, 40, 0, 35, 35},
        {tapered::kSameType, 0, 40, 35, 35},
    };
    for (const auto& s : starts) {
        search(s.type, tapered::kBackToBack, 170, 1040, 70, 0, 0, s.d1, s.d2, 2000, 8700);
        ASSERT_FALSE(tried.empty());
        EXPECT_EQ(tried[0].No_1, s.first1) << s.d1 << " " << s.d2;
        EXPECT_EQ(tried[0].No_2, s.first2) << s.d1 << " " << s.d2;
    }
    // Equal bearings and a load in the middle give equal lives: bearing 1 moves.
    search(tapered::kDifferentTypes, tapered::kBackToBack, 100, 500, 50, 0, 0, 0, 0, 1000, 1e6);
    ASSERT_GE(tried.size(), 2u);
    EXPECT_EQ(tried[1].No_1, 2);
    EXPECT_EQ(tried[1].No_2, 1);
}

// The lever rule: a load between the load centres splits, one outside
// gives the near bearing more than the load.
TEST_F(PairSearch, ReactionsByTheLeverRule) {
    const float a = bearings::BeaT_(1, 11);
    search(tapered::kSameType, tapered::kBackToBack, 100, 1000, 30, 0, 0, 0, 0, 1000, 1);
    EXPECT_FLOAT_EQ(fw::O_(13, 1) + fw::O_(13, 2), 1000);
    EXPECT_EQ(fw::O_(13, 1), fw::Pround_Sig(1000.0 * (100 - 30 - a) / (100 - 2 * a), 3));
    search(tapered::kSameType, tapered::kBackToBack, 100, 1000, -20, 0, 0, 0, 0, 1000, 1);
    EXPECT_GT(fw::O_(13, 1), 1000);
}

TEST_F(PairSearch, EndsWithoutAPair) {
    // A life no pair reaches: the message, BeaT_NG -1, the last pair's table.
    search(tapered::kSameType, tapered::kBackToBack, 170, 1040, 70, 0, 0, 0, 0, 2000, 1e12f);
    EXPECT_EQ(tapered::BeaT_NG, -1);
    EXPECT_EQ(steps(), 155);
    EXPECT_FALSE(tried.back().final);
    EXPECT_EQ(fw::O_(1, 1), 155);
    EXPECT_EQ(fw::O_(1, 2), 155);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, "登録してある呼びの軸受では仕様を満足出来ません");
    EXPECT_EQ(services->boxes[0].title, "Sub c_BeaT2");
    search(tapered::kDifferentTypes, tapered::kBackToBack, 170, 1040, 70, 0, 0, 0, 0, 2000, 1e12f);
    EXPECT_EQ(tapered::BeaT_NG, -1);
    EXPECT_LE(steps(), 2 * 155);
}

// Inputs on which Lh_BeaT would report at every step: its message once,
// no pair, BeaT_NG -1. Other bad inputs as the routine reports them.
TEST_F(PairSearch, BadInputs) {
    const struct {
        float Fr, n, Lh, U12;
        const char* prompt;
        const char* title;
    } cases[] = {
        {1040, 0, 8700, 170, "回転速度 = 0", "Sub Lh_BeaT"},
        {0, 2000, 8700, 170, "左側 Fr = 0\r\r右側 Fr = 0", "Sub Lh_BeaT"},
        {1040, 2000, 0, 170, "Lh_min = 0", "Sub c_BeaT2"},
        {1040, 2000, -5, 170, "Lh_min = -5", "Sub c_BeaT2"},
        {1040, 2000, 8700, INFINITY, "U12 = 1.#INF\r\rxFr = 70\r\rDi_1_min = 0\r\rDi_2_min = 0", "Sub c_BeaT2"},
    };
    for (const auto& c : cases) {
        services->boxes.clear();
        search(tapered::kDifferentTypes, tapered::kBackToBack, c.U12, c.Fr, 70, 0, 0, 0, 0, c.n, c.Lh);
        EXPECT_TRUE(tried.empty()) << c.prompt;
        EXPECT_EQ(tapered::BeaT_NG, -1) << c.prompt;
        ASSERT_EQ(services->boxes.size(), 1u) << c.prompt;
        EXPECT_EQ(services->boxes[0].prompt, c.prompt);
        EXPECT_EQ(services->boxes[0].title, c.title);
    }
    // Unknown codes are reported and replaced: different types, back to back.
    services->boxes.clear();
    search(7, 7, 170, 1040, 70, 0, 0, 0, 0, 2000, 8700);
    ASSERT_EQ(services->boxes.size(), 2u);
    EXPECT_EQ(services->boxes[0].prompt, "2個のﾍﾞｱﾘﾝｸﾞが異なる組み合わせで計算します");
    EXPECT_EQ(services->boxes[1].prompt, "軸受配置が指定してありません　背面組み合わせで計算します");
    EXPECT_EQ(steps(), 40);
    // Minimum bores beyond the catalog end the program.
    services->boxes.clear();
    EXPECT_THROW(search(1, 1, 170, 1040, 70, 0, 0, 120, 0, 2000, 8700), svc::ProgramEnded);
    EXPECT_EQ(services->boxes.back().prompt, "Di_1_min = 120   Di_2_min = 0");
}

// Load centres that coincide (w + A = 0) give no reactions: the pair is
// skipped as not satisfying, bearing 1 moves on.
TEST_F(PairSearch, CoincidingLoadCentresAreSkipped) {
    const float a = bearings::BeaT_(1, 11);
    search(tapered::kDifferentTypes, tapered::kBackToBack, 2 * a, 100, a, 0, 0, 0, 0, 100, 1);
    ASSERT_FALSE(tried.empty());
    EXPECT_EQ(tried[0].No_1, 2);
    EXPECT_EQ(tried[0].No_2, 1);
    for (int r = 13; r <= 23; ++r) EXPECT_TRUE(std::isfinite(fw::O_(r, 1)) && std::isfinite(fw::O_(r, 2)));
}

// A search after the re-input entry runs in full; the final table is
// printed when Lh_Print_End asks for it, and Lh_Print is reset.
TEST_F(PairSearch, RunsInFullAndPrintsTheFinalTable) {
    tapered::Menu_No = 1;
    tapered::Lh_Print_End = -1;
    tapered::Tbl_X = 20;
    tapered::Tbl_Y = 30;
    tried.clear();
    c_BeaT2(tapered::kDifferentTypes, tapered::kBackToBack, 170, 1040, 70, 0, 0, 0, 0, 2000, 8700,
            [this](const PairTried& p) {
                tried.push_back(p);
                lhPrintAtReport.push_back(tapered::Lh_Print);
                tapered::showTriedPair(p);
            });
    EXPECT_EQ(steps(), 40);
    EXPECT_EQ(lhPrintAtReport.back(), -1);
    EXPECT_EQ(lhPrintAtReport.front(), 0);
    EXPECT_EQ(tapered::Lh_Print, 0);
    EXPECT_EQ(fw::nCALC, 41);
    const std::string shown = pageText();
    EXPECT_NE(shown.find("E30306DJ"), std::string::npos);
    EXPECT_NE(shown.find("16 の Fa_r_e  は ﾗｼﾞｭｱﾙ荷重により発生する ｱｷｭｼｬﾙ荷重"), std::string::npos);
}

}  // namespace
