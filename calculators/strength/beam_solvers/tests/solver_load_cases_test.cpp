// Load placements of the SI solvers: overhangs, supports, loads beyond the
// ends and stretches across the supports.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "beam_units.h"
#include "fw/rounding.h"
#include "svc/headless.h"

// Its own namespace: the binary compiles its test files together.
namespace solver_load_cases_test {
namespace {

using beam_test::kSI;
using beam_test::LoadRow;

constexpr float Ix = 1000;
constexpr double EI = 200000.0 * 10000 * 1000;

class LoadCases : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(services->boxes.empty()); }
    svc::ScopedHeadless services;
};

// A load on the left overhang lifts the span and pulls the far support down.
TEST_F(LoadCases, LeftOverhangLoadLiftsTheSpan) {
    beam_test::setBeam(kSI, 500, 2000, 0, Ix, {{1, 1000, 100, 0}});
    beam_si::Beam_15_SI(0);
    EXPECT_GT(beam_si::Defl_(0, 3), 0);
    EXPECT_FLOAT_EQ(beam_si::React_(0, 4), -200);
    EXPECT_FLOAT_EQ(beam_si::React_(0, 2), 1200);
    EXPECT_FLOAT_EQ(beam_si::Moment_(0, 2), -400);
}

// Shear where it jumps: one side, never a mix. Right of X up to the right
// support (on the left overhang its support side, at the left support its
// span side), left of X from the right support on. On a 500 / 2000 / 500
// beam, R2 and R4 by statics about the supports.
TEST_F(LoadCases, ShearAtLoadsAndSupports) {
    struct Row {
        std::vector<LoadRow> loads;
        float X, shear;
    };
    // clang-format off
    for (const Row& r : std::vector<Row>{
             {{{1, 1000, 1500, 0}}, 1500, -500},                        // right of the mid-span load: -R4
             {{{1, 1000, 1500, 0}}, 500, 500},                          // the left support, span side: R2
             {{{1, 1000, 200, 0}}, 200, -1000},                         // on the load, support side: -P
             {{{1, 1000, 200, 0}}, 500, 1000 * 300.0f / 2000},         // span side -P + R2 = P b / L (was -P + P b / L)
             {{{2, 5000, 100, 200}}, 500, 1000 * 300.0f / 2000},        // the same resultant spread: W e / L
             {{{1, 1000, 2700, 0}}, 2500, -1000 * 200.0f / 2000},       // right support, span side: -R2 (was P - P e / L)
             {{{1, 1000, 2700, 0}}, 2700, 1000},                        // on the load, support side: P
             {{{1, 1000, 2500, 0}}, 2500, 0},                           // a load on the support: 0 on its span side (was -P)
             {{{1, 1000, 500, 0}}, 500, 0},                             // and on the left one: 0 on its span side
         }) {
        // clang-format on
        beam_test::setBeam(kSI, 500, 2000, 500, Ix, r.loads);
        beam_si::Beam_15_SI(r.X);
        EXPECT_FLOAT_EQ(beam_si::Shear_(0, 0), r.shear) << "X " << r.X << ", load at " << r.loads[0].pos;
    }
}

// A stretch from the left overhang across the span to the right overhang
// equals its three pieces as separate loads.
TEST_F(LoadCases, StretchAcrossBothSupports) {
    const std::vector<float> points{0, 200, 500, 1300, 2500, 2800, 3000};
    for (float X : points) {
        beam_test::setBeam(kSI, 500, 2000, 500, Ix, {{2, 4000, 200, 2500}});
        beam_si::Beam_15_SI(X);
        std::vector<float> whole;
        for (fw::Table2<float>* t : {&beam_si::Moment_, &beam_si::Defl_, &beam_si::Slope_, &beam_si::React_})
            for (int j = 0; j <= 5; ++j) whole.push_back((*t)(0, j));
        beam_test::setBeam(kSI, 500, 2000, 500, Ix, {{2, 4000, 200, 300}, {2, 4000, 500, 2000}, {2, 4000, 2500, 200}});
        beam_si::Beam_15_SI(X);
        int k = 0;
        for (fw::Table2<float>* t : {&beam_si::Moment_, &beam_si::Defl_, &beam_si::Slope_, &beam_si::React_})
            for (int j = 0; j <= 5; ++j, ++k)
                EXPECT_NEAR((*t)(0, j), whole[static_cast<std::size_t>(k)], 1e-4 * (1 + std::fabs(whole[k])))
                    << t->name() << " column " << j << " at X " << X;
    }
}

// A load beyond the left end bends point 1 through its lever arm: moment
// -P e there, and the tip deflection of the overhang carrying P and P e.
TEST_F(LoadCases, LoadBeyondTheLeftEnd) {
    const double P = 1000, e = 150, a = 500, L = 2000;
    beam_test::setBeam(kSI, a, L, 0, Ix, {{1, P, -e, 0}});
    beam_si::Beam_15_SI(0);
    EXPECT_FLOAT_EQ(beam_si::Moment_(0, 1), -P * e / 1000);
    EXPECT_FLOAT_EQ(beam_si::Moment_(0, 2), -P * (a + e) / 1000);
    // Own bending of the overhang (force P and moment P e at its tip) plus
    // its rotation with the span bent by the support moment P (a + e).
    const double own = P * a * a * a / (3 * EI) + P * e * a * a / (2 * EI);
    const double rotation = P * (a + e) * L / (3 * EI) * a;
    EXPECT_NEAR(beam_si::Defl_(0, 1), -(own + rotation), 1e-6);
}

// The cantilever: a couple only bends; a stretch from behind the clamp counts
// from the clamp; a load beyond the free end acts through its lever arm.
TEST_F(LoadCases, CantileverPlacements) {
    const double l = 1000, P = 1000;
    beam_test::setBeam(kSI, 0, 0, l, Ix, {{3, 300, 400, 0}});
    beam_si::Beam_45_SI(0);
    EXPECT_EQ(beam_si::React_(0, 1), 0.0f);
    EXPECT_EQ(beam_si::Moment_(0, 1), 300.0f);

    beam_test::setBeam(kSI, 0, 0, l, Ix, {{2, 2000, -300, 800}});
    beam_si::Beam_45_SI(250);
    const float fromBehind = beam_si::Defl_(0, 2), clampForce = beam_si::React_(0, 1);
    beam_test::setBeam(kSI, 0, 0, l, Ix, {{2, 2000, 0, 500}});
    beam_si::Beam_45_SI(250);
    EXPECT_EQ(beam_si::Defl_(0, 2), fromBehind);
    EXPECT_EQ(beam_si::React_(0, 1), clampForce);
    EXPECT_EQ(clampForce, 1000.0f);

    const double a = 1300;
    beam_test::setBeam(kSI, 0, 0, l, Ix, {{1, P, a, 0}});
    beam_si::Beam_45_SI(0);
    EXPECT_FLOAT_EQ(beam_si::Moment_(0, 2), fw::Pround_Sig(-P * (a - l) / 1000, 3));
    EXPECT_FLOAT_EQ(beam_si::Defl_(0, 2), fw::Pround_Sig(-P * l * l * (3 * a - l) / (6 * EI), 3));
    EXPECT_FLOAT_EQ(beam_si::Slope_(0, 2), fw::Pround_Sig(-P * l * (2 * a - l) / (2 * EI), 3));
}

// Row 0 is the own weight's part plus the rows of the loads, before rounding.
TEST_F(LoadCases, RowZeroIsTheSumOfTheRows) {
    const std::vector<LoadRow> loads{{1, 700, 900, 0}, {2, 1500, 0, 2500}, {3, -250, 2300, 0}};
    std::vector<LoadRow> unloaded = loads;
    for (LoadRow& r : unloaded) r.value = 0;
    std::vector<fw::Table2<float>*> tables{&beam_si::Shear_, &beam_si::Moment_, &beam_si::Defl_, &beam_si::Slope_};

    beam_test::setBeam(kSI, 300, 1800, 400, Ix, unloaded);
    fw::E_(0, 1) = 120;
    beam_si::Beam_15_SI(1250);
    std::vector<float> ownWeight;
    for (fw::Table2<float>* t : tables)
        for (int j = 0; j <= 5; ++j) ownWeight.push_back((*t)(0, j));

    beam_test::setBeam(kSI, 300, 1800, 400, Ix, loads);
    fw::E_(0, 1) = 120;
    beam_si::Beam_15_SI(1250);
    std::size_t k = 0;
    for (fw::Table2<float>* t : tables)
        for (int j = 0; j <= 5; ++j, ++k) {
            const double sum = ownWeight[k] + (*t)(1, j) + (*t)(2, j) + (*t)(3, j);
            EXPECT_NEAR((*t)(0, j), sum, 1e-6 * (1 + std::fabs(sum))) << t->name() << " column " << j;
        }
}

}  // namespace
}  // namespace solver_load_cases_test
