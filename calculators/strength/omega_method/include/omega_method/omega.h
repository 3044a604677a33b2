#pragma once
#include <vector>

// The omega method of steel columns (crane steel structures): the allowable
// compressive stress divided by a buckling factor omega that grows with the
// slenderness. Gravitational units: lengths in mm, areas in mm^2, stresses
// in kgf/mm^2, loads in ton.
namespace omega_method {

// End-condition factor N of a column fixed at one end and pinned at the
// other: the strut charts and the member picker take 2.046, the rule
// comparisons 2.
inline constexpr float kFixedPinnedStrut = 2.046f;
inline constexpr float kFixedPinnedComparison = 2.0f;

// Allowable compressive stresses: SS400 with safety 1.71, the same with
// safety 1 (1.71 * 14), and the crane-standard load case A (21.33 / 1.15).
inline constexpr float kSigmaSS400 = 14.0f;
inline constexpr float kSigmaSafetyOne = 23.94f;
inline constexpr float kSigmaCraneCaseA = 18.55f;

// Buckling factor omega at slenderness lambda, held in single precision:
// up to 110 the exponential branch, above it the power branch (the literal
// constants, 2.71828 as the base).
float Omega(double lambda);

// Allowable buckling stress sigmaA / omega(lambda), kgf/mm^2.
float allowableStress(float sigmaA, double lambda);

// Life factor Ef = 0.815 * life^0.046 to three significant digits (life in
// load cycles, above 0; 0 otherwise).
float lifeFactor(double cycles);

// What a calculation varies.
struct Rule {
    float sigmaA = kSigmaSS400;
    // A point whose slenderness is above the limit has no allowable load.
    float lambdaLimit = 200;
    // Every step (Le, lambda, omega, stress, load) to three significant
    // digits, as a table of rounded figures shows them.
    bool roundSteps = false;
    // A slenderness at most this far above the limit counts as the limit:
    // a sweep whose last length was chosen to reach the limit exactly may
    // overshoot it by rounding.
    float limitSlack = 0;
};

// Section properties of a column: area A (mm^2) and least radius of
// gyration k (mm).
struct Section {
    double area = 0;
    double k = 0;
};

// One column length worked through.
struct Point {
    float le = 0;       // equivalent length L / sqrt(N), mm
    float lambda = 0;   // slenderness Le / k
    float omega = 0;    // 0 when not kept
    float sk = 0;       // allowable buckling stress, kgf/mm^2; 0 when not kept
    float load = 0;     // allowable load Sk * A / 1000, ton; 0 when not kept
    bool kept = false;  // slenderness within the limit
};

// The allowable load of a column of length L (mm) with end factor N. A
// factor, area, radius or length of 0 or below (or not a number) gives a point
// that is not kept.
Point pointAt(const Rule& rule, double length, double n, const Section& section);

// Lengths start, start + step, ... while within bound (at or below it for a
// rising step, at or above it for a falling one), the step in single
// precision and the length advanced by repeated addition. A step of 0 or
// not a number gives no lengths; at most kMaxSweepPoints.
inline constexpr int kMaxSweepPoints = 10000;
std::vector<float> sweepLengths(float start, float step, float bound);
// n equal steps from start to end: step (end - start) / n, bound end + 0.0001
// (n + 1 lengths). n of 0 or below gives no lengths.
std::vector<float> sweepLengths(float start, float end, int n);

// The smallest and largest load stored over all curves of a graph.
struct LoadRange {
    float min = 100000;
    float max = 0;
};

// One curve into the shared series table D_: the points of `lengths` up to
// the first whose slenderness is beyond the limit; point i (1..n) stores its
// length in D_(i, 0) and its load in D_(i, column), n goes to D_(0, column)
// and `range` takes in every stored load. Returns n (0: a size whose first
// point is already beyond the limit has no curve). A column outside D_
// stores nothing and returns 0.
int storeCurve(const Rule& rule, const std::vector<float>& lengths, double n, const Section& section, int column,
               LoadRange& range);

}  // namespace omega_method
