/*
 * Searches six nested ratio ranges for linkages with a nearly level stroke. Each combination
 * becomes a model-size linkage, which testCandidate sweeps, checks for direction, scans for its
 * two stroke ends and turns into a row scaled to the requested stroke. The scans and the sweep
 * share one Linkage, so its By_Max gathers the highest rocker pin over all of them. Rows are
 * collected in the order found and sorted once the loops have ended.
 */
#include "bent_coupler/ratio_search.h"

#include <algorithm>
#include <cmath>

#include "fw/rounding.h"

namespace bent_coupler {

namespace {

// Loop ends: a Max reached by repeated single-precision addition is kept.
float loopEnd(int ratio, float max) { return ratio <= kL1R1 ? max + 0.0001f : max + 0.00001f; }

// The angles serve twice: the coarse scan writes a whole degree, then the fine scan replaces it.
// The points are set by the fine scan alone.
struct StrokeEnds {
    float startAngle = 0, endAngle = 180;
    Point start, end;
};

// The right end of the stroke: a coarse scan by whole degrees, then a fine
// one by 0.01 about where P stopped moving right. False when the fine scan
// meets no turn.
bool findStart(Linkage& k, StrokeEnds& e) {
    // Starting from 0 counts on P.x being positive, which the pivot (1) at x = 4000 provides for.
    // A smaller or equal x at the first angle would be taken as the turn.
    float previous = 0;
    for (int a = -30; a <= 30; ++a) {
        Link_XY_Bend(k, static_cast<float>(a));
        if (k.P.x > previous) {
            previous = k.P.x;
        } else {
            e.startAngle = static_cast<float>(a);
            break;
        }
    }
    previous = 0;
    // A coarse turn at 12 is searched again from 11 to 13. With no coarse turn, startAngle is
    // still 0 and the window is -1 to 1.
    const float from = e.startAngle - 1, to = e.startAngle + 1;
    for (float a = from; a <= to; a += 0.01f) {
        Link_XY_Bend(k, a);
        if (k.P.x > previous) {
            previous = k.P.x;
        } else {
            e.start = k.P;
            e.startAngle = a;
            return true;
        }
    }
    return false;
}

// The left end: P stops moving left.
bool findEnd(Linkage& k, StrokeEnds& e) {
    // The mirror of findStart: the seed must lie above the P.x values met, or the first angle
    // would count as the turn.
    float previous = 10000;
    for (int a = 90; a <= 230; ++a) {
        Link_XY_Bend(k, static_cast<float>(a));
        if (k.P.x < previous) {
            previous = k.P.x;
        } else {
            e.endAngle = static_cast<float>(a);
            break;
        }
    }
    previous = 10000;
    // This window reaches 5 degrees past the coarse angle; with no coarse turn it runs from 179 to
    // 185.
    const float from = e.endAngle - 1, to = e.endAngle + 5;
    for (float a = from; a <= to; a += 0.01f) {
        Link_XY_Bend(k, a);
        if (k.P.x < previous) {
            previous = k.P.x;
        } else {
            e.end = k.P;
            e.endAngle = a;
            return true;
        }
    }
    return false;
}

Row makeRow(const SearchInput& in, const Linkage& k, const StrokeEnds& e, const std::array<float, kRatios>& r) {
    // Model units to mm: a requested stroke of 1500 over a model stroke of 2000 gives 0.75, so R1
    // becomes 750. The caller must have made sure that the start lies right of the end. Ratios and
    // angles are stored unscaled.
    const float s = in.stroke / (e.start.x - e.end.x);
    const float low = std::min(e.start.y, e.end.y);
    Row row{};
    row[kColR1] = s * kModelR1;
    row[kColR2R1] = r[kR2R1];
    row[kColL1R1] = r[kL1R1];
    row[kColL2L1] = r[kL2L1];
    row[kColBend] = r[kBend];
    row[kColU89R1] = r[kU89R1];
    row[kColV89R1] = r[kV89R1];
    row[kColX21] = s * (k.P2.x - k.P1.x);
    row[kColY21] = s * (k.P2.y - k.P1.y);
    row[kColStart] = e.startAngle;
    row[kColEnd] = e.endAngle;
    // Signed: positive when the left end of the stroke is the higher one.
    row[kColHdef] = fw::Pround(s * (e.end.y - e.start.y), 1);
    row[kColWidth] = fw::Pround(s * (k.P2.x - e.end.x), 1);
    row[kColHeight] = fw::Pround(s * (k.By_Max - low), 1);
    row[kColX1] = fw::Pround(s * (k.P1.x - e.end.x), 1);
    row[kColY1] = fw::Pround(s * (k.P1.y - low), 1);
    return row;
}

// Worked back from the lengths, so a row describes the linkage passed in, not the search's loop
// values. R1 and L1 must not be 0.
std::array<float, kRatios> ratiosOf(const Linkage& k) {
    return {k.R2 / k.R1, k.L1 / k.R1, k.L2 / k.L1, k.aBend, k.U89 / k.R1, k.V89 / k.R1};
}

}  // namespace

Validation validate(const SearchInput& in) {
    // The ranges are checked in loop order before the other inputs. Passing them guarantees that
    // the search loops advance and end; min equal to max is accepted and gives one value.
    for (int i = 0; i < kRatios; ++i) {
        const RatioRange& r = in.ranges[i];
        if (r.step == 0) return {Fault::kStepZero, i};
        if (r.step < 0) return {Fault::kStepNegative, i};
        if (r.max < r.min) return {Fault::kMaxBelowMin, i};
        // A step lost in single precision would never move the loop on.
        if (r.min + r.step == r.min || r.max + r.step == r.max) return {Fault::kStepTooSmall, i};
    }
    if (!(in.stroke > 0)) return {Fault::kStroke, -1};
    // These three become link lengths and must be positive; the bend and the pivot offsets may be
    // zero or negative.
    for (int i : {kR2R1, kL1R1, kL2L1})
        if (!(in.ranges[i].min > 0)) return {Fault::kMinNotPositive, i};
    if (in.okMax > kMostRows) return {Fault::kOkMax, -1};
    return {};
}

std::string faultMessage(Fault f) {
    switch (f) {
        case Fault::kNone: return {};
        case Fault::kStepZero: return "Step が 0 です  訂正して下さい";
        case Fault::kStepNegative: return "Step が ﾏｲﾅｽ です  ﾌﾟﾗｽ に 訂正して下さい";
        case Fault::kMaxBelowMin: return "Min > Max  訂正して下さい";
        case Fault::kStepTooSmall: return "Step が 小さすぎます  訂正して下さい";
        case Fault::kStroke: return "ｽﾄﾛ-ｸ を 正の数で 入力して下さい";
        case Fault::kMinNotPositive: return "Min を 正の数に 訂正して下さい";
        case Fault::kOkMax: return "個数は 100以下 に して下さい";
    }
    return {};
}

int loopValues(const RatioRange& r, int ratio) {
    int n = 0;
    // Repeats the search's own additions and loop end, so rounding affects both alike. For
    // example, -0.25 to 0 by 0.1 takes three values: -0.25, -0.15 and -0.05.
    for (float v = r.min; v <= loopEnd(ratio, r.max); v += r.step) ++n;
    return n;
}

// An upper bound on the candidates tried, since a rejection skips V89/R1 values and the search may
// end early. The default ranges give 3 * 7 * 6 * 5 * 3 * 3 = 5670.
long long combinations(const SearchInput& in) {
    long long n = 1;
    for (int i = 0; i < kRatios; ++i) n *= loopValues(in.ranges[i], i);
    return n;
}

Linkage candidateLinkage(const std::array<float, kRatios>& r) {
    Linkage k;
    k.R1 = kModelR1;
    k.R2 = r[kR2R1] * k.R1;
    k.L1 = r[kL1R1] * k.R1;
    k.L2 = r[kL2L1] * k.L1;
    k.aBend = r[kBend];
    k.U89 = r[kU89R1] * k.R1;
    k.V89 = r[kV89R1] * k.R1;
    k.P1 = {4000, 3000};
    // Needs the lengths and P1 set above. With R2 = 3000, L1 = 1200, U89 = -250 and V89 = -1000,
    // (8) is (4000, 5200), (9) is (3750, 4200) and (2) is (6750, 4200).
    placePivots(k);
    return k;
}

bool testCandidate(const SearchInput& in, Linkage& k, Row& row, SearchProgress& progress,
                   const SearchObserver& observer) {
    // By_Max never falls during solves, so it is cleared here to keep an earlier test of the same
    // linkage out of the row's height.
    k.By_Max = 0;
    k.startAngle = 0;
    k.endAngle = 180;
    // The check sweep ends early at a link angle below the minimum; the
    // candidate goes on to its tests all the same.
    for (float a = 0; a <= 180.00001f; a += 18) {
        ++progress.evaluations;
        Link_XY_Bend(k, a);
        if (observer.onCheckPosition) observer.onCheckPosition(k, a);
        if (in.linkAngleMin > k.mu) break;
    }
    const float dir = Move_Dir(k, k.endAngle);
    if (!directionPasses(dir)) return false;

    StrokeEnds e;
    const bool startFound = findStart(k, e);
    const bool endFound = findEnd(k, e);
    Link_XY_Bend(k, e.startAngle);
    Link_XY_Bend(k, e.endAngle);
    ++progress.evaluations;
    // A scan without a turn leaves that end unknown, and a zero (or
    // reversed) model stroke gives no scale: neither can be kept.
    if (!startFound || !endFound) return false;
    const float modelStroke = e.start.x - e.end.x;
    if (!(modelStroke > 0)) return false;
    // A model stroke of 2000 allows the ends to differ in height by about 20.
    if (!flatEnough(e.end.y - e.start.y, modelStroke)) return false;

    // Written back just for a kept candidate, so that onKeep receives the found angles; a rejected
    // one keeps 0 and 180.
    k.startAngle = e.startAngle;
    k.endAngle = e.endAngle;
    k.workStart = e.start;
    k.workEnd = e.end;
    row = makeRow(in, k, e, ratiosOf(k));
    return true;
}

SearchResult searchRatios(const SearchInput& in, const SearchObserver& observer) {
    SearchResult result;
    if (validate(in).fault != Fault::kNone) return result;
    SearchProgress progress;
    std::array<float, kRatios> v{};
    const auto& R = in.ranges;
    // Returns false when the search is to end.
    auto candidate = [&]() {
        for (v[kV89R1] = R[kV89R1].min; v[kV89R1] <= loopEnd(kV89R1, R[kV89R1].max); v[kV89R1] += R[kV89R1].step) {
            ++result.candidates;
            Linkage k = candidateLinkage(v);
            progress.ratios = v;
            if (observer.onCandidate) observer.onCandidate(k, progress);
            Row row{};
            // A rejected candidate skips the remaining V89/R1 values.
            if (!testCandidate(in, k, row, progress, observer)) break;
            ++progress.kept;
            result.rows.push_back(row);
            if (observer.onKeep) observer.onKeep(k, row, progress);
            // Read after onKeep, so a maximum changed during that call already counts.
            const int okMax = observer.currentOkMax ? observer.currentOkMax() : in.okMax;
            // Tested after the row is stored, so a maximum of 0 or less still keeps one row.
            // Reaching the maximum returns before stopRequested is asked, leaving `stopped` false.
            if (progress.kept >= okMax) {
                result.full = true;
                return false;
            }
            if (observer.stopRequested && observer.stopRequested()) {
                result.stopped = true;
                return false;
            }
        }
        return true;
    };
    bool going = true;
    for (v[kR2R1] = R[kR2R1].min; going && v[kR2R1] <= loopEnd(kR2R1, R[kR2R1].max); v[kR2R1] += R[kR2R1].step)
        for (v[kL1R1] = R[kL1R1].min; going && v[kL1R1] <= loopEnd(kL1R1, R[kL1R1].max); v[kL1R1] += R[kL1R1].step)
            for (v[kL2L1] = R[kL2L1].min; going && v[kL2L1] <= loopEnd(kL2L1, R[kL2L1].max); v[kL2L1] += R[kL2L1].step)
                for (v[kBend] = R[kBend].min; going && v[kBend] <= loopEnd(kBend, R[kBend].max);
                     v[kBend] += R[kBend].step)
                    for (v[kU89R1] = R[kU89R1].min; going && v[kU89R1] <= loopEnd(kU89R1, R[kU89R1].max);
                         v[kU89R1] += R[kU89R1].step)
                        going = candidate();
    result.evaluations = progress.evaluations;
    // Sorted by signed height difference, so -3 comes before 0.5. Observers have already seen the
    // rows in the order found.
    std::stable_sort(result.rows.begin(), result.rows.end(),
                     [](const Row& a, const Row& b) { return a[kColHdef] < b[kColHdef]; });
    return result;
}

}  // namespace bent_coupler
