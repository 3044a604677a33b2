/*
 * Checks the life calculation for a pair of ball bearings through its shared results: the print
 * table O_, the lives Lh_1, Lh_2 and Lh_Min, and the recorded message boxes. The tests compare
 * worked examples cell by cell, check the life against the closed formula, and cover unloaded
 * bearings and refused arguments. The series travel in the globals Keiretu_1 and Keiretu_2, which
 * have to be set before each call, while the bearings are passed as row numbers.
 */
#include "ball_bearings/pair_life.h"

#include <cmath>
#include <string>

#include "ball_test_support.h"
#include "fw/rounding.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "svc/services.h"

namespace {

using ball::Lh_BeaBa;

class PairLife : public BallFixture {
protected:
    // Takes designations such as 6305 and looks up their rows. A designation missing from its
    // series gives row 0, which ends the program, so the cases need bearings that are in the
    // catalogue.
    void pair(int series1, int No1, int series2, int No2, float FrL, float FrR, float Fa, float N) {
        ball::Keiretu_1 = static_cast<int16_t>(series1);
        ball::Keiretu_2 = static_cast<int16_t>(series2);
        Lh_BeaBa(1, FrL, FrR, Fa, N, rowOf(series1, No1), rowOf(series2, No2));
    }
};

// Rows 8 to 20 of one column: Fa/Cor, e, Fr, Fa, Fa/Fr, X, Y, Pr, fn, fh,
// Lh, Por, safety (-1: not checked).
struct Column {
    // v[0] belongs to table row 8 and v[12] to row 20.
    float v[13];
};

TEST_F(PairLife, WorkedPairsAsTheTableShowsThem) {
    // In the first case Fa / Fr = 0.122 lies below e = 0.289, so P is Fr alone, 818; fh = 2.17
    // then gives 500 * 2.17^3, about 5110 hours. In the second, 1.25 exceeds 0.469, so P = 0.56 *
    // 400 + 0.921 * 500, about 685, and the static load is 0.6 * 400 + 0.5 * 500 = 490.
    const struct {
        const char* name;
        int series1, No1, series2, No2;
        float FrL, FrR, Fa, N;
        int column;
        Column rows;
    } cases[] = {
        {"6305 left, Fa on it",
         63,
         6305,
         62,
         6204,
         818,
         400,
         100,
         60,
         1,
         {{0.0901f, 0.289f, 818, 100, 0.122f, 1, 0, 818, 0.822f, 2.17f, 5110, 818, 1.36f}}},
        {"6204 right, negative Fa on it",
         63,
         6305,
         62,
         6204,
         818,
         400,
         -500,
         100,
         2,
         {{0.736f, 0.469f, 400, 500, 1.25f, 0.56f, 0.921f, 685, 0.693f, 1.33f, 1170, 490, 1.39f}}},
        {"negative Fa leaves the left bearing without axial load",
         63,
         6305,
         62,
         6204,
         818,
         400,
         -500,
         100,
         1,
         {{0, 0, 818, 0, 0, 1, 0, 818, 0.693f, -1, -1, 818, 1.36f}}},
        {"no axial load",
         62,
         6208,
         62,
         6208,
         326,
         326,
         0,
         650,
         2,
         {{0, 0, 326, 0, 0, 1, 0, 326, 0.371f, -1, 19400, 326, 5.58f}}},
    };
    for (const auto& c : cases) {
        pair(c.series1, c.No1, c.series2, c.No2, c.FrL, c.FrR, c.Fa, c.N);
        for (int r = 8; r <= 20; ++r) {
            const float want = c.rows.v[r - 8];
            if (want == -1) continue;
            // The table holds values rounded to three significant digits, so the expected figures
            // can be compared without a wider tolerance.
            EXPECT_FLOAT_EQ(fw::O_(r, c.column), want) << c.name << ", row " << r;
        }
        EXPECT_TRUE(services->boxes.empty()) << c.name;
    }
    // The catalog rows and the header of the last pair.
    EXPECT_EQ(fw::O_(1, 1), 6208);
    EXPECT_EQ(fw::O_(6, 1), 2970);
    EXPECT_EQ(fw::O_(7, 2), 1820);
    EXPECT_EQ(fw::O_Txt(10, 0), "Fr ﾗｼﾞﾗﾙ荷重   (kgf)");
    EXPECT_EQ(fw::Head_Txt(2, 1), " 9  ");
    EXPECT_EQ(fw::Head_Txt(1, 2), "  右側");
}

// 6305 and 6204 from the table: Lh = 10^6 / (60 n) (C / P)^3 agrees with
// 500 fh^3 (fn with 33.3 for 33.33) to 0.2 %.
TEST_F(PairLife, LifeAgreesWithTheClosedForm) {
    const struct {
        int series, No;
        float Fr, Fa, N;
        double P;
    } cases[] = {{63, 6305, 818, 100, 60, 818}, {62, 6204, 400, 500, 100, 0.56 * 400 + 0.921 * 500}};
    for (const auto& c : cases) {
        // The same bearing sits on both sides, and the positive Fa goes to the left one, so Lh_1
        // is the life under the full load.
        pair(c.series, c.No, c.series, c.No, c.Fr, c.Fr, c.Fa, c.N);
        const double C = catalogs::ballBearingSeries(c.series)->operator()(rowOf(c.series, c.No), 6);
        const double closed = 1e6 / (60 * c.N) * std::pow(C / c.P, 3);
        EXPECT_NEAR(ball::Lh_1, closed, closed * 0.002) << c.No;
        EXPECT_NEAR(fw::O_(16, 1), std::cbrt(33.33 / c.N), 0.002) << c.No;
    }
}

// A bearing without radial load: with an axial load it takes Fa / Fr as
// above e; with no load at all its life and safety are unlimited, shown as
// "無限", and the pair's life is the other bearing's. No NaN anywhere.
TEST_F(PairLife, UnloadedBearing) {
    pair(63, 6305, 62, 6204, 0, 400, 100, 60);
    EXPECT_FLOAT_EQ(fw::O_(13, 1), 0.56f);
    EXPECT_GT(fw::O_(14, 1), 0);
    // With Fr = 0 the X term vanishes and the equivalent load is Y times the axial load of 100.
    EXPECT_FLOAT_EQ(fw::O_(15, 1), fw::Pround_Sig(fw::O_(14, 1) * 100.0, 3));
    EXPECT_TRUE(std::isfinite(ball::Lh_1));

    // Reversing Fa moves it to the right bearing and leaves the left one with no load at all.
    pair(63, 6305, 62, 6204, 0, 400, -100, 60);
    EXPECT_TRUE(std::isinf(ball::Lh_1));
    EXPECT_EQ(ball::Lh_Min, ball::Lh_2);
    EXPECT_EQ(ball::lifeText(ball::Lh_1), "無限");
    for (int r = 8; r <= 20; ++r) EXPECT_FALSE(std::isnan(fw::O_(r, 1))) << r;
    // The cell holds 0, not infinity; the flag checked next carries the meaning.
    EXPECT_EQ(fw::O_(18, 1), 0);
    EXPECT_TRUE(ball::unlimitedInTable(18, 1));
    EXPECT_TRUE(ball::unlimitedInTable(20, 1));
    EXPECT_FALSE(ball::unlimitedInTable(18, 2));

    ball::Tbl_X = 12;
    ball::Tbl_Y = 85;
    ball::showPairTable();
    const std::string text = pageText();
    EXPECT_NE(text.find("無限"), std::string::npos);
    EXPECT_NE(text.find("nCALC = 1"), std::string::npos);
    EXPECT_NE(text.find("Lh 基本定格寿命 (h)"), std::string::npos);
}

// Reported and refused: no speed, no radial load, unknown series; a
// registration number beyond its series (or 0) ends the program.
TEST_F(PairLife, BadArguments) {
    const struct {
        int series1;
        float FrL, FrR, N;
        const char* prompt;
    } cases[] = {
        {63, 818, 400, 0, "回転速度 = 0"},
        {63, 818, 400, -5, "回転速度 = -5"},
        {63, 0, 0, 60, "左側 Fr = 0\r\r右側 Fr = 0"},
        {61, 818, 400, 60, "左側の軸受系列のミス  系列 = 61"},
    };
    for (const auto& c : cases) {
        services->boxes.clear();
        // A value no calculation would give: finding it afterwards shows that the refused call did
        // not touch the result.
        ball::Lh_1 = -7;
        ball::Keiretu_1 = static_cast<int16_t>(c.series1);
        ball::Keiretu_2 = 62;
        // Rows 6 and 5 are valid registration numbers, so each case fails on its own bad argument
        // alone.
        Lh_BeaBa(1, c.FrL, c.FrR, 100, c.N, 6, 5);
        // Stops the test here if no box came up, since the next lines index the first one.
        ASSERT_EQ(services->boxes.size(), 1u) << c.prompt;
        EXPECT_EQ(services->boxes[0].prompt, c.prompt);
        EXPECT_EQ(services->boxes[0].title, "Sub Lh_BeaBa");
        EXPECT_EQ(ball::Lh_1, -7) << c.prompt;
    }
    ball::Keiretu_1 = 63;
    ball::Keiretu_2 = 67;
    // Row 8 is already beyond series 67, while the other series share a higher limit that row 33
    // exceeds. The boxes are no longer cleared from here on, so each check reads the latest one.
    EXPECT_THROW(Lh_BeaBa(1, 818, 400, 0, 60, 6, 8), svc::ProgramEnded);
    EXPECT_EQ(services->boxes.back().prompt, "67 :  No_2 = 8");
    ball::Keiretu_2 = 62;
    EXPECT_THROW(Lh_BeaBa(1, 818, 400, 0, 60, 33, 5), svc::ProgramEnded);
    EXPECT_EQ(services->boxes.back().prompt, "60, 62, 63, 68, 69 : No_1 = 33");
    EXPECT_THROW(Lh_BeaBa(1, 818, 400, 0, 60, 0, 5), svc::ProgramEnded);
    EXPECT_EQ(services->boxes.back().prompt, "No_1 = 0\r\rNo_2 = 5");
}

}  // namespace
