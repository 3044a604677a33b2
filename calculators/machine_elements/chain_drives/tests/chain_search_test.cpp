#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chain_drives/chain_search.h"
#include "chains/chain_catalog.h"
#include "fw/tables.h"
#include "fw/trig.h"

namespace {

using chain_drives::c_Chain;
using chain_drives::ChainCandidate;
using chain_drives::chainCandidates;

struct Row {
    int strands;
    float No, z, Dp, Fa, torque, safety;
    bool sufficient;
};

struct Case {
    float Kf, T, Doo;
    std::vector<Row> rows;
};

TEST(ChainSearch, OneChainPerStrandCountInsideTheEnvelope) {
    chains::d_Chain_RS();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // clang-format off
    const Case cases[] = {
        // strand counts 3 and 6 repeat the chain before them
        {1.2f, 100, 200, {{1, 120, 13, 159.2f, 3100, 206, 2.06f, true},  {2, 80, 21, 170.42f, 2550, 181, 1.81f, true},
                          {4, 60, 29, 176.19f, 2970, 218, 2.18f, true},  {5, 50, 36, 182.15f, 2540, 193, 1.93f, true}}},
        {1.2f, 0.01f, 100, {{1, 11, 80, 0, 5.1f, 0, 0, true}}},
        // No. 50 needs 61.4 mm for 9 teeth: strand counts 1 to 3 end there
        {1.2f, 10, 60, {{4, 40, 11, 0, 1220, 0, 0, true}, {5, 35, 17, 0, 858, 0, 0, true}}},
        // nothing carries it: No. 240 stands in, marked
        {1.2f, 100000, 400, {{1, 240, 13, 0, 10100, 0, 0.0134f, false}}},
        // one strand of No. 240 stands in; five strands of it carry the
        // torque and are listed after it, then six of No. 200
        {1, 3000, 400, {{1, 240, 13, 0, 10100, 0, 0, false}, {5, 240, 13, 0, 39400, 0, 0, true},
                        {6, 200, 16, 0, 33600, 0, 0, true}}},
        // nothing fits at all, or the arguments are refused
        {1, 100, 10, {}}, {0, 100, 200, {}}, {1, -1, 200, {}}, {1, 100, nan, {}}, {1, nan, 200, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::vector<ChainCandidate> got = chainCandidates(c.Kf, c.T, c.Doo);
        ASSERT_EQ(got.size(), c.rows.size()) << "T " << c.T << " Doo " << c.Doo;
        for (std::size_t i = 0; i < got.size(); ++i) {
            const Row& want = c.rows[i];
            const ChainCandidate& g = got[i];
            SCOPED_TRACE(testing::Message() << "T " << c.T << " row " << i + 1);
            EXPECT_EQ(g.strands, want.strands);
            EXPECT_EQ(g.No, want.No);
            EXPECT_EQ(g.z, want.z);
            EXPECT_EQ(g.Fa, want.Fa);
            EXPECT_EQ(g.sufficient, want.sufficient);
            if (want.Dp > 0) {
                EXPECT_NEAR(g.Dp, want.Dp, 0.006);
            }
            if (want.torque > 0) {
                EXPECT_EQ(g.allowableTorque, want.torque);
            }
            if (want.safety > 0) {
                EXPECT_FLOAT_EQ(g.safety, want.safety);
            }
            EXPECT_FLOAT_EQ(g.factor, chain_drives::kStrandFactors[static_cast<std::size_t>(want.strands)]);
            // the sprocket is the largest inside the envelope
            EXPECT_LE(g.Doo, c.Doo);
            EXPECT_GT(g.P / fw::SinD(180.0 / (g.z + 1)) + (g.Doo - g.Dp), c.Doo);
            if (g.sufficient) {
                EXPECT_GE(g.safety, 1.8f);
            }
        }
    }
}

// The acceptance in closed form: Fa / 1.8 x Dp / 2000 against Kf T.
TEST(ChainSearch, AcceptanceInClosedForm) {
    chains::d_Chain_RS();
    const double Dp120 = 38.1 / std::sin(M_PI / 13), Dp100 = 31.75 / std::sin(M_PI / 16);
    EXPECT_NEAR(Dp120, 159.204, 0.001);
    EXPECT_NEAR(Dp100, 162.745, 0.001);
    EXPECT_NEAR(3100 / 1.8 * Dp120 / 2000, 137.1, 0.05);  // >= 120: No. 120 accepted
    EXPECT_NEAR(2310 / 1.8 * Dp100 / 2000, 104.4, 0.05);  // < 120: No. 100 rejected
    const std::vector<ChainCandidate> got = chainCandidates(1.2f, 100, 200);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].No, 120);
    EXPECT_NEAR(got[0].Dp, Dp120, 0.001);
    EXPECT_NEAR(got[0].Doo, Dp120 + 36.2, 0.001);
}

TEST(ChainSearch, IntoTheResultTable) {
    chains::d_Chain_RS();
    for (int j = 1; j <= 11; ++j) fw::R_(5, j) = 7;  // a row beyond the result keeps its values
    EXPECT_EQ(c_Chain(1.2f, 100, 200), 4);
    EXPECT_EQ(fw::Ri_MAX, 4);
    const float row2[] = {2, 80, 25.4f, 21, fw::R_(2, 5), 2550, 181, 1.81f, fw::R_(2, 5) + 24.1f, 1.7f, 0};
    for (int j = 1; j <= 11; ++j) EXPECT_FLOAT_EQ(fw::R_(2, j), row2[j - 1]) << "column " << j;
    EXPECT_EQ(fw::R_(5, 1), 7);

    EXPECT_EQ(c_Chain(1.2f, 100000, 400), 1);
    EXPECT_EQ(fw::R_(1, chain_drives::kInsufficientColumn), 1);
    EXPECT_EQ(c_Chain(1, 100, 10), 0);
    EXPECT_EQ(fw::Ri_MAX, 0);
}

TEST(ChainSearch, NoCatalogNoCandidate) {
    chains::Chain_.clear();
    EXPECT_TRUE(chainCandidates(1, 100, 200).empty());
    chains::d_Chain_RS();
}

}  // namespace
