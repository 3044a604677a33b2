#include "beam_cases.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "fw/convert.h"
#include "fw/number_text.h"

namespace flexure_case_workbench {
namespace {

using std::abs;
using std::pow;
using std::sqrt;

const double kSqrt3 = sqrt(3.0);
const double kSqrt5 = sqrt(5.0);

double sq(double v) { return v * v; }
double cube(double v) { return v * v * v; }
// The one of larger magnitude, with its sign (the first of equal
// magnitudes). Every maximum is chosen so: an upward load's maximum is the
// mirror of the downward one's.
double larger(double a, double b) { return abs(b) > abs(a) ? b : a; }

// The place in [a, b] where score is highest: a scan of the stretch, then
// the best sample narrowed down by golden sections (the sample itself when
// narrowing finds nothing higher). A later sample displaces an earlier one
// only when clearly higher, so of two equal peaks the left one is taken.
double placeOfHighest(const std::function<double(double)>& score, double a, double b) {
    constexpr int kSamples = 400;
    const double h = (b - a) / kSamples;
    int best = 0;
    double high = score(a);
    for (int k = 1; k <= kSamples; ++k) {
        const double v = score(a + k * h);
        if (v > high + 1e-9 * abs(high)) {
            best = k;
            high = v;
        }
    }
    double lo = a + std::max(best - 1, 0) * h, hi = a + std::min(best + 1, kSamples) * h;
    const double g = (sqrt(5.0) - 1) / 2;
    double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    double f1 = score(x1), f2 = score(x2);
    while (hi - lo > 1e-9 * (b - a)) {
        if (f1 < f2) {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = score(x2);
        } else {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = score(x1);
        }
    }
    const double narrowed = (lo + hi) / 2;
    return score(narrowed) > high ? narrowed : a + best * h;
}

// The value of largest magnitude of f over [a, b], with its sign (of two
// equal peaks, an antisymmetric curve, the left one).
double peakOver(const std::function<double(double)>& f, double a, double b) {
    return f(placeOfHighest([&f](double x) { return abs(f(x)); }, a, b));
}

// The highest value of f over [a, b], its knots (where it jumps or the
// table lists a point) looked at as well.
double highestOver(const std::function<double(double)>& f, double a, double b, const std::vector<double>& knots) {
    double high = f(placeOfHighest(f, a, b));
    for (double x : knots)
        if (x >= a && x <= b) high = std::max(high, f(x));
    return high;
}

// ---- deflection formulas that Ax and the values at x share ----

// Case 11: the unloaded stretch s from its end, with a the loaded length's
// distance from that end and b its distance from the other end.
double case11Outer(const CaseInput& in, double s, double a, double b) {
    const double L = in.L, la = L - a;
    return -(in.w / (24 * in.EI())) * (2 * (sq(b) - sq(la)) * cube(s) / L +
                                       (sq(la) * (sq(L) + 2 * a * L - sq(a)) - sq(b) * (2 * sq(L) - sq(b))) * s / L);
}
double case11Loaded(const CaseInput& in, double x) {
    const double L = in.L, L1 = in.L1, L2 = in.L2, L3 = in.L3;
    const double c = L3 * (L2 + L3 / 2) / L, g = (L1 + L3 / 2) * (L + L2 + L3 / 2);
    return -(in.w / (6 * in.EI())) * (c * x * (g - sq(L3) / 4 - sq(x)) + pow(x - L1, 4) / 4);
}
double case11Y(const CaseInput& in, double x) {
    if (x < in.L1) return case11Outer(in, x, in.L1, in.L2);
    if (x <= in.L1 + in.L3) return case11Loaded(in, x);
    return case11Outer(in, in.L - x, in.L2, in.L1);
}
double case15Y(const CaseInput& in, double x) {
    const double L = in.L, k = in.Mo / (6 * in.EI() * L);
    if (x <= in.L1) return -k * x * (sq(L) - 3 * sq(in.L2) - sq(x));
    const double xr = L - x;
    return k * xr * (sq(L) - 3 * sq(in.L1) - sq(xr));
}
double case18Y(const CaseInput& in, double x) {
    const double L = in.L, L1 = in.L1, L2 = in.L2, EI = in.EI();
    if (x <= L1) return -(in.W * sq(L2) * sq(x) / (6 * EI * L)) * (3 * L1 / L - (3 * L1 + L2) * x / sq(L));
    const double xr = L - x;
    return -(in.W * sq(L1) * sq(xr) / (6 * EI * L)) * (3 * L2 / L - (3 * L2 + L1) * xr / sq(L));
}
double case20Y(const CaseInput& in, double x) {
    const double L = in.L, L1 = in.L1, L2 = in.L2, EI = in.EI();
    if (x <= L1) return (L2 * in.Mo * sq(x) / (2 * EI * L)) * (1 - 3 * L1 / L + 2 * L1 * x / sq(L));
    const double xr = L - x;
    return -(L1 * in.Mo * sq(xr) / (2 * EI * L)) * (1 - 3 * L2 / L + 2 * L2 * xr / sq(L));
}
double case21Y(const CaseInput& in, double x) {
    const double L = in.L, k = in.W * cube(L) / (32 * in.EI());
    if (x <= L / 2) return -k * (x / L - 5 * cube(x) / (3 * cube(L)));
    return -k * (5 * x / L - 2.0 / 3 - 8 * sq(x) / sq(L) + 11 * cube(x) / (3 * cube(L)));
}

// Case 16: the end moments M1 (left) and M2 (right).
double case16Y(const CaseInput& in, double x) {
    const double M1 = in.M1, M2 = in.M2, L = in.L;
    return (L * x / (6 * in.EI())) * (2 * M1 + M2 - 3 * M1 * x / L + (M1 - M2) * sq(x) / sq(L));
}
double case16I(const CaseInput& in, double x) {
    const double M1 = in.M1, M2 = in.M2, L = in.L;
    return (L / (6 * in.EI())) * (2 * M1 + M2 - 6 * M1 * x / L + 3 * (M1 - M2) * sq(x) / sq(L));
}

using Deflection = double (*)(const CaseInput&, double);

Deflection ownDeflection(int typ) {
    switch (typ) {
        case 11: return case11Y;
        case 15: return case15Y;
        case 18: return case18Y;
        case 20: return case20Y;
        case 21: return case21Y;
        default: return nullptr;
    }
}

double slope(Deflection y, const CaseInput& in, double x) {
    double x1 = x - 0.5;
    if (x == 0) x1 = 0;
    if (x == in.L) x1 = in.L - 1;
    return y(in, x1 + 1) - y(in, x1);
}

// Case 20's moment left of (and at) the load and right of it.
double case20M(const CaseInput& in, double x, bool right) {
    const double L = in.L, L1 = in.L1, L2 = in.L2;
    if (!right) return -(L2 * in.Mo / cube(L)) * (L * (3 * L1 - L) - 6 * L1 * x);
    return (L1 * in.Mo / cube(L)) * (L * (3 * L2 - L) - 6 * L2 * (L - x));
}

// ---- the cases ----

struct Case {
    CaseMaxima (*maxima)(const CaseInput&);
    PointValues (*at)(const CaseInput&, double x);
};

// clang-format off
const std::array<Case, kFormulaCases> kCases{{
    // 1 cantilever, point load at the free end
    {[](const CaseInput& in) {
         const double W = in.W, L = in.L, EI = in.EI();
         return CaseMaxima{.R2 = W, .Fmax = W, .Mmax = W * L, .dmax = -W * cube(L) / (3 * EI), .imax = W * sq(L) / (2 * EI)};
     },
     [](const CaseInput& in, double x) {
         const double W = in.W, L = in.L, EI = in.EI();
         return PointValues{W, W * x, -(W * cube(L) / (3 * EI)) * (1 - 3 * x / (2 * L) + cube(x) / (2 * cube(L))),
                            (W * sq(L) / (2 * EI)) * (1 - sq(x) / sq(L))};
     }},
    // 2 cantilever, point load at L1 from the free end
    {[](const CaseInput& in) {
         const double W = in.W, L1 = in.L1, L2 = in.L2, EI = in.EI();
         const double d1 = W * cube(L2) / (3 * EI), t1 = W * sq(L2) / (2 * EI);
         return CaseMaxima{.R2 = W, .Fmax = W, .Mmax = W * L2, .dmax = -d1 * (1 + 3 * L1 / (2 * L2)), .imax = t1};
     },
     [](const CaseInput& in, double x) {
         const double W = in.W, L1 = in.L1, L2 = in.L2, EI = in.EI();
         const double d1 = W * cube(L2) / (3 * EI), t1 = W * sq(L2) / (2 * EI);
         // The free stretch left of the load turns rigidly with the load point.
         if (x <= L1) return PointValues{0, 0, -d1 - t1 * (L1 - x), t1};
         const double u = x - L1;
         return PointValues{W, W * u, -d1 * (1 - 3 * u / (2 * L2) + cube(u) / (2 * cube(L2))), t1 * (1 - sq(u) / sq(L2))};
     }},
    // 3 cantilever, uniform load
    {[](const CaseInput& in) {
         const double w = in.w, L = in.L, EI = in.EI();
         return CaseMaxima{.R2 = w * L, .Fmax = w * L, .Mmax = w * sq(L) / 2, .dmax = -w * pow(L, 4) / (8 * EI),
                           .imax = w * cube(L) / (6 * EI)};
     },
     [](const CaseInput& in, double x) {
         const double w = in.w, L = in.L, EI = in.EI();
         const double d0 = w * pow(L, 4) / (8 * EI), t0 = w * cube(L) / (6 * EI);
         return PointValues{w * x, w * sq(x) / 2, -d0 * (1 - 4 * x / (3 * L) + pow(x, 4) / (3 * pow(L, 4))),
                            t0 * (1 - cube(x) / cube(L))};
     }},
    // 4 cantilever, triangular load rising to the fixed end
    {[](const CaseInput& in) {
         const double W = in.W, L = in.L, EI = in.EI();
         return CaseMaxima{.R2 = W, .Fmax = W, .Mmax = W * L / 3, .dmax = -W * cube(L) / (15 * EI),
                           .imax = W * sq(L) / (12 * EI)};
     },
     [](const CaseInput& in, double x) {
         const double W = in.W, L = in.L, EI = in.EI();
         return PointValues{W * sq(x) / sq(L), W * cube(x) / (3 * sq(L)),
                            -(W * cube(L) / (15 * EI)) * (1 - 5 * x / (4 * L) + pow(x, 5) / (4 * pow(L, 5))),
                            (W * sq(L) / (12 * EI)) * (1 - pow(x, 4) / pow(L, 4))};
     }},
    // 5 cantilever, moment at the free end
    {[](const CaseInput& in) {
         const double Mo = in.Mo, L = in.L, EI = in.EI();
         return CaseMaxima{.Fmax = 0.00001, .Mmax = Mo, .dmax = -Mo * sq(L) / (2 * EI), .imax = Mo * L / EI};
     },
     [](const CaseInput& in, double x) {
         const double Mo = in.Mo, L = in.L, EI = in.EI();
         return PointValues{0, Mo, -(Mo / (2 * EI)) * sq(x - L), (Mo / EI) * (L - x)};
     }},
    // 6 simply supported, point load at mid-span
    {[](const CaseInput& in) {
         const double W = in.W, L = in.L, EI = in.EI();
         return CaseMaxima{.R1 = W / 2, .R2 = W / 2, .Fmax = -W / 2, .Mmax = W * L / 4,
                           .dmax = -W * cube(L) / (48 * EI), .imax = -W * sq(L) / (16 * EI)};
     },
     [](const CaseInput& in, double x) {
         const double W = in.W, L = in.L, EI = in.EI();
         const double d0 = W * cube(L) / (48 * EI), t0 = W * sq(L) / (16 * EI);
         if (x <= L / 2)
             return PointValues{-W / 2, -W * x / 2, -d0 * (3 * x / L - 4 * cube(x) / cube(L)), -t0 * (1 - 4 * sq(x) / sq(L))};
         const double xr = L - x;
         return PointValues{W / 2, -W * xr / 2, -d0 * (3 * xr / L - 4 * cube(xr) / cube(L)), t0 * (1 - 4 * sq(xr) / sq(L))};
     }},
    // 7 simply supported, point load at L1 >= L/2
    {[](const CaseInput& in) {
         const double W = in.W, L = in.L, L1 = in.L1, L2 = in.L2, EI = in.EI();
         return CaseMaxima{.R1 = W * L2 / L, .R2 = W * L1 / L, .Fmax = -W * L1 / L, .Mmax = -W * L1 * L2 / L,
                           .dmax = -W * L2 * pow(sq(L) - sq(L2), 1.5) / (9 * kSqrt3 * EI * L),
                           .imax = W * L1 * (sq(L) - sq(L1)) / (6 * EI * L)};
     },
     [](const CaseInput& in, double x) {
         const double W = in.W, L = in.L, L1 = in.L1, L2 = in.L2, EI = in.EI();
         const double d0 = W * sq(L1) * sq(L2) / (6 * EI * L);
         if (x <= L1) {
             const double ta = W * L1 * sq(L2) / (6 * EI * L);
             return PointValues{-W * L2 / L, -W * L2 * x / L, -d0 * (2 * x / L1 + x / L2 - cube(x) / (sq(L1) * L2)),
                                -ta * (2 + L1 / L2 - 3 * sq(x) / (L1 * L2))};
         }
         const double xr = L - x, tb = W * L2 * sq(L1) / (6 * EI * L);
         return PointValues{W * L1 / L, -W * L1 * xr / L, -d0 * (2 * xr / L2 + xr / L1 - cube(xr) / (sq(L2) * L1)),
                            tb * (2 + L2 / L1 - 3 * sq(xr) / (L1 * L2))};
     }},
    // 8 overhang L1 at the left, span L2, point load at the free end
    {[](const CaseInput& in) {
         const double W = in.W, L = in.L, L1 = in.L1, L2 = in.L2, EI = in.EI();
         const double t1 = W * sq(L1) / (2 * EI);
         return CaseMaxima{.R1 = W * L / L2, .R2 = -W * L1 / L2, .Fmax = larger(W, W * L1 / L2), .Mmax = W * L1,
                           .dmax = larger(-W * sq(L1) * L / (3 * EI), W * L1 * sq(L2) / (16 * EI)),
                           .imax = t1 * (1 + 2 * L2 / (3 * L1))};
     },
     [](const CaseInput& in, double x) {
         const double W = in.W, L = in.L, L1 = in.L1, L2 = in.L2, EI = in.EI();
         const double d1 = W * cube(L1) / (3 * EI), t1 = W * sq(L1) / (2 * EI), ts = W * L1 * L2 / (6 * EI);
         if (x <= L1)
             return PointValues{-W, W * x, -d1 * (L / L1 - (1.5 + L2 / L1) * x / L1 + cube(x) / (2 * cube(L1))),
                                -t1 * (1 + 2 * L2 / (3 * L1) - sq(x) / sq(L1))};
         const double u = x - L1;
         return PointValues{W * L1 / L2, W * L1 * (L - x) / L2, ts * u * (2 - 3 * u / L2 + sq(u) / sq(L2)),
                            -ts * (2 - 6 * u / L2 + 3 * sq(u) / sq(L2))};
     }},
    // 9 two overhangs L1, span L2, point loads at both free ends
    {[](const CaseInput& in) {
         const double W = in.W, L1 = in.L1, L2 = in.L2, EI = in.EI();
         const double d1 = W * cube(L1) / (6 * EI);
         return CaseMaxima{.R1 = W, .R2 = W, .Fmax = W, .Mmax = W * L1,
                           .dmax = larger(-d1 * (3 * L2 / L1 + 2), W * L1 * sq(L2) / (8 * EI)),
                           .imax = W * L1 * (L1 + L2) / (2 * EI)};
     },
     [](const CaseInput& in, double x) {
         const double W = in.W, L = in.L, L1 = in.L1, L2 = in.L2, EI = in.EI();
         const double d1 = W * cube(L1) / (6 * EI), t1 = W * sq(L1) / (2 * EI);
         auto overhang = [&](double s) {
             return -d1 * (cube(s) / cube(L1) - 3 * (L1 + L2) * s / sq(L1) + 3 * L2 / L1 + 2);
         };
         auto overhangSlope = [&](double s) { return t1 * (1 + L2 / L1 - sq(s) / sq(L1)); };
         if (x <= L1) return PointValues{W, W * x, overhang(x), overhangSlope(x)};
         if (x <= L - L1)
             return PointValues{0, W * L1, (W * L1 * L2 * (x - L1) / (2 * EI)) * (1 - (x - L1) / L2),
                                overhangSlope(x) + W * sq(x - L1) / (2 * EI)};
         const double xr = L - x;
         return PointValues{-W, W * xr, overhang(xr), -overhangSlope(xr)};
     }},
    // 10 simply supported, uniform load
    {[](const CaseInput& in) {
         const double w = in.w, L = in.L, EI = in.EI();
         return CaseMaxima{.R1 = w * L / 2, .R2 = w * L / 2, .Fmax = w * L / 2, .Mmax = -w * sq(L) / 8,
                           .dmax = -5 * w * pow(L, 4) / (384 * EI), .imax = w * cube(L) / (24 * EI)};
     },
     [](const CaseInput& in, double x) {
         const double w = in.w, L = in.L, EI = in.EI();
         const double d0 = w * pow(L, 4) / (24 * EI), t0 = w * cube(L) / (24 * EI);
         return PointValues{w * x - w * L / 2, (w * x / 2) * (x - L),
                            -d0 * (x / L - 2 * cube(x) / cube(L) + pow(x, 4) / pow(L, 4)),
                            -t0 * (1 - 6 * sq(x) / sq(L) + 4 * cube(x) / cube(L))};
     }},
    // 11 simply supported, uniform load over L3 from L1
    {[](const CaseInput& in) {
         const double w = in.w, L = in.L, L1 = in.L1, L2 = in.L2, L3 = in.L3;
         const double R1 = w * L3 * (L2 + L3 / 2) / L, R2 = w * L3 * (L1 + L3 / 2) / L;
         // The deflection of largest magnitude over the span, with its sign:
         // downward under a downward load, upward under an upward one.
         const double dmax = peakOver([&in](double x) { return case11Y(in, x); }, 0, L);
         return CaseMaxima{.R1 = R1, .R2 = R2, .Fmax = larger(R1, R2),
                           .Mmax = -(w * L3 / L) * (L2 + L3 / 2) * (L1 + (2 * L2 * L3 + sq(L3)) / (4 * L)),
                           .dmax = dmax,
                           .imax = larger(abs(slope(case11Y, in, 0)), abs(slope(case11Y, in, L)))};
     },
     [](const CaseInput& in, double x) {
         const double w = in.w, L = in.L, L1 = in.L1, L2 = in.L2, L3 = in.L3, EI = in.EI();
         const double R1 = w * L3 * (L2 + L3 / 2) / L, R2 = w * L3 * (L1 + L3 / 2) / L;
         if (x < L1) return PointValues{-R1, -R1 * x, case11Y(in, x), slope(case11Y, in, x)};
         if (x <= L1 + L3) {
             const double c = L3 * (L2 + L3 / 2) / L, g = (L1 + L3 / 2) * (L + L2 + L3 / 2);
             return PointValues{w * (x - L1) - R1, -(R1 * x - w * sq(x - L1) / 2), case11Y(in, x),
                                -(w / (6 * EI)) * (c * (g - sq(L3) / 4 - 3 * sq(x)) + cube(x - L1))};
         }
         return PointValues{R2, -R2 * (L - x), case11Y(in, x), slope(case11Y, in, x)};
     }},
    // 12 two overhangs L1, span L2, uniform load
    {[](const CaseInput& in) {
         const double w = in.w, L = in.L, L1 = in.L1, L2 = in.L2, EI = in.EI();
         const double t0 = w * cube(L) / (24 * EI), r = L1 / L;
         const double Fa = w * L1, Fb = w * L2 / 2;
         return CaseMaxima{
             .R1 = w * L / 2, .R2 = w * L / 2, .Fa = Fa, .Fb = Fb, .Fmax = larger(Fa, Fb),
             .Mmax = larger(abs(w * sq(L1) / 2), abs((w * sq(L) / 2) * (0.25 - r))),
             .dmax = larger(-(w * L1 / (24 * EI)) * (3 * cube(L1) + 6 * sq(L1) * L2 - cube(L2)),
                            -(w * sq(L2) / (384 * EI)) * (5 * sq(L2) - 24 * sq(L1))),
             .imax = larger(abs(t0 * (1 - 6 * r + 6 * sq(r))), abs(t0 * (1 - 6 * r + 6 * sq(r) + 4 * cube(r))))};
     },
     [](const CaseInput& in, double x) {
         const double w = in.w, L = in.L, L1 = in.L1, L2 = in.L2, EI = in.EI();
         const double d0 = w * pow(L, 4) / (24 * EI), t0 = w * cube(L) / (24 * EI), r = L1 / L;
         const double k = 6 * sq(L1) / cube(L) - 6 * L1 / sq(L) + 1 / L;
         const double c = pow(r, 4) + 6 * cube(r) - 6 * sq(r) + r;
         auto overhang = [&](double s) { return -d0 * (pow(s, 4) / pow(L, 4) + k * s - c); };
         auto overhangSlope = [&](double s) { return t0 * (1 - 6 * r + 6 * sq(r) + 4 * cube(s) / cube(L)); };
         if (x <= L1) return PointValues{w * x, w * sq(x) / 2, overhang(x), -overhangSlope(x)};
         if (x <= L1 + L2) {
             const double u = x - L1;
             return PointValues{w * (x - L / 2), (w / 2) * (sq(L1) - L2 * u + sq(u)),
                                -(w * u / (24 * EI)) * (L2 * (sq(L2) - 6 * sq(L1)) + 6 * sq(L1) * u - 2 * L2 * sq(u) + cube(u)),
                                -(w / (24 * EI)) * (L2 * (sq(L2) - 6 * sq(L1)) + 12 * sq(L1) * u - 6 * L2 * sq(u) + 4 * cube(u))};
         }
         const double xr = L - x;
         return PointValues{-w * xr, w * sq(xr) / 2, overhang(xr), overhangSlope(xr)};
     }},
    // 13 simply supported, triangular load peaking at mid-span
    {[](const CaseInput& in) {
         const double W = in.W, L = in.L, EI = in.EI();
         return CaseMaxima{.R1 = W / 2, .R2 = W / 2, .Fa = -W / 2, .Fb = W / 2, .Fmax = W / 2, .Mmax = -W * L / 6,
                           .dmax = -W * cube(L) / (60 * EI), .imax = 5 * W * sq(L) / (96 * EI)};
     },
     [](const CaseInput& in, double x) {
         const double W = in.W, L = in.L, EI = in.EI();
         const double d0 = W * cube(L) / (12 * EI), t0 = W * sq(L) / (12 * EI);
         const bool left = x <= L / 2;
         const double s = left ? x : L - x, side = left ? 1 : -1;
         return PointValues{side * W * (2 * sq(s) / sq(L) - 0.5), W * s * (2 * sq(s) / (3 * sq(L)) - 0.5),
                            -d0 * (5 * s / (8 * L) - cube(s) / cube(L) + 2 * pow(s, 5) / (5 * pow(L, 5))),
                            -side * t0 * (5.0 / 8 - 3 * sq(s) / sq(L) + 2 * pow(s, 4) / pow(L, 4))};
     }},
    // 14 simply supported, moment at the left end
    {[](const CaseInput& in) {
         const double Mo = in.Mo, L = in.L, EI = in.EI();
         return CaseMaxima{.R1 = Mo / L, .R2 = -Mo / L, .Fmax = -Mo / L, .Mmax = Mo,
                           .dmax = Mo * sq(L) / (9 * kSqrt3 * EI), .imax = Mo * L / (3 * EI)};
     },
     [](const CaseInput& in, double x) {
         const double Mo = in.Mo, L = in.L, EI = in.EI();
         return PointValues{-Mo / L, Mo * (1 - x / L), (Mo * L * x / (6 * EI)) * (2 - 3 * x / L + sq(x) / sq(L)),
                            (Mo * L / (6 * EI)) * (2 - 6 * x / L + 3 * sq(x) / sq(L))};
     }},
    // 15 simply supported, moment at L1 >= L/2
    {[](const CaseInput& in) {
         const double Mo = in.Mo, L = in.L, L1 = in.L1, L2 = in.L2, EI = in.EI();
         const double q = sq(L) - 3 * sq(L2);
         // Deflection with the sign of the curve (downward for Mo > 0).
         return CaseMaxima{.R1 = Mo / L, .R2 = -Mo / L, .Fmax = Mo / L,
                           .Mmax = larger(abs(Mo * L1 / L), abs(Mo * L2 / L)),
                           .dmax = -Mo * pow(q, 1.5) / (9 * kSqrt3 * EI * L),
                           .imax = larger(abs(slope(case15Y, in, L1)), Mo * q / (6 * EI * L))};
     },
     [](const CaseInput& in, double x) {
         const double Mo = in.Mo, L = in.L;
         const double M = x <= in.L1 ? -Mo * x / L : Mo * (L - x) / L;
         return PointValues{-Mo / L, M, case15Y(in, x), slope(case15Y, in, x)};
     }},
    // 16 simply supported, moments at both ends
    {[](const CaseInput& in) {
         const double M1 = in.M1, M2 = in.M2, L = in.L;
         // With moments of opposite sign the curve changes sign and its
         // steepest slope is not at the end of M1: both over the whole span.
         return CaseMaxima{.R1 = (M1 - M2) / L, .R2 = -(M1 - M2) / L, .Fmax = -(M1 - M2) / L,
                           .Mmax = larger(abs(M1), abs(M2)),
                           .dmax = peakOver([&in](double x) { return case16Y(in, x); }, 0, L),
                           .imax = peakOver([&in](double x) { return case16I(in, x); }, 0, L)};
     },
     [](const CaseInput& in, double x) {
         const double M1 = in.M1, M2 = in.M2, L = in.L;
         return PointValues{-(M1 - M2) / L, M1 - (M1 - M2) * x / L, case16Y(in, x), case16I(in, x)};
     }},
    // 17 both ends fixed, point load at mid-span
    {[](const CaseInput& in) {
         const double W = in.W, L = in.L, EI = in.EI();
         return CaseMaxima{.R1 = W / 2, .R2 = W / 2, .Fmax = W / 2, .Mmax = -W * L / 8,
                           .dmax = -W * cube(L) / (192 * EI), .imax = -W * sq(L) / (64 * EI)};
     },
     [](const CaseInput& in, double x) {
         const double W = in.W, L = in.L, EI = in.EI();
         const bool left = x <= L / 2;
         const double s = left ? x : L - x;
         return PointValues{left ? -W / 2 : W / 2, left ? (W * L / 2) * (0.25 - x / L) : (W * L / 2) * (x / L - 0.75),
                            -(W * cube(L) / (16 * EI)) * (sq(s) / sq(L) - 4 * cube(s) / (3 * cube(L))),
                            (left ? -1 : 1) * (W * sq(L) / (8 * EI)) * (s / L - 2 * sq(s) / sq(L))};
     }},
    // 18 both ends fixed, point load at L1 >= L/2
    {[](const CaseInput& in) {
         const double W = in.W, L = in.L, L1 = in.L1, L2 = in.L2, EI = in.EI();
         const double R1 = W * sq(L2) * (3 * L1 + L2) / cube(L), R2 = W * sq(L1) * (L1 + 3 * L2) / cube(L);
         // The slope peaks once in each stretch: left of the load at
         // L L1 / (3 L1 + L2), right of it at L L2 / (L1 + 3 L2) from the end.
         const double iLeft = -W * sq(L1) * sq(L2) / (2 * EI * L * (3 * L1 + L2));
         const double iRight = W * sq(L1) * sq(L2) / (2 * EI * L * (L1 + 3 * L2));
         return CaseMaxima{.R1 = R1, .R2 = R2, .Fa = -R1, .Fb = R2, .Fmax = larger(R1, R2),
                           .Mmax = -W * sq(L1) * L2 / sq(L),
                           .dmax = -2 * W * cube(L1) * sq(L2) / (3 * EI * sq(3 * L1 + L2)),
                           .imax = larger(iRight, iLeft)};
     },
     [](const CaseInput& in, double x) {
         const double W = in.W, L = in.L, L1 = in.L1, L2 = in.L2, EI = in.EI();
         const double R1 = W * sq(L2) * (3 * L1 + L2) / cube(L), R2 = W * sq(L1) * (L1 + 3 * L2) / cube(L);
         if (x <= L1)
             return PointValues{-R1, (W * sq(L2) / sq(L)) * (L1 - (3 * L1 + L2) * x / L), case18Y(in, x),
                                -(W * sq(L2) * x / (2 * EI * L)) * (2 * L1 / L - (3 * L1 + L2) * x / sq(L))};
         const double xr = L - x;
         return PointValues{R2, (W * sq(L1) / sq(L)) * (L2 - (3 * L2 + L1) * xr / L), case18Y(in, x),
                            (W * sq(L1) * xr / (2 * EI * L)) * (2 * L2 / L - (3 * L2 + L1) * xr / sq(L))};
     }},
    // 19 both ends fixed, uniform load
    {[](const CaseInput& in) {
         const double w = in.w, L = in.L, EI = in.EI();
         return CaseMaxima{.R1 = w * L / 2, .R2 = w * L / 2, .Fmax = w * L / 2, .Mmax = w * sq(L) / 12,
                           .dmax = -w * pow(L, 4) / (384 * EI), .imax = (kSqrt3 / 216) * w * cube(L) / EI};
     },
     [](const CaseInput& in, double x) {
         const double w = in.w, L = in.L, EI = in.EI();
         return PointValues{w * x - w * L / 2, (w * sq(L) / 2) * (1.0 / 6 - x / L + sq(x) / sq(L)),
                            -(w * pow(L, 4) / (24 * EI)) * (sq(x) / sq(L) - 2 * cube(x) / cube(L) + pow(x, 4) / pow(L, 4)),
                            -(w * cube(L) / (12 * EI)) * (x / L - 3 * sq(x) / sq(L) + 2 * cube(x) / cube(L))};
     }},
    // 20 both ends fixed, moment at L1 >= L/2
    {[](const CaseInput& in) {
         const double Mo = in.Mo, L = in.L, L1 = in.L1, L2 = in.L2, EI = in.EI();
         const double Fs = 6 * L1 * L2 * Mo / cube(L);
         const double Mmax = larger(larger(case20M(in, 0, false), case20M(in, L1, false)),
                                    larger(case20M(in, L1, true), case20M(in, L, true)));
         // Deflection with the sign of the curve at its peak, x = L (2 L1 - L2) / (3 L1).
         return CaseMaxima{.R1 = Fs, .R2 = -Fs, .Fmax = Fs, .Mmax = Mmax,
                           .dmax = -Mo * L2 * cube(2 * L1 - L2) / (54 * EI * sq(L1)),
                           .imax = slope(case20Y, in, L1)};
     },
     [](const CaseInput& in, double x) {
         const double L = in.L;
         return PointValues{6 * in.L1 * in.L2 * in.Mo / cube(L), case20M(in, x, x > in.L1), case20Y(in, x),
                            slope(case20Y, in, x)};
     }},
    // 21 propped at x = 0, fixed at x = L, point load at mid-span
    {[](const CaseInput& in) {
         const double W = in.W, L = in.L, EI = in.EI();
         const double R1 = 5 * W / 16, R2 = 11 * W / 16;
         // Deflection peak at L / sqrt(5); the steepest slope at the prop.
         return CaseMaxima{.R1 = R1, .R2 = R2, .Fa = -R1, .Fb = R2, .Fmax = larger(R1, R2), .Mmax = 3 * W * L / 16,
                           .dmax = -W * cube(L) / (48 * kSqrt5 * EI), .imax = -W * sq(L) / (32 * EI)};
     },
     [](const CaseInput& in, double x) {
         const double W = in.W, L = in.L, EI = in.EI();
         const double k = W * sq(L) / (32 * EI);
         if (x <= L / 2) return PointValues{-5 * W / 16, -5 * W * x / 16, case21Y(in, x), -k * (1 - 5 * sq(x) / sq(L))};
         return PointValues{11 * W / 16, W * L * (11 * x / (16 * L) - 0.5), case21Y(in, x),
                            -k * (5 - 16 * x / L + 11 * sq(x) / sq(L))};
     }},
    // 22 propped at x = 0, fixed at x = L, point load at L1
    {[](const CaseInput& in) {
         const double W = in.W, L = in.L, L1 = in.L1, L2 = in.L2, EI = in.EI();
         const double R1 = W * sq(L2) * (3 * L1 + 2 * L2) / (2 * cube(L));
         const double R2 = W * L1 * (2 * sq(L1) + 6 * L1 * L2 + 3 * sq(L2)) / (2 * cube(L));
         // Moment: under the load or at the fixed end, whichever is larger.
         const double Mmax = larger(-R1 * L1, W * L1 * L2 * (L + L1) / (2 * sq(L)));
         // Slope: at the prop, at the load, or at its peak right of the load
         // (where the shear of the curve's own moment vanishes: x = L1 / (1 - R1 / W)).
         const double k = W * sq(L2) / (4 * EI), c = (3 * L1 + 2 * L2) / cube(L);
         auto slopeAt = [&](double x) {
             double i = -k * (L1 / L - c * sq(x));
             if (x > L1) i -= W * sq(x - L1) / (2 * EI);
             return i;
         };
         double imax = larger(slopeAt(0), slopeAt(L1));
         if (W != 0 && R1 != W) {
             const double peak = L1 / (1 - R1 / W);
             if (peak > L1 && peak < L) imax = larger(imax, slopeAt(peak));
         }
         // Deflection: its peak lies left of the load at L sqrt(L1 / (3 L1 + 2 L2))
        // when L1 >= (sqrt 2 - 1) L; otherwise right of it, found on the curve.
        double dmax = -W * sq(L1) * cube(L2) * (4 * L1 + 3 * L2) / (12 * EI * cube(L));
        const double x0 = L * std::sqrt(L1 / (3 * L1 + 2 * L2));
        if (x0 <= L1) {
            dmax = larger(dmax, -W * sq(L2) * L1 * x0 / (6 * EI * L));
        } else {
            for (int k = 1; k < 4000; ++k) {
                const double x = L1 + k * L2 / 4000;
                const double y = -(W * sq(L2) / (12 * EI)) * (3 * L1 * x / L - (3 * L1 + 2 * L2) * cube(x) / cube(L)) -
                                 W * cube(x - L1) / (6 * EI);
                dmax = larger(dmax, y);
            }
        }
        return CaseMaxima{.R1 = R1, .R2 = R2, .Fa = -R1, .Fb = R2, .Fmax = larger(R1, R2), .Mmax = Mmax,
                          .dmax = dmax, .imax = imax};
     },
     [](const CaseInput& in, double x) {
         const double W = in.W, L = in.L, L1 = in.L1, L2 = in.L2, EI = in.EI();
         const double R1 = W * sq(L2) * (3 * L1 + 2 * L2) / (2 * cube(L));
         const double R2 = W * L1 * (2 * sq(L1) + 6 * L1 * L2 + 3 * sq(L2)) / (2 * cube(L));
         const double c = (3 * L1 + 2 * L2);
         const double y = -(W * sq(L2) / (12 * EI)) * (3 * L1 * x / L - c * cube(x) / cube(L));
         const double i = -(W * sq(L2) / (4 * EI)) * (L1 / L - c * sq(x) / cube(L));
         if (x < L1) return PointValues{-R1, -R1 * x, y, i};
         return PointValues{R2, -R1 * x + W * (x - L1), y - W * cube(x - L1) / (6 * EI), i - W * sq(x - L1) / (2 * EI)};
     }},
    // 23 propped at x = 0, fixed at x = L, uniform load
    {[](const CaseInput& in) {
         const double w = in.w, L = in.L, EI = in.EI();
         return CaseMaxima{.R1 = 3 * w * L / 8, .R2 = 5 * w * L / 8, .Fa = -3 * w * L / 8, .Fb = 5 * w * L / 8,
                           .Fmax = larger(3 * w * L / 8, 5 * w * L / 8), .Mmax = w * sq(L) / 8,
                           .dmax = -w * pow(L, 4) / (184.6 * EI), .imax = -w * cube(L) / (48 * EI)};
     },
     [](const CaseInput& in, double x) {
         const double w = in.w, L = in.L, EI = in.EI();
         return PointValues{w * (x - 3 * L / 8), (w * L * x / 2) * (x / L - 0.75),
                            -(w * pow(L, 4) / (48 * EI)) * (x / L - 3 * cube(x) / cube(L) + 2 * pow(x, 4) / pow(L, 4)),
                            -(w * cube(L) / (48 * EI)) * (1 - 9 * sq(x) / sq(L) + 8 * cube(x) / cube(L))};
     }},
    // 24 propped at x = 0, fixed at x = L, moment at the prop
    {[](const CaseInput& in) {
         const double Mo = in.Mo, L = in.L, EI = in.EI();
         return CaseMaxima{.R1 = 3 * Mo / (2 * L), .R2 = -3 * Mo / (2 * L), .Fmax = 3 * Mo / (2 * L), .Mmax = Mo,
                           .dmax = Mo * sq(L) / (27 * EI), .imax = Mo * L / (4 * EI)};
     },
     [](const CaseInput& in, double x) {
         const double Mo = in.Mo, L = in.L, EI = in.EI();
         return PointValues{3 * Mo / (2 * L), (Mo / 2) * (2 - 3 * x / L),
                            (Mo * L * x / (4 * EI)) * (1 - 2 * x / L + sq(x) / sq(L)),
                            (Mo * L / (4 * EI)) * (1 - 4 * x / L + 3 * sq(x) / sq(L))};
     }},
}};
// clang-format on

bool known(int typ) { return typ >= 1 && typ <= kFormulaCases; }

// The magnitude of `value` with the sign of the column's value of largest
// magnitude (highest and lowest over the beam). Where both signs reach it
// alike (to far below the digits shown: a symmetric case) the value keeps
// its own sign, which the column shows there too.
double signedAsColumn(double value, double highest, double lowest) {
    const double tie = 1e-6 * std::max(highest, -lowest);
    if (highest + lowest > tie) return abs(value);
    if (-lowest - highest > tie) return -abs(value);
    return value;
}

// Every maximum with the sign its column of the table (shear, moment,
// deflection, slope at x) has where it is largest: the formulas give the
// magnitudes, and some of them a sign of their own (a hogging moment
// written as sagging, a reaction for the end shear of the other side).
CaseMaxima signedAsColumns(int typ, const CaseInput& in, CaseMaxima m) {
    std::vector<double> knots = tablePoints(in.L);
    for (double x : {in.L1, in.L1 + in.L2, in.L1 + in.L3, in.L - in.L1, in.L / 2}) knots.push_back(x);
    struct Column {
        double PointValues::*value;
        double CaseMaxima::*maximum;
    };
    constexpr Column kColumns[] = {{&PointValues::F, &CaseMaxima::Fmax},
                                   {&PointValues::M, &CaseMaxima::Mmax},
                                   {&PointValues::y, &CaseMaxima::dmax},
                                   {&PointValues::i, &CaseMaxima::imax}};
    for (const Column& c : kColumns) {
        auto column = [&](double sign) { return [&, sign](double x) { return sign * (caseAt(typ, in, x).*c.value); }; };
        const double highest = highestOver(column(1), 0, in.L, knots);
        const double lowest = -highestOver(column(-1), 0, in.L, knots);
        m.*c.maximum = signedAsColumn(m.*c.maximum, highest, lowest);
    }
    return m;
}

}  // namespace

CaseMaxima caseMaxima(int typ, const CaseInput& in) {
    return known(typ) ? signedAsColumns(typ, in, kCases[static_cast<std::size_t>(typ - 1)].maxima(in)) : CaseMaxima{};
}

PointValues caseAt(int typ, const CaseInput& in, double x) {
    return known(typ) ? kCases[static_cast<std::size_t>(typ - 1)].at(in, x) : PointValues{};
}

std::optional<double> ownSlope(int typ, const CaseInput& in, double x) {
    const Deflection y = ownDeflection(typ);
    if (!y) return std::nullopt;
    return slope(y, in, x);
}

std::pair<double, double> momentsAtLoad(int typ, const CaseInput& in) {
    if (typ == 15) return {-in.Mo * in.L1 / in.L, in.Mo * in.L2 / in.L};
    if (typ == 20) return {case20M(in, in.L1, false), case20M(in, in.L1, true)};
    return {0, 0};
}

void deriveGeometry(int typ, CaseInput& in) {
    switch (typ) {
        case 2:
        case 7:
        case 14:
        case 15:
        case 18:
        case 20:
        case 22: in.L2 = in.L - in.L1; break;
        case 6:
        case 17:
        case 21:
            in.L1 = in.L / 2;
            in.L2 = in.L - in.L1;
            break;
        case 8: in.L1 = in.L - in.L2; break;
        case 9:
        case 12: in.L2 = in.L - 2 * in.L1; break;
        case 11: in.L2 = in.L - in.L1 - in.L3; break;
        default: break;
    }
}

std::string refusal(int typ, const CaseInput& in) {
    auto named = [](const char* name, double v) { return std::string(name) + " =" + fw::NumTextSigned(fw::CSng(v)); };
    // Divisors of every case, then the lengths of each case: a divisor must
    // be above 0, a stretch of the beam not below 0.
    if (!(in.E > 0)) return named("E", in.E);
    if (!(in.Ix > 0)) return named("Ix", in.Ix);
    if (!(in.Zx > 0)) return named("Zx", in.Zx);
    if (!(in.L > 0)) return named("L", in.L);
    bool l1Divides = false, l2Divides = false, l3Used = false, rightOfMiddle = false;
    switch (typ) {
        case 2: l2Divides = true; break;
        case 7: l1Divides = l2Divides = rightOfMiddle = true; break;
        case 8: l1Divides = l2Divides = true; break;
        case 9: l1Divides = true; break;
        case 11: l3Used = true; break;
        case 12:
        case 22: break;
        case 15:
        case 18:
        case 20: l1Divides = rightOfMiddle = true; break;
        default: return {};
    }
    if (l1Divides ? !(in.L1 > 0) : !(in.L1 >= 0)) return named("L1", in.L1);
    if (l2Divides ? !(in.L2 > 0) : !(in.L2 >= 0)) return named("L2", in.L2);
    if (l3Used && !(in.L3 >= 0)) return named("L3", in.L3);
    if (rightOfMiddle && in.L1 < in.L / 2) return "L1 < L/2";
    return {};
}

std::vector<double> tablePoints(double L) {
    std::vector<double> points;
    for (int n = 0; n <= 20; ++n) points.push_back(n * L / 20);
    return points;
}

}  // namespace flexure_case_workbench
