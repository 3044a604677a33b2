#pragma once
#include <cstdint>
#include <functional>

#include "fw/table.h"

// The continuous beam solved with the two-support solver: two of the real
// supports stay the solver's supports, every other support becomes an
// unknown upward point force, and the forces are searched by the 0.618
// (golden-section) method until the deflection at those supports is zero.
namespace multi_support_girder {

// Support count of the running search (3..6), -1 when none runs.
extern int16_t nSiten;
// The search table: rows 1, 2 (X1, X2) columns 1 lower bound, 2 upper
// bound, 3 tolerance (N); results (0, 0) objective, (0, 1) X1, (0, 2) X2,
// (1, 0) rounds.
extern fw::Table2<float> Min618_Tbl;

// Bounds and tolerance the calculation gives every unknown, scaled by the
// whole load W on the beam: a stop width of kTolerancePerLoad * W, so the
// forces come out to their printed digits for a load of any size; bounds of
// +-kForceBound, narrowed to +-kBoundPerLoad * W for a light beam (no support
// carries more than W), so a search never takes more than 40 rounds.
inline constexpr float kForceBound = 100000;
inline constexpr float kBoundPerLoad = 10;
inline constexpr float kTolerancePerLoad = 1e-7f;
// More rounds than this end a search with its message.
inline constexpr int kRoundLimit = 9999;

// The beam and its loads for the calculation: E_ rows 0 (own weight
// 9.8 m) and 1 (outer load 9.8 m2) over the whole length L, Ei_MAX 1, the
// span Ix, Zx, U15 = L. The segment lengths follow from n (setModel).
void setLoads(float L, float m, float Ix, float Zx, float m2);
// U12, U24, U45 of the kept supports for n supports; U15 = L; nSiten = n.
void setModel(int n, float L);
// The whole load on the beam, N: the point loads and the distributed loads
// over their ranges of E_ rows 0..Ei_MAX, each by its magnitude.
float wholeLoad();
// Rows 1..4 of Min618_Tbl: (-bound, +bound, tolerance) for the load of E_.
void fillSearchTable();

// |deflection at the replaced supports| for trial end force X1 (3, 4
// supports) or end force X1 and inner force X2 (5, 6 supports). E_ and
// Ei_MAX are as before after each call; the trial solver calls leave the
// beam's extremes (Moment_max, Defl_max) as they were.
float FN_Y1o(float X1);
float FN_Y2o(float X1, float X2);

// One-variable search of FN_Y1o over row 1, printing its round table on
// PubObj; the two-variable search of FN_Y2o over rows 1 (inner) and 2
// (outer), printing its summary. False after a bad bracket or the round
// limit (each with its message): no result was written.
bool Min618_1();
bool Min618_2();

// The golden-section walk of Min618_1 with its objective as a parameter:
// the last 0.382 point and its value, the rounds, or false (message titled
// `title`) when the round limit passes. onRound sees every round's 0.382
// point and value.
struct GoldenResult {
    bool ok = false;
    float x = 0, value = 0;
    int rounds = 0;
};
GoldenResult goldenSection(float a, float b, float e, int roundsBefore, const std::function<float(float)>& f,
                           const char* title, const std::function<void(int, float, float)>& onRound = {});

// The forces found appended to E_ as point loads (1 to 4 rows), per n.
void placeForces(int n);
// The appended forces removed again, U15 back to the segment sum, nSiten -1.
void removeForces();

// Deflections (mm) at the supports the forces replace, of the beam with the
// forces placed: 1 (n 3), 2 (n 4), 3 (n 5) or 4 (n 6) values in `out`.
int residualDeflections(int n, float out[4]);

}  // namespace multi_support_girder
