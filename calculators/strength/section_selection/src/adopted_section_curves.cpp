// The adopted section's stress and deflection along the beam.
#include <algorithm>
#include <cstddef>

#include "adopted_section_layout.h"
#include "beam_solvers/beam_si.h"
#include "beam_solvers/true_extremes.h"
#include "drawing/lines.h"
#include "fw/pens.h"
#include "fw/rounding.h"
#include "fw/sorting.h"
#include "fw/tables.h"
#include "fw/trig.h"

namespace section_selection::adopted {
namespace {

constexpr int kSteps = 32;         // equal steps of the evaluation grid
constexpr float kCurve = fw::pens::kRed;
constexpr float kCurveHeight = 5;  // drawn height of the largest value

void solve(const BeamLayout& b, float x) {
    if (b.cantilever)
        beam_si::Beam_45_SI(x);
    else
        beam_si::Beam_15_SI(x);
}

// The grid of 32 equal steps from the left end, the supports, mid-span and
// the right end into V_ (column 1, count in row 0), sorted.
int fillEvaluationPoints(const BeamLayout& b) {
    const float step = b.L / kSteps;
    fw::V_(1, 1) = 0;
    for (int i = 2; i <= kSteps; ++i) fw::V_(i, 1) = fw::V_(i - 1, 1) + step;
    int n = kSteps;
    if (!b.cantilever) {
        fw::V_(++n, 1) = beam_si::U12;
        fw::V_(++n, 1) = beam_si::U12 + beam_si::U24 / 2;
        fw::V_(++n, 1) = beam_si::U12 + beam_si::U24;
    }
    fw::V_(++n, 1) = b.L;
    fw::V_(0, 0) = static_cast<float>(n);
    fw::V_(0, 1) = 1;
    fw::Sort_V(1, n, 1, 1);
    return n;
}

// The points of V_ and the places of the beam's true extremes, so that a
// peak between grid points (under a load) is solved and drawn too.
std::vector<float> pointsWithPeaks(const BeamLayout& b, int n, const beam_si::TrueExtremes& peaks) {
    std::vector<float> points;
    for (int i = 1; i <= n; ++i) points.push_back(fw::V_(i, 1));
    for (const float at : {peaks.momentMaxAt, peaks.momentMinAt, peaks.deflectionMaxAt, peaks.deflectionMinAt})
        if (at >= 0 && at <= b.L) points.push_back(at);
    std::stable_sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

}  // namespace

bool solveCurves(const BeamLayout& b, Curves& c) {
    const int n = fillEvaluationPoints(b);
    const beam_si::TrueExtremes peaks = b.cantilever ? beam_si::Mend_45() : beam_si::Mend_15();
    if (!peaks.ok) {
        // One call tells the user why the beam cannot be solved.
        solve(b, 0);
        return false;
    }
    c = Curves{};
    c.points = pointsWithPeaks(b, n, peaks);
    const double zx = beam_si::Zx;
    for (const float x : c.points) {
        solve(b, x);
        const float s = fw::Pround_Sig(beam_si::Moment_(0, 0) / zx, 3);
        const float d = fw::Pround_Sig(beam_si::Defl_(0, 0), 3);
        c.stress.push_back(s);
        c.deflection.push_back(d);
        c.stressMax = std::max(c.stressMax, s);
        c.stressMin = std::min(c.stressMin, s);
        c.deflectionMax = std::max(c.deflectionMax, d);
        c.deflectionMin = std::min(c.deflectionMin, d);
    }
    c.stressMax = std::max(c.stressMax, fw::Pround_Sig(peaks.momentMax / zx, 3));
    c.stressMin = std::min(c.stressMin, fw::Pround_Sig(peaks.momentMin / zx, 3));
    c.deflectionMax = std::max(c.deflectionMax, fw::Pround_Sig(peaks.deflectionMax, 3));
    c.deflectionMin = std::min(c.deflectionMin, fw::Pround_Sig(peaks.deflectionMin, 3));
    beam_si::Stress_max = static_cast<float>(fw::Max2(-c.stressMin, c.stressMax));
    beam_si::Defl_max = static_cast<float>(fw::Max2(-c.deflectionMin, c.deflectionMax));
    return true;
}

void drawCurves(const BeamLayout& b, const Curves& c) {
    const auto curve = [&](const std::vector<float>& values, float base, float scale) {
        if (!(scale > 0)) return;
        const float k = kCurveHeight / scale;
        for (std::size_t i = 1; i < c.points.size(); ++i)
            drawing::Gi(kCurve, b.at(c.points[i - 1]), base + k * values[i - 1], b.at(c.points[i]),
                        base + k * values[i]);
    };
    curve(c.stress, b.ys, beam_si::Stress_max);
    curve(c.deflection, b.yd, beam_si::Defl_max);
}

}  // namespace section_selection::adopted
