#pragma once
#include <array>
#include <functional>
#include <vector>

#include "loading_linkage/linkage.h"

// The search over the seven link ratios of the loading linkage (each link
// length divided by the work length Lw): for every combination of the typed
// ranges it finds the crank angles where the work lies horizontal (start)
// and where it reaches the vertical angle (end), tests the motion against
// five limits and keeps the configurations that pass, at most 400. A pure
// computation: it reports each run and each pass to an observer, which may
// draw and wait, and asks it after each run whether to stop.
namespace loading_linkage {

// The ratios in the order of their loops, outermost first.
enum Ratio { kR1 = 0, kR2, kL1, kL2, kU2, kV2, kL56, kRatios };

struct RatioRange {
    float min = 0, max = 0, step = 0;
};

struct SearchInput {
    float verticalAngle = 95;  // deg: the end, where the work direction reaches it
    float Lw = 1000;           // mm
    float linkAngleMin = 15;   // deg: sets the probe angle of the end search
    float uMaxRatio = 1;       // limit of the horizontal travel, times Lw
    float landingMin = 3;      // deg: least final slope of P6's path
    std::array<RatioRange, kRatios> ranges{};
};

// A range with Min above Max runs once at Min (Max becomes Min); a Step of
// 0 or less becomes 0.2. Returns, for each range, whether it was repaired.
struct RangeRepair {
    std::array<bool, kRatios> max{}, step{};
};
RangeRepair repairRanges(SearchInput& in);

// At most this many runs: Max of U2/Lw and V2/Lw stands for their bounds, so
// the count may be above the runs actually made. A step too small to move
// its ratio counts as beyond any number.
long long plannedRuns(const SearchInput& in);
inline constexpr long long kMaxRuns = 1000000;

inline constexpr int kMaxConfigurations = 400;
// Columns 1..15 of a passing configuration (0 unused): U12, V12, R1, R2, L1,
// L2, L56 (mm), A1_S, A1_E (deg), the travels U and V, then the figure
// width and height and the crank pivot's offsets in it (whole mm).
inline constexpr int kColumns = 15;
using Configuration = std::array<float, kColumns + 1>;
enum Column { kU12 = 1, kV12, kColR1, kColR2, kColL1, kColL2, kColL56, kA1S, kA1E, kU, kV, kWidth, kHeight, kX1, kY1 };

struct SearchProgress {
    int runs = 0;    // runs so far, this one included
    int passes = 0;  // configurations kept so far
    std::array<float, kRatios> ratios{};
};

struct SearchObserver {
    // Once per run, before its tests.
    std::function<void(const SearchProgress&)> onRun;
    // After the coarse start scan: the linkage placed for the run and the
    // work point P5 at each crank angle scanned (a construction view).
    std::function<void(const Linkage&, const std::vector<Point>&)> onStartScan;
    // Each pass, with the linkage as the run left it (crank pivot at
    // (1.4 Lw, 0.7 Lw), start and end kept, th0 fixed) and its row.
    std::function<void(const Linkage&, const Configuration&, const SearchProgress&)> onPass;
    // Asked after every run; true ends the search there.
    std::function<bool()> stopRequested;
};

struct SearchResult {
    int runs = 0;
    bool stopped = false;  // ended by stopRequested
    bool full = false;     // ended at the 400th pass
    // The passing configurations, sorted by V ascending (equal V in the
    // order found).
    std::vector<Configuration> ok;
};

// Runs the search on repaired ranges (see repairRanges). Lw and the Min of
// R1, R2 and L1 must be above 0; otherwise nothing runs.
SearchResult searchRatios(const SearchInput& in, const SearchObserver& observer = {});

// One combination of link lengths (mm) tested as a run does, with its row
// in out when it passes.
struct LinkLengths {
    float R1 = 0, R2 = 0, L1 = 0, L2 = 0, U2 = 0, V2 = 0, L56 = 0;
};
bool testCombination(const SearchInput& in, const LinkLengths& links, Linkage& k, Configuration& out,
                     const SearchObserver& observer = {});

}  // namespace loading_linkage
