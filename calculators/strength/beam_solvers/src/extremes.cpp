#include "extremes.h"

#include <algorithm>
#include <vector>

namespace beam_core {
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

// The place between lo and hi where a continuous value of the beam passes
// zero, found by halving; f(lo) is known to differ in sign from the value
// at hi.
template <class F>
double zeroBetween(double lo, double hi, double atLo, double length, F f) {
    for (int i = 0; i < 60 && hi - lo > 1e-9 * (1 + length); ++i) {
        const double mid = (lo + hi) / 2;
        const double v = f(mid);
        if (changesSign(atLo, v) || v == 0) {
            hi = mid;
        } else {
            lo = mid;
            atLo = v;
        }
    }
    return (lo + hi) / 2;
}

// Shear limits on both sides of every breakpoint; the moment there and at
// every zero of the shear, which is linear between breakpoints.
void shearAndMoment(const Beam& beam, const std::vector<double>& xs, Tracker& v, Tracker& m) {
    const double end = beam.length();
    double shearRight = 0;  // right of the previous breakpoint
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const double x = xs[k];
        if (x > 0) {
            const Effect left = beam.total(x, Side::Left);
            v.take(left.V, x);
            m.take(left.M, x);
            if (k > 0 && changesSign(shearRight, left.V)) {
                const double x0 = xs[k - 1] + (x - xs[k - 1]) * shearRight / (shearRight - left.V);
                m.take(beam.total(x0, Side::Right).M, x0);
            }
        }
        if (x < end || xs.size() == 1) {
            const Effect right = beam.total(x, Side::Right);
            v.take(right.V, x);
            m.take(right.M, x);
            shearRight = right.V;
        }
    }
}

// Deflection and slope on the breakpoints and a fine grid; the deflection
// also where the slope passes zero, the slope where the moment does.
void deflectionAndSlope(const Beam& beam, std::vector<double> xs, Tracker& y, Tracker& th) {
    const double end = beam.length();
    for (int i = 1; i < kDeflectionGridSteps; ++i) xs.push_back(end * i / kDeflectionGridSteps);
    std::sort(xs.begin(), xs.end());
    Effect prev{};
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const double x = xs[k];
        const Effect e = beam.total(x, Side::Right);
        y.take(e.y, x);
        th.take(e.th, x);
        if (k > 0) {
            const double lo = xs[k - 1];
            if (changesSign(prev.th, e.th)) {
                const double x0 =
                    zeroBetween(lo, x, prev.th, end, [&](double s) { return beam.total(s, Side::Right).th; });
                y.take(beam.total(x0, Side::Right).y, x0);
            }
            if (changesSign(prev.M, beam.total(x, Side::Left).M)) {
                const double x0 =
                    zeroBetween(lo, x, prev.M, end, [&](double s) { return beam.total(s, Side::Right).M; });
                th.take(beam.total(x0, Side::Right).th, x0);
            }
        }
        prev = e;
    }
}

}  // namespace

Extremes extremesOf(const Beam& beam) {
    const std::vector<double> xs = beam.breakpoints();
    Tracker v, m, y, th;
    shearAndMoment(beam, xs, v, m);
    deflectionAndSlope(beam, xs, y, th);
    return {v.max, v.maxAt, v.min, v.minAt, m.max,  m.maxAt,  m.min,  m.minAt,
            y.max, y.maxAt, y.min, y.minAt, th.max, th.maxAt, th.min, th.minAt};
}

}  // namespace beam_core
