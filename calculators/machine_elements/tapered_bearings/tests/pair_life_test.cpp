#include <cmath>
#include <ostream>
#include <string>

#include "bearings/tapered_roller_catalog.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "pair_test_support.h"
#include "svc/services.h"
#include "tapered/pair_life.h"

namespace {

using bearings::BeaT_;
using tapered::Lh_BeaT;

// The life of one bearing by the closed form, in double precision: both
// bearings of a pair are rated by their own axial load Fa'.
struct Expected {
    double Pr, Lh, Por, safety;
};
Expected closedForm(int row, double Fr, double Fa, double n) {
    const double e = BeaT_(row, 12), Y2 = BeaT_(row, 13), Yo = BeaT_(row, 14);
    const bool above = Fa / Fr > e;
    const double Pr = above ? 0.4 * Fr + Y2 * Fa : Fr;
    const double fh = std::pow(33.3 / n, 0.3) * BeaT_(row, 9) / Pr;
    const double Por = std::max(Fr, 0.5 * Fr + Yo * Fa);
    return {Pr, 500 * std::pow(fh, 10.0 / 3.0), Por, BeaT_(row, 10) / Por};
}

class PairLife : public PairFixture {};

// Back to back, bearing 1 carries Fa; with a preload the static load uses
// the bearing's own axial load with it, never only the induced load.
TEST_F(PairLife, LivesAndStaticSafetyFollowTheClosedForm) {
    const int left = 24, right = 17;
    const float Fr1 = 612, Fr2 = 428, Fa = 300, preload = 50, n = 500;
    Lh_BeaT(tapered::kBackToBack, Fr1, Fr2, Fa, preload, n, left, right);
    const double Fa_r1 = 0.5 * Fr1 / BeaT_(left, 13), Fa_r2 = 0.5 * Fr2 / BeaT_(right, 13);
    ASSERT_GE(Fa, Fa_r1 - Fa_r2);  // bearing 1 carries the axial load
    const Expected b1 = closedForm(left, Fr1, Fa_r2 + Fa + preload, n);
    const Expected b2 = closedForm(right, Fr2, Fa_r2 + preload, n);
    EXPECT_NEAR(tapered::BeaT_Lh_1, b1.Lh, b1.Lh * 2e-5);
    EXPECT_NEAR(tapered::BeaT_Lh_2, b2.Lh, b2.Lh * 2e-5);
    const struct {
        int row;
        double v1, v2;
    } rows[] = {
        {16, Fa_r1, Fa_r2},   {17, Fa_r2 + Fa + preload, Fa_r2 + preload},
        {18, b1.Pr, b2.Pr},   {21, b1.Lh, b2.Lh},
        {22, b1.Por, b2.Por}, {23, b1.safety, b2.safety},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(fw::O_(r.row, 1), fw::Pround_Sig(r.v1, 3)) << "row " << r.row;
        EXPECT_EQ(fw::O_(r.row, 2), fw::Pround_Sig(r.v2, 3)) << "row " << r.row;
    }
    // Rows 1 to 12 are the catalog values; the designations head the columns.
    EXPECT_EQ(fw::O_(1, 1), 24);
    EXPECT_EQ(fw::O_(7, 2), BeaT_(right, 9));
    EXPECT_EQ(fw::O_(9, 2), BeaT_(right, 11));
    EXPECT_EQ(trimmed(fw::O_Txt(0, 1)), "E30306DJ");
    EXPECT_EQ(trimmed(fw::O_Txt(0, 2)), "H-E30305DJ");
    EXPECT_EQ(fw::O_Txt(21, 0), "Lh 基本定格寿命   ");
    EXPECT_EQ(fw::O_Txt(21, 3), " h ");
}

// One loaded bearing, C 5190, P = 0.4 * 2000 + 0.73 * 3000 = 2990, 100 rpm:
// the fn form gives 1046.5 h (the closed form 10^6 L10 / 60 n 1047.5 h, as
// 33.3 stands for 33.33); both show 1050.
TEST_F(PairLife, SpeedFactorForm) {
    const tapered::PairLife p = tapered::pairLife(tapered::kBackToBack, 2000, 0, 3000, 0, 100, 24, 24);
    EXPECT_EQ(p.carrier, 1);
    EXPECT_EQ(p.bearing[0].Pr, 2990);
    EXPECT_NEAR(p.bearing[0].Lh, 1046.5, 0.05);
    EXPECT_EQ(fw::Pround_Sig(p.bearing[0].Lh, 3), 1050);
}

// The bearing that takes no external axial load still carries its induced
// load 0.5 Fr / Y2 and the preload; above e it is rated by X Fr + Y Fa'
// like the other (ISO 281, X 0.4, Y = Y2), at or below e by Fr. Figures
// worked out by hand from the catalog rows (Cr in kgf, fn = (33.3/n)^0.3,
// Lh = 500 (fn Cr / P)^(10/3)).
struct UnloadedSideCase {
    const char* name;
    int arrangement;
    float Fr1, Fr2, Fa, preload, n;
    int No_1, No_2;
    double Fa1, Fa2;  // Fa' of each bearing
    double P1, P2;    // equivalent loads
    double Lh1, Lh2;  // lives, h
    friend void PrintTo(const UnloadedSideCase& c, std::ostream* os) { *os << c.name; }
};

class UnloadedSide : public PairFixture, public ::testing::WithParamInterface<UnloadedSideCase> {};

TEST_P(UnloadedSide, RatedByItsOwnAxialLoad) {
    const UnloadedSideCase& c = GetParam();
    const tapered::PairLife p = tapered::pairLife(c.arrangement, c.Fr1, c.Fr2, c.Fa, c.preload, c.n, c.No_1, c.No_2);
    const double Fa[2] = {c.Fa1, c.Fa2}, P[2] = {c.P1, c.P2}, Lh[2] = {c.Lh1, c.Lh2};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_NEAR(p.bearing[k].Fa, Fa[k], 0.01);
        EXPECT_NEAR(p.bearing[k].Pr, P[k], 0.01);
        EXPECT_NEAR(p.bearing[k].Lh, Lh[k], Lh[k] * 2e-5);
    }
}

// clang-format off
const UnloadedSideCase kUnloadedSide[] = {
    // H-E30202 (row 1: Cr 1610, e 0.32, Y2 1.88) both sides, face to face,
    // Fa 0: Fa' = 0.5 * 250 / 1.88 + 30 = 96.489 on both, Fa'/Fr 0.386 > e,
    // so both P = 0.4 * 250 + 1.88 * 96.489 = 281.40; fn (33.3/150)^0.3 =
    // 0.63666, Lh = 500 (0.63666 * 1610 / 281.40)^(10/3) = 37182 h on both
    // sides (P 250, 55158 h, on the unloaded side before).
    {"SymmetricPairWithPreload", tapered::kFaceToFace, 250, 250, 0, 30, 150, 1, 1,
     96.489, 96.489, 281.40, 281.40, 37182, 37182},
    // The pair search's sample pair, E30306DJ (row 24: Cr 5190, e 0.83,
    // Y2 0.73) both sides back to back, Fr 1040 at 72.9 / 102.9 from the
    // load centres: Fr1 608.737, Fr2 431.263. Bearing 2 takes the external
    // load (Fa_r1 416.943 > Fa_r2 295.385); both Fa' = 416.943 + 100 =
    // 516.943. Bearing 1, 516.943 / 608.737 = 0.849 > e: P1 = 0.4 * 608.737
    // + 0.73 * 516.943 = 620.863, Lh1 = 500 (0.29270 * 5190 /
    // 620.863)^(10/3) = 9869 h (P1 608.737, 10540 h before); P2 = 0.4 *
    // 431.263 + 0.73 * 516.943 = 549.874, 14793 h.
    {"SearchSample", tapered::kBackToBack, 608.737f, 431.263f, 0, 100, 2000, 24, 24,
     516.943, 516.943, 620.863, 549.874, 9869.4, 14793.3},
    // The same pair without preload: Fa'/Fr of bearing 1 is 0.5 / Y2 =
    // 0.685 < e, so P1 = Fr1 as always (10540 h); P2 = 0.4 * 431.263 +
    // 0.73 * 416.943 = 476.874, 23783 h.
    {"NoPreloadStaysAtFr", tapered::kBackToBack, 608.737f, 431.263f, 0, 0, 2000, 24, 24,
     416.943, 416.943, 608.737, 476.874, 10540, 23783},
    // Back to back, no radial load on bearing 1, Fa -100 towards it beyond
    // the induced load 66.489 of bearing 2: bearing 2 takes it, Fa2' = 0 +
    // 100 + 40 = 140, P2 = 0.4 * 250 + 1.88 * 140 = 363.2, 15883 h. Bearing
    // 1 holds the preload 40 alone: P1 = 1.88 * 40 = 75.2, Lh1 = 500 (0.63666
    // * 1610 / 75.2)^(10/3) = 3.0247e6 h (unloaded, unlimited, before).
    {"NoRadialLoadButPreload", tapered::kBackToBack, 0, 250, -100, 40, 150, 1, 1,
     40, 140, 75.2, 363.2, 3.0247e6, 15882.7},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Pairs, UnloadedSide, ::testing::ValuesIn(kUnloadedSide),
                         [](const auto& info) { return std::string(info.param.name); });

// The pair's life as one unit, (L1^-9/8 + L2^-9/8)^-8/9, worked by hand.
struct CombinedCase {
    const char* name;
    float Lh1, Lh2;
    double combined;
    friend void PrintTo(const CombinedCase& c, std::ostream* os) { *os << c.name; }
};

class CombinedLife : public ::testing::TestWithParam<CombinedCase> {};

TEST_P(CombinedLife, ClosedForm) {
    const CombinedCase& c = GetParam();
    const float L = tapered::combinedLife(c.Lh1, c.Lh2);
    if (std::isinf(c.combined))
        EXPECT_TRUE(std::isinf(L));
    else
        EXPECT_NEAR(L, c.combined, c.combined * 1e-6);
    EXPECT_EQ(tapered::combinedLife(c.Lh2, c.Lh1), L);
}

constexpr float kInf = INFINITY;
// clang-format off
const CombinedCase kCombined[] = {
    // Each bearing passes 20000 h alone, the pair does not:
    // 21800^-1.125 = 1.31434e-5, 126000^-1.125 = 1.82593e-6, sum^-8/9 = 19419.2.
    {"EachAbove20000PairBelow", 21800, 126000, 19419.204},
    // Two equal lives: 10000 * 2^-8/9 = 5400.30.
    {"EqualLives", 10000, 10000, 5400.2987},
    // A far longer life hardly counts: 1000 (1 + 10^-6.75)^-8/9.
    {"FarApart", 1000, 1e9f, 999.99984},
    // An unloaded bearing adds nothing; two give an unlimited pair.
    {"OneUnlimited", kInf, 12345, 12345},
    {"BothUnlimited", kInf, kInf, kInf},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Pairs, CombinedLife, ::testing::ValuesIn(kCombined),
                         [](const auto& info) { return std::string(info.param.name); });

// Which bearing carries the axial load at the arrangement's threshold, and
// the load factors at Fa' / Fr = e.
TEST_F(PairLife, ThresholdsAndLoadFactors) {
    const float n = 1000;
    // Equal bearings and loads back to back, Fa 0: bearing 1 carries Fa_r2.
    tapered::PairLife p = tapered::pairLife(tapered::kBackToBack, 500, 500, 0, 0, n, 30, 30);
    EXPECT_EQ(p.carrier, 1);
    EXPECT_EQ(p.bearing[0].Fa, p.bearing[1].Fa_r);
    EXPECT_EQ(p.bearing[1].Pr, 500);
    // Face to face with Fa exactly Fa_r2 - Fa_r1: bearing 2 carries.
    const float Fa_r1 = tapered::pairLife(2, 300, 900, 0, 0, n, 30, 30).bearing[0].Fa_r;
    const float Fa_r2 = tapered::pairLife(2, 300, 900, 0, 0, n, 30, 30).bearing[1].Fa_r;
    EXPECT_EQ(tapered::pairLife(tapered::kFaceToFace, 300, 900, Fa_r2 - Fa_r1, 0, n, 30, 30).carrier, 2);
    EXPECT_EQ(tapered::pairLife(tapered::kFaceToFace, 300, 900, Fa_r2 - Fa_r1 - 1, 0, n, 30, 30).carrier, 1);
    // Row 155 has e 0.35: Fa' / Fr = 35 / 100 is not above e.
    ASSERT_FLOAT_EQ(BeaT_(155, 12), 0.35f);
    p = tapered::pairLife(tapered::kBackToBack, 100, 0, 35, 0, n, 155, 155);
    EXPECT_EQ(p.bearing[0].X, 1);
    EXPECT_EQ(p.bearing[0].Y, 0);
    EXPECT_EQ(p.bearing[0].Pr, 100);
    p = tapered::pairLife(tapered::kBackToBack, 100, 0, 36, 0, n, 155, 155);
    EXPECT_FLOAT_EQ(p.bearing[0].X, 0.4f);
    EXPECT_EQ(p.bearing[0].Y, BeaT_(155, 13));
}

// A bearing without radial load takes its axial load above e; a bearing
// with no load at all lives without limit, shown as such, and the pair's
// life is the other bearing's.
TEST_F(PairLife, UnloadedBearings) {
    // Back to back, Fr1 0: bearing 1 still carries Fa_r2 and is rated by it.
    tapered::PairLife p = tapered::pairLife(tapered::kBackToBack, 0, 428, 0, 0, 500, 26, 17);
    EXPECT_FLOAT_EQ(p.bearing[0].X, 0.4f);
    EXPECT_GT(p.bearing[0].Pr, 0);
    EXPECT_TRUE(std::isfinite(p.bearing[0].Lh));

    // Fa pushing towards bearing 1 beyond the induced load of bearing 2 with
    // Fr1 0 leaves bearing 1 without load.
    tapered::Tbl_X = 20;
    tapered::Tbl_Y = 30;
    tapered::Lh_Print = -1;
    Lh_BeaT(tapered::kBackToBack, 0, 428, -500, 0, 500, 26, 17);
    EXPECT_TRUE(std::isinf(tapered::BeaT_Lh_1));
    EXPECT_TRUE(std::isfinite(tapered::BeaT_Lh_2));
    EXPECT_EQ(std::min(tapered::BeaT_Lh_1, tapered::BeaT_Lh_2), tapered::BeaT_Lh_2);
    EXPECT_EQ(tapered::lifeText(tapered::BeaT_Lh_1), "無限");
    for (int r = 13; r <= 23; ++r) EXPECT_TRUE(std::isfinite(fw::O_(r, 1))) << r;
    const std::string shown = pageText();
    EXPECT_EQ(shown.find("INF"), std::string::npos);
    EXPECT_EQ(shown.find("IND"), std::string::npos);
    EXPECT_NE(shown.find("無限"), std::string::npos);
    EXPECT_NE(shown.find("ﾒｰｶｰ 円すいころ軸受"), std::string::npos);
}

// Bad arguments: reported (the earlier table intact) or the program ends.
TEST_F(PairLife, BadArguments) {
    Lh_BeaT(tapered::kBackToBack, 612, 428, 0, 0, 500, 24, 17);
    const float life = tapered::BeaT_Lh_1, pr = fw::O_(18, 1);
    const struct {
        float Fr1, Fr2, Fa, preload, n;
        const char* prompt;
    } reported[] = {
        {612, 428, 0, 0, 0, "回転速度 = 0"},
        {612, 428, 0, 0, -100, "回転速度 = -100"},
        {0, 0, 0, 0, 500, "左側 Fr = 0\r\r右側 Fr = 0"},
        {612, 428, 0, -5, 500, "予圧 = -5"},
        {612, 428, NAN, 0, 500, "Fa = -1.#IND"},
    };
    for (const auto& c : reported) {
        services->boxes.clear();
        Lh_BeaT(1, c.Fr1, c.Fr2, c.Fa, c.preload, c.n, 26, 17);
        ASSERT_EQ(services->boxes.size(), 1u) << c.prompt;
        EXPECT_EQ(services->boxes[0].prompt, c.prompt);
        EXPECT_EQ(services->boxes[0].title, "Sub Lh_BeaT");
        EXPECT_EQ(tapered::BeaT_Lh_1, life);
        EXPECT_EQ(fw::O_(18, 1), pr);
    }
    // Row 0 is row 1; a row beyond the catalog ends the program.
    Lh_BeaT(1, 612, 428, 0, 0, 500, 0, 17);
    EXPECT_EQ(fw::O_(1, 1), 1);
    services->boxes.clear();
    EXPECT_THROW(Lh_BeaT(1, 612, 428, 0, 0, 500, 1, 156), svc::ProgramEnded);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, "No. max = 155   No_1 = 1   No.2 = 156");
    // Without the catalog.
    BeaT_.clear();
    EXPECT_THROW(Lh_BeaT(1, 612, 428, 0, 0, 500, 1, 1), svc::ProgramEnded);
}

}  // namespace
