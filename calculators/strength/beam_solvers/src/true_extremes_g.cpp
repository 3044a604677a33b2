#include "beam_solvers/true_extremes_g.h"

#include <algorithm>
#include <vector>

#include "beam_solvers/beam_g.h"
#include "editions.h"
#include "extremes.h"
#include "fw/convert.h"
#include "solver.h"

namespace beam_g {
namespace {

struct Tracker {
    double max = 0, maxAt = 0, min = 0, minAt = 0;
    bool any = false;
    void take(double v, double x) {
        if (!any || v > max) max = v, maxAt = x;
        if (!any || v < min) min = v, minAt = x;
        any = true;
    }
};

bool changesSign(double a, double b) { return (a > 0 && b < 0) || (a < 0 && b > 0); }

// Shear is linear between breakpoints: its extremes are the limits on
// either side of one.
Tracker shearExtremes(const beam_core::Beam& beam, const std::vector<double>& xs) {
    Tracker v;
    const double end = beam.length();
    for (double x : xs) {
        if (x > 0) v.take(beam.total(x, beam_core::Side::Left).V, x);
        if (x < end) v.take(beam.total(x, beam_core::Side::Right).V, x);
    }
    return v;
}

// The slope is continuous and its derivative is the moment: it peaks at the
// ends, at a breakpoint where the moment jumps across zero, or where the
// moment passes zero between two samples (found by halving).
Tracker slopeExtremes(const beam_core::Beam& beam, std::vector<double> xs) {
    using beam_core::Side;
    const double end = beam.length();
    for (int i = 1; i < beam_core::kDeflectionGridSteps; ++i) xs.push_back(end * i / beam_core::kDeflectionGridSteps);
    std::sort(xs.begin(), xs.end());
    Tracker th;
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const double x = xs[k];
        th.take(beam.total(x, Side::Right).th, x);
        if (k == 0) continue;
        double lo = xs[k - 1], hi = x;
        double mLo = beam.total(lo, Side::Right).M;
        if (!changesSign(mLo, beam.total(hi, Side::Left).M)) continue;
        for (int i = 0; i < 60 && hi - lo > 1e-9 * (1 + end); ++i) {
            const double mid = (lo + hi) / 2;
            const double m = beam.total(mid, Side::Right).M;
            if (changesSign(mLo, m) || m == 0) {
                hi = mid;
            } else {
                lo = mid;
                mLo = m;
            }
        }
        const double x0 = (lo + hi) / 2;
        th.take(beam.total(x0, Side::Right).th, x0);
    }
    return th;
}

const beam_core::Model& model() {
    static const beam_core::Model kModel{YM,   U12,    U24,     U45,   nullptr, &Ix,    Ix12,    Ix24,
                                         Ix45, Shear_, Moment_, Defl_, Slope_,  React_, nullptr, nullptr};
    return kModel;
}

TrueExtremes extremesFor(const beam_core::Edition& edition) {
    beam_core::Prepared p = beam_core::prepare(edition, model(), beam_core::Mode::Silent);
    if (!p.ok) return {};
    // A row of no kind ends a two-support call; the rows after it never count.
    if (p.stopRow >= 0) return {};
    const beam_core::Beam& beam = p.beam;
    const std::vector<double> xs = beam.breakpoints();
    const beam_core::Extremes x = beam_core::extremesOf(beam);
    const Tracker v = shearExtremes(beam, xs);
    const Tracker th = slopeExtremes(beam, xs);
    using fw::CSng;
    // The tables store moments in kgf*m, hogging positive: the most hogging
    // moment is the table's maximum.
    return {true,
            CSng(v.max),
            CSng(v.maxAt),
            CSng(v.min),
            CSng(v.minAt),
            CSng(-x.momentMin / 1000),
            CSng(x.momentMinAt),
            CSng(-x.momentMax / 1000),
            CSng(x.momentMaxAt),
            CSng(x.deflectionMax),
            CSng(x.deflectionMaxAt),
            CSng(x.deflectionMin),
            CSng(x.deflectionMinAt),
            CSng(th.max),
            CSng(th.maxAt),
            CSng(th.min),
            CSng(th.minAt)};
}

}  // namespace

TrueExtremes Mend_15() { return extremesFor(beam_core::kBeam15G); }
TrueExtremes Mend_45() { return extremesFor(beam_core::kBeam45G); }

}  // namespace beam_g
