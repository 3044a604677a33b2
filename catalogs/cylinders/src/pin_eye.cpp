/*
 * Draws a cylinder's pin eye: a round boss about the pin centre, joined by tangents to the corners
 * of a wider body. gCyl_Pin works in a frame turned with the given angle, with u along the axis
 * and v across it. eyeFits tells beforehand whether both tangents exist, using the same distances
 * as the drawing.
 */
#include <cmath>

#include "cylinders/cylinder_drawing.h"
#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "fw/rounding.h"
#include "fw/trig.h"

namespace cylinders {
namespace {

struct Vec {
    double x, y;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }

void line(float code, Vec a, Vec b) {
    drawing::Gi(code, static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                static_cast<float>(b.y));
}

// AcsD tolerates a ratio up to this far beyond 1.
constexpr double kAcsTolerance = 1e-5;

// A tangent exists only while the corner is not inside the circle. With along 30 and across 40 the
// corner is 50 away, so a radius of 50 passes and 51 fails.
bool tangentReachable(double along, double across, double Rb) {
    const double d = std::hypot(along, across);
    return d > 0 && Rb / d <= 1 + kAcsTolerance;
}

}  // namespace

bool eyeFits(float L, float W, float K, float Wa, float Rb) {
    const double along = static_cast<double>(L) - K;
    return Rb > 0 && std::isfinite(along) && tangentReachable(along, Wa, Rb) &&
           tangentReachable(along, static_cast<double>(W) - Wa, Rb);
}

void gCyl_Pin(float t, float x, float y, float angle, float L, float W, float K, float Wa, float Rb, float Dp) {
    drawing::scaleOrOne();
    // Only the fraction of t is kept; the whole part of the code is set line by line below.
    float d = fw::Frac_Part(std::fabs(static_cast<double>(t)));
    if (d == 0) d = 0.0001f;
    const Vec P{x, y};
    const Vec u{fw::CosD(angle), fw::SinD(angle)};
    const Vec v{u.y, -u.x};  // u turned 90 degrees clockwise

    // Centre lines standing 1 page mm beyond the body face and the boss.
    drawing::Gi_Angle(1 + d, x, y, angle, L + drawing::Ko);
    drawing::Gi_Angle(1 + d, x, y, angle + 180, Rb + drawing::Ko);

    const double other = static_cast<double>(W) - Wa;
    const Vec C1 = P + (static_cast<double>(L) - K) * u + static_cast<double>(Wa) * v;
    const Vec C2 = P + (static_cast<double>(L) - K) * u - other * v;
    line(1 + d, C1, P + static_cast<double>(L) * u + static_cast<double>(Wa) * v);
    line(2 + d, P + static_cast<double>(L) * u - other * v, C2);

    // The boss between the points where the tangents from C2 and C1 touch it.
    const double along = static_cast<double>(L) - K;
    // The tangent point lies past the direction to the corner by acos(radius / distance). With
    // angle 0, along 40, other and Wa both 30 and Rb 25, the distance is 50, so a1 = 36.87 + 60 =
    // 96.87, a2 = 263.13 and the arc sweeps 166.26 degrees.
    const double a1 = angle + fw::AtnD(along, other) + fw::AcsD(Rb / std::hypot(along, other));
    const double a2 = angle + 360 - fw::AtnD(along, Wa) - fw::AcsD(Rb / std::hypot(along, static_cast<double>(Wa)));
    drawing::Gc(2 + d, x, y, Rb, static_cast<float>(a1), static_cast<float>(a2 - a1));

    line(1 + d, P + static_cast<double>(Rb) * Vec{fw::CosD(a2), fw::SinD(a2)}, C1);
    line(1 + d, C1, C2);
    drawing::Gc(-(1 + d), x, y, Dp / 2, angle, 360);
}

}  // namespace cylinders
