#include "loading_linkage/ratio_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fw/geometry.h"
#include "fw/rounding.h"
#include "fw/trig.h"

namespace loading_linkage {

namespace {

constexpr double kRad = 0.017453292519943;
// A ratio runs while it is at most its bound plus this.
constexpr double kBoundSlack = 0.001;

float lengthOf(float ratio, float Lw) { return fw::Pround(static_cast<double>(ratio) * Lw, 2); }

// Solve at crank angle A when the triangle P2-P3-P4 has three sides of
// positive length (the triangle routine ends the program otherwise: the
// crank can put P3 on the rocker pivot); false when there is no position.
bool solved(Linkage& k, float A) {
    const double px = k.P1.x + k.R1 * fw::CosD(A), py = k.P1.y + k.R1 * fw::SinD(A);
    const float c23 = fw::Dist_2P(k.P2.x, k.P2.y, static_cast<float>(px), static_cast<float>(py));
    if (!(c23 > 0) || !std::isfinite(c23) || !(k.L1 > 0) || !(k.R2 > 0)) return false;
    Solve(k, A);
    return std::isfinite(k.ph) && std::isfinite(k.P6.x) && std::isfinite(k.P7.y);
}

Position positionNow(const Linkage& k) { return {k.P3, k.P4, k.P5, k.P6, k.P7, k.ph}; }

bool finiteRow(const Configuration& row) {
    return std::all_of(row.begin() + 1, row.end(), [](float v) { return std::isfinite(v); });
}

// Start: the crank angle where the work point P5 stands farthest right,
// first to a degree, then to a tenth; the work lies horizontal there.
bool findStart(Linkage& k, const SearchObserver& observer) {
    k.refFlag = -1;
    std::vector<Point> scanned;
    bool found = false;
    float previous = 0;
    for (float A = -20; A <= 30; A += 1) {
        if (!solved(k, A)) return false;
        scanned.push_back(k.P5);
        if (scanned.size() > 1 && k.P5.x < previous) {
            k.A1_S = A;
            found = true;
            break;
        }
        previous = k.P5.x;
    }
    if (observer.onStartScan) observer.onStartScan(k, scanned);
    // No turning point up to 30 degrees: no start.
    if (!found) return false;
    const float from = k.A1_S - 1, to = k.A1_S + 1;
    bool first = true;
    for (float A = from; A <= to; A += 0.1f) {
        if (!solved(k, A)) return false;
        if (!first && k.P5.x < previous) {
            k.A1_S = A;
            break;
        }
        previous = k.P5.x;
        first = false;
    }
    k.A1_S -= 0.1f;
    if (!solved(k, k.A1_S)) return false;
    k.refFlag = 0;
    return true;
}

// End: the first crank angle where the work direction reaches the vertical
// angle, first to a degree from 90, then to a tenth.
bool findEnd(const SearchInput& in, Linkage& k) {
    const double cL = fw::Side_C(k.L1, k.R2, 180.0 - in.linkAngleMin);
    if (!(cL > 0) || !std::isfinite(cL)) return false;
    const auto probe = static_cast<float>(fw::Angle_2P(k.P1.x, k.P1.y, k.P2.x, k.P2.y) +
                                          fw::FNV_S(k.R2, k.L1, static_cast<float>(cL)));
    if (!solved(k, probe) || k.ph > in.verticalAngle) return false;
    bool found = false;
    for (float A = 90; A <= 180; A += 1) {
        if (!solved(k, A)) return false;
        if (k.ph <= in.verticalAngle) {
            k.A1_E = A;
            found = true;
            break;
        }
    }
    // The work never reaches the vertical angle: no end.
    if (!found) return false;
    const float from = k.A1_E - 1, to = k.A1_E + 5;
    for (float A = from; A <= to; A += 0.1f) {
        if (!solved(k, A)) return false;
        if (k.ph <= in.verticalAngle) {
            k.A1_E = A;
            k.end = positionNow(k);
            return true;
        }
    }
    return false;
}

// The limits of the motion between start and end.
bool motionPasses(const SearchInput& in, Linkage& k) {
    const float Lw = in.Lw;
    if (k.start.P7.x - k.end.P6.x > in.uMaxRatio * Lw) return false;
    // The lower end does not drop again once it is well past the start.
    float previous = 0;
    for (float A = k.A1_S; A <= k.A1_E; A += 5) {
        if (!solved(k, A)) return false;
        if (k.P6.x > k.start.P7.x + 0.4f * Lw && previous > k.P6.y) return false;
        previous = k.P6.y;
    }
    // The upper end approaches the final work line from its negative side.
    const float last = k.A1_E - 50;
    for (float A = k.A1_E; A >= last; A -= 1) {
        if (!solved(k, A)) return false;
        if (fw::Dist_Line_S(k.end.P6.x, k.end.P6.y, k.end.P7.x, k.end.P7.y, k.P7.x, k.P7.y) > 0) return false;
    }
    // The upper end does not move back to the right while the work settles.
    int step = 0;
    previous = 0;
    for (float A = k.A1_E - 50; A <= k.A1_E + 0.0001f; A += 5) {
        if (!solved(k, A)) return false;
        if (++step >= 3 && k.P7.x > previous) return false;
        previous = k.P7.x;
    }
    // Landing: the slope of P6's path over the last degree. A path without
    // horizontal motion there has no slope and fails.
    if (!solved(k, k.A1_E - 1)) return false;
    const float dx = k.P6.x - k.end.P6.x;
    if (dx == 0) return false;
    return !(in.landingMin * kRad > (k.P6.y - k.end.P6.y) / dx);
}

}  // namespace

RangeRepair repairRanges(SearchInput& in) {
    RangeRepair repaired;
    for (int i = 0; i < kRatios; ++i) {
        RatioRange& r = in.ranges[i];
        if (r.min > r.max) {
            r.max = r.min;
            repaired.max[i] = true;
        }
        if (!(r.step > 0)) {
            r.step = 0.2f;
            repaired.step[i] = true;
        }
    }
    return repaired;
}

long long plannedRuns(const SearchInput& in) {
    constexpr long long kBeyond = std::numeric_limits<long long>::max();
    long long total = 1;
    for (const RatioRange& r : in.ranges) {
        if (!std::isfinite(r.min) || !std::isfinite(r.max) || !(r.step > 0) || !std::isfinite(r.step)) return kBeyond;
        // A step lost in the rounding of the value never moves it.
        if (r.min + r.step == r.min || r.max + r.step == r.max) return kBeyond;
        const double n = std::floor((static_cast<double>(r.max) + kBoundSlack - r.min) / r.step) + 1;
        if (n < 1) return 0;
        if (n > static_cast<double>(kBeyond) / static_cast<double>(total)) return kBeyond;
        total *= static_cast<long long>(n);
    }
    return total;
}

bool testCombination(const SearchInput& in, const LinkLengths& links, Linkage& k, Configuration& out,
                     const SearchObserver& observer) {
    const float Lw = in.Lw;
    k = Linkage{};
    k.Lw = Lw;
    k.R1 = links.R1;
    k.R2 = links.R2;
    k.L1 = links.L1;
    k.L2 = links.L2;
    k.L56 = links.L56;
    k.L57 = Lw - links.L56;
    // Neither angle carries over from another combination.
    k.A1_S = k.A1_E = std::numeric_limits<float>::quiet_NaN();
    // The rocker pivot: no place when either root has a negative radicand.
    const double r2 = static_cast<double>(links.R2) * links.R2 - static_cast<double>(links.V2) * links.V2;
    const double l1 = static_cast<double>(links.L1) * links.L1 - static_cast<double>(links.U2) * links.U2;
    if (r2 < 0 || l1 < 0) return false;
    k.P1 = {1.4f * Lw, 0.7f * Lw};
    k.P2 = {static_cast<float>(k.P1.x + links.U2 + std::sqrt(r2)),
            static_cast<float>(k.P1.y + links.R1 + std::sqrt(l1) - links.V2)};
    k.U12 = fw::Pround(k.P2.x - k.P1.x, 3);
    k.V12 = fw::Pround(k.P2.y - k.P1.y, 3);

    if (!findStart(k, observer) || !findEnd(in, k) || !motionPasses(in, k)) return false;

    const float left = std::min(k.end.P6.x, k.end.P7.x);
    out = {};
    out[kU12] = k.U12;
    out[kV12] = k.V12;
    out[kColR1] = links.R1;
    out[kColR2] = links.R2;
    out[kColL1] = links.L1;
    out[kColL2] = links.L2;
    out[kColL56] = links.L56;
    out[kA1S] = k.A1_S;
    out[kA1E] = k.A1_E;
    out[kU] = k.start.P7.x - k.end.P6.x;
    out[kV] = k.end.P6.y - k.start.P7.y;
    out[kWidth] = fw::Pround(k.P1.x + Lw + 0.275 * links.R1 - left, 0);
    out[kHeight] = fw::Pround(k.end.P7.y - k.start.P6.y, 0);
    out[kX1] = fw::Pround(k.P1.x - left, 0);
    out[kY1] = fw::Pround(k.P1.y - k.start.P6.y, 0);
    return finiteRow(out);
}

SearchResult searchRatios(const SearchInput& in, const SearchObserver& observer) {
    SearchResult result;
    const auto& R = in.ranges;
    if (!(in.Lw > 0) || !(R[kR1].min > 0) || !(R[kR2].min > 0) || !(R[kL1].min > 0)) return result;
    if (plannedRuns(in) > kMaxRuns) return result;

    SearchProgress progress;
    auto& ratio = progress.ratios;
    LinkLengths links;
    Linkage k;
    Configuration row{};
    const float Lw = in.Lw;
    auto bound = [](float max) { return static_cast<double>(max) + kBoundSlack; };

    // The loops, outermost first; a return ends the search.
    [&] {
        for (ratio[kR1] = R[kR1].min; ratio[kR1] <= bound(R[kR1].max); ratio[kR1] += R[kR1].step) {
            links.R1 = lengthOf(ratio[kR1], Lw);
            for (ratio[kR2] = R[kR2].min; ratio[kR2] <= bound(R[kR2].max); ratio[kR2] += R[kR2].step) {
                links.R2 = lengthOf(ratio[kR2], Lw);
                for (ratio[kL1] = R[kL1].min; ratio[kL1] <= bound(R[kL1].max); ratio[kL1] += R[kL1].step) {
                    links.L1 = lengthOf(ratio[kL1], Lw);
                    for (ratio[kL2] = R[kL2].min; ratio[kL2] <= bound(R[kL2].max); ratio[kL2] += R[kL2].step) {
                        links.L2 = lengthOf(ratio[kL2], Lw);
                        // U2 stays within the coupler, V2 within the rocker.
                        const double u2Bound = bound(std::min(R[kU2].max, ratio[kL1]));
                        for (ratio[kU2] = R[kU2].min; ratio[kU2] <= u2Bound; ratio[kU2] += R[kU2].step) {
                            links.U2 = lengthOf(ratio[kU2], Lw);
                            const double v2Bound = bound(std::min(R[kV2].max, ratio[kR2]));
                            for (ratio[kV2] = R[kV2].min; ratio[kV2] <= v2Bound; ratio[kV2] += R[kV2].step) {
                                links.V2 = lengthOf(ratio[kV2], Lw);
                                for (ratio[kL56] = R[kL56].min; ratio[kL56] <= bound(R[kL56].max);
                                     ratio[kL56] += R[kL56].step) {
                                    links.L56 = lengthOf(ratio[kL56], Lw);
                                    progress.runs = ++result.runs;
                                    if (observer.onRun) observer.onRun(progress);
                                    if (testCombination(in, links, k, row, observer)) {
                                        result.ok.push_back(row);
                                        progress.passes = static_cast<int>(result.ok.size());
                                        if (observer.onPass) observer.onPass(k, row, progress);
                                        if (progress.passes >= kMaxConfigurations) {
                                            result.full = true;
                                            return;
                                        }
                                    }
                                    if (observer.stopRequested && observer.stopRequested()) {
                                        result.stopped = true;
                                        return;
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }();
    std::stable_sort(result.ok.begin(), result.ok.end(),
                     [](const Configuration& a, const Configuration& b) { return a[kV] < b[kV]; });
    return result;
}

}  // namespace loading_linkage
