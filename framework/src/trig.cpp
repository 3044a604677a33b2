/*
 * Computes sines, cosines and tangents of angles in degrees, inverse functions in degrees or
 * radians, a base-10 logarithm, and the least or largest of two to eight values. The inverse sines
 * and cosines check their argument against -1..1, answer the two ends directly and leave the
 * inside to one arctangent formula. An argument out of range shows a message and does not return.
 * Lgt may instead go on with 0, as the selected variant decides.
 */
#include "fw/trig.h"

#include <cmath>
#include <initializer_list>

#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/variant.h"
#include "svc/services.h"

namespace fw {
namespace {

constexpr double kDegree = 0.017453292519943;
constexpr double kRadianToDegree = 57.2957795130822;
constexpr double kRadianToDegreeAtn = 57.29577951;
constexpr double kLog10e = 0.4342944819;
// A value this close beyond +-1 is rounding, not a misuse: accepted below
// -1 and in AsnD as well as above 1 in AcsD, so that a rounded -1 does not
// end the program.
constexpr double kUnitTolerance = 1.00001;

// asin X as atan(X / sqrt(1 - X^2)), for -1 < X < 1.
double asinInside(double x) { return std::atan(x / std::sqrt(1 - x * x)); }

// Snaps a value just past an end to that end: 1.000005 becomes 1, while 1.00001 itself fails the
// strict comparison, stays as it is and is refused by the caller's range check.
double toUnitRange(double x) {
    if (x >= 1 && x < kUnitTolerance) return 1;
    if (x <= -1 && x > -kUnitTolerance) return -1;
    return x;
}

// Written as a negated "inside" test so that NaN, which fails both comparisons, counts as outside.
bool outsideUnit(double x) { return !(x >= -1 && x <= 1); }

[[noreturn]] void rangeMisuse(const std::string& call, const std::string& valueText, const std::string& title) {
    endAfterMessage(call + "(X) の X =" + valueText, svc::kOkOnly, title);
}

// Reads the first element before looping, so the list must not be empty. The strict comparison
// keeps the earlier of two equal values, and a NaN after the first place is passed over.
double firstLeast(std::initializer_list<double> values) {
    double m = *values.begin();
    for (double v : values)
        if (v < m) m = v;
    return m;
}

double firstLargest(std::initializer_list<double> values) {
    double m = *values.begin();
    for (double v : values)
        if (v > m) m = v;
    return m;
}

}  // namespace

double SinD(double x) { return std::sin(x * kDegree); }
double CosD(double x) { return std::cos(x * kDegree); }
double TanD(double x) { return std::tan(x * kDegree); }

double AsnD(AnyNumber X) {
    const double x = toUnitRange(X.value());
    if (outsideUnit(x)) rangeMisuse("AsnD", X.text(), "Function AsnD");
    // The ends are answered here because asinInside would divide by sqrt(0) at -1 and 1.
    if (x == -1) return -90;
    if (x == 1) return 90;
    return kRadianToDegree * asinInside(x);
}

double AcsD(AnyNumber X) {
    const double x = toUnitRange(X.value());
    if (outsideUnit(x)) rangeMisuse("AcsD", X.text(), "Function AcsD");
    if (x == -1) return 180;
    if (x == 1) return 0;
    // Uses acos x = pi/2 - asin x, then converts to degrees: for 0.5 that is 90 - 30 = 60.
    return kRadianToDegree * (1.5707964 - asinInside(x));
}

double Asn(double X) {
    // Narrowing to single does the work toUnitRange does elsewhere: 1.00000001 becomes exactly 1
    // and is accepted.
    const float x = CSng(X);
    if (outsideUnit(x)) rangeMisuse("Asn", NumText(x), "Function Asn");
    if (x == -1) return -1.5707963267949;
    if (x == 1) return 1.5707963267949;
    return asinInside(x);
}

double Acs(AnyNumber X) {
    const double x = X.value();
    // No snapping here: 1.000001 is refused, although AcsD takes it as 1.
    if (outsideUnit(x)) rangeMisuse("Acs", X.text(), "Function Acs");
    if (x == -1) return 3.14159265358979;
    if (x == 1) return 0;
    return 1.5707963267949 - asinInside(x);
}

// Direction of the point (X, Y) in degrees, counted from the positive X axis through a full turn.
// The arctangent covers only -90..90, so the signs choose the quadrant: (-1, 1) gives -45 + 180 =
// 135, and (1, -1) gives -45 + 360 = 315. The origin has no direction and is refused.
float AtnD(double X, double Y) {
    if (X == 0 && Y == 0) endAfterMessage("X = 0 & Y = 0", svc::kOkOnly, "Function AtnD");
    // X = 0 skips the division; the axis case below returns 90 or 270 without using a.
    const float a = X != 0 ? CSng(kRadianToDegreeAtn * std::atan(Y / X)) : 0.0f;
    if (X < 0) return a + 180;
    if (X == 0) return Y > 0 ? 90 : 270;
    if (Y < 0) return a + 360;
    return a;
}

double Lgt(AnyNumber X) {
    const double x = X.value();
    if (x > 0) return kLog10e * std::log(x);
    // The answer to the box is not looked at; the variant alone decides between returning 0 and
    // ending the program.
    svc::services().msgBox("X <= 0   今の X = " + X.text(), svc::kOkCancel, "Function Lgt");
    if (variant().lgtReturnsZero) return 0;
    endProgram();
}

double Min2(double a, double b) { return firstLeast({a, b}); }
double Min3(double a, double b, double c) { return firstLeast({a, b, c}); }
double Min4(double a, double b, double c, double d) { return firstLeast({a, b, c, d}); }
double Min5(double a, double b, double c, double d, double e) { return firstLeast({a, b, c, d, e}); }
double Min6(double a, double b, double c, double d, double e, double f) { return firstLeast({a, b, c, d, e, f}); }
double Min7(double a, double b, double c, double d, double e, double f, double g) {
    return firstLeast({a, b, c, d, e, f, g});
}
double Min8(double a, double b, double c, double d, double e, double f, double g, double h) {
    return firstLeast({a, b, c, d, e, f, g, h});
}
double Max2(double a, double b) { return firstLargest({a, b}); }
double Max3(double a, double b, double c) { return firstLargest({a, b, c}); }
double Max4(double a, double b, double c, double d) { return firstLargest({a, b, c, d}); }
double Max5(double a, double b, double c, double d, double e) { return firstLargest({a, b, c, d, e}); }
double Max6(double a, double b, double c, double d, double e, double f) { return firstLargest({a, b, c, d, e, f}); }
double Max7(double a, double b, double c, double d, double e, double f, double g) {
    return firstLargest({a, b, c, d, e, f, g});
}
double Max8(double a, double b, double c, double d, double e, double f, double g, double h) {
    return firstLargest({a, b, c, d, e, f, g, h});
}

}  // namespace fw
