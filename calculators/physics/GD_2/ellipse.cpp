#include <cmath>
#include <vector>

#include "drawing/lines.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "gd_2.h"
#include "pm/page.h"
#include "svc/services.h"

namespace gd_2 {
namespace {

constexpr double kStep = 0.5;  // mm along the x axis between outline points
constexpr double kDegrees = 57.29577951308232;

struct Point {
    double x = 0, y = 0;
};

// The closed outline counter-clockwise from (a, 0): the first quadrant in
// steps of 0.5 mm down x, then its mirror images, ending on (a, 0) again.
std::vector<Point> outline(double a, double b) {
    std::vector<Point> q;
    for (double x = a; x > 0; x -= kStep) q.push_back({x, b * std::sqrt(std::max(0.0, 1 - x * x / (a * a)))});
    q.push_back({0, b});
    const int m = static_cast<int>(q.size()) - 1;
    std::vector<Point> all(q);
    for (int k = m - 1; k >= 0; --k) all.push_back({-q[k].x, q[k].y});
    for (int k = 1; k <= m; ++k) all.push_back({-q[k].x, -q[k].y});
    for (int k = m - 1; k >= 0; --k) all.push_back({q[k].x, -q[k].y});
    return all;
}

// Polar angle of every point, 0..360; the closing point takes 360.
std::vector<double> angles(const std::vector<Point>& p) {
    std::vector<double> a(p.size());
    for (std::size_t k = 0; k < p.size(); ++k) {
        double t = std::atan2(p[k].y, p[k].x) * kDegrees;
        if (t < 0) t += 360;
        a[k] = t;
    }
    a.back() = 360;
    return a;
}

// The point before the first one whose angle exceeds `limit` (the last
// point when none does).
int indexAt(const std::vector<double>& angle, double limit) {
    for (std::size_t k = 0; k < angle.size(); ++k)
        if (angle[k] > limit) return k == 0 ? 0 : static_cast<int>(k) - 1;
    return static_cast<int>(angle.size()) - 1;
}

}  // namespace

void gDaenn(float Typ, float x, float y, float A0, float Lx, float Ly, float As, float Ae) {
    if (Lx == 0 || Ly == 0 || !std::isfinite(Lx) || !std::isfinite(Ly)) {
        svc::services().msgBox("L = " + fw::NumTextSigned(Lx) + "   h = " + fw::NumTextSigned(Ly), svc::kOkOnly,
                               "Sub gDaenn");
        return;
    }
    for (int r = 0; r <= kEllipsePoints; ++r)
        for (int c = 0; c <= 5; ++c) fw::V_(r, c) = 0;
    const double a = std::fabs(Lx) / 2, b = std::fabs(Ly) / 2;
    const std::vector<Point> p = outline(a, b);
    const int n = static_cast<int>(p.size());
    if (n > kEllipsePoints) {
        svc::services().msgBox("L = " + fw::NumTextSigned(Lx) + "   h = " + fw::NumTextSigned(Ly) + "\r\r点数 が " +
                                   fw::NumText(kEllipsePoints) + " を 超えます",
                               svc::kOkOnly, "Sub gDaenn");
        return;
    }
    const std::vector<double> angle = angles(p);
    fw::V_(0, 0) = static_cast<float>(n);
    fw::V_(0, 1) = static_cast<float>(a);
    fw::V_(0, 2) = static_cast<float>(b);
    const double turn = A0 / kDegrees;
    const double c = std::cos(turn), s = std::sin(turn);
    for (int k = 0; k < n; ++k) {
        fw::V_(k + 1, 1) = static_cast<float>(p[k].x);
        fw::V_(k + 1, 2) = static_cast<float>(p[k].y);
        fw::V_(k + 1, 3) = static_cast<float>(x + p[k].x * c - p[k].y * s);
        fw::V_(k + 1, 4) = static_cast<float>(y + p[k].x * s + p[k].y * c);
        fw::V_(k + 1, 5) = static_cast<float>(angle[k]);
    }
    const double from = As < 0 ? As + 360.0 : As;
    const double to = Ae < 0 ? Ae + 360.0 : Ae;
    const int first = indexAt(angle, from) + 1, last = indexAt(angle, to) + 1;  // rows of V_
    // A plain line (kind 1) in the colour, width and style of Typ.
    const float pen = 1 + fw::Frac_Part(std::fabs(static_cast<double>(Typ)));
    auto piece = [pen](int r) { drawing::Gi(pen, fw::V_(r, 3), fw::V_(r, 4), fw::V_(r + 1, 3), fw::V_(r + 1, 4)); };
    if (first < last) {
        for (int r = first; r < last; ++r) piece(r);
    } else {
        for (int r = first; r < n; ++r) piece(r);
        for (int r = 1; r < last; ++r) piece(r);
    }
    if (fw::PubObj) fw::PubObj->setDrawWidth(1);
}

}  // namespace gd_2
