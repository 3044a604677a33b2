#pragma once
#include <string>

#include "multiload_twin.h"

// The calculation side of the multi-load windows, apart from any page: the
// load list in E_ (rows 1..Ei_MAX: kind, value, position, range), the
// test-load presets, the checks that refuse a beam, the evaluation points
// in R_ and the extremes of the maxima tables.
namespace flexure_case_workbench {

// Load kinds of column 0.
inline constexpr int kPointLoad = 1, kDistributedLoad = 2, kMomentLoad = 3;
// The solvers' result tables hold 30 load rows.
inline constexpr int kMaxLoads = 30;
// Evaluation steps over the beam's length: 21 points.
inline constexpr int kSteps = 20;

// The beam as the window's input boxes give it (mm, cm^4, cm^3, kgf/mm^2).
struct BeamInput {
    float U12 = 0, U24 = 0, U45 = 0, Ix = 0, Zx = 0, YM = 0;
};

// Beam length L of the load checks and the points, and the reference
// length of the deflection limits.
float beamLength(const MultiLoadTwin& twin, const BeamInput& in);
float deflectionReference(const MultiLoadTwin& twin, const BeamInput& in);

// Appends a load as row Ei_MAX + 1 (range 0 for a point or moment load);
// false, nothing stored, when the list already holds kMaxLoads.
bool appendLoad(int kind, float value, float position, float range);
// Deletes row i (1..Ei_MAX): the rows below move up, the last is cleared.
// Any other i changes nothing.
void deleteLoad(int i);
// Sorts rows 1..Ei_MAX by kind, ascending; equal kinds keep their order.
void sortLoads();
// Replaces the list by test load k of the twin (1..presets) for the given
// lengths: the value of row 1 kept when non-zero, else 1000. False for a k
// the twin lacks (nothing changes).
bool applyPreset(const MultiLoadTwin& twin, int k, const BeamInput& in);
// Caption of test load k.
std::string presetCaption(const MultiLoadTwin& twin, int k);

// Why a beam is not calculated; the message the window shows.
struct Refusal {
    bool refused = false;
    std::string message;
};
// The checks before the evaluation, in order: the length ("U45 = 0",
// "U24 = 0"; negative lengths too), the section and modulus (zero or
// negative), no load or a first load of 0 ("負荷 = 0"), a load beyond the
// beam (the list is kept for the user to delete or the length to mend).
Refusal checkBeam(const MultiLoadTwin& twin, const BeamInput& in);
// Row of the first load that lies beyond the beam of length L, 0: none.
int loadOutside(float L);

// Extremes of the two maxima tables, each starting at 0.
struct Extremes {
    float Fmin = 0, Fmax = 0, Mmin = 0, Mmax = 0;
    float dmin = 0, dmax = 0, imin = 0, imax = 0;
    float Smax = 0;
};

// Sets the gravity model from the input and evaluates the beam at X = n*L/20,
// n = 0..20, into R_ rows 1..21 (X, F, M, deflection, slope, stress) with
// Ri_MAX = 21; the extremes are those of the whole beam, not of the points.
// The caller has passed checkBeam. False when the solver refused.
bool evaluateBeam(const MultiLoadTwin& twin, const BeamInput& in, Extremes& out);

// Sets the gravity model from the input and solves at X (the chosen-X row).
void solveAt(const MultiLoadTwin& twin, const BeamInput& in, float X);

}  // namespace flexure_case_workbench
