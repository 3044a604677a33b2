// The cheap calls a search makes, against the full call: the same tables,
// the same deflection, and nothing else touched.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "beam_units.h"
#include "svc/headless.h"

// Its own namespace: the binary compiles its test files together.
namespace trial_calls_test {
namespace {

using beam_test::kSI;

class TrialCalls : public ::testing::Test {
protected:
    void SetUp() override {
        // A load of every kind in every stretch, the own weight too: the
        // places below meet supports, ends, loads and stretch ends.
        beam_test::setBeam(kSI, 300, 1800, 400, 1000,
                           {{1, 700, 150, 0},
                            {2, 1500, 100, 2300},
                            {3, -250, 1200, 0},
                            {3, 90, 300, 0},
                            {1, -400, 2300, 0},
                            {2, -800, 2350, 200},
                            {3, 60, 2500, 0}});
        fw::E_(0, 1) = 120;
    }
    void TearDown() override { EXPECT_TRUE(services->boxes.empty()); }
    svc::ScopedHeadless services;
};

std::vector<fw::Table2<float>*> resultTables() {
    return {&beam_si::Shear_, &beam_si::Moment_, &beam_si::Defl_, &beam_si::Slope_, &beam_si::React_};
}

std::vector<float> cells() {
    std::vector<float> out;
    for (const fw::Table2<float>* t : resultTables())
        for (int i = 0; i <= t->lastRow(); ++i)
            for (int j = 0; j <= t->lastCol(); ++j) out.push_back((*t)(i, j));
    return out;
}

// Bit for bit: a search compares its trial values for equality.
bool same(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (std::signbit(a[k]) != std::signbit(b[k]) || !(a[k] == b[k] || (std::isnan(a[k]) && std::isnan(b[k]))))
            return false;
    return true;
}

const float kPlaces[] = {0, 100, 150, 299.9f, 300, 301, 1200, 1500, 2099, 2100, 2100.5f, 2300, 2500, 2500.01f};

TEST_F(TrialCalls, GiveTheFullCallsTablesAndDeflection) {
    for (float X : kPlaces) {
        SCOPED_TRACE(X);
        beam_si::Beam_15_SI(X);
        const std::vector<float> full = cells();
        const float deflection = beam_si::Defl_(0, 0);

        beam_si::Beam_15_SI(X == 0 ? 1000 : 0);
        const std::vector<float> before = cells();
        beam_si::Moment_max = beam_si::Defl_max = -7;
        EXPECT_TRUE(same({beam_si::Defl_15_SI(X)}, {deflection}));
        EXPECT_TRUE(same(cells(), before)) << "Defl_15_SI changes no table";

        beam_si::Trial_15_SI(X);
        EXPECT_TRUE(same(cells(), full));
        EXPECT_EQ(beam_si::Moment_max, -7) << "a trial call leaves the extremes";
        EXPECT_EQ(beam_si::Defl_max, -7);
    }
}

// The tables are cleared as by Table2::clear: a cell a window wrote, or a
// negative zero, reads +0 after any call.
TEST_F(TrialCalls, ClearEveryCellOfTheTables) {
    for (void (*call)(float) : {&beam_si::Beam_15_SI, &beam_si::Trial_15_SI}) {
        beam_si::Defl_(30, 4) = 3;
        beam_si::React_(12, 0) = -0.0f;
        beam_si::Shear_(0, 5) = NAN;
        call(500);
        EXPECT_TRUE(same({beam_si::Defl_(30, 4), beam_si::React_(12, 0), beam_si::Shear_(0, 5)}, {0, 0, 0}));
    }
}

TEST_F(TrialCalls, ARefusedBeamHasNoDeflection) {
    *kSI.U24 = 0;
    EXPECT_TRUE(std::isnan(beam_si::Defl_15_SI(500)));
    EXPECT_TRUE(services->boxes.empty()) << "nothing is shown";
}

}  // namespace
}  // namespace trial_calls_test
