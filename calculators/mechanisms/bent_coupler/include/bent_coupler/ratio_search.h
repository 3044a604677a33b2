#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "bent_coupler/linkage.h"

// The ratio search of the bent extended-coupler linkage: every combination
// of six ratio ranges is solved through half a crank turn with R1 = 1000
// model units; a candidate is kept when its tracer runs the right way and
// the two ends of its stroke differ in height by at most 1 % of the stroke.
// Kept candidates are scaled to the requested stroke. A pure computation:
// it reports to an observer, which may draw and wait, and asks it after
// each kept candidate whether to stop.
namespace bent_coupler {

// The ranges in the order of their loops, outermost first.
enum Ratio { kR2R1 = 0, kL1R1, kL2L1, kBend, kU89R1, kV89R1, kRatios };

struct RatioRange {
    float min = 0, max = 0, step = 0;
};

inline constexpr float kModelR1 = 1000;
inline constexpr int kMostRows = 100;  // what the result pages hold

struct SearchInput {
    float stroke = 1500;      // mm
    float linkAngleMin = 15;  // deg
    int okMax = 80;           // the search ends at this many kept candidates
    std::array<RatioRange, kRatios> ranges{
        {{3, 4, 0.5f}, {1.2f, 1.8f, 0.1f}, {1, 1.5f, 0.1f}, {-20, 0, 5}, {-0.25f, 0, 0.1f}, {-1, -0.8f, 0.1f}}};
};

// The first fault of the inputs, checked in the order below; kNone lets the
// search run. `range` names the ratio of a range fault.
enum class Fault { kNone, kStepZero, kStepNegative, kMaxBelowMin, kStepTooSmall, kStroke, kMinNotPositive, kOkMax };
struct Validation {
    Fault fault = Fault::kNone;
    int range = -1;
};
Validation validate(const SearchInput& in);
// The message of a fault (empty for kNone).
std::string faultMessage(Fault f);

// Columns 1..16 of a kept candidate (0 unused).
inline constexpr int kColumns = 16;
using Row = std::array<float, kColumns + 1>;
enum Column {
    kColR1 = 1,
    kColR2R1,
    kColL1R1,
    kColL2L1,
    kColBend,
    kColU89R1,
    kColV89R1,
    kColX21,
    kColY21,
    kColStart,
    kColEnd,
    kColHdef,
    kColWidth,
    kColHeight,
    kColX1,
    kColY1
};

struct SearchProgress {
    int evaluations = 0;  // check positions plus candidates reaching the stroke-end search
    int kept = 0;
    std::array<float, kRatios> ratios{};  // the values of the current candidate
};

struct SearchObserver {
    // Each candidate, its pivots placed, before it is checked.
    std::function<void(const Linkage&, const SearchProgress&)> onCandidate;
    // Each position of the check sweep, after its solve.
    std::function<void(const Linkage&, float angle)> onCheckPosition;
    // Each kept candidate: the linkage with its start and end angles, its row.
    std::function<void(const Linkage&, const Row&, const SearchProgress&)> onKeep;
    // The OK count maximum as it stands now (the box may change during a
    // search); absent: the input's.
    std::function<int()> currentOkMax;
    // Asked after each kept candidate; true ends the search there.
    std::function<bool()> stopRequested;
};

struct SearchResult {
    int evaluations = 0;
    int candidates = 0;  // combinations tried
    bool stopped = false;
    bool full = false;  // ended at the OK count maximum
    // Kept rows sorted ascending by Hdef, equal heights in the order found.
    std::vector<Row> rows;
};

// The tests of a candidate: P moving left within 82..180 degrees as the
// crank turns back, and stroke ends at most 1 % of the stroke apart in height.
inline bool directionPasses(float d) { return d >= 82 && d <= 180; }
inline bool flatEnough(float heightDifference, float modelStroke) {
    return !(heightDifference > 0.01f * modelStroke) && !(-heightDifference > 0.01f * modelStroke);
}

// How many values each range's loop takes, and their product: the
// combinations the ranges offer (validated ranges only).
int loopValues(const RatioRange& r, int ratio);
long long combinations(const SearchInput& in);

// Runs the search; an input validate refuses runs nothing.
SearchResult searchRatios(const SearchInput& in, const SearchObserver& observer = {});

// One candidate tested as the search does: true with its row when kept.
// The evaluation count is raised in `progress`.
bool testCandidate(const SearchInput& in, Linkage& k, Row& row, SearchProgress& progress,
                   const SearchObserver& observer = {});

// The linkage of ratios (R1 = 1000 model units, (1) at (4000, 3000)).
Linkage candidateLinkage(const std::array<float, kRatios>& ratios);

}  // namespace bent_coupler
