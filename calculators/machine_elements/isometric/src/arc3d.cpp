/*
 * Turns a circular arc in one of three model planes into a chain of short straight segments on the
 * isometric page. The angles are chosen first, each is placed on the circle in model space and
 * projected, and gR3D draws the chain and records it in V_. Other routines can take the same
 * points without drawing, and pairNextArc asks gR3D for a second, reversed copy. The number of
 * points is bounded by the rows of V_, since every point needs its own row.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "arc_points.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "isometric/isometric.h"
#include "resets/registry.h"

namespace isometric {
namespace detail {

bool pairNextArc = false;

namespace {
void resetPairing() { pairNextArc = false; }
RESETS_ENTRY("isometric arc pairing", resets::Layer::Modules, &resetPairing);

// Rows of V_ an arc may fill (row 0 holds its summary).
int pointRows() { return fw::V_.lastRow(); }
}  // namespace

Point3 onCircle(int plane, const Point3& c, double r, double deg) {
    const double cs = r * fw::CosD(deg), sn = r * fw::SinD(deg);
    switch (plane) {
        case 1: return {c.x, c.y - cs, c.z + sn};
        case 2: return {c.x + cs, c.y, c.z + sn};
        default: return {c.x + sn, c.y - cs, c.z};
    }
}

// Both ends are pulled in by 0.01 degree, so 0 to 360 becomes 0.01 to 359.99 and stays a full
// circle instead of collapsing to nothing. An end that falls below 0 is raised by one turn: an arc
// ending at 0 ends at 359.99.
std::vector<double> arcAngles(float aStart, float aEnd, float r) {
    double start = aStart + 0.01, end = aEnd - 0.01;
    if (start < 0) start += 360;
    if (end < 0) end += 360;
    // An end not beyond the start means the arc passes 360: from 270 to 90 the sweep is 360 -
    // 270.01 + 89.99 = 179.98 degrees.
    const double sweep = end > start ? end - start : 360 - start + end;
    // The step is the angle whose sine is 1 / r: 5.74 degrees at r = 10. Holding r at 1 or more
    // keeps asin in range, so smaller circles step by 90 degrees.
    double step = std::asin(1 / std::max(1.0f, std::fabs(r))) * 57.29577951308232;
    // A large circle would overrun the point table: take fewer, longer steps.
    const int rows = std::max(2, pointRows());
    if (sweep / step > rows - 2) step = sweep / (rows - 2);
    std::vector<double> out;
    if (end > start) {
        for (double a = start; a < end; a += step) out.push_back(a);
    } else {
        // The second loop restarts at 0 instead of carrying the remainder over, so the spacing is
        // uneven where the arc crosses 360.
        out.push_back(start);
        for (double a = start + step; a <= 360; a += step) out.push_back(a);
        for (double a = 0; a < end; a += step) out.push_back(a);
    }
    out.push_back(end);
    return out;
}

std::vector<ArcPoint> arcPoints(int plane, const Point3& c, float r, float aStart, float aEnd) {
    std::vector<ArcPoint> out;
    for (double a : arcAngles(aStart, aEnd, r)) out.push_back({a, project(onCircle(plane, c, r, a), kCos30Arc)});
    return out;
}

}  // namespace detail

void gR3D(float Typ, float X, float Y, float Z, float R, float A_Start, float A_End) {
    using namespace detail;
    const Scope scope;
    const char* title = "Sub gR3D";
    const long long plane = typWhole(Typ);
    if (plane < 1 || plane > 3) {
        refuse("TYPe は 1 or 2 or 3     now TYPe = " + fw::NumText(plane), title);
        return;
    }
    // An infinite or NaN radius is reported with the same message as a zero one.
    if (R == 0 || !std::isfinite(R)) {
        refuse("半径 = 0", title);
        return;
    }
    if (A_Start == A_End || !std::isfinite(A_Start) || !std::isfinite(A_End)) {
        fw::Msg_2("A_Start", A_Start, "A_End", A_End, title);
        return;
    }
    const Point3 c{X, Y, Z};
    const float r = std::fabs(R);
    const std::vector<ArcPoint> pts = arcPoints(static_cast<int>(plane), c, r, A_Start, A_End);
    const float pen = arcPen(Typ);
    for (std::size_t i = 1; i < pts.size(); ++i) segment(pen, pts[i - 1].at, pts[i].at);

    const int n = static_cast<int>(pts.size());
    // Row 0 is reserved for the summary, so point i - 1 of the vector goes to row i.
    for (int i = 1; i <= n; ++i) {
        fw::V_(i, 0) = static_cast<float>(pts[i - 1].angle);
        fw::V_(i, 1) = static_cast<float>(pts[i - 1].at.x);
        fw::V_(i, 2) = static_cast<float>(pts[i - 1].at.y);
    }
    const IsoPoint centre = project(c, kCos30Arc);
    fw::V_(0, 0) = static_cast<float>(n);
    fw::V_(0, 1) = static_cast<float>(centre.x), fw::V_(0, 2) = static_cast<float>(centre.y);
    fw::V_(0, 3) = static_cast<float>(pts.front().at.x), fw::V_(0, 4) = static_cast<float>(pts.front().at.y);
    fw::V_(0, 5) = static_cast<float>(pts.back().at.x), fw::V_(0, 6) = static_cast<float>(pts.back().at.y);
    for (int q = 0; q < 4; ++q) {
        const IsoPoint p = project(onCircle(static_cast<int>(plane), c, r, 90.0 * q), kCos30Arc);
        fw::V_(0, 11 + 2 * q) = static_cast<float>(p.x);
        fw::V_(0, 12 + 2 * q) = static_cast<float>(p.y);
    }
    // Row i takes the point i places from the end: with n = 5, row 2 gets the fourth point. Row 0
    // keeps its own columns 3 and 4, because the loop starts at 1.
    if (pairNextArc) {
        for (int i = 1; i <= n; ++i) {
            fw::V_(i, 3) = static_cast<float>(pts[n - i].at.x);
            fw::V_(i, 4) = static_cast<float>(pts[n - i].at.y);
        }
        pairNextArc = false;
    }
}

}  // namespace isometric
