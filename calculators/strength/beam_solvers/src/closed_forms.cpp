/*
 * Evaluates one load at a time on two basic members: one clamped at s = 0 and one simply supported
 * over a span, the latter also under end moments alone. The functions share no state and each
 * result is linear in the load, so effects of several loads can be added. The slope and reaction
 * functions give the end values of the matching bending functions without evaluating a point. EI
 * and L are divisors and must not be 0.
 */
#include "closed_forms.h"

namespace beam_core {

Effect ownBending(const OwnLoad& load, double s, double EI, bool clampSide) {
    Effect e;
    const double b = load.b;
    switch (load.kind) {
        case Kind::Point: {
            const double P = load.value;
            const double h = P / (6 * EI);
            // Only M and V jump at the load; y and th are equal in both branches at s = b. With P
            // = 100, b = 200 and s = 50, M = -100 * 150 = -15000.
            if (s < b || (s == b && clampSide)) {
                e.y = -h * s * s * (3 * b - s);
                e.th = -3 * h * s * (2 * b - s);
                e.M = -P * (b - s);
                e.V = P;
            } else {
                // Beyond the load the member is straight: M and V keep their zeros, and y runs on
                // along the tangent reached at b.
                e.y = -h * b * b * (3 * s - b);
                e.th = -3 * h * b * b;
            }
            break;
        }
        case Kind::Stretch: {
            const double w = load.value, c = load.c, d = b;
            const double W = w * c;
            const double g = W / (6 * EI);
            if (s <= d) {
                // Up to its start the stretch acts like a point load W at its centroid d + c / 2,
                // and these terms equal the Point branch with that b.
                e.y = -(g / 2) * (3 * (2 * d + c) * s * s - 2 * s * s * s);
                e.th = -3 * g * s * (2 * d + c - s);
                e.M = -W * (d + c / 2 - s);
                e.V = W;
            } else if (s <= d + c) {
                // u is the loaded length already passed and r the loaded length still outward,
                // which alone bends this section. With w = 2, d = 100, c = 200 and s = 200, r =
                // 100, so V = 200 and M = -10000. At r = 0 both reach 0 and join the unloaded
                // branch.
                const double u = s - d, r = d + c - s;
                e.y = -(g / 4) * (6 * (2 * d + c) * s * s - 4 * s * s * s + u * u * u * u / c);
                e.th = -g * (3 * (2 * d + c) * s - 3 * s * s + u * u * u / c);
                e.M = -w * r * r / 2;
                e.V = w * r;
            } else {
                e.y = -(g / 4) * (4 * (3 * d * d + 3 * d * c + c * c) * s -
                                  (4 * d * d * d + 6 * d * d * c + 4 * d * c * c + c * c * c));
                e.th = -g * (3 * d * d + 3 * d * c + c * c);
            }
            break;
        }
        case Kind::Couple: {
            const double m = load.value / (2 * EI);
            if (s < b || (s == b && clampSide)) {
                // The moment is constant between clamp and couple, so the shear stays 0 and the
                // slope grows in proportion to s.
                e.y = m * s * s;
                e.th = 2 * m * s;
                e.M = load.value;
            } else {
                e.y = m * b * (2 * s - b);
                e.th = 2 * m * b;
            }
            break;
        }
    }
    return e;
}

// Equals the M of ownBending on the clamp side at s = 0. A stretch acts at its centroid: value 2,
// b = 100 and c = 200 give -2 * 200 * (100 + 100) = -80000.
double clampMoment(const OwnLoad& load) {
    switch (load.kind) {
        case Kind::Point: return -load.value * load.b;
        case Kind::Stretch: return -load.value * load.c * (load.b + load.c / 2);
        case Kind::Couple: return load.value;
    }
    return 0;
}

double clampForce(const OwnLoad& load) {
    switch (load.kind) {
        case Kind::Point: return load.value;
        case Kind::Stretch: return load.value * load.c;
        case Kind::Couple: return 0;
    }
    return 0;
}

namespace {

// The centroid of a stretch from the left support and from the right one.
struct Centroid {
    double fromLeft, fromRight;
};
Centroid centroid(const SpanLoad& load, double L) {
    const double e1 = load.a + load.c / 2;
    return {e1, L - e1};
}

}  // namespace

// Equals the th of spanBending at x = 0 and x = L. A positive point load or stretch gives a
// negative left slope and a positive right one.
SupportSlopes spanSlopes(const SpanLoad& load, double L, double EI) {
    const double a = load.a;
    switch (load.kind) {
        case Kind::Point: {
            const double b = L - a, k = load.value / (6 * EI * L);
            return {-k * a * b * (a + 2 * b), k * a * b * (2 * a + b)};
        }
        case Kind::Stretch: {
            const auto [e1, e2] = centroid(load, L);
            const double c = load.c, k = load.value * c / (6 * EI * L);
            // The c * c / 4 term accounts for the load being spread; without it D1 and D2 are
            // those of a point load at the centroid. Over the full span e1 = e2 = L / 2, so D1 = L
            // * L / 2 and the left slope is -w * L^3 / (24 * EI).
            const double D1 = e1 * (L + e2) - c * c / 4, D2 = e2 * (L + e1) - c * c / 4;
            return {-k * e2 * D1, k * e1 * D2};
        }
        case Kind::Couple: {
            const double b = L - a, k = load.value / (6 * EI * L);
            const double G1 = a * a + 2 * a * b - 2 * b * b, G2 = 2 * a * a - 2 * a * b - b * b;
            return {-k * G1, k * G2};
        }
    }
    return {};
}

Reactions spanReactions(const SpanLoad& load, double L) {
    switch (load.kind) {
        case Kind::Point: return {load.value * (L - load.a) / L, load.value * load.a / L};
        case Kind::Stretch: {
            const auto [e1, e2] = centroid(load, L);
            const double W = load.value * load.c;
            return {W * e2 / L, W * e1 / L};
        }
        // A couple adds no net force, so its reactions are equal and opposite: 5000 on a span of
        // 1000 gives 5 and -5.
        case Kind::Couple: return {load.value / L, -load.value / L};
    }
    return {};
}

Effect spanBending(const SpanLoad& load, double x, double L, double EI, bool leftSide) {
    Effect e;
    const double a = load.a, xr = L - x;
    switch (load.kind) {
        case Kind::Point: {
            const double P = load.value, b = L - a, k = P / (6 * EI * L);
            if (x < a || (x == a && leftSide)) {
                const double A = a * (a + 2 * b);
                e.y = -k * b * x * (A - x * x);
                e.th = -k * b * (A - 3 * x * x);
                e.M = P * b * x / L;
                e.V = P * b / L;
            } else {
                // The right branch mirrors the left one, with xr measured from the right support,
                // hence the opposite sign of the slope. At x = a both brackets come to 2 * a * b,
                // so y is continuous.
                const double B = b * (2 * a + b);
                e.y = -k * a * xr * (B - xr * xr);
                e.th = k * a * (B - 3 * xr * xr);
                e.M = P * a * xr / L;
                e.V = -P * a / L;
            }
            break;
        }
        case Kind::Stretch: {
            const auto [e1, e2] = centroid(load, L);
            const double w = load.value, c = load.c, p = a, q = a + c, W = w * c;
            const double k = W / (6 * EI * L);
            const double D1 = e1 * (L + e2) - c * c / 4, D2 = e2 * (L + e1) - c * c / 4;
            if (x < p) {
                e.y = -k * e2 * x * (D1 - x * x);
                e.th = -k * e2 * (D1 - 3 * x * x);
                e.M = W * e2 * x / L;
                e.V = W * e2 / L;
            } else if (x <= q) {
                // u is the loaded length left of x; its terms vanish at u = 0, which joins this
                // branch to the one before. With L = 1000, w = 2, p = 200 and c = 400 the left
                // reaction is 480, so at x = 400 M = 192000 - 40000 = 152000 and V = 80.
                const double u = x - p;
                e.y = -k * (e2 * x * (D1 - x * x) + L * u * u * u * u / (4 * c));
                e.th = -k * (e2 * (D1 - 3 * x * x) + L * u * u * u / c);
                e.M = W * e2 * x / L - w * u * u / 2;
                e.V = W * e2 / L - w * u;
            } else {
                e.y = -k * e1 * xr * (D2 - xr * xr);
                e.th = k * e1 * (D2 - 3 * xr * xr);
                e.M = W * e1 * xr / L;
                e.V = -W * e1 / L;
            }
            break;
        }
        case Kind::Couple: {
            const double C = load.value, b = L - a, k = C / (6 * EI * L);
            if (x < a || (x == a && leftSide)) {
                const double G1 = a * a + 2 * a * b - 2 * b * b;
                e.y = k * x * (x * x - G1);
                e.th = k * (3 * x * x - G1);
                e.M = C * x / L;
            } else {
                const double G2 = 2 * a * a - 2 * a * b - b * b;
                e.y = -k * xr * (xr * xr + G2);
                e.th = k * (3 * xr * xr + G2);
                e.M = -C * xr / L;
            }
            // The shear is the same on both sides of the couple, while M drops by C there, from C
            // * a / L to -C * b / L.
            e.V = C / L;
            break;
        }
    }
    return e;
}

SupportSlopes endMomentSlopes(double ML, double MR, double L, double EI) {
    return {-ML * L / (3 * EI) - MR * L / (6 * EI), ML * L / (6 * EI) + MR * L / (3 * EI)};
}

Effect endMomentBending(double ML, double MR, double x, double L, double EI) {
    Effect e;
    const double k = 6 * EI * L;
    e.y = -ML * x * (L - x) * (2 * L - x) / k - MR * x * (L * L - x * x) / k;
    e.th = -ML * (2 * L * L - 6 * L * x + 3 * x * x) / k + MR * (3 * x * x - L * L) / k;
    // M runs straight from ML to MR. With ML = -80000, MR = 0 and L = 1000, M is -60000 at x = 250
    // and V is 80.
    e.M = ML * (1 - x / L) + MR * x / L;
    e.V = -ML / L + MR / L;
    return e;
}

}  // namespace beam_core
