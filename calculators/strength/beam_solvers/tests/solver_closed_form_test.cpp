// Both unit editions of both solvers against the textbook closed forms.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beam_units.h"
#include "svc/headless.h"

namespace {

using beam_test::kGravity;
using beam_test::kSI;
using beam_test::LoadRow;
using beam_test::Units;

constexpr double L = 2000;   // span, or cantilever length, mm
constexpr double P = 1000;   // N or kgf
constexpr double w = 3000;   // N/m or kgf/m
constexpr double C = 400;    // N*m or kgf*m
constexpr double a = 500;    // overhang, mm
constexpr double Ix = 1000;  // cm^4
constexpr double wmm = w / 1000;

enum class Col { Shear, Moment, Defl, Slope, React };

struct Expect {
    Col table;
    int column;
    // The expected value for a flexural stiffness EI (N*mm^2), moments
    // sagging positive in N*m (or kgf*m).
    std::function<double(double EI)> value;
};

struct Case {
    const char* name;
    bool cantilever;
    float U12, U24, U45;
    std::vector<LoadRow> loads;
    float X;
    std::vector<Expect> expect;
};

// clang-format off
const std::vector<Case> kCases{
    {"central point load", false, 0, L, 0, {{1, P, L / 2, 0}}, L / 2,
     {{Col::React, 2, [](double) { return P / 2; }},
      {Col::React, 4, [](double) { return P / 2; }},
      {Col::Defl, 3, [](double EI) { return -P * L * L * L / (48 * EI); }},
      {Col::Moment, 3, [](double) { return P * L / 4 / 1000; }}}},
    {"uniform load over the span", false, 0, L, 0, {{2, w, 0, L}}, L / 2,
     {{Col::React, 2, [](double) { return wmm * L / 2; }},
      {Col::Defl, 3, [](double EI) { return -5 * wmm * L * L * L * L / (384 * EI); }},
      {Col::Moment, 3, [](double) { return wmm * L * L / 8 / 1000; }}}},
    {"cantilever tip load", true, 0, 0, L, {{1, P, L, 0}}, 0,
     {{Col::Defl, 2, [](double EI) { return -P * L * L * L / (3 * EI); }},
      {Col::Slope, 2, [](double EI) { return -P * L * L / (2 * EI); }},
      {Col::React, 1, [](double) { return P; }},
      {Col::Moment, 1, [](double) { return -P * L / 1000; }}}},
    {"cantilever uniform load", true, 0, 0, L, {{2, w, 0, L}}, 0,
     {{Col::Defl, 2, [](double EI) { return -wmm * L * L * L * L / (8 * EI); }},
      {Col::React, 1, [](double) { return wmm * L; }},
      {Col::Moment, 1, [](double) { return -wmm * L * L / 2 / 1000; }}}},
    {"overhang tip load", false, 0, L, a, {{1, P, L + a, 0}}, L + a,
     {{Col::React, 2, [](double) { return -P * a / L; }},
      {Col::React, 4, [](double) { return P * (L + a) / L; }},
      {Col::Defl, 5, [](double EI) { return -P * a * a * (L + a) / (3 * EI); }},
      {Col::Moment, 4, [](double) { return -P * a / 1000; }}}},
    {"mid-span couple", false, 0, L, 0, {{3, C, L / 2, 0}}, L / 2,
     {{Col::React, 2, [](double) { return C * 1000 / L; }},
      {Col::React, 4, [](double) { return -C * 1000 / L; }},
      {Col::Slope, 2, [](double EI) { return -C * 1000 * L / (24 * EI); }},
      {Col::Slope, 3, [](double EI) { return C * 1000 * L / (12 * EI); }},
      {Col::Moment, 3, [](double) { return -C / 2; }},  // right of the couple
      {Col::Defl, 3, [](double) { return 0.0; }}}},
    // Several loads at once, some of them negative (upward), by superposition:
    // mid-span load, uniform load over the span, and a load on each overhang.
    // R2 = sum P (p - a) / L, R1 = sum P - R2; the overhang loads bend the span
    // by their support moments, P a L^2 / (16 EI) at mid-span.
    {"several loads on the span and the overhangs", false, a, L, a,
     {{1, P, a + L / 2, 0}, {1, -600, 0, 0}, {2, -w, a, L}, {1, 400, L + 2 * a, 0}}, a + L / 2,
     {{Col::React, 2, [](double) { return -3350.0; }},
      {Col::React, 4, [](double) { return -1850.0; }},
      {Col::Moment, 2, [](double) { return 600 * a / 1000; }},
      {Col::Moment, 3, [](double) { return -950.0; }},
      {Col::Moment, 4, [](double) { return -400 * a / 1000; }},
      {Col::Defl, 3, [](double EI) {
           return (-P * L * L * L / 48 + 5 * wmm * L * L * L * L / 384 - 600 * a * L * L / 16 + 400 * a * L * L / 16) / EI;
       }}}},
    // A cantilever under a tip load, an upward load at mid-length, a uniform
    // load and a counter-clockwise couple at the tip.
    {"several loads on a cantilever", true, 0, 0, L,
     {{1, P, L, 0}, {1, -1500, L / 2, 0}, {2, 2000, 0, L}, {3, 500, L, 0}}, 0,
     {{Col::React, 1, [](double) { return P - 1500 + 2 * L; }},
      {Col::Moment, 1, [](double) { return -(P * L - 1500 * L / 2 + 2 * L * L / 2) / 1000 + 500; }},
      {Col::Defl, 2, [](double EI) {
           const double b = L / 2;
           return (-P * L * L * L / 3 + 1500 * b * b * (3 * L - b) / 6 - 2 * L * L * L * L / 8 + 500e3 * L * L / 2) / EI;
       }},
      {Col::Slope, 2, [](double EI) {
           const double b = L / 2;
           return (-P * L * L / 2 + 1500 * b * b / 2 - 2 * L * L * L / 6 + 500e3 * L) / EI;
       }}}},
};
// clang-format on

fw::Table2<float>& table(const Units& u, Col c) {
    switch (c) {
        case Col::Shear: return *u.Shear_;
        case Col::Moment: return *u.Moment_;
        case Col::Defl: return *u.Defl_;
        case Col::Slope: return *u.Slope_;
        case Col::React: return *u.React_;
    }
    return *u.Shear_;
}

const char* name(Col c) {
    static const char* names[] = {"Shear_", "Moment_", "Defl_", "Slope_", "React_"};
    return names[static_cast<int>(c)];
}

class ClosedForm : public ::testing::TestWithParam<const Units*> {
protected:
    svc::ScopedHeadless services;
};

TEST_P(ClosedForm, EveryCase) {
    const Units& u = *GetParam();
    for (const Case& c : kCases) {
        beam_test::setBeam(u, c.U12, c.U24, c.U45, Ix, c.loads);
        (c.cantilever ? u.Beam_45 : u.Beam_15)(c.X);
        ASSERT_TRUE(services->boxes.empty()) << c.name << ": " << services->boxes[0].prompt;
        const double EI = u.modulus * 10000.0 * Ix;
        for (const Expect& e : c.expect) {
            double expected = e.value(EI);
            if (e.table == Col::Moment) expected *= u.momentSign;
            const float actual = table(u, e.table)(0, e.column);
            EXPECT_TRUE(beam_test::near(actual, expected)) << c.name << ", " << name(e.table) << "(0, " << e.column
                                                           << ") = " << actual << ", expected " << expected;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ClosedForm, ::testing::Values(&kSI, &kGravity),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
