#include "extremes.h"

#include <algorithm>
#include <cmath>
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

void momentExtremes(const Beam& beam, const std::vector<double>& xs, Tracker& m) {
    const double end = beam.length();
    double shearRight = 0;  // right of the previous breakpoint
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const double x = xs[k];
        if (x > 0) {
            const Effect left = beam.total(x, Side::Left);
            m.take(left.M, x);
            // Inside the stretch before x the shear is linear: its zero is a peak.
            if (k > 0 && changesSign(shearRight, left.V)) {
                const double x0 = xs[k - 1] + (x - xs[k - 1]) * shearRight / (shearRight - left.V);
                m.take(beam.total(x0, Side::Right).M, x0);
            }
        }
        if (x < end || xs.size() == 1) {
            const Effect right = beam.total(x, Side::Right);
            m.take(right.M, x);
            shearRight = right.V;
        }
    }
}

void deflectionExtremes(const Beam& beam, std::vector<double> xs, Tracker& y) {
    const double end = beam.length();
    if (!(end > 0 && std::isfinite(end))) return;  // no beam to sample
    for (int i = 1; i < kDeflectionGridSteps; ++i) xs.push_back(end * i / kDeflectionGridSteps);
    std::sort(xs.begin(), xs.end());
    double prevX = 0, prevSlope = 0;
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const double x = xs[k];
        const Effect e = beam.total(x, Side::Right);
        y.take(e.y, x);
        if (k > 0 && changesSign(prevSlope, e.th)) {
            // The slope is continuous: halve the step until the zero is pinned.
            double lo = prevX, hi = x, slopeLo = prevSlope;
            for (int i = 0; i < 60 && hi - lo > 1e-9 * (1 + end); ++i) {
                const double mid = (lo + hi) / 2;
                const double s = beam.total(mid, Side::Right).th;
                if (changesSign(slopeLo, s) || s == 0) {
                    hi = mid;
                } else {
                    lo = mid;
                    slopeLo = s;
                }
            }
            const double x0 = (lo + hi) / 2;
            y.take(beam.total(x0, Side::Right).y, x0);
        }
        prevX = x;
        prevSlope = e.th;
    }
}

}  // namespace

Extremes extremesOf(const Beam& beam) {
    const std::vector<double> xs = beam.breakpoints();
    Tracker m, y;
    momentExtremes(beam, xs, m);
    deflectionExtremes(beam, xs, y);
    return {m.max, m.maxAt, m.min, m.minAt, y.max, y.maxAt, y.min, y.minAt};
}

}  // namespace beam_core
