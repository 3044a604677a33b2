#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "chains/chain_capacity.h"
#include "chains/chain_catalog.h"
#include "hoist_drive.h"
#include "motor_ratings/motor_ratings.h"

namespace {

using namespace suspended_hoist_sprocket;

class HoistDrive : public ::testing::Test {
protected:
    void SetUp() override {
        chains::d_Chain_RS();
        motor_ratings::Retio_RED_Table();
        motor_ratings::Pm_Table();
    }
    // 3000 kg over 6200 mm in 60 s, Doo max 450, 14 and 14 teeth, start 2.5
    // and stall 3 times the rated torque; overload stall, 2 chains, 2
    // sprockets, 2 strands, medium shock, 50 Hz.
    static HoistInputs sample() {
        HoistInputs in;
        in.W = 3000, in.St = 6200, in.T1 = 60, in.DooMax = 450, in.Zw = 14, in.Z1min = 14;
        in.KsRatio = 2.5f, in.KpRatio = 3;
        in.Ks = 1.3f, in.lock = 1, in.Nw = 2, in.Ns = 2, in.strands = 2, in.Kr = 1.7f, in.Nm = 1500;
        return in;
    }
    static int rowOf(float No) {
        for (int r = 1; r <= static_cast<int>(chains::Chain_(0, 0)); ++r)
            if (chains::Chain_(r, 1) == No) return r;
        return 0;
    }
};

TEST_F(HoistDrive, Sample) {
    const HoistResult r = hangingDrive(sample());
    ASSERT_EQ(r.stop, HoistStop::None);
    EXPECT_FLOAT_EQ(r.V, 6.2f);
    EXPECT_FLOAT_EQ(r.Pw, 3.38f);
    EXPECT_FLOAT_EQ(r.Pm, 3.7f);
    EXPECT_FLOAT_EQ(r.Tm, 2.4f);
    EXPECT_FLOAT_EQ(r.GD2m, 0.06f);
    EXPECT_FLOAT_EQ(r.GD2l, 0.0052f);
    EXPECT_FLOAT_EQ(r.R, 0.0867f);
    EXPECT_FLOAT_EQ(r.Ki, 0.23f);
    EXPECT_FLOAT_EQ(r.Kv, 1);
    EXPECT_FLOAT_EQ(r.Kz, 1.29f);
    EXPECT_FLOAT_EQ(r.Ku, 0.6f);
    EXPECT_FLOAT_EQ(r.Fw, 3019);
    EXPECT_NEAR(r.F4, 6510, 10);
    EXPECT_FLOAT_EQ(r.FmaxReq, r.F4);
    EXPECT_FLOAT_EQ(r.No, 140);
    EXPECT_FLOAT_EQ(r.Fa, 6970);
    EXPECT_TRUE(r.sufficient);
    EXPECT_FLOAT_EQ(r.ns, 9.96f);
    EXPECT_NEAR(r.i, 150.6, 0.05);
    const float ratios[] = {30, 40, 50, 60, 80, 100, 150};
    const float sprockets[] = {5.02f, 3.77f, 3.01f, 2.51f, 1.88f, 1.51f, 1};
    ASSERT_EQ(r.reducers.size(), 7u);
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_FLOAT_EQ(r.reducers[k].ratio, ratios[k]);
        EXPECT_FLOAT_EQ(r.reducers[k].sprocketRatio, sprockets[k]);
    }
}

// The closed forms the calculation rests on, with the sample's numbers.
TEST_F(HoistDrive, ClosedForms) {
    const HoistInputs in = sample();
    const HoistResult r = hangingDrive(in);
    EXPECT_NEAR(r.V, in.St / 1000.0 / (in.T1 / 60), 1e-6);
    EXPECT_NEAR(r.Pw, in.W * r.V / 6120 / 0.9, 0.005);
    EXPECT_NEAR(r.Tm, 974 * r.Pm / in.Nm, 0.005);
    const double rad = r.Dpw / 2000.0;
    EXPECT_NEAR(r.F4, r.Ku * r.i * r.Tp / rad, 0.005 * r.F4);
    EXPECT_NEAR(r.Dpw, 44.45 / std::sin(M_PI / 14), 0.005);
    EXPECT_NEAR(r.TL, in.W * rad / r.i, 0.005 * r.TL);
    EXPECT_GT(r.Ta, r.TL);
    for (float f : {r.Fw, r.Fds, r.Fdp, r.Fda, r.Fdd, r.F4}) {
        EXPECT_GE(f, 0);
        EXPECT_LE(f, r.FmaxReq);
    }
}

// The impact factor is held within 0.23 .. 1.147 over the whole range, and
// the fit is used where it lies inside.
TEST_F(HoistDrive, ImpactFactorHeld) {
    for (float R = 0; R <= 10; R += 0.01f) {
        const float Ki = impactFactor(R);
        EXPECT_GE(Ki, 0.23f) << R;
        EXPECT_LE(Ki, 1.147f) << R;
    }
    EXPECT_FLOAT_EQ(impactFactor(0.0867f), 0.23f);
    EXPECT_FLOAT_EQ(impactFactor(0.4f), 0.23f);  // the fit is negative here
    EXPECT_FLOAT_EQ(impactFactor(3), 0.541f);    // 2.101 * 3^0.1499 - 1.936
    EXPECT_FLOAT_EQ(impactFactor(7.5f), 1.147f);
}

// Ku by the hung chains; Kz 1 above 60 m/min; the allowable tension of
// No. 120 with two strands.
TEST_F(HoistDrive, Factors) {
    struct Case {
        int Nw;
        float Ku;
    };
    for (const Case c : {Case{1, 1}, Case{2, 0.6f}, Case{4, 0.36f}}) {
        HoistInputs in = sample();
        in.Nw = c.Nw;
        EXPECT_FLOAT_EQ(hangingDrive(in).Ku, c.Ku) << c.Nw;
    }
    HoistInputs fast = sample();
    fast.St = 10000, fast.T1 = 6, fast.W = 100;  // 100 m/min
    const HoistResult f = hangingDrive(fast);
    EXPECT_FLOAT_EQ(f.V, 100);
    EXPECT_FLOAT_EQ(f.Kz, 1);
    EXPECT_FLOAT_EQ(chains::strandFactor(2) * chains::Chain_(rowOf(120), 10), 5270);
    // A total ratio of 40: reducer ratios 10 to 40.
    const std::vector<ReducerRow> c = reducerCandidates(40);
    const float ratios[] = {10, 15, 20, 30, 40};
    const float sprockets[] = {4, 2.67f, 2, 1.33f, 1};
    ASSERT_EQ(c.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_FLOAT_EQ(c[k].ratio, ratios[k]);
        EXPECT_FLOAT_EQ(c[k].sprocketRatio, sprockets[k]);
    }
    EXPECT_TRUE(reducerCandidates(1).empty());
}

// No chain carries the tension: the largest stands in, marked; a motor
// that cannot accelerate its load stops the calculation.
TEST_F(HoistDrive, InsufficientAndStalled) {
    HoistInputs heavy = sample();
    heavy.W = 10000, heavy.strands = 1, heavy.Kr = 1;
    const HoistResult h = hangingDrive(heavy);
    ASSERT_EQ(h.stop, HoistStop::None);
    EXPECT_FLOAT_EQ(h.No, 240);
    EXPECT_FALSE(h.sufficient);
    EXPECT_LE(h.Fa, h.FmaxReq);

    HoistInputs weak = sample();
    weak.KsRatio = 0.1f, weak.KpRatio = 0.1f;
    const HoistResult w = hangingDrive(weak);
    EXPECT_EQ(w.stop, HoistStop::NoAcceleration);
    EXPECT_LE(w.Ta, w.TL);

    HoistInputs few = sample();
    few.Zw = 2;
    EXPECT_EQ(hangingDrive(few).stop, HoistStop::TeethTooFew);

    HoistInputs huge = sample();
    huge.W = 1e6f;  // far above the largest standard motor
    EXPECT_EQ(hangingDrive(huge).stop, HoistStop::NoMotor);
}

// Adopting the reducer ratio 50 (sprocket ratio 3.01): drive chains from
// 14 teeth until Doo passes 450; a table of two rows or more ends it. The
// overload stall governs: the two hung chains pull 6510 / 0.6 = 10850 kgf
// together (i Tp / r = 150.6 * 7.2 / 0.09988 = 10856), so No. 120 at 42
// teeth (Dp2 509.83) takes 10850 * 199.76 / 509.83 / 2 = 2126 kgf.
TEST_F(HoistDrive, DriveChains) {
    const HoistInputs in = sample();
    const HoistResult r = hangingDrive(in);
    const std::vector<DriveTable> t = driveChains(in, r, 3.01f);
    ASSERT_FALSE(t.empty());
    // Z1 14 gives Z2 42 and a Doo above 450 at once for each strand count.
    struct Row {
        float No, Fa, Freq, safety, Doo;
    };
    const Row rows[] = {{120, 3100, 2130, 1.46f, 546}, {100, 3930, 2550, 1.54f, 455}, {80, 3750, 3190, 1.18f, 364}};
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[2].rows.size(), 5u);  // Z1 14 to 18: Doo 460.9 at 18 ends it
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_EQ(t[k].rows.size(), k < 2 ? 1u : 5u);
        const DriveRow& d = t[k].rows[0];
        EXPECT_FLOAT_EQ(d.Z2, 42);
        EXPECT_FLOAT_EQ(d.No, rows[k].No);
        EXPECT_FLOAT_EQ(d.Fa, rows[k].Fa);
        EXPECT_FLOAT_EQ(d.Freq, rows[k].Freq);
        EXPECT_FLOAT_EQ(d.safety, rows[k].safety);
        EXPECT_FLOAT_EQ(d.Doo, rows[k].Doo);
    }
    for (const DriveTable& table : t) {
        for (std::size_t k = 0; k < table.rows.size(); ++k) {
            const DriveRow& d = table.rows[k];
            EXPECT_FLOAT_EQ(d.Z2, std::floor(3.01f * d.Z1));
            // The stall torque i Tp = 150.6 * 7.2 kgf*m of the load shaft over
            // Dp2 / 2, shared by the 2 drive chains.
            EXPECT_NEAR(d.Freq, 150.6 * 7.2 * 2000 / d.Dp2 / 2, 0.006 * d.Freq);
            EXPECT_EQ(d.sufficient, d.Fa >= d.Freq);
            if (k + 1 < table.rows.size()) {
                EXPECT_LE(d.Doo, 450.05f);
            }
        }
    }
    EXPECT_FLOAT_EQ(t.front().rows.front().Z1, 14);
    HoistInputs high = in;
    high.Z1min = 21;
    const std::vector<DriveTable> none = driveChains(high, r, 3.01f);
    ASSERT_EQ(none.size(), 3u);
    for (const DriveTable& table : none) EXPECT_TRUE(table.rows.empty());
}

// The drive chain takes the torque of every hung chain on the load shaft:
// their tensions add up to FmaxReq / Ku (Ku the most loaded chain's share),
// over Dp2 / 2 and shared by the Ns drive chains. Worked by hand for the
// first row (Z1 14) of the adopted third reducer ratio; the chain the
// tension first fits is taken.
struct HungChainsCase {
    const char* name;
    int Nw;
    float Ks;
    int lock;
    float sprocketRatio;
    float No, Fa, Freq, safety;
    friend void PrintTo(const HungChainsCase& c, std::ostream* os) { *os << c.name; }
};

class HungChains : public HoistDrive, public ::testing::WithParamInterface<HungChainsCase> {};

TEST_P(HungChains, DriveChainCarriesThemAll) {
    const HungChainsCase& c = GetParam();
    HoistInputs in = sample();
    in.Nw = c.Nw, in.Ks = c.Ks, in.lock = c.lock;
    const HoistResult r = hangingDrive(in);
    const std::vector<DriveTable> t = driveChains(in, r, c.sprocketRatio);
    ASSERT_FALSE(t.empty());
    ASSERT_FALSE(t[0].rows.empty());
    const DriveRow& d = t[0].rows[0];
    EXPECT_FLOAT_EQ(d.Z1, 14);
    EXPECT_FLOAT_EQ(d.No, c.No);
    EXPECT_FLOAT_EQ(d.Fa, c.Fa);
    EXPECT_FLOAT_EQ(d.Freq, c.Freq);
    EXPECT_FLOAT_EQ(d.safety, c.safety);
}

// clang-format off
const HungChainsCase kHungChains[] = {
    // Four hung chains (hung chain 80-2, Dp_w 114.15), no overload stall,
    // reducer 1/30 (2.87), Z2 40. Deceleration governs: 1880 kgf a chain
    // with Ku 0.36, 1880 / 0.36 = 5222 kgf together (F_dec Kz = 4050 *
    // 1.29). No. 60 (Dp2 242.80) would take 5222 * 114.15 / 242.80 / 2 =
    // 1228 kgf against 901 (the static line alone, 3000 * 1.3 * 1.29, gives
    // 1183): too much, where a fixed 2 chains gave 884 and passed it. No. 80
    // (Dp2 323.74): 920.7, safety 1500 / 921 = 1.63.
    {"FourChainsDecelerationGoverns", 4, 1.3f, 0, 2.87f, 80, 1500, 921, 1.63f},
    // The same with heavy shock: the load line governs, 3000 * 1.5 * 1.29 *
    // 0.36 = 2090 a chain; together 3000 * 1.5 * 1.29 = 5805 kgf, on No. 80
    // 5805 * 114.15 / 323.74 / 2 = 1023 kgf, safety 1500 / 1020 = 1.47.
    {"FourChainsLoadGoverns", 4, 1.5f, 0, 2.87f, 80, 1500, 1020, 1.47f},
    // One hung chain (120, Dp_w 171.22, Ku 1), no overload stall, reducer
    // 1/40 (3.23), Z2 45: the drive takes that chain's 5220 kgf alone,
    // 5220 * 171.22 / 364.12 / 2 = 1227 on No. 80 (a fixed 2 doubled it).
    {"OneChain", 1, 1.3f, 0, 3.23f, 80, 1500, 1230, 1.22f},
    // The sample: two chains, overload stall (see DriveChains), 1/50.
    {"TwoChainsOverloadStall", 2, 1.3f, 1, 3.01f, 120, 3100, 2130, 1.46f},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Drive, HungChains, ::testing::ValuesIn(kHungChains),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
