// The gravity true extremes against closed forms, in the signs and units of
// the gravity tables, and their refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "beam_solvers/true_extremes_g.h"
#include "beam_units.h"
#include "svc/headless.h"

// Its own namespace: the binary compiles its test files together.
namespace true_extremes_g_test {
namespace {

using beam_test::kGravity;
using beam_test::LoadRow;

class TrueExtremesG : public ::testing::Test {
protected:
    // The extremes never speak: no box, whatever the beam.
    void TearDown() override { EXPECT_TRUE(services->boxes.empty()); }
    svc::ScopedHeadless services;
};

constexpr float kE = 20000;  // kgf/mm^2, the modulus the shared fixture sets
constexpr float kIx = 100;   // cm^4
constexpr double EI = kE * 10000.0 * kIx;

void expectNear(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-4 * std::fabs(expected) + 1e-6) << what;
}

struct Case {
    const char* name;
    bool cantilever;
    float U12, U24, U45;
    std::vector<LoadRow> loads;
    double shearMax, shearMin, momentMax, momentMin, deflMin, deflMinAt, slopeMax, slopeMin;
};

constexpr double P = 1000, L = 999, a = 666, b = L - a;
constexpr double w = 2000, wmm = w / 1000;  // kgf/m

// clang-format off
const std::vector<Case> kCases{
    // Tip load: the shear P all along, hogging moment P*L at the clamp
    // (positive in the tables).
    {"cantilever tip load", true, 0, 0, L, {{1, P, L, 0}},
     P, P, P * L / 1000, 0, -P * L * L * L / (3 * EI), L, 0, -P * L * L / (2 * EI)},
    // A point load at two thirds of a span of 999 mm lies between the points
    // n*L/20: the peak P*a*b/L is found all the same, right under the load.
    {"span point load off the grid", false, 0, L, 0, {{1, P, a, 0}},
     P * b / L, -P * a / L, 0, -P * a * b / L / 1000,
     -P * b * std::pow(L * L - b * b, 1.5) / (9 * std::sqrt(3.0) * EI * L), std::sqrt((L * L - b * b) / 3),
     P * a * b * (L + a) / (6 * EI * L), -P * a * b * (L + b) / (6 * EI * L)},
    // Uniform load over the span: the sagging peak w*L^2/8 where shear is zero.
    {"span uniform load", false, 0, L, 0, {{2, w, 0, L}},
     wmm * L / 2, -wmm * L / 2, 0, -wmm * L * L / 8 / 1000, -5 * wmm * L * L * L * L / (384 * EI), L / 2,
     wmm * L * L * L / (24 * EI), -wmm * L * L * L / (24 * EI)},
};
// clang-format on

TEST_F(TrueExtremesG, ClosedForms) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        beam_test::setBeam(kGravity, c.U12, c.U24, c.U45, kIx, c.loads);
        const beam_g::TrueExtremes x = c.cantilever ? beam_g::Mend_45() : beam_g::Mend_15();
        ASSERT_TRUE(x.ok);
        expectNear(x.shearMax, c.shearMax, "shear max");
        expectNear(x.shearMin, c.shearMin, "shear min");
        expectNear(x.momentMax, c.momentMax, "moment max");
        expectNear(x.momentMin, c.momentMin, "moment min");
        expectNear(x.deflectionMin, c.deflMin, "deflection min");
        EXPECT_NEAR(x.deflectionMinAt, c.deflMinAt, 0.01) << "deflection min at";
        expectNear(x.slopeMax, c.slopeMax, "slope max");
        expectNear(x.slopeMin, c.slopeMin, "slope min");
    }
}

// The result tables and the model stay as the last solver call left them.
TEST_F(TrueExtremesG, LeavesTheTablesAlone) {
    beam_test::setBeam(kGravity, 0, 1000, 0, kIx, {{1, P, 500, 0}});
    beam_g::Beam_15(250);
    const float moment = beam_g::Moment_(0, 0);
    beam_g::YM = 0;  // the solver would default it and write it back
    ASSERT_TRUE(beam_g::Mend_15().ok);
    EXPECT_EQ(beam_g::Moment_(0, 0), moment);
    EXPECT_EQ(beam_g::YM, 0);
}

// What a solver refuses gives no extremes, silently.
TEST_F(TrueExtremesG, RefusedBeams) {
    struct Row {
        const char* name;
        bool cantilever;
        float U24, U45, Ix;
        std::vector<LoadRow> loads;
    };
    const std::vector<Row> rows{
        {"no loads", false, 1000, 0, kIx, {}},
        {"no span", false, 0, 500, kIx, {{1, P, 100, 0}}},
        {"no cantilever", true, 0, 0, kIx, {{1, P, 0, 0}}},
        {"no inertia", true, 0, 1000, 0, {{1, P, 500, 0}}},
        {"a row of no kind", false, 1000, 0, kIx, {{1, P, 500, 0}, {7, P, 300, 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        beam_test::setBeam(kGravity, 0, r.U24, r.U45, r.Ix, r.loads);
        beam_g::Ix = 0;
        EXPECT_FALSE((r.cantilever ? beam_g::Mend_45() : beam_g::Mend_15()).ok);
    }
}

}  // namespace
}  // namespace true_extremes_g_test
