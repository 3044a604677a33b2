// The 24 textbook cases against textbook closed forms, their internal
// consistency (slope, shear and curvature from the curves), the maxima taken
// over each case's own curve, and the values the calculation refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "beam_cases.h"

namespace {

using flexure_case_workbench::caseAt;
using flexure_case_workbench::CaseInput;
using flexure_case_workbench::caseMaxima;
using flexure_case_workbench::deriveGeometry;
using flexure_case_workbench::ownSlope;
using flexure_case_workbench::refusal;
using flexure_case_workbench::tablePoints;

constexpr double kE = 21000, kIx = 80e4, kEI = kE * kIx, kL = 1000, kW = 1000, kw = 1, kMo = 1e5;

// A case with the standard section and length, the load of its kind and
// the positions given, geometry derived as the window derives it.
CaseInput input(int typ, double L1 = 0, double L2 = 0, double L3 = 0) {
    // Fields not named here keep their defaults, so a case starts without a load and gets just the
    // one its branch below sets.
    CaseInput in{.E = kE, .Ix = kIx, .Zx = 20e3, .L = kL, .L1 = L1, .L2 = L2, .L3 = L3};
    switch (typ) {
        case 3:
        case 10:
        case 11:
        case 12:
        case 19:
        case 23: in.w = kw; break;
        case 4:
        // For the triangular loads W is the whole load, not the peak: a peak of kw = 1 over 1000
        // mm gives 500 kgf. That lets the closed forms of cases 4 and 13 be written with kw.
        case 13: in.W = kw * kL / 2; break;
        case 5:
        case 14:
        case 15:
        case 20:
        case 24: in.Mo = kMo; break;
        case 16:
            in.M1 = kMo;
            // Unequal moments of opposite sign leave a mid-span deflection proportional to 1 - 0.6
            // = 0.4 of kMo; equal and opposite ones would leave zero there and test nothing.
            in.M2 = -0.6 * kMo;
            break;
        default: in.W = kW; break;
    }
    // This comes last because the remaining lengths follow from those given: case 11 with L1 = 200
    // and L3 = 400 gets L2 = 1000 - 200 - 400 = 400. A length changed later needs the geometry
    // derived again.
    deriveGeometry(typ, in);
    return in;
}

// The positions each case is tested with.
CaseInput standard(int typ) {
    // The positions must be ones the calculation accepts: case 7 refuses L1 < L/2, hence 600 and
    // not 400. Case 8 is given L2 instead, and its L1 = 400 is derived.
    switch (typ) {
        case 2:
        case 22: return input(typ, 250);
        case 7:
        case 18: return input(typ, 600);
        case 15:
        case 20: return input(typ, 750);
        case 8: return input(typ, 0, 600);
        case 9: return input(typ, 200);
        case 11: return input(typ, 200, 0, 400);
        case 12: return input(typ, 222);
        default: return input(typ);
    }
}

// Both functions get the same CaseInput, so an expected value can use a derived length such as
// in.L2 without repeating the geometry.
struct Expectation {
    int typ;
    const char* what;
    std::function<double(const CaseInput&)> actual;
    std::function<double(const CaseInput&)> expected;
};

double y(int typ, const CaseInput& in, double x) { return caseAt(typ, in, x).y; }

// Mid-span deflection of a simply supported beam under w over [a, b],
// summed from the point-load formula P a (3L^2 - 4a^2) / (48 EI).
double midDeflectionOfStretch(const CaseInput& in, double a, double b) {
    // The stretch is cut into n strips, each taken as a point load p at its middle. For 200 to 600
    // a strip is 0.02 mm wide, the first load sits at 200.01, and with w = 1 each p is 0.02 kgf.
    double sum = 0;
    const int n = 20000;
    for (int k = 0; k < n; ++k) {
        const double s = a + (k + 0.5) * (b - a) / n, p = in.w * (b - a) / n;
        // The point-load formula holds for the distance to the nearer support, so loads past
        // mid-span are mirrored: s = 599.99 counts as 400.01. Subtracting keeps downward
        // deflection negative.
        const double near = s <= in.L / 2 ? s : in.L - s;
        sum -= p * near * (3 * in.L * in.L - 4 * near * near) / (48 * in.EI());
    }
    return sum;
}

TEST(BeamCases, TextbookClosedForms) {
    // The x in each row follows the case's own origin. Cases 1 to 5 have the free end at x = 0 and
    // the fixed end at L, and cases 21 to 24 have the prop at 0. A row that measures from the
    // wrong end compares two different points of the beam.
    constexpr double L = kL, EI = kEI;
    // clang-format off
    const Expectation table[] = {
        {1, "tip deflection", [](auto& in) { return y(1, in, 0); }, [&](auto&) { return -kW * L * L * L / (3 * EI); }},
        {1, "fixed-end moment", [](auto& in) { return caseAt(1, in, L).M; }, [&](auto&) { return kW * L; }},
        {2, "tip deflection", [](auto& in) { return y(2, in, 0); }, [&](auto& in) { return -kW * in.L2 * in.L2 * (3 * L - in.L2) / (6 * EI); }},
        {3, "tip deflection", [](auto& in) { return y(3, in, 0); }, [&](auto&) { return -kw * std::pow(L, 4) / (8 * EI); }},
        {4, "tip deflection", [](auto& in) { return y(4, in, 0); }, [&](auto&) { return -kw * std::pow(L, 4) / (30 * EI); }},
        {5, "tip deflection", [](auto& in) { return y(5, in, 0); }, [&](auto&) { return -kMo * L * L / (2 * EI); }},
        {6, "mid-span deflection", [](auto& in) { return y(6, in, L / 2); }, [&](auto&) { return -kW * L * L * L / (48 * EI); }},
        {7, "deflection under the load", [](auto& in) { return y(7, in, 600); }, [&](auto&) { return -kW * 600 * 600 * 400 * 400 / (3 * EI * L); }},
        {7, "left reaction", [](auto& in) { return caseMaxima(7, in).R1; }, [&](auto&) { return kW * 400 / L; }},
        {8, "tip deflection", [](auto& in) { return y(8, in, 0); }, [&](auto&) { return -kW * 400 * 400 * L / (3 * EI); }},
        {8, "support reaction", [](auto& in) { return caseMaxima(8, in).R1; }, [&](auto&) { return kW * L / 600; }},
        {9, "tip deflection", [](auto& in) { return y(9, in, 0); }, [&](auto&) { return -kW * 200 * 200 * (2 * 200 + 3 * 600) / (6 * EI); }},
        {9, "mid-span rise", [](auto& in) { return y(9, in, L / 2); }, [&](auto&) { return kW * 200 * 600 * 600 / (8 * EI); }},
        {10, "mid-span deflection", [](auto& in) { return y(10, in, L / 2); }, [&](auto&) { return -5 * kw * std::pow(L, 4) / (384 * EI); }},
        {11, "mid-span deflection", [](auto& in) { return y(11, in, L / 2); }, [](auto& in) { return midDeflectionOfStretch(in, 200, 600); }},
        {11, "left reaction", [](auto& in) { return caseMaxima(11, in).R1; }, [](auto&) { return kw * 400 * (400 + 200) / kL; }},
        {12, "mid-span deflection", [](auto& in) { return y(12, in, L / 2); },
         [&](auto& in) { return -5 * kw * std::pow(in.L2, 4) / (384 * EI) + kw * 222 * 222 * in.L2 * in.L2 / (16 * EI); }},
        {13, "mid-span deflection", [](auto& in) { return y(13, in, L / 2); }, [&](auto&) { return -kw * std::pow(L, 4) / (120 * EI); }},
        {14, "largest deflection", [](auto& in) { return y(14, in, L * (1 - 1 / std::sqrt(3.0))); }, [&](auto&) { return kMo * L * L / (9 * std::sqrt(3.0) * EI); }},
        {15, "deflection under the load", [](auto& in) { return std::fabs(y(15, in, 750)); }, [&](auto&) { return kMo * 750 * 250 * 500 / (3 * EI * L); }},
        {16, "mid-span deflection", [](auto& in) { return y(16, in, L / 2); }, [&](auto&) { return L * L * (kMo - 0.6 * kMo) / (16 * EI); }},
        {17, "mid-span deflection", [](auto& in) { return y(17, in, L / 2); }, [&](auto&) { return -kW * L * L * L / (192 * EI); }},
        {17, "fixed-end moment", [](auto& in) { return caseAt(17, in, 0).M; }, [&](auto&) { return kW * L / 8; }},
        {18, "deflection under the load", [](auto& in) { return y(18, in, 600); }, [&](auto&) { return -kW * std::pow(600, 3) * std::pow(400, 3) / (3 * EI * std::pow(L, 3)); }},
        {18, "left fixed-end moment", [](auto& in) { return caseAt(18, in, 0).M; }, [&](auto&) { return kW * 600 * 400 * 400 / (L * L); }},
        {19, "mid-span deflection", [](auto& in) { return y(19, in, L / 2); }, [&](auto&) { return -kw * std::pow(L, 4) / (384 * EI); }},
        {19, "fixed-end moment", [](auto& in) { return caseAt(19, in, 0).M; }, [&](auto&) { return kw * L * L / 12; }},
        {20, "left reaction", [](auto& in) { return caseMaxima(20, in).R1; }, [&](auto&) { return 6 * kMo * 750 * 250 / std::pow(L, 3); }},
        {21, "mid-span deflection", [](auto& in) { return y(21, in, L / 2); }, [&](auto&) { return -7 * kW * L * L * L / (768 * EI); }},
        {21, "fixed-end moment", [](auto& in) { return caseAt(21, in, L).M; }, [&](auto&) { return 3 * kW * L / 16; }},
        {22, "prop reaction", [](auto& in) { return caseMaxima(22, in).R1; }, [&](auto&) { return kW * 750 * 750 * (3 * L - 750) / (2 * std::pow(L, 3)); }},
        {23, "prop reaction", [](auto& in) { return caseMaxima(23, in).R1; }, [&](auto&) { return 3 * kw * L / 8; }},
        {23, "largest deflection", [](auto& in) { return y(23, in, 0.42154 * L); }, [&](auto&) { return -kw * std::pow(L, 4) / (184.6 * EI); }},
        {24, "largest deflection", [](auto& in) { return y(24, in, L / 3); }, [&](auto&) { return kMo * L * L / (27 * EI); }},
        {24, "prop reaction", [](auto& in) { return caseMaxima(24, in).R1; }, [&](auto&) { return 3 * kMo / (2 * L); }},
    };
    // clang-format on
    for (const Expectation& e : table) {
        SCOPED_TRACE(std::to_string(e.typ) + " " + e.what);
        const CaseInput in = standard(e.typ);
        const double expected = e.expected(in);
        // The tolerance is 0.1 % of the expected value, wide enough for rounded textbook figures
        // such as 184.6 and 0.42154 in case 23. An expected value of zero would leave no tolerance
        // at all, so new rows should avoid points where the quantity vanishes.
        EXPECT_NEAR(e.actual(in), expected, 1e-3 * std::fabs(expected));
    }
}

// Slope, shear and curvature follow from the curves (i = dy/dx, F = dM/dx,
// EI y'' = -M), with the signs of the cases whose formulas carry the other
// sign (8: shear and slope; 20: curvature; 24: shear).
TEST(BeamCases, CurvesAgreeWithEachOther) {
    for (int typ = 1; typ <= 24; ++typ) {
        SCOPED_TRACE(typ);
        const CaseInput in = standard(typ);
        const double slopeSign = typ == 8 ? -1 : 1, shearSign = (typ == 8 || typ == 24) ? -1 : 1;
        const double curvatureSign = typ == 20 ? -1 : 1;
        // The small added terms keep the tolerances above zero even if a maximum is zero; they are
        // negligible beside the slopes and moments of these loads.
        const double iScale = std::fabs(caseMaxima(typ, in).imax) + 1e-12;
        const double MScale = std::fabs(caseMaxima(typ, in).Mmax) + 1;
        // The points 130, 370, 570 and 890 stay more than 5 mm away from the loads and supports of
        // the standard cases. A difference taken across a kink or jump would mix two branches of
        // the curve and fail although both are right.
        for (double r : {0.13, 0.37, 0.57, 0.89}) {
            const double x = r * kL, h = 0.5;
            const auto at = caseAt(typ, in, x);
            const double dy = (y(typ, in, x + h) - y(typ, in, x - h)) / (2 * h);
            EXPECT_NEAR(at.i, slopeSign * dy, 1e-3 * iScale) << "x " << x;
            const double dM = (caseAt(typ, in, x + h).M - caseAt(typ, in, x - h).M) / (2 * h);
            // Case 5 carries an end moment alone, so its shear is zero along the beam and Fmax
            // offers no scale for a tolerance.
            if (typ != 5) {
                EXPECT_NEAR(at.F, shearSign * dM, 1e-3 * std::fabs(caseMaxima(typ, in).Fmax)) << "x " << x;
            }
            // The second difference divides by the step squared, so it uses 5 mm where the first
            // differences use 0.5: at 0.5 the rounding errors in y would count a hundred times as
            // much.
            const double d2y = (y(typ, in, x + 5) - 2 * at.y + y(typ, in, x - 5)) / 25;
            // In case 6 at x = 370 the table's M is -500 * 370 = -185000, as sagging is negative,
            // while the sagging curve has EI y'' = +185000; hence the minus.
            EXPECT_NEAR(in.EI() * d2y, -curvatureSign * at.M, 2e-3 * MScale) << "x " << x;
        }
    }
}

// The largest value of a case's own curve over a fine scan, with its sign.
double curvePeak(int typ, const CaseInput& in, double (*pick)(const flexure_case_workbench::PointValues&)) {
    // Samples lie L / 100000 apart, 0.01 mm on the standard beam, and both ends are included
    // because a slope or moment is often largest there.
    double peak = 0;
    for (int k = 0; k <= 100000; ++k) {
        const double v = pick(caseAt(typ, in, k * in.L / 100000));
        // Magnitudes are compared but the signed value is kept. With a strict comparison the
        // leftmost of equal peaks decides the sign.
        if (std::fabs(v) > std::fabs(peak)) peak = v;
    }
    return peak;
}
double deflectionOf(const flexure_case_workbench::PointValues& p) { return p.y; }
double slopeOf(const flexure_case_workbench::PointValues& p) { return p.i; }
double momentOf(const flexure_case_workbench::PointValues& p) { return p.M; }

// Each maximum is checked against a closed form and against a scan of the case's own curve. Case
// 22 comes with several L1 because the place of its largest moment moves: at L1 = 300 the moment
// under the load, -169050, beats the 136500 at the fixed end, while at 450 the fixed end's 179438
// beats the 166753 under the load.
TEST(BeamCases, MaximaAreThoseOfTheCurves) {
    constexpr double L = kL, EI = kEI;
    struct Case {
        int typ;
        double L1;
        const char* what;
        double (*pick)(const flexure_case_workbench::PointValues&);
        // A plain function pointer, so the lambdas stored here must not capture anything.
        double (*of)(const flexure_case_workbench::CaseMaxima&);
        double closedForm;
    };
    auto dmax = [](const flexure_case_workbench::CaseMaxima& m) { return m.dmax; };
    auto imax = [](const flexure_case_workbench::CaseMaxima& m) { return m.imax; };
    auto Mmax = [](const flexure_case_workbench::CaseMaxima& m) { return m.Mmax; };
    // The L2 that goes with L1 = 750 and L1 = 600 on the 1000 mm beam, written out because the
    // closed forms are evaluated before any CaseInput exists.
    const double L2of750 = 250, L2of600 = 400;
    // clang-format off
    const Case cases[] = {
        {15, 750, "deflection", deflectionOf, dmax, -kMo * std::pow(L * L - 3 * L2of750 * L2of750, 1.5) / (9 * std::sqrt(3.0) * EI * L)},
        {17, 500, "deflection", deflectionOf, dmax, -kW * L * L * L / (192 * EI)},
        {20, 750, "deflection", deflectionOf, dmax, -kMo * L2of750 * std::pow(2 * 750 - L2of750, 3) / (54 * EI * 750 * 750)},
        {21, 500, "deflection", deflectionOf, dmax, -kW * L * L * L / (48 * std::sqrt(5.0) * EI)},
        {21, 500, "slope", slopeOf, imax, -kW * L * L / (32 * EI)},
        {18, 600, "slope", slopeOf, imax, kW * 600 * 600 * L2of600 * L2of600 / (2 * EI * L * (600 + 3 * L2of600))},
        {22, 500, "slope", slopeOf, imax, -kW * 500 * 500 * 500 / (4 * EI * L)},
        {22, 800, "slope", slopeOf, imax, 0.0110 * kW * L * L / EI},
        {22, 500, "moment", momentOf, Mmax, 3 * kW * L / 16},
        {22, 300, "moment", momentOf, Mmax, -kW * 300 * 700 * 700 * (3 * 300 + 2 * 700) / (2 * L * L * L)},
        {22, 450, "moment", momentOf, Mmax, kW * 450 * 550 * (L + 450) / (2 * L * L)},
        {22, 500, "deflection", deflectionOf, dmax, -kW * 500 * 500 * 500 * (L * std::sqrt(0.2)) / (6 * EI * L)},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.typ) + " L1 " + std::to_string(c.L1) + " " + c.what);
        const CaseInput in = input(c.typ, c.L1);
        // With L1 = 500 the deflection peaks left of the load, at L * sqrt(0.2) = 447 mm. A load
        // at 200 covers the other branch, which has no closed form in the table and is held to the
        // scan within 1e-6 mm.
        if (c.typ == 22 && c.L1 == 500) {
            // Right of the load the peak is found on the curve.
            const CaseInput low = input(22, 200);
            EXPECT_NEAR(caseMaxima(22, low).dmax, curvePeak(22, low, deflectionOf), 1e-6);
        }
        const double value = c.of(caseMaxima(c.typ, in));
        // The coefficient 0.0110 is rounded to three figures, so that row gets 0.5 % instead of
        // 1e-6. The row is recognised by its exact value, which works while both places spell the
        // same expression; change them together.
        const double tolerance = c.closedForm == 0.0110 * kW * L * L / EI ? 5e-3 : 1e-6;
        EXPECT_NEAR(value, c.closedForm, tolerance * std::fabs(c.closedForm));
        // The scan can miss the true peak by part of a step, so this check is looser than the one
        // against the closed form.
        EXPECT_NEAR(value, curvePeak(c.typ, in, c.pick), 1e-3 * std::fabs(c.closedForm));
    }
}

// Every maximum has the sign its quantity has where it is largest in
// magnitude, for every case under loads down and up: a fine scan of the
// case's values along the beam finds the places within 1e-3 of the largest
// magnitude (the same to the digits shown), and the maximum's sign is one
// shown there.
TEST(BeamCases, MaximaHaveTheSignOfTheirQuantityWhereLargest) {
    using flexure_case_workbench::CaseMaxima;
    using flexure_case_workbench::PointValues;
    // Pointers to members pair a value on the curve with the maximum that belongs to it, so one
    // loop serves all four quantities. A wrong pairing would still compile, as all the members are
    // doubles.
    struct Quantity {
        const char* name;
        double PointValues::*at;
        double CaseMaxima::*maximum;
    };
    const Quantity quantities[] = {{"F", &PointValues::F, &CaseMaxima::Fmax},
                                   {"M", &PointValues::M, &CaseMaxima::Mmax},
                                   {"y", &PointValues::y, &CaseMaxima::dmax},
                                   {"i", &PointValues::i, &CaseMaxima::imax}};
    constexpr int kSteps = 50000;
    for (int typ = 1; typ <= 24; ++typ) {
        for (double direction : {1.0, -1.0}) {
            CaseInput in = standard(typ);
            // Reversing all five loads avoids a switch on the kind of load. It has to come before
            // caseMaxima and the scan so that both see the same direction.
            for (double* load : {&in.W, &in.w, &in.Mo, &in.M1, &in.M2}) *load *= direction;
            const CaseMaxima m = caseMaxima(typ, in);
            std::vector<PointValues> values;
            // The samples are kept because each quantity needs two passes: one to find the largest
            // magnitude, one to see which signs occur near it.
            for (int k = 0; k <= kSteps; ++k) values.push_back(caseAt(typ, in, k * in.L / kSteps));
            for (const Quantity& q : quantities) {
                SCOPED_TRACE(std::to_string(typ) + (direction > 0 ? " down " : " up ") + q.name);
                double largest = 0;
                for (const PointValues& v : values) largest = std::max(largest, std::fabs(v.*q.at));
                if (largest == 0) continue;  // case 5's shear
                bool positive = false, negative = false;
                for (const PointValues& v : values) {
                    // Both flags can end up true. In case 6 the shear is -500 left of the load and
                    // +500 right of it, so a maximum of either sign is accepted; where one side
                    // clearly dominates, only its sign passes.
                    if (std::fabs(v.*q.at) < largest * (1 - 1e-3)) continue;
                    positive = positive || v.*q.at > 0;
                    negative = negative || v.*q.at < 0;
                }
                const double maximum = m.*q.maximum;
                EXPECT_TRUE(maximum > 0 ? positive : negative) << maximum << " where the largest is " << largest;
            }
        }
    }
}

TEST(BeamCases, Case6WorkedExample) {
    const CaseInput in = input(6);
    const auto m = caseMaxima(6, in);
    // W L^3 = 1e12 and 48 EI = 8.064e11, which gives 1.2401 mm downward. The moment below is W L /
    // 4 = 250000, and each support takes half the load.
    EXPECT_NEAR(m.dmax, -1.2401, 1e-4);  // -W L^3 / (48 EI)
    EXPECT_DOUBLE_EQ(m.Mmax, -250000);   // kgf*mm, sagging: top compressed
    EXPECT_DOUBLE_EQ(m.R1, 500);
    EXPECT_DOUBLE_EQ(m.R2, 500);
}

TEST(BeamCases, OwnSlopeIsTheSlopeOfTheOwnDeflectionFormulas) {
    for (int typ : {11, 15, 18, 20, 21}) {
        SCOPED_TRACE(typ);
        const CaseInput in = standard(typ);
        for (double x : {0.0, 130.0, 570.0, kL}) {
            // The own slope is the change of y over a 1 mm stretch, not a derivative. The stretch
            // is centred on x, 129.5 to 130.5 for x = 130, but at the ends it is shifted inside
            // the beam: 0 to 1 and 999 to 1000.
            const double x1 = x == 0 ? 0 : x == kL ? kL - 1 : x - 0.5;
            // An assertion rather than an expectation, because dereferencing an empty optional on
            // the next line would be undefined.
            ASSERT_TRUE(ownSlope(typ, in, x).has_value());
            EXPECT_DOUBLE_EQ(*ownSlope(typ, in, x), y(typ, in, x1 + 1) - y(typ, in, x1));
        }
    }
    // A case without a deflection formula of its own gives an empty result, which callers must
    // test for before using the value.
    EXPECT_FALSE(ownSlope(6, standard(6), 100).has_value());
}

TEST(BeamCases, TablePointsEndExactlyAtTheLength) {
    // The comparisons below are exact, so the points have to be computed as k * L / 20. Adding up
    // a rounded step could leave the last point slightly off L for lengths such as 2345.6 or 0.3.
    for (double L : {1000.0, 999.0, 2345.6, 0.3}) {
        const auto points = tablePoints(L);
        ASSERT_EQ(points.size(), 21u);
        EXPECT_EQ(points.front(), 0);
        EXPECT_EQ(points.back(), L);
        EXPECT_EQ(points[6], 6 * L / 20);
    }
}

TEST(BeamCases, RefusesValuesItCannotCompute) {
    struct Case {
        int typ;
        CaseInput in;
        const char* refusal;
    };
    // Geometry is derived again after the change, since several refusals concern a derived length:
    // L1 = 1000 in case 2 leaves L2 = 0, and L3 = 900 in case 11 leaves L2 = 1000 - 200 - 900 =
    // -100.
    auto with = [](int typ, auto change) {
        CaseInput in = standard(typ);
        change(in);
        deriveGeometry(typ, in);
        return in;
    };
    // clang-format off
    const Case cases[] = {
        {6, with(6, [](CaseInput& in) { in.E = 0; }), "E = 0"},
        {6, with(6, [](CaseInput& in) { in.Ix = 0; }), "Ix = 0"},
        {6, with(6, [](CaseInput& in) { in.Zx = -20; }), "Zx =-20"},
        {2, with(2, [](CaseInput& in) { in.L1 = kL; }), "L2 = 0"},
        {7, with(7, [](CaseInput& in) { in.L1 = kL; }), "L2 = 0"},
        {8, with(8, [](CaseInput& in) { in.L2 = kL; }), "L1 = 0"},
        {7, with(7, [](CaseInput& in) { in.L1 = 300; }), "L1 < L/2"},
        {11, with(11, [](CaseInput& in) { in.L3 = 900; }), "L2 =-100"},
        {22, with(22, [](CaseInput& in) { in.L1 = kL; }), ""},
        {6, standard(6), ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typ);
        // An empty text means the values are accepted. Case 22 accepts L1 = L, where the load
        // stands over the fixed end, although cases 2 and 7 refuse the same L1. In the messages a
        // minus sign takes the place of the blank before the number.
        EXPECT_EQ(refusal(c.typ, c.in), c.refusal);
    }
}

}  // namespace
