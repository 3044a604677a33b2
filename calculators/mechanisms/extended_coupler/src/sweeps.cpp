/*
 * Builds linkage candidates from three nested ratio loops, judges them and keeps the good ones as
 * rows of D_. A caller checks the inputs with inputRefusal, applies correctL1R1, then runs
 * Calc_Sweep or Calc_Rank; both share runLoops and differ in how a candidate is built and whether
 * accept must pass it. Each recorded row carries enough to rebuild its linkage later through
 * rowCandidate, and tracerPath then gives the points to draw. D_ is shared state: a new sweep
 * resets the row count in D_(0, 0) and writes from row 1 again.
 */
#include "extended_coupler/sweeps.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "angle_steps/angle_steps.h"
#include "drawing/scale.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "fw/trig.h"

namespace extended_coupler {

namespace {

// The bounds let a loop still reach its Max when repeated addition has drifted slightly above it.
constexpr float kOuterBound = 0.0001f;   // L1/R1 and Retio_L2 loops
constexpr float kInnerBound = 0.00001f;  // R2/R1 loop

// Clamps a negative radicand to 0, so rounding or an impossible triangle gives no NaN.
float root(float x) { return std::sqrt(x > 0 ? x : 0.0f); }

// Values a loop would run through, stopped one past `most`.
long loopCount(const Range& r, float bound, long most) {
    long n = 0;
    for (float v = r.min; r.step > 0 && v <= r.max + bound && n <= most; v += r.step) ++n;
    return n;
}

// A step can be nonzero and still be lost in single precision: 1000 + 0.00001 stays 1000, and a
// loop with that step would never end.
bool advances(const Range& r) { return r.min + r.step != r.min; }

void scaleAndCrank(float R1, float L1, float L2, float r2r1, Candidate& c) {
    c.r2r1 = r2r1;
    c.link.R1 = R1;
    c.link.L1 = L1;
    c.link.L2 = L2;
    c.link.R2 = r2r1 * R1;
    // The scale has to be known before the crank pivot, whose position depends on Ko.
    c.Ko = drawing::gScale(0, R1 + L2 + c.link.R2, 10, L1, 10);
    c.link.pivot1 = crankPivot(R1, L2, c.Ko);
}

template <class Build>
SweepReport runLoops(const SweepInputs& in, const SweepHooks& hooks, int columns, Build build) {
    SweepReport report;
    fw::D_(0, 0) = 0;
    const float R1 = in.R1;
    for (float l1r1 = in.l1r1.min; in.l1r1.step > 0 && l1r1 <= in.l1r1.max + kOuterBound; l1r1 += in.l1r1.step) {
        if (hooks.l1r1) hooks.l1r1(l1r1);
        const float L1 = l1r1 * R1;
        for (float retio = in.retio.min; in.retio.step > 0 && retio <= in.retio.max + kOuterBound;
             retio += in.retio.step) {
            if (hooks.retio) hooks.retio(retio);
            // L2 is retio * L1 * L1 / R1: with R1 1000, L1 1200 and retio 0.9 it is 1296. The
            // product runs in double and is narrowed once at the end.
            const float L2 = static_cast<float>(retio * static_cast<double>(L1) * L1 / R1);
            for (float r2r1 = in.r2r1.min; in.r2r1.step > 0 && r2r1 <= in.r2r1.max + kInnerBound;
                 r2r1 += in.r2r1.step) {
                if (hooks.r2r1) hooks.r2r1(r2r1);
                // Counted before the build, so rejected candidates are included.
                ++report.candidates;
                Candidate c;
                c.l1r1 = l1r1;
                c.retio = retio;
                if (!build(R1, L1, L2, r2r1, c)) continue;
                // Tested only after a candidate has passed, so exactly 1000 good rows do not
                // report a full table; the 1001st does.
                if (report.rows == kMostRows) {
                    report.tableFull = true;
                    return report;
                }
                ++report.rows;
                // The count is raised and the row written before the hook runs, so the hook can
                // already read the row from D_.
                fw::D_(0, 0) = static_cast<float>(report.rows);
                writeRow(report.rows, c, columns);
                if (hooks.recorded) hooks.recorded(c, report.rows);
            }
        }
    }
    return report;
}

}  // namespace

// With these values the loops make 2 * 7 * 5 = 70 candidates; the ranked defaults leave 3 values
// of R2/R1 and so make 42.
SweepInputs plainDefaults() { return {1000, {1.2f, 1.3f, 0.1f}, {0.9f, 1.2f, 0.05f}, {2, 4, 0.5f}}; }

SweepInputs rankedDefaults() {
    SweepInputs in = plainDefaults();
    in.r2r1.min = 3;
    return in;
}

std::string inputRefusal(const SweepInputs& in) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(in.R1 > 0) || !std::isfinite(in.R1)) return kR1NotPositive;
    if (!(in.r2r1.min > 0)) return kR2R1NotPositive;
    for (const Range* r : {&in.l1r1, &in.retio, &in.r2r1})
        if (r->step == 0 || !advances(*r)) return kZeroStep;
    long total = 1;
    for (const auto& [r, bound] :
         {std::pair{&in.l1r1, kOuterBound}, {&in.retio, kOuterBound}, {&in.r2r1, kInnerBound}}) {
        // The count is made on a corrected copy, matching what correctL1R1 will later do, while
        // the caller's inputs stay as typed.
        Range checked = *r;
        if (r == &in.l1r1) {
            if (checked.min < kLeastL1R1) checked.min = kLeastL1R1;
            if (checked.min > checked.max) checked.max = checked.min;
        }
        // A range that yields no value counts as 1, so it does not zero the product and hide
        // another range that is too long.
        total *= std::max(1L, loopCount(checked, bound, kMostCandidates));
        if (total > kMostCandidates) return kTooMany;
    }
    // The largest linkage must stay a number in single precision.
    const float L1 = std::max(in.l1r1.max, std::max(in.l1r1.min, kLeastL1R1)) * in.R1;
    const float L2 = static_cast<float>(std::fabs(in.retio.max) * static_cast<double>(L1) * L1 / in.R1);
    const float R2 = std::max(in.r2r1.min, in.r2r1.max) * in.R1;
    if (!std::isfinite(in.R1 + L1 + L2 + R2) || !std::isfinite(L1 * L1 + R2 * R2)) return kTooLarge;
    return {};
}

// Min has to be raised first because that can lift it above Max: 1.0 to 1.1 becomes 1.15 to 1.15,
// a single value, with both flags set.
Corrections correctL1R1(SweepInputs& in) {
    Corrections c;
    if (in.l1r1.min < kLeastL1R1) {
        in.l1r1.min = kLeastL1R1;
        c.minRaised = true;
    }
    if (in.l1r1.min > in.l1r1.max) {
        in.l1r1.max = in.l1r1.min;
        c.maxRaised = true;
    }
    return c;
}

// Adds the step repeatedly just as the sweeps do, so with the same bound it yields the very same
// floats.
std::vector<float> loopValues(const Range& r, float bound) {
    std::vector<float> values;
    for (float v = r.min; r.step > 0 && v <= r.max + bound && static_cast<long>(values.size()) <= kMostCandidates;
         v += r.step)
        values.push_back(v);
    return values;
}

bool plainCandidate(float R1, float L1, float L2, float r2r1, Candidate& c) {
    scaleAndCrank(R1, L1, L2, r2r1, c);
    const Point p1 = c.link.pivot1;
    // With the crank at 60 its pin is R1 sin 30 beside pivot (1) and R1 cos 30 above it. The
    // rocker pin is placed on the vertical through (1), L1 away from that pin. For R1 100 and L1
    // 150, yA lies 228.0 above the pivot and yB 250, so h is 11.0.
    const float half = R1 * static_cast<float>(fw::SinD(30));
    const float yA = p1.y + R1 * static_cast<float>(fw::CosD(30)) + root(L1 * L1 - half * half);
    const float yB = p1.y + R1 + L1;
    const float h = (yB - yA) / 2;
    const float R2 = c.link.R2;
    // The rocker pivot must be R2 from both heights, which is impossible when R2 is shorter than
    // half their distance.
    if (R2 * R2 - h * h < 0) return false;
    c.link.pivot2 = {p1.x + std::sqrt(R2 * R2 - h * h), (yA + yB) / 2};
    c.markLow = {p1.x, yA};
    c.markHigh = {p1.x, yB};
    c.start = 60;
    c.end = 120;
    return true;
}

// At crank 0 the pin is R1 to the right of (1), so the rocker pin stands sqrt(L1 * L1 - R1 * R1)
// above it: 111.8 for R1 100 and L1 150. The pivot goes R2 to the right at that same height. The
// mark is the bisector point for cranks 0 and 90; when R2 is too short for it, hasMark is false
// but the candidate remains.
void rankedCandidate(float R1, float L1, float L2, float r2r1, Candidate& c) {
    scaleAndCrank(R1, L1, L2, r2r1, c);
    const Point p1 = c.link.pivot1;
    const float y0 = p1.y + root(L1 * L1 - R1 * R1);
    const float y90 = p1.y + R1 + L1;
    const float h = (y90 - y0) / 2;
    const float R2 = c.link.R2;
    c.markLow = {p1.x, y0};
    c.markHigh = {p1.x, y90};
    c.hasMark = R2 * R2 - h * h >= 0;
    if (c.hasMark) c.mark = {p1.x + std::sqrt(R2 * R2 - h * h), (y0 + y90) / 2};
    c.link.pivot2 = {p1.x + R2, y0};
}

// Runs its tests in sequence, each using values set by the one before: the right end gives start
// and yStart, the rise is measured from them, and the left end completes the stroke. A rejected
// candidate may be left partly filled, so its results count only after true.
bool accept(Candidate& c) {
    const Linkage& k = c.link;
    // The stroke's right end: where the tracer stops moving right.
    float best = 0;
    bool turned = false;
    // Zero works as the first best because crankPivot sets (1) at R1 + L2 + 30 Ko; with L2 and Ko
    // positive the tracer cannot get left of 30 Ko.
    for (float a = -30; a <= 30; a += 1) {
        const float x = Link_XY(k, a).tracer.x;
        if (x > best) {
            best = x;
            continue;
        }
        c.start = a;
        turned = true;
        break;
    }
    if (!turned) return false;
    // best must be reset: it still holds the x of the very angle the fine pass begins with, which
    // would end that pass at once. A coarse stop at 13 is searched again from 12 to 14.
    best = 0;
    turned = false;
    const float from = c.start;
    for (float a = from - 1; a <= from + 1; a += 0.01f) {
        const Position p = Link_XY(k, a);
        if (p.tracer.x > best) {
            best = p.tracer.x;
            continue;
        }
        c.xMax = p.tracer.x;
        c.yStart = p.tracer.y;
        c.start = a;
        turned = true;
        break;
    }
    if (!turned) return false;

    // Rising toward 90 degrees: a fall below 0.9 of the height reached rejects.
    float H = 0;
    // If the tracer has climbed 100, a later height of 89 rejects and 95 passes. While H is still
    // 0, anything below the start height rejects.
    for (float a = c.start; a <= 120; a += 1) {
        const float rise = Link_XY(k, a).tracer.y - c.yStart;
        if (rise > H)
            H = rise;
        else if (rise < 0.9f * H)
            return false;
    }

    // The stroke's left end. The search starts above any tracer x.
    best = std::numeric_limits<float>::max();
    turned = false;
    for (float a = 90; a <= 230; a += 1) {
        const float x = Link_XY(k, a).tracer.x;
        if (x < best) {
            best = x;
            continue;
        }
        c.end = a;
        turned = true;
        break;
    }
    if (!turned) return false;
    best = std::numeric_limits<float>::max();
    turned = false;
    const float around = c.end;
    for (float a = around - 1; a <= around + 5; a += 0.1f) {
        const float x = Link_XY(k, a).tracer.x;
        if (x < best) {
            best = x;
            continue;
        }
        c.xMin = x;
        c.end = a;
        turned = true;
        break;
    }
    if (!turned || c.xMax - c.xMin <= 0) return false;

    const bool straight = c.retio == 1;  // the exact ratio skips the dip and middle tests
    if (!straight)
        for (float a = c.start + 5; a <= 95; a += 5)
            if (Link_XY(k, a).tracer.y < c.yStart) return false;

    // The 21 positions from the start to 90 degrees, the last one included
    // whichever side of 90 the stepping rounds it to.
    float yMax = 0;
    for (float a : angle_steps::evenAngles(c.start, 90, 20)) yMax = std::max(yMax, Link_XY(k, a).tracer.y);
    // Only the path up to 90 degrees counts here, unlike the local H above, which ran on to 120.
    c.H = yMax - c.yStart;

    // With an H of 200 the tracer must stand at least 160 above its start at 90 degrees.
    if (!straight && Link_XY(k, 90).tracer.y - c.yStart < 0.8f * c.H) return false;
    return true;
}

float heightPerStroke(const Candidate& c) {
    const float stroke = c.xMax - c.xMin;
    return stroke > 0 ? 100 * c.H / stroke : 0.0f;
}

// The ratios and the height per stroke are kept whole, so that the list
// shows and sorts them as they are (L1/R1 1.15 and 1.2 apart); the lengths
// and angles are rounded as the candidate is drawn again from them.
void writeRow(int row, const Candidate& c, int columns) {
    fw::D_(row, 1) = c.l1r1;
    fw::D_(row, 2) = fw::Pround(c.link.L1, 1);
    fw::D_(row, 3) = c.retio;
    fw::D_(row, 4) = fw::Pround(c.link.L2, 1);
    fw::D_(row, 5) = fw::Pround(c.start, 1);
    fw::D_(row, 6) = fw::Pround(c.end, 1);
    // Clears what an earlier sweep left in the columns in between; it must precede the write to
    // column 7, which it also zeroes.
    for (int j = 7; j < kColR2R1; ++j) fw::D_(row, j) = 0;
    if (columns >= kRankedColumns) fw::D_(row, 7) = heightPerStroke(c);
    fw::D_(row, kColR2R1) = c.r2r1;
    fw::D_(row, kColR1) = c.link.R1;
}

// Rebuilds from the rounded lengths in the row, not from the ratios. Start and End are copied
// after the build because plainCandidate sets them to 60 and 120. xMax, xMin, yStart and H are not
// restored, and a row with no positive R1 or L1 is refused.
bool rowCandidate(int row, bool ranked, Candidate& c) {
    const float R1 = fw::D_(row, kColR1);
    const float L1 = fw::D_(row, 2);
    const float L2 = fw::D_(row, 4);
    const float r2r1 = fw::D_(row, kColR2R1);
    if (!(R1 > 0) || !(L1 > 0)) return false;
    if (ranked)
        rankedCandidate(R1, L1, L2, r2r1, c);
    else if (!plainCandidate(R1, L1, L2, r2r1, c))
        return false;
    c.l1r1 = fw::D_(row, 1);
    c.retio = fw::D_(row, 3);
    c.start = fw::D_(row, 5);
    c.end = fw::D_(row, 6);
    return true;
}

SweepReport Calc_Sweep(const SweepInputs& in, const SweepHooks& hooks) {
    return runLoops(in, hooks, kPlainColumns, [](float R1, float L1, float L2, float r2r1, Candidate& c) {
        return plainCandidate(R1, L1, L2, r2r1, c);
    });
}

SweepReport Calc_Rank(const SweepInputs& in, const SweepHooks& hooks) {
    return runLoops(in, hooks, kRankedColumns, [&hooks](float R1, float L1, float L2, float r2r1, Candidate& c) {
        rankedCandidate(R1, L1, L2, r2r1, c);
        // The hook sees the finished geometry, but start and end are still the default 60 and 120
        // until accept has searched for them.
        if (hooks.considered) hooks.considered(c);
        return accept(c);
    });
}

std::vector<Point> tracerPath(const Candidate& c, bool draw) {
    std::vector<Point> points;
    // An empty crank range draws its one position.
    const std::vector<float> angles = c.end > c.start ? angle_steps::evenAngles(c.start, c.end, 20)
                                                      : std::vector<float>{c.start};
    for (float a : angles) points.push_back((draw ? Link_Draw(c.link, a) : Link_XY(c.link, a)).tracer);
    return points;
}

}  // namespace extended_coupler
