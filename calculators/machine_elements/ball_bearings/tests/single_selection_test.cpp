#include "ball_bearings/single_selection.h"

#include <cmath>
#include <string>

#include "ball_test_support.h"
#include "fw/rounding.h"
#include "fw/table_printer.h"
#include "fw/tables.h"

namespace {

class SingleSelection : public BallFixture {};

// The window's samples: Fr 326, Fa 184 (Sample 2) or 0 (Sample 1), bore at
// least 40, 650 rpm, 5000 h, fw 1, fs 1: 6208 in the 62 column.
TEST_F(SingleSelection, SamplesChoose6208) {
    const struct {
        float Fa;
        float e, X, Y, P, L10, Lh;
    } cases[] = {
        {184, 0.298f, 0.56f, 1.47f, 454, 280, 7180},
        {0, 0, 1, 0, 326, 756, 19400},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(ball::cBeaBa_1(40, 1, 1, 326, c.Fa, 650, 5000));
        const float want[19] = {
            0,   6208, 40,  80,  18,  1,     2970, 1820, 326, c.Fa, fw::Pround_Sig(c.Fa / 1820.0, 3),
            c.e, c.X,  c.Y, c.P, 326, c.L10, c.Lh, 5.58f};
        for (int r = 1; r <= 18; ++r) EXPECT_FLOAT_EQ(fw::O_(r, 2), want[r]) << "Fa " << c.Fa << ", row " << r;
        EXPECT_EQ(fw::Head_Txt(1, 2), "");
        EXPECT_EQ(fw::O_(0, 0), 18);
    }
    EXPECT_EQ(fw::O_Txt(17, 0), "寿命 (hr)");
    EXPECT_EQ(fw::Row_Color(17), 1);
    EXPECT_EQ(fw::Row_Space(19), 0.5f);
}

// e = 0.502 (184 / 1820)^0.227 = 0.29839, Y = 0.44 / e = 1.4746,
// P = 453.88, L10 = 280.18, Lh = 7184 h; Fa 0: L10 756.16, Lh 19389 h;
// fs = 1820 / 326 = 5.583.
TEST_F(SingleSelection, ClosedForms) {
    const double e = 0.502 * std::pow(184.0 / 1820, 0.227);
    EXPECT_NEAR(e, 0.29839, 5e-6);
    const double Y = 0.44 / e, P = 0.56 * 326 + Y * 184, L10 = std::pow(2970 / P, 3);
    EXPECT_NEAR(Y, 1.4746, 5e-5);
    EXPECT_NEAR(P, 453.88, 5e-3);
    EXPECT_NEAR(L10, 280.18, 5e-3);
    EXPECT_NEAR(1e6 * L10 / (60 * 650), 7184, 0.5);
    EXPECT_NEAR(std::pow(2970 / 326.0, 3), 756.16, 5e-3);
    EXPECT_NEAR(1e6 * std::pow(2970 / 326.0, 3) / (60 * 650), 19389, 0.5);
    ASSERT_TRUE(ball::cBeaBa_1(40, 1, 1, 326, 184, 650, 5000));
    EXPECT_EQ(fw::O_(11, 2), fw::Pround_Sig(e, 3));
    EXPECT_EQ(fw::O_(13, 2), fw::Pround_Sig(Y, 3));
    EXPECT_EQ(fw::O_(16, 2), fw::Pround_Sig(L10, 3));
    EXPECT_EQ(fw::O_(18, 2), fw::Pround_Sig(1820 / 326.0, 3));
}

TEST_F(SingleSelection, NoRowQualifies) {
    // Above 200 mm no row is looked at: the 200 mm bearings, values 0, marks.
    ASSERT_TRUE(ball::cBeaBa_1(201, 1, 1, 326, 184, 650, 5000));
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(fw::O_(2, s), 200) << s;
        for (int r = 11; r <= 18; ++r) EXPECT_EQ(fw::O_(r, s), 0) << s << ", row " << r;
        EXPECT_EQ(fw::Head_Txt(1, s), "採用不可");
        EXPECT_EQ(fw::Head_Txt(2, s), "寿命不足");
    }
    // A static safety no row reaches marks the columns the same way; the
    // next sheet clears the marks.
    ASSERT_TRUE(ball::cBeaBa_1(0, 1, 2, 1e6f, 0, 650, 1));
    EXPECT_EQ(fw::Head_Txt(2, 1), "寿命不足");
    ASSERT_TRUE(ball::cBeaBa_1(0, 1, 1, 326, 0, 650, 5000));
    EXPECT_EQ(fw::Head_Txt(1, 1), "");
}

// No load at all: every first bearing qualifies with an unlimited life.
TEST_F(SingleSelection, NoLoad) {
    ASSERT_TRUE(ball::cBeaBa_1(0, 1, 1, 0, 0, 650, 5000));
    EXPECT_EQ(fw::O_(2, 1), 10);
    EXPECT_EQ(fw::O_(17, 1), 0);
    EXPECT_TRUE(ball::candidateUnlimited(17, 1));
    EXPECT_TRUE(ball::candidateUnlimited(18, 3));
    EXPECT_FALSE(ball::candidateUnlimited(14, 1));
}

// Each refused argument: its box, the sheet as it was.
TEST_F(SingleSelection, BadArguments) {
    const struct {
        float fw_, fs, n, Lh;
        const char* prompt;
    } cases[] = {
        {0.5f, 1, 650, 5000, "荷重係数 = .5"}, {1, 0.3f, 650, 5000, "静荷重係数 = .3"}, {1, 1, 0, 5000, "軸回転数 = 0"},
        {1, 1, -650, 5000, "軸回転数 = -650"}, {1, 1, 650, 0, "所要寿命 = 0"},
    };
    ASSERT_TRUE(ball::cBeaBa_1(40, 1, 1, 326, 184, 650, 5000));
    for (const auto& c : cases) {
        services->boxes.clear();
        EXPECT_FALSE(ball::cBeaBa_1(0, c.fw_, c.fs, 100, 0, c.n, c.Lh));
        ASSERT_EQ(services->boxes.size(), 1u) << c.prompt;
        EXPECT_EQ(services->boxes[0].prompt, c.prompt);
        EXPECT_EQ(services->boxes[0].title, "cBeaBa_1");
        EXPECT_EQ(fw::O_(1, 2), 6208) << c.prompt;
    }
}

}  // namespace
