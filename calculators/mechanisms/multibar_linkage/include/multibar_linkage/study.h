#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "multibar_linkage/linkage.h"

// The runs of the two multi-bar programs without their windows: the ratio
// study's nested sweeps of the last loop's proportions, and one revolution
// of the crank of a linkage of given dimensions.
namespace multibar {

// A swept parameter: from `min` over `span` in steps of `step`. The value
// accumulates in single precision, as the study has always counted, so an
// end that decimal arithmetic reaches exactly can fall just beyond the last
// step (0.7 over 0.2 by 0.05 takes 0.7 .. 0.85).
struct Sweep {
    float min = 0, span = 0, step = 0;
};
std::vector<float> sweepValues(const Sweep& s);

// The nine sweeps, outermost first: uCD, vCD, c56, c67, c78, cC8, cD7 as
// ratios of cC5, then Ac_Start and Ac_End in degrees.
inline constexpr int kSweeps = 9;
enum SweepIndex { kUCD, kVCD, kC56, kC67, kC78, kCC8, kCD7, kAcStart, kAcEnd };

struct StudyInput {
    float cC5 = 400;
    std::array<Sweep, kSweeps> sweeps{{{0.7f, 0.2f, 0.05f},
                                       {1.4f, 0.2f, 0.05f},
                                       {0.7f, 0.2f, 0.05f},
                                       {0.6f, 0.2f, 0.05f},
                                       {1.0f, 0.2f, 0.05f},
                                       {0.4f, 0.2f, 0.05f},
                                       {0.6f, 0.2f, 0.05f},
                                       {10, 10, 5},
                                       {80, 20, 5}}};
};

// Pivot C of the study's drawing, model millimetres.
inline constexpr Point kStudyPivotC{1100, 500};

// Why a study cannot run: a step of 0 never advances its sweep, equal
// start and end angles give a driving step of 0, and a length ratio of 0 or
// less leaves the loop without a link. Empty when it can run.
inline constexpr const char* kNoLength = "長さ の 比 は 0 より 大きく して下さい";
std::string studyRefusal(const StudyInput& in);

// How many combinations the sweeps make, counted without running them.
std::int64_t combinationCount(const StudyInput& in);

// One combination: the value each sweep has taken.
using Combination = std::array<float, kSweeps>;

// The last loop of a combination, pivot C at kStudyPivotC; the pointer is
// cC5 long.
LastLoop studyLoop(float cC5, const Combination& c);

// The driving angles of one combination: `divisions` steps from start to
// end (0 counts as 1), n + 1 positions. A driving step of 0 gives the start
// alone.
std::vector<float> drivingAngles(float start, float end, int divisions);

// Calls `visit` for every combination, outermost sweep first; `visit`
// returns false to stop. Returns whether every combination was visited.
bool forEachCombination(const StudyInput& in, const std::function<bool(const Combination&)>& visit);

// One revolution of the crank of a given linkage: from 15 degrees in steps
// of `step` (at least 5) while the angle is at most 375.
inline constexpr float kCrankStart = 15;
float crankStep(float typed);
std::vector<float> crankAngles(float typed);

// The range of AoC5 over a revolution, starting from the solve at 15
// degrees, and the positions solved.
struct Revolution {
    float minAoC5 = 0, maxAoC5 = 0;
    std::vector<Position> positions;
};
Revolution revolve(const GivenLinkage& g, float typedStep);

}  // namespace multibar
