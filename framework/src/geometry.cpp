/*
 * Plane geometry for the programs: directions, distances, triangles, line equations, rotations and
 * speeds, with angles in degrees. Most results are returned, but Chokusen and Kouten answer in row
 * 0 of V_, Change_XY_A works on whole rows of V_, and Speed_3P leaves its second result in Res_2.
 * These shared places are overwritten by the next call, so a caller has to read them first.
 * Impossible input is reported in a message, and several functions go on to end the program; their
 * later lines count on not being reached then.
 */
#include "fw/geometry.h"

#include <algorithm>
#include <cmath>

#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "fw/variant.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace fw {

// The last intersection found by Kouten, which stores it here as well as in V_ and X_Pub / Y_Pub.
float Xc = 0, Yc = 0;
float X_Pub = 0;
// Change_XY_A writes its turned points here under their row numbers in V_, so those rows have to
// lie within 0 to 1000.
Table1<float> X_Rot("X_Rot", 0, 1000);
Table1<float> Y_Rot("Y_Rot", 0, 1000);
// Second result of Speed_3P, the change of speed per unit of time; Speed_Tbl copies it after each
// call.
float Res_2 = 0;

namespace {

// Degrees per radian to eight places, the factor Angle_2P turns its arc
// tangent with.
constexpr double kAtanDegree = 57.29577951;
// The turning factor of Rot_X / Rot_Y and of Side_C.
constexpr double kRotDegree = 0.01745329;
// Not the same digits as kRotDegree: sharing one constant would shift the last places of the
// results.
constexpr double kSideDegree = 0.0174532925119;
double square(double v) { return v * v; }

// Cosine of the angle opposite C, for sides already accepted as a
// triangle: overshoot beyond +-1 from the accepted tolerance is rounding.
double cosineOpposite(double A, double B, double C) {
    // A and B must not be 0 here; the callers refuse such sides first.
    return std::clamp((A * A + B * B - C * C) / (2 * A * B), -1.0, 1.0);
}

std::string sidesText(const std::string& sep, const MsgValue& A, const MsgValue& B, const MsgValue& C) {
    return "A =" + sep + A.text() + "   B =" + sep + B.text() + "   C =" + sep + C.text();
}

}  // namespace

void resetGeometry() {
    Xc = Yc = 0;
    X_Pub = 0;
    X_Rot.clear();
    Y_Rot.clear();
    Res_2 = 0;
}

bool olderDrawingCopy() { return variant().olderDrawingCopy; }

// Direction from point 1 to point 2, counted from the +x axis towards +y. The arc tangent covers
// only -90 to 90, so a point to the left gets 180 added and a negative rest 360: from (0, 0), (-1,
// 1) gives -45 + 180 = 135 and (1, -1) gives -45 + 360 = 315. Equal x is settled first, as it
// would divide by 0; coincident points give 0.
double Angle_2P(double x1, double y1, double x2, double y2) {
    if (x1 == x2) {
        if (y2 < y1) return 270;
        if (y2 > y1) return 90;
        return 0;
    }
    double a = kAtanDegree * std::atan((y2 - y1) / (x2 - x1));
    if (x2 < x1) a += 180;
    if (a < 0) a += 360;
    return a;
}

double Angle_2P_D(double x1, double y1, double x2, double y2) { return Angle_2P(x1, y1, x2, y2); }

// Angle at point 1, turned from the direction of point 2 to that of point p. Directions 10 and 350
// give -340, which becomes 20.
float Angle_3P(float xp, float yp, float x1, float y1, float x2, float y2) {
    double a = Angle_2P(x1, y1, xp, yp) - Angle_2P(x1, y1, x2, y2);
    if (a < 0) a += 360;
    return CSng(a);
}

float Angle_XY(float x, float y) {
    if (x == 0) {
        if (y < 0) return -90;
        if (y > 0) return 90;
        return 0;
    }
    return AtnD(x, y);
}

// Normal to the line from point 1 to point 2, on the side away from point 3. With the line at 0
// and point 3 at 270, 270 - 0 > 180 gives 90; with point 3 at 90 the result is -90. The result is
// not brought back into 0 to 360.
float Angle_Normal(float x1, float y1, float x2, float y2, float x3, float y3) {
    const float g = CSng(Angle_2P(x1, y1, x2, y2));
    const float l = CSng(Angle_2P(x1, y1, x3, y3));
    if ((g > l && g < l + 180) || l - g > 180) return g + 90;
    return g - 90;
}

float Dist_2P(float x1, float y1, float x2, float y2) {
    return CSng(std::sqrt(square(double(x1) - x2) + square(double(y1) - y2)));
}

// Distance of point 3 from the endless line through points 1 and 2; t is how far along the line
// its foot lies from point 1. For (0, 0), (4, 0) and (1, 3): a = 16, b = 10, c = 18, t = 8 / 8 = 1
// and the distance is the root of 10 - 1, so 3.
double Dist_Line(float x1, float y1, float x2, float y2, float x3, float y3) {
    const float a = CSng(square(double(x2) - x1) + square(double(y2) - y1));
    const float b = CSng(square(double(x3) - x1) + square(double(y3) - y1));
    const float c = CSng(square(double(x3) - x2) + square(double(y3) - y2));
    // A line through one point only: the distance from that point.
    if (a == 0) return std::sqrt(static_cast<double>(b));
    const double t = (double(a) + b - c) / (2 * std::sqrt(static_cast<double>(a)));
    // Single-precision squares can leave a point on the line slightly
    // "inside" it.
    return std::sqrt(std::max(0.0, b - t * t));
}

// Same distance with a sign: positive where point 3 is turned from the line's direction towards
// +y, as (1, 3) is for a line along +x, and negative on the other side.
float Dist_Line_S(float x1, float y1, float x2, float y2, float x3, float y3) {
    const double along = Angle_2P(x1, y1, x3, y3) - Angle_2P(x1, y1, x2, y2);
    return CSng(Dist_2P(x1, y1, x3, y3) * SinD(along));
}

// Angle opposite C by the cosine rule: 3, 4, 5 gives 90. Sides that miss a triangle by up to about
// 0.001 % pass, and cosineOpposite clamps what they overshoot.
double FNV(double A, double B, double C) {
    const std::string values = "   A = " + NumTextD(A) + "   B = " + NumTextD(B);
    if (C < 0.99999 * std::fabs(A - B))
        endAfterMessage("C < Abs(A - B)   C = " + NumTextD(C) + values, svc::kOkOnly, "Function FNV");
    if (C > 1.00001 * (A + B)) endAfterMessage("C > A + B   C = " + NumTextD(C) + values, svc::kOkOnly, "Function FNV");
    // A side of length 0 leaves no angle to measure.
    if (A == 0 || B == 0 || std::isnan(C)) endAfterMessage(sidesText(" ", A, B, C), svc::kOkOnly, "Function FNV");
    return AcsD(cosineOpposite(A, B, C));
}

// Lenient form of FNV: sides that cannot close give 0 or 180 instead of a message. Only a side
// that is not positive, NaN included, is refused.
float FNV_S(float A, float B, float C) {
    const float spread = std::fabs(A - B);
    // With A = B a C such as -0.0000005 is lifted above 0 here and so passes the check for
    // positive sides.
    if (C > spread - 0.000001f && C < spread) C = C + 0.000001f;
    if (!(A > 0) || !(B > 0) || !(C > 0)) endAfterMessage(sidesText(" ", A, B, C), svc::kOkOnly, "Function FNV");
    if (C < spread) return 0;
    if (C > A + B) return 180;
    return CSng(AcsD(cosineOpposite(A, B, C)));
}

// Height of the triangle over side C. For 3, 4, 5 the foot lies (9 + 25 - 16) / 10 = 1.8 along C
// and the height is the root of 9 - 3.24, so 2.4. Only the lower limit has a tolerance; C may not
// exceed A + B at all.
double FNR(AnyNumber A, AnyNumber B, AnyNumber C) {
    const double a = A.value(), b = B.value(), c = C.value();
    const std::string values = "   A =" + A.text() + "   B =" + B.text();
    if (c < 0.999999 * std::fabs(a - b))
        endAfterMessage("C < A - B   C =" + C.text() + values, svc::kOkOnly, "Function FNR");
    if (c > a + b) endAfterMessage("C > A + B   C =" + C.text() + values, svc::kOkOnly, "Function FNR");
    // C = 0 passes only with A = B: the height is then A itself.
    if (c == 0) return std::fabs(a);
    const double foot = (a * a + c * c - b * b) / (2 * c);
    return std::sqrt(std::max(0.0, a * a - foot * foot));
}

// Third side from two sides and the angle between them: 3, 4 and 90 give 5. The max keeps rounding
// at small angles from putting a negative number under the root.
double Side_C(double a, double b, double angle) {
    return std::sqrt(std::max(0.0, a * a + b * b - 2 * a * b * std::cos(angle * kSideDegree)));
}

float Siki_Line2P(float x1, float y1, float x2, float y2, float x) {
    if (x1 == x2) return y1;
    const float a = CSng((static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1));
    return CSng(static_cast<double>(a) * x + (y1 - static_cast<double>(a) * x1));
}

// Leaves the slope in V_(0, 1) and the intercept in V_(0, 2). A vertical line has neither: it gets
// a message and V_ keeps its old values.
void Chokusen(float x1, float y1, float x2, float y2) {
    if (x1 == x2) {
        svc::services().msgBox("X1 = X2    式はない", svc::kOkOnly, "Sub Chokusen");
        return;
    }
    float slope = 0, intercept = y1;
    if (y1 != y2) {
        slope = (y1 - y2) / (x1 - x2);
        intercept = y1 - slope * x1;
    }
    V_(0, 1) = slope;
    V_(0, 2) = intercept;
}

bool nearlyParallel(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    // Whichever way the lines point (the window the directions 179.5 to
    // 180.5 apart always had, the same near 0 and 360): their intersection
    // would run off far away.
    constexpr double kParallelSine = 0.0087265354983739;  // sin 0.5 degree
    // The sine makes equal and opposite directions alike: 180.4 apart gives 0.00698 in size,
    // within the limit.
    const double apart = double(Angle_2P(x1, y1, x2, y2)) - double(Angle_2P(x3, y3, x4, y4));
    return std::fabs(SinD(apart)) <= kParallelSine;
}

void Kouten(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    V_(0, 1) = 0;
    V_(0, 2) = 0;
    auto refuseParallel = [&] {
        auto point = [](int n, float x, float y) {
            return "X" + fw::NumText(n) + " = " + NumText(x) + "   Y" + fw::NumText(n) + " = " + NumText(y);
        };
        endAfterMessage("2個の直線 は 平行線です\r\r交点 は 存在しません\r\r" + point(1, x1, y1) + "\r" +
                            point(2, x2, y2) + "\r" + point(3, x3, y3) + "\r" + point(4, x4, y4),
                        svc::kOkOnly, "Sub Kouten");
    };
    if (nearlyParallel(x1, y1, x2, y2, x3, y3, x4, y4)) refuseParallel();
    float s1 = 0, b1 = 0, s2 = 0, b2 = 0;
    if (x3 != x4) {
        s2 = (y3 - y4) / (x3 - x4);
        b2 = y3 - s2 * x3;
    }
    if (x1 != x2) {
        s1 = (y1 - y2) / (x1 - x2);
        b1 = y1 - s1 * x1;
    }
    float X, Y;
    // Vertical and horizontal lines come first: a vertical one has no slope to use, and both hand
    // over their fixed coordinate unrounded. The parallel check has already ruled out two of the
    // same kind. In the general case (0, 0)-(2, 2) and (0, 2)-(2, 0) give slopes 1 and -1, so X =
    // (2 - 0) / 2 = 1 and Y = 1.
    if (x1 == x2) {
        X = x1;
        Y = s2 * x1 + b2;
    } else if (x3 == x4) {
        X = x3;
        Y = s1 * x3 + b1;
    } else if (y1 == y2) {
        X = (y1 - b2) / s2;
        Y = y1;
    } else if (y3 == y4) {
        X = (y3 - b1) / s1;
        Y = y3;
    } else {
        X = (b2 - b1) / (s1 - s2);
        Y = s1 * X + b1;
    }
    // Directions a hair apart can still give equal single-precision
    // slopes: no intersection to report.
    if (!std::isfinite(X) || !std::isfinite(Y)) refuseParallel();
    V_(0, 1) = X;
    V_(0, 2) = Y;
    Xc = X, Yc = Y;
    X_Pub = X, Y_Pub = Y;
}

float Rot_X(float x, float y, double a) { return CSng(x * std::cos(a * kRotDegree) - y * std::sin(a * kRotDegree)); }

float Rot_Y(float x, float y, double a) { return CSng(y * std::cos(a * kRotDegree) + x * std::sin(a * kRotDegree)); }

void Rot_XY(float& x, float& y, float a) {
    // Both are worked out before either is stored, since each needs the old x and y.
    const float nx = Rot_X(x, y, a), ny = Rot_Y(x, y, a);
    x = nx;
    y = ny;
}

// Coordinate along axes that are themselves turned by c, hence the minus sign: the point stays and
// the axes move. Axis_Y gives the other coordinate. The origin has no direction and is answered
// first.
float Axis_X(float x, float y, float c) {
    if (x == 0 && y == 0) return 0;
    return CSng(std::sqrt(double(x) * x + double(y) * y) * CosD(AtnD(x, y) - c));
}

float Axis_Y(float x, float y, float c) {
    if (x == 0 && y == 0) return 0;
    return CSng(std::sqrt(double(x) * x + double(y) * y) * SinD(AtnD(x, y) - c));
}

// Start angle and sweep of an arc, from half the base B, the height H and the offset R. H = 4, B =
// 6, R = 0 give s = 5, a start of about 53.13 and a sweep of about 253.74. R may not be larger
// than s, or the arc sine has no value. When H or B is refused, sweep is left unset.
float A_Start_Bra(float H, float B, float R, float& sweep) {
    if (!(H > 0) || !(B > 0)) {
        Msg_2("H", H, "B", B, "Function A_Start_Bra");
        return 0;
    }
    const float s = CSng(std::sqrt(square(B / 2.0) + double(H) * H));
    const float start = Pround(AcsD((B / 2.0) / s) + AsnD(R / s), 3);
    sweep = 360 - 2 * start;
    return start;
}

// Turns rows Imin to Imax of V_ about the origin. The older copy writes the result back over V_;
// otherwise V_ stays and X_Rot / Y_Rot receive it.
void Change_XY_A(int16_t Imin, int16_t Imax, float a) {
    const bool older = olderDrawingCopy();
    // One point (Imin = Imax) is a valid range; the older copy refuses it.
    if (Imin > Imax || (older && Imin == Imax)) {
        const std::string prompt = "Imin = " + NumText(Imin) + "   Imax = " + NumText(Imax);
        if (!older) endAfterMessage(prompt, svc::kOkOnly, "Sub Change_XY_A");
        svc::services().msgBox(prompt, svc::kOkOnly, "Sub Change_XY_A");
        return;
    }
    for (int i = Imin; i <= Imax; ++i) {
        const float x = V_(i, 1), y = V_(i, 2);
        if (older) {
            V_(i, 1) = Rot_X(x, y, a);
            V_(i, 2) = Rot_Y(x, y, a);
        } else {
            X_Rot(i) = Rot_X(x, y, a);
            Y_Rot(i) = Rot_Y(x, y, a);
        }
    }
}

// Mean speed over two equal time steps. Points (0, 0), (1, 0), (3, 0) with dt = 0.5 give speeds 2
// and 4: 3 is returned and Res_2 becomes (4 - 2) / 0.5 = 4.
float Speed_3P(float x1, float y1, float x2, float y2, float x3, float y3, float dt) {
    if (dt == 0 || std::isnan(dt)) {
        Msg_1("dt", dt, "Function Speed_3P");
        endProgram();
    }
    const float sa = Dist_2P(x1, y1, x2, y2) / dt;
    const float sb = Dist_2P(x2, y2, x3, y3) / dt;
    Res_2 = Pround_Sig((double(sb) - sa) / dt, 3);
    return Pround_Sig((double(sa) + sb) / 2, 3);
}

// Each row of E_ holds three points in columns 1 to 6; the speed goes to column 7 and Res_2 to
// column 8 before the next row overwrites it.
void Speed_Tbl(float ista, float iend, float dt) {
    const int first = CInt(ista), last = CInt(iend);
    for (int i = first; i <= last; ++i) {
        E_(i, 7) = Speed_3P(E_(i, 1), E_(i, 2), E_(i, 3), E_(i, 4), E_(i, 5), E_(i, 6), dt);
        E_(i, 8) = Res_2;
    }
}

namespace {
// Part of the framework state that resetState brings back.
RESETS_ENTRY("framework", resets::Layer::Framework, &resetState);
}  // namespace

}  // namespace fw
