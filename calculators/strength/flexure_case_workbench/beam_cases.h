#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The 24 textbook beam cases by closed formulas, one table entry per case.
// Units of the formulas: kgf, kgf/mm, kgf*mm, mm, mm^4, mm^3, kgf/mm^2.
// x runs from the left end of the case picture (the cantilevers 1 to 5 have
// their free end at x = 0); deflection y is positive upward, a bending
// moment positive when the top of the beam is stretched.
namespace flexure_case_workbench {

struct CaseInput {
    double E = 0;   // modulus of elasticity
    double W = 0;   // concentrated load (cases 4, 13: the triangle's total)
    double w = 0;   // uniform load per mm
    double Mo = 0;  // moment loads
    double M1 = 0, M2 = 0;
    double Ix = 0;  // moment of inertia
    double Zx = 0;  // section modulus
    double L = 0;
    double L1 = 0, L2 = 0, L3 = 0;  // positions, span or range, per case
    double EI() const { return E * Ix; }
};

// Reactions, the shear at the two ends of the loaded beam (cases 12, 13,
// 18, 21, 22, 23) and the maxima, unrounded. Each maximum has the sign its
// quantity has at x (caseAt) where it is largest in magnitude, so it reads
// as the table's column does there.
struct CaseMaxima {
    double R1 = 0, R2 = 0;
    double Fa = 0, Fb = 0;
    double Fmax = 0, Mmax = 0, dmax = 0, imax = 0;
};

// Shear, moment, deflection and slope at one position.
struct PointValues {
    double F = 0, M = 0, y = 0, i = 0;
};

// Number of the cases the formulas cover: 1 to 24.
inline constexpr int kFormulaCases = 24;

// The maxima of case typ (1..24).
CaseMaxima caseMaxima(int typ, const CaseInput& in);
// The values at x of case typ (1..24); outside the cases: all 0.
PointValues caseAt(int typ, const CaseInput& in, double x);
// The change of the deflection over one millimetre around x (x1 = 0 at
// x = 0, L - 1 at x = L, else x - 0.5), for the cases with their own
// deflection formula (11, 15, 18, 20, 21); none for the others. The
// window's Ax tells the user when there is none.
std::optional<double> ownSlope(int typ, const CaseInput& in, double x);
// Cases 15 and 20: the moment just left and just right of the load point.
std::pair<double, double> momentsAtLoad(int typ, const CaseInput& in);

// The geometry of the case read from its rows: L2 (and L1 where derived)
// from the lengths entered.
void deriveGeometry(int typ, CaseInput& in);
// Why the case cannot be computed with these values (a divisor of its
// formulas 0, a length outside the beam); empty when it can.
std::string refusal(int typ, const CaseInput& in);

// The 21 evaluation points 0, L/20, ..., L, each computed from its step
// number, so the last one is exactly L.
std::vector<double> tablePoints(double L);

}  // namespace flexure_case_workbench
