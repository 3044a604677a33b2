#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "coil_springs/search.h"

namespace coil_springs {
namespace {

CompressionInput compressionSample() { return {.P1 = 10, .St = 50, .Dmax = 100, .H2max = 100, .grade = 1, .ends = 1}; }
ExtensionInput extensionSample() { return {.P1 = 10, .St = 80, .Dmax = 60, .Lmax = 1000, .grade = 1, .hooks = 1}; }

const SpringRow* rowWith(const ScanResult& r, int column, float value) {
    for (const SpringRow& row : r.rows)
        if (row[static_cast<std::size_t>(column)] == value) return &row;
    return nullptr;
}

void expectRow(const SpringRow& row, const std::vector<float>& columns1to15) {
    for (std::size_t j = 1; j <= 15; ++j) EXPECT_FLOAT_EQ(row[j], columns1to15[j - 1]) << "column " << j;
}

TEST(CompressionSearch, SampleEndsAfterTheSecondPassWith21Rows) {
    const ScanResult r = searchCompression(compressionSample());
    EXPECT_EQ(r.passes, 2);
    EXPECT_EQ(r.rowsPerPass, (std::vector<int>{35, 21}));
    EXPECT_EQ(r.rows.size(), 21u);
    EXPECT_EQ(r.Dmax, 100);
    // The outer diameters of the second pass: 10, 23.5, ..., 91 (Do <= Ds).
    for (const SpringRow& row : r.rows) EXPECT_LE(row[6], 91);
    // From Ds = 64, r = 2.1; the stress at the 20.77 kgf the spring gives
    // (54.9 at the nominal 21 kgf, 54.4 at the listed 20.8).
    const SpringRow* row = rowWith(r, 13, 31);
    ASSERT_NE(row, nullptr);
    expectRow(*row, {20.8f, 0.215f, 4, 56, 60, 64, 15, 5.5f, 1.09f, 59.5f, 54.3f, 28, 31, 81, 127.4f});
}

TEST(CompressionSearch, AllowableStressOfSwpA45IsHeldInSinglePrecision) {
    const std::vector<Wire> wires = wireList(1);
    const auto w = std::find_if(wires.begin(), wires.end(), [](const Wire& x) { return x.d == 4.5f; });
    ASSERT_NE(w, wires.end());
    EXPECT_FLOAT_EQ(w->Sa, 57.75f);
    // Listed as 57.8 in a row.
    int listed = 0;
    for (float P1 : {10.0f, 20.0f, 30.0f, 50.0f, 80.0f})
        for (const SpringRow& row : searchCompression({.P1 = P1, .St = 50, .Dmax = 100, .H2max = 1000}).rows)
            if (row[3] == 4.5f) {
                EXPECT_FLOAT_EQ(row[10], 57.8f);
                ++listed;
            }
    EXPECT_GT(listed, 0);
}

TEST(CompressionSearch, PinnedEndsDropSlenderSprings) {
    CompressionInput pinned = compressionSample();
    pinned.ends = 2;
    for (const SpringRow& row : searchCompression(pinned).rows) EXPECT_LE(row[15] / row[5], 2.7f);
    bool fixedKeepsSlender = false;
    for (const SpringRow& row : searchCompression(compressionSample()).rows)
        fixedKeepsSlender = fixedKeepsSlender || row[15] / row[5] > 2.7f;
    EXPECT_TRUE(fixedKeepsSlender);
}

TEST(CompressionSearch, LoadedLengthAboveH2maxTriesTheNextWire) {
    CompressionInput in = compressionSample();
    in.H2max = 30;
    const ScanResult r = searchCompression(in);
    for (const SpringRow& row : r.rows) EXPECT_LE(row[13], 30);
    EXPECT_EQ(rowWith(r, 13, 31), nullptr);
}

TEST(CompressionSearch, NotMadeDiametersNeverListed) {
    // SWP B has no 6.5 and 7 mm wire.
    const ScanResult r = searchCompression({.P1 = 100, .St = 50, .Dmax = 200, .H2max = 1000, .grade = 2, .ends = 1});
    ASSERT_FALSE(r.rows.empty());
    for (const SpringRow& row : r.rows) EXPECT_TRUE(row[3] != 6.5f && row[3] != 7.0f);
}

TEST(ExtensionSearch, SampleEndsAfterTheSecondPassWith30Rows) {
    const ScanResult r = searchExtension(extensionSample());
    EXPECT_EQ(r.passes, 2);
    EXPECT_EQ(r.rows.size(), 30u);
    // From Ds = 30.3, r = 3.0; the stress at the 29.55 kgf the spring gives
    // (56.4 at the nominal 30 kgf, 55.5 at the listed 29.5).
    const SpringRow* row = rowWith(r, 15, 183.9f);
    ASSERT_NE(row, nullptr);
    expectRow(*row, {29.5f, 0.244f, 3.5f, 23, 26.5f, 30, 7.57f, 10.23f, 6.5f, 33, 1.2f, 59.5f, 55.6f, 169.6f, 183.9f});
}

TEST(ExtensionSearch, HooksAt90DegreesGiveHalfTurns) {
    ExtensionInput in = extensionSample();
    in.hooks = 2;
    const ScanResult r = searchExtension(in);
    ASSERT_FALSE(r.rows.empty());
    for (const SpringRow& row : r.rows) EXPECT_FLOAT_EQ(row[10] - std::floor(row[10]), 0.5f);
    for (const SpringRow& row : searchExtension(extensionSample()).rows) EXPECT_EQ(row[10], std::floor(row[10]));
}

TEST(ExtensionSearch, SusGradesTake85PercentOfTheInitialStress) {
    for (float C : {4.0f, 7.57f, 12.0f}) {
        EXPECT_NEAR(initialStress(3, C).Ts, 0.85f * initialStress(1, C).Ts, 1e-5f);
        EXPECT_NEAR(initialStress(4, C).Ts, 0.85f * initialStress(2, C).Ts, 1e-5f);
    }
}

TEST(ExtensionSearch, FreeLengthLimitBelowEveryCandidateLeavesNothing) {
    ExtensionInput in = extensionSample();
    in.Lmax = 1;
    const ScanResult r = searchExtension(in);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.passes, kMaxPasses);
    EXPECT_FLOAT_EQ(r.Dmax, 60 * std::pow(1.5f, 10));
}

// The closed forms against the rows, one table of cases.
TEST(ClosedForms, RateWahlFactorAndStress) {
    struct Case {
        float G, d, Dc, N, P, k, kT, T;
    };
    const Case cases[] = {
        {8000, 4, 60, 5.5f, 20.77f, 0.215488f, 1.09464f, 54.3f},      // the compression read-me spring
        {8000, 3.5f, 26.5f, 33, 29.47f, 0.244355f, 1.19536f, 55.4f},  // the extension read-me spring
        {7000, 2, 20, 10, 5, 0.175f, 1.14483f, 36.44f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(springRate(c.G, c.d, c.Dc, c.N), c.k, 1e-5f);
        EXPECT_NEAR(wahlFactor(c.Dc / c.d), c.kT, 1e-4f);
        EXPECT_NEAR(shearStress(wahlFactor(c.Dc / c.d), c.Dc, c.P, c.d), c.T, 0.05f);
    }
}

// The stress a row lists, and its check against the allowable, belong to
// the load the spring really gives: P2 of the spring with its own (rounded)
// turn count at the stroke, before P2 is rounded for its column. Closed
// form: k = G d^4 / (8 N Dc^3), P2 = P1 + k St,
// T = kT 8 Dc P2 / (3.1416 d^3), kT = (4C - 1) / (4C - 4) + 0.615 / C.
struct ListedRowCase {
    const char* name;
    bool compression;
    ScanResult (*scan)();
    float P1, St;  // of the scan
    float d, Dc, N;
    bool listed;
    float P2;  // as listed (3 significant digits)
    float T;   // the closed form at the unrounded P2, to 0.1
};

ScanResult compressionSampleScan() { return searchCompression(compressionSample()); }
ScanResult extensionSampleScan() { return searchExtension(extensionSample()); }
ScanResult extensionShortScan() {
    return searchExtension({.P1 = 5, .St = 40, .Dmax = 40, .Lmax = 300, .grade = 1, .hooks = 1});
}
ScanResult extensionShortScan90() {
    return searchExtension({.P1 = 5, .St = 40, .Dmax = 40, .Lmax = 300, .grade = 1, .hooks = 2});
}

struct ClosedForm {
    double k, P2, T;
};
ClosedForm closedForm(double P1, double St, double d, double Dc, double N) {
    const double k = 8000 * std::pow(d, 4) / (8 * N * std::pow(Dc, 3));
    const double P2 = P1 + k * St;
    const double C = Dc / d;
    const double kT = (4 * C - 1) / (4 * C - 4) + 0.615 / C;
    return {k, P2, kT * 8 * Dc * P2 / (3.1416 * d * d * d)};
}

// The allowable stress of wire d of grade 1, unrounded.
double allowable(float d) {
    for (const Wire& w : wireList(1))
        if (w.d == d) return w.Sa;
    return 0;
}

class ListedRow : public ::testing::TestWithParam<ListedRowCase> {};

TEST_P(ListedRow, LoadAndStressAreTheClosedFormOfTheSpring) {
    const ListedRowCase& c = GetParam();
    const ScanResult r = c.scan();
    const std::size_t colN = c.compression ? 8 : 10, colSa = c.compression ? 10 : 12, colT = c.compression ? 11 : 13;
    const SpringRow* row = nullptr;
    for (const SpringRow& x : r.rows)
        if (x[3] == c.d && x[5] == c.Dc && x[colN] == c.N) row = &x;
    if (!c.listed) {
        EXPECT_EQ(row, nullptr);
    } else {
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ((*row)[1], c.P2);
        EXPECT_FLOAT_EQ((*row)[colT], c.T);
    }
    // Every row of the scan: k, P2 and T are the closed form of its d, Dc
    // and N, each within its rounding, and T within the allowable.
    for (const SpringRow& x : r.rows) {
        SCOPED_TRACE(testing::Message() << "d " << x[3] << " Dc " << x[5] << " N " << x[colN]);
        const ClosedForm f = closedForm(c.P1, c.St, x[3], x[5], x[colN]);
        EXPECT_NEAR(x[2], f.k, f.k * 0.005);
        EXPECT_NEAR(x[1], f.P2, f.P2 * 0.005);
        EXPECT_NEAR(x[colT], f.T, 0.051);
        EXPECT_LE(f.T, allowable(x[3]) * (1 + 1e-6));
        EXPECT_NEAR(x[colSa], allowable(x[3]), 0.051);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Springs, ListedRow, ::testing::Values(
    //            name                          compr. scan                   P1  St   d     Dc     N     listed P2     T
    ListedRowCase{"CompressionSample_d5_Dc86",  true,  compressionSampleScan, 10, 50,  5,    86,    3,    true,  26.4f, 50.0f},
    ListedRowCase{"CompressionSample_d4_Dc60",  true,  compressionSampleScan, 10, 50,  4,    60,    5.5f, true,  20.8f, 54.3f},
    ListedRowCase{"ExtensionSample_d35_Dc265",  false, extensionSampleScan,   10, 80,  3.5f, 26.5f, 33,   true,  29.5f, 55.6f},
    // k 0.190478, P2 25.238 kgf: 61.27 above its allowable 61.25. At the
    // listed 25.2 kgf (61.18) it passed.
    ListedRowCase{"ExtensionSample_d29_Dc189",  false, extensionSampleScan,   10, 80,  2.9f, 18.9f, 55,   false, 0,     0},
    ListedRowCase{"ExtensionShort_d29_Dc279",   false, extensionShortScan,    5,  40,  2.9f, 27.9f, 14,   true,  14.3f, 48.0f},
    ListedRowCase{"ExtensionShort90_d29_Dc329", false, extensionShortScan90,  5,  40,  2.9f, 32.9f, 7.5f, true,  15.6f, 60.3f},
    ListedRowCase{"ExtensionShort_d23_Dc333",   false, extensionShortScan,    5,  40,  2.3f, 33.3f, 10,   true,  8.03f, 61.5f}),
    [](const ::testing::TestParamInfo<ListedRowCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(Searches, InputsThatCannotBeScannedGiveNoRows) {
    const float bad[] = {0, -1, NAN, INFINITY};
    for (float v : bad) {
        CompressionInput c = compressionSample();
        c.St = v;
        EXPECT_TRUE(searchCompression(c).rows.empty()) << v;
        c = compressionSample();
        c.P1 = v;
        EXPECT_TRUE(searchCompression(c).rows.empty()) << v;
        ExtensionInput e = extensionSample();
        e.Dmax = v;
        EXPECT_TRUE(searchExtension(e).rows.empty()) << v;
    }
    // A huge diameter widened past the float range ends after 11 passes.
    const ScanResult r = searchCompression({.P1 = 10, .St = 50, .Dmax = 3e38f, .H2max = 100, .grade = 1, .ends = 1});
    EXPECT_EQ(r.passes, kMaxPasses);
}

}  // namespace
}  // namespace coil_springs
