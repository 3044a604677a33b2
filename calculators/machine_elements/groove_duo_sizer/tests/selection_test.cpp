// The selections the window asks for with its sample: the resultant of the
// load list, the pairs of each series and their radial loads against the
// lever rule at the bearing centres.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ball_bearings/pair_life.h"
#include "ball_bearings/pair_selection.h"
#include "fw/tables.h"
#include "groove_duo_sizer.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using namespace groove_duo_sizer;

// The pair a series ended with: designations, widths and radial loads.
struct Chosen {
    int left = 0, right = 0;
    float B1 = 0, B2 = 0;
    float Fr1 = 0, Fr2 = 0;
};

class SampleSelection : public WindowFixture {
protected:
    SampleSelection() : WindowFixture(Form1) {}

    // The sample's loads in the list, their resultant taken as the window
    // takes it.
    Resultant sampleResultant() {
        const float loads[3][2] = {{500, 50}, {400, 200}, {300, 300}};
        for (int r = 1; r <= 3; ++r) {
            fw::E_(r, 1) = loads[r - 1][0];
            fw::E_(r, 2) = loads[r - 1][1];
        }
        nFuka = 3;
        Resultant out;
        EXPECT_TRUE(resultantOf(out));
        return out;
    }

    // The sample's selection in a mode, the found pair of every series.
    std::map<int, Chosen> select(int mode, float Ds_1 = 25, float Ds_2 = 20) {
        const Resultant load = sampleResultant();
        std::map<int, Chosen> found;
        ball::selectPair(mode, 500, load.F, load.xF, 100, 60, 5000, 1, 1, Ds_1, Ds_2,
                         [&found](const ball::PairStep& s) {
                             if (!s.found) return;
                             found[s.series] = {static_cast<int>(ball::BeaBa_1_(s.No_1, 1)),
                                                static_cast<int>(ball::BeaBa_2_(s.No_2, 1)),
                                                ball::BeaBa_1_(s.No_1, 4),
                                                ball::BeaBa_2_(s.No_2, 4),
                                                ball::Fr_1,
                                                ball::Fr_2};
                         });
        return found;
    }
};

TEST_F(SampleSelection, ResultantOfTheSampleLoads) {
    const Resultant r = sampleResultant();
    EXPECT_FLOAT_EQ(r.F, 1200);
    EXPECT_FLOAT_EQ(r.xF, 162.5f);
}

TEST_F(SampleSelection, SameSeriesChoosesThePairsOfTheExample) {
    const std::map<int, Chosen> found = select(ball::kSameSeries);
    struct Expected {
        int series, left, right;
        float Fr1, Fr2;
    };
    // clang-format off
    const Expected expected[] = {
        {60, 6010, 6005, 819, 381},
        {62, 6207, 6204, 819, 381},
        {63, 6305, 6304, 818, 382},
    };
    // clang-format on
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.series);
        ASSERT_EQ(found.count(e.series), 1u);
        const Chosen& c = found.at(e.series);
        EXPECT_EQ(c.left, e.left);
        EXPECT_EQ(c.right, e.right);
        EXPECT_FLOAT_EQ(c.Fr1, e.Fr1);
        EXPECT_FLOAT_EQ(c.Fr2, e.Fr2);
        // The lever rule about the bearing centres, B/2 in from each outer face.
        const double a = 162.5 - c.B1 / 2, span = 500 - c.B1 / 2 - c.B2 / 2;
        EXPECT_NEAR(c.Fr1, 1200 * (span - a) / span, 0.5);
        EXPECT_NEAR(c.Fr2, 1200 * a / span, 0.5);
    }
    EXPECT_TRUE(prompts().empty());
}

TEST_F(SampleSelection, Series68RunsOutWhere69FindsItsPair) {
    ball::Keiretu_6869 = -1;
    const std::map<int, Chosen> found = select(ball::kSameSeries);
    ASSERT_EQ(found.count(69), 1u);
    EXPECT_EQ(found.at(69).left, 6914);
    EXPECT_EQ(found.at(69).right, 6908);
    EXPECT_EQ(found.count(68), 0u);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "c_BeaBa_2");
    EXPECT_EQ(services().boxes[0].prompt, "No_1 = 20\r\rNo_2 = 13");
}

TEST_F(SampleSelection, AllSeriesStartTheRightBearingAtItsOwnBore) {
    // Ds_2 above Ds_1: the right bearing's list holds only bores from 40 up.
    std::vector<ball::PairStep> steps;
    const Resultant load = sampleResultant();
    ball::selectPair(ball::kAllSeries, 500, load.F, load.xF, 100, 60, 5000, 1, 1, 25, 40,
                     [&steps](const ball::PairStep& s) { steps.push_back(s); });
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0].No_1, 1);
    EXPECT_EQ(steps[0].No_2, 1);
    EXPECT_GE(ball::BeaBa_2_(1, 2), 40);
    EXPECT_GE(ball::BeaBa_1_(1, 2), 25);
    EXPECT_TRUE(steps.back().found);
    EXPECT_GE(ball::Lh_Min, 5000);
}

TEST_F(SampleSelection, Series67OnTheRightStopsAtItsLastRow) {
    ball::Keiretu_1 = 63;
    ball::Keiretu_2 = 67;
    std::vector<ball::PairStep> steps;
    // 20000 kgf: no pair of these series carries it.
    ball::selectPair(ball::kSeriesPerSide, 500, 20000, 400, 0, 60, 5000, 1, 1, 0, 0,
                     [&steps](const ball::PairStep& s) { steps.push_back(s); });
    ASSERT_FALSE(steps.empty());
    for (const ball::PairStep& s : steps) EXPECT_LE(s.No_2, 7);
    EXPECT_EQ(steps.back().No_2, 7);
    ASSERT_FALSE(services().boxes.empty());
    EXPECT_EQ(services().boxes.back().title, "c_BeaBa_2");
    EXPECT_NE(services().boxes.back().prompt.find("No_2 = 7"), std::string::npos);
}

TEST_F(SampleSelection, EqualLivesEnlargeTheLeftBearing) {
    // One load in the middle, the same series and bores on both sides and
    // no axial load: both lives equal at every step with equal rows.
    ball::Keiretu_1 = 62;
    ball::Keiretu_2 = 62;
    std::vector<ball::PairStep> steps;
    ball::selectPair(ball::kSeriesPerSide, 500, 2000, 250, 0, 60, 5000, 1, 1, 20, 20,
                     [&steps](const ball::PairStep& s) { steps.push_back(s); });
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0].No_1, steps[0].No_2);
    EXPECT_EQ(steps[1].No_1, steps[0].No_1 + 1);
    EXPECT_EQ(steps[1].No_2, steps[0].No_2);
}

}  // namespace
