/*
 * Turns the study's input into lists of values and walks every combination of them, and steps a
 * given linkage through one crank revolution. forEachCombination first asks studyRefusal, then
 * expands the sweeps and hands each combination to the caller, who can build its loop with
 * studyLoop and its positions with drivingAngles. The crank side is separate: revolve solves each
 * of crankAngles in turn with one shared RunReference.
 */
#include "multibar_linkage/study.h"

#include <algorithm>

#include "angle_steps/angle_steps.h"

namespace multibar {

std::vector<float> sweepValues(const Sweep& s) {
    std::vector<float> values;
    if (s.step == 0) return values;
    const float end = s.min + s.span;
    // The sign of the step sets the direction of the comparison. A step pointing away from the end
    // yields no value at all, which makes the combination count 0.
    for (float v = s.min; s.step > 0 ? v <= end : v >= end; v += s.step) values.push_back(v);
    return values;
}

std::string studyRefusal(const StudyInput& in) {
    for (const Sweep& s : in.sweeps)
        if (s.step == 0) return "Step に 0 は 使えません (値が 進みません)";
    // Only the minimums are compared. Start and end may still meet in a later combination, such as
    // 20 and 20, and drivingAngles then returns the start alone.
    if (in.sweeps[kAcStart].min == in.sweeps[kAcEnd].min) return "Ac_Start と Ac_End が 同じです";
    // Every length of the loop must stay above 0 over its whole sweep.
    if (!(in.cC5 > 0)) return kNoLength;
    for (int k = kUCD; k <= kCD7; ++k) {
        if (k == kUCD || k == kVCD) continue;  // offsets of D may be of either sign
        const Sweep& s = in.sweeps[static_cast<std::size_t>(k)];
        // The values run between the two ends, so testing both covers the whole sweep: 0.1 over
        // -0.3 ends at -0.2 and is refused.
        if (!(s.min > 0) || !(s.min + s.span > 0)) return kNoLength;
    }
    return {};
}

std::int64_t combinationCount(const StudyInput& in) {
    std::int64_t n = 1;
    for (const Sweep& s : in.sweeps) n *= static_cast<std::int64_t>(sweepValues(s).size());
    return n;
}

// The two angle entries of the combination are not used here. With cC5 400 and ratios 0.7 and 1.4,
// D lies 280 and 560 from C, at (1380, 1060).
LastLoop studyLoop(float cC5, const Combination& c) {
    const Point C = kStudyPivotC;
    return {.C = C,
            .D = {C.x + c[kUCD] * cC5, C.y + c[kVCD] * cC5},
            .cC5 = cC5,
            .cC8 = c[kCC8] * cC5,
            .cD7 = c[kCD7] * cC5,
            .c56 = c[kC56] * cC5,
            .c67 = c[kC67] * cC5,
            .c78 = c[kC78] * cC5,
            .cP5 = cC5};
}

std::vector<float> drivingAngles(float start, float end, int divisions) {
    const int n = std::max(divisions, 1);
    const float step = (end - start) / static_cast<float>(n);
    if (step == 0) return {start};
    if (!(step > 0)) return {};  // an end below the start: no position
    return angle_steps::evenAngles(start, end, n);
}

namespace {

bool nest(const std::array<std::vector<float>, kSweeps>& values, int level, Combination& c,
          const std::function<bool(const Combination&)>& visit) {
    // All levels write into the same `c`, so a visitor that wants to keep a combination must copy
    // it. The innermost sweep, Ac_End, changes fastest, and a false from `visit` unwinds every
    // level.
    if (level == kSweeps) return visit(c);
    for (float v : values[static_cast<std::size_t>(level)]) {
        c[static_cast<std::size_t>(level)] = v;
        if (!nest(values, level + 1, c, visit)) return false;
    }
    return true;
}

}  // namespace

bool forEachCombination(const StudyInput& in, const std::function<bool(const Combination&)>& visit) {
    // A refused input also returns false, without a single visit, just like a visitor that
    // stopped.
    if (!studyRefusal(in).empty()) return false;
    std::array<std::vector<float>, kSweeps> values;
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = sweepValues(in.sweeps[k]);
    Combination c{};
    return nest(values, 0, c, visit);
}

float crankStep(float typed) { return std::max(typed, 5.0f); }

std::vector<float> crankAngles(float typed) {
    const float step = crankStep(typed);
    std::vector<float> angles;
    // The small margin above 375 keeps the closing position when the summed steps land slightly
    // past it.
    for (float t = kCrankStart; t <= 375.0001f; t += step) angles.push_back(t);
    return angles;
}

Revolution revolve(const GivenLinkage& g, float typedStep) {
    Revolution r;
    RunReference ref;
    // This solve seeds the range and the reference; the loop solves 15 degrees again and puts it
    // in the list once.
    const Position first = Multi_Pos_A(g, kCrankStart, true, ref);
    r.minAoC5 = r.maxAoC5 = first.AoC5;
    for (float t : crankAngles(typedStep)) {
        // The equality is exact, since the first angle is kCrankStart itself.
        const Position p = Multi_Pos_A(g, t, t == kCrankStart, ref);
        r.minAoC5 = std::min(r.minAoC5, p.AoC5);
        r.maxAoC5 = std::max(r.maxAoC5, p.AoC5);
        r.positions.push_back(p);
    }
    return r;
}

}  // namespace multibar
