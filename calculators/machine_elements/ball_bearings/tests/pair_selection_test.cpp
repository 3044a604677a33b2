#include "ball_bearings/pair_selection.h"

#include <cmath>
#include <string>
#include <vector>

#include "ball_bearings/pair_life.h"
#include "ball_test_support.h"
#include "fw/rounding.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "svc/services.h"

namespace {

using ball::Selection;

class PairSelection : public BallFixture {
protected:
    // The window's sample: loads 500 at 50, 400 at 200 and 300 at 300 mm.
    static constexpr float kF = 1200, kxF = 162.5f;

    Selection select(int mode, float Ds_1, float Ds_2, float Lh = 5000, float L_Set = 500, float F = kF, float xF = kxF,
                     float Fa = 100, float N = 60) {
        steps.clear();
        return ball::selectPair(mode, L_Set, F, xF, Fa, N, Lh, 1, 1, Ds_1, Ds_2,
                                [this](const ball::PairStep& s) { steps.push_back(s); });
    }

    std::vector<ball::PairStep> steps;
};

// Mode 1 after the sample: series 63, 62 and 60 side by side; the radial
// loads are the lever rule at the bearing centres.
TEST_F(PairSelection, SameSeriesSample) {
    ASSERT_EQ(select(ball::kSameSeries, 25, 20), Selection::Compared);
    EXPECT_EQ(ball::Tbl_Y, 90);
    EXPECT_EQ(ball::Lh_Disp, 0);
    const struct {
        int column;
        float left, right, Fr1, Fr2;
    } want[] = {{1, 6010, 6005, 819, 381}, {3, 6207, 6204, 819, 381}, {5, 6305, 6304, 818, 382}};
    for (const auto& w : want) {
        EXPECT_EQ(fw::O_(1, w.column), w.left) << w.column;
        EXPECT_EQ(fw::O_(1, w.column + 1), w.right) << w.column;
        EXPECT_EQ(fw::O_(10, w.column), w.Fr1) << w.column;
        EXPECT_EQ(fw::O_(10, w.column + 1), w.Fr2) << w.column;
        EXPECT_GE(std::min(fw::O_(18, w.column), fw::O_(18, w.column + 1)), 4995) << w.column;
        // Lever rule about the centres, B / 2 in from each outer face.
        const double B1 = fw::O_(4, w.column), B2 = fw::O_(4, w.column + 1);
        const double span = 500 - B1 / 2 - B2 / 2;
        EXPECT_EQ(w.Fr1, fw::Pround_Sig(kF * (500 - B2 / 2 - kxF) / span, 3)) << w.column;
    }
    // Series 60 is the last one worked: the working tables hold its pair.
    EXPECT_EQ(ball::Keiretu_1, 60);
    EXPECT_EQ(steps.back().series, 60);
    EXPECT_TRUE(steps.back().found);
    EXPECT_TRUE(services->boxes.empty());

    ball::Tbl_X = 12;
    ball::printSeriesComparison();
    const std::string text = pageText();
    EXPECT_NE(text.find("60 系                      62 系                      63 系"), std::string::npos);
    EXPECT_NE(text.find("6207"), std::string::npos);
}

// "系列 68,69" after the sample: 6914 and 6908 in series 69; series 68 runs
// out of its first 20 rows at No_1 20, No_2 13: the message, its columns
// empty, series 69's kept.
TEST_F(PairSelection, SeriesSixtyEightRunsOut) {
    ball::Keiretu_6869 = -1;
    ASSERT_EQ(select(ball::kSameSeries, 25, 20), Selection::Compared);
    EXPECT_EQ(fw::O_(1, 3), 6914);
    EXPECT_EQ(fw::O_(1, 4), 6908);
    for (int r = 1; r <= 20; ++r) EXPECT_EQ(fw::O_(r, 1) + fw::O_(r, 2), 0) << r;
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, "No_1 = 20\r\rNo_2 = 13");
    EXPECT_EQ(services->boxes[0].title, "c_BeaBa_2");
    ball::Tbl_X = 12;
    ball::printSeriesComparison();
    EXPECT_NE(pageText().find("68 系                      69 系"), std::string::npos);
}

TEST_F(PairSelection, StepwiseModes) {
    // Mode 3: each bearing from the first row of its own list by D.
    ASSERT_EQ(select(ball::kAllSeries, 20, 45), Selection::Found);
    EXPECT_EQ(ball::Lh_Disp, -1);
    EXPECT_EQ(ball::Tbl_Y, 85);
    EXPECT_EQ(steps.front().No_1, 1);
    EXPECT_EQ(steps.front().No_2, 1);
    EXPECT_GE(ball::BeaBa_2_(1, 2), 45);
    EXPECT_LT(ball::BeaBa_2_(1, 3), ball::BeaBa_1_(catalogs::itemCount(ball::BeaBa_1_), 3));
    for (int i = 2; i <= catalogs::itemCount(ball::BeaBa_1_); ++i)
        EXPECT_LE(ball::BeaBa_1_(i - 1, 3), ball::BeaBa_1_(i, 3)) << i;
    EXPECT_TRUE(steps.back().found);
    EXPECT_GE(ball::Lh_Min, 5000);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_FALSE(steps[i].found);

    // Mode 2, series 67 on the right: its number never passes 7.
    ball::Keiretu_1 = 62;
    ball::Keiretu_2 = 67;
    EXPECT_EQ(select(ball::kSeriesPerSide, 0, 0, 60000, 500, 1200, 400), Selection::Exhausted);
    for (const auto& s : steps) EXPECT_LE(s.No_2, 7);
    EXPECT_EQ(steps.back().No_2, 7);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "c_BeaBa_2");

    // Equal lives: the left bearing is enlarged first.
    ball::Keiretu_1 = ball::Keiretu_2 = 62;
    select(ball::kSeriesPerSide, 0, 0, 5000, 500, 1200, 250, 0);
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0].No_1, steps[0].No_2);
    EXPECT_EQ(steps[1].No_1, steps[0].No_1 + 1);
    EXPECT_EQ(steps[1].No_2, steps[0].No_2);
}

// Each bad argument: its message, titled by the routine, nothing computed.
TEST_F(PairSelection, BadArguments) {
    const struct {
        int mode;
        float Ef, Efo, N, Lh, Ds_1, F;
        const char* prompt;
    } cases[] = {
        {0, 1, 1, 60, 5000, 0, 1200, "軸受系列の指定ﾐｽ     0"},
        {1, 0.9f, 1, 60, 5000, 0, 1200, "荷重係数 =  .9"},
        {1, -2, 1, 60, 5000, 0, 1200, "荷重係数 = -2"},
        {1, 1, 0.4f, 60, 5000, 0, 1200, "静荷重係数 =  .4"},
        {1, 1, 1, 0, 5000, 0, 1200, "軸回転数 =  0"},
        {1, 1, 1, 60, 0, 0, 1200, "所要総合寿命 =  0"},
        {1, 1, 1, 60, 5000, 201, 1200, "Ds_1 = 201\r\rDs_2 = 20"},
        {3, 1, 1, 60, 5000, 0, 0, "L_Set = 500\r\rF = 0\r\rxF = 162.5\r\rFa = 100"},
    };
    for (const auto& c : cases) {
        services->boxes.clear();
        steps.clear();
        const Selection s = ball::selectPair(c.mode, 500, c.F, kxF, 100, c.N, c.Lh, c.Ef, c.Efo, c.Ds_1, 20,
                                             [this](const ball::PairStep& p) { steps.push_back(p); });
        EXPECT_EQ(s, Selection::Refused) << c.prompt;
        EXPECT_TRUE(steps.empty()) << c.prompt;
        ASSERT_EQ(services->boxes.size(), 1u) << c.prompt;
        EXPECT_EQ(services->boxes[0].prompt, c.prompt);
        EXPECT_EQ(services->boxes[0].title, "Sub cBeaBa_2");
    }
}

}  // namespace
