/*
 * Works out area, centroid and second moments of steel shapes by adding and subtracting integrals
 * over simple regions. The shape functions list the corners of an outline, sums integrates the
 * sharp polygon and corrects it at the rounded corners, and fromSums turns the totals into
 * centroidal values. Until that last step everything refers to one common origin, which is what
 * makes the totals additive. Neighbouring corners must be distinct points, and the radii must fit
 * on the edges.
 */
#include "section_closed_form.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace closed_form {

namespace {

// Integrals over a region: area, int x, int y, int x^2, int y^2, int xy.
struct Sums {
    double a = 0, x = 0, y = 0, xx = 0, yy = 0, xy = 0;
    Sums& operator+=(const Sums& o) {
        a += o.a, x += o.x, y += o.y, xx += o.xx, yy += o.yy, xy += o.xy;
        return *this;
    }
    Sums operator-() const { return {-a, -x, -y, -xx, -yy, -xy}; }
};

// Adds up, edge by edge, the signed triangle between the edge and the origin. For the unit square
// the cross products are 0, 1, 1, 0, so the area is 1 and the integral of x is 1/3 + 1/6 = 1/2.
Sums polygon(const std::vector<Point>& p) {
    Sums s;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point a = p[i], b = p[(i + 1) % p.size()];
        const double c = a.x * b.y - b.x * a.y;
        s.a += c / 2;
        s.x += (a.x + b.x) * c / 6;
        s.y += (a.y + b.y) * c / 6;
        s.xx += (a.x * a.x + a.x * b.x + b.x * b.x) * c / 12;
        s.yy += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
        s.xy += (a.x * b.y + 2 * a.x * a.y + 2 * b.x * b.y + b.x * a.y) * c / 24;
    }
    // A clockwise outline gives every sum the wrong sign; flipping them all lets callers pass
    // either direction, as the kites at concave corners need.
    return s.a < 0 ? -s : s;
}

// The sector of the circle (centre c, radius r) between angles a0 < a1.
Sums sector(Point c, double r, double a0, double a1) {
    const double r3 = r * r * r, r4 = r3 * r, da = a1 - a0;
    Sums o;  // about the centre
    o.a = r * r * da / 2;
    o.x = r3 / 3 * (std::sin(a1) - std::sin(a0));
    o.y = r3 / 3 * (std::cos(a0) - std::cos(a1));
    o.xx = r4 / 8 * (da + (std::sin(2 * a1) - std::sin(2 * a0)) / 2);
    o.yy = r4 / 8 * (da - (std::sin(2 * a1) - std::sin(2 * a0)) / 2);
    o.xy = r4 / 16 * (std::cos(2 * a0) - std::cos(2 * a1));
    // Shifts from the centre to the origin. With x = c.x + u, the integral of x^2 gains 2 * c.x
    // times the integral of u, a term that vanishes only about a centroid, which the centre of a
    // sector is not.
    Sums s;
    s.a = o.a;
    s.x = o.x + c.x * o.a;
    s.y = o.y + c.y * o.a;
    s.xx = o.xx + 2 * c.x * o.x + c.x * c.x * o.a;
    s.yy = o.yy + 2 * c.y * o.y + c.y * c.y * o.a;
    s.xy = o.xy + c.x * o.y + c.y * o.x + c.x * c.y * o.a;
    return s;
}

Point unit(Point from, Point to) {
    const double dx = to.x - from.x, dy = to.y - from.y, l = std::hypot(dx, dy);
    return {dx / l, dy / l};
}

Sums sums(const std::vector<Corner>& corners) {
    std::vector<Point> sharp;
    for (const Corner& c : corners) sharp.push_back(c.p);
    Sums s = polygon(sharp);
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double r = corners[i].radius;
        if (r == 0) continue;
        const Point p = corners[i].p;
        const Point d1 = unit(corners[(i + n - 1) % n].p, p), d2 = unit(p, corners[(i + 1) % n].p);
        // Signed angle from the incoming to the outgoing edge, positive for a left turn: +pi/2 at
        // the corner of a counterclockwise rectangle.
        const double turn = std::atan2(d1.x * d2.y - d1.y * d2.x, d1.x * d2.x + d1.y * d2.y);
        // Distance from the corner to each tangent point, r over the tangent of half the interior
        // angle; at a right angle it is r itself.
        const double back = r / std::tan((std::numbers::pi - std::fabs(turn)) / 2);
        const Point t1{p.x - d1.x * back, p.y - d1.y * back}, t2{p.x + d2.x * back, p.y + d2.y * back};
        const double side = turn > 0 ? 1 : -1;
        const Point c{t1.x - side * d1.y * r, t1.y + side * d1.x * r};
        const double a = std::atan2(t1.y - c.y, t1.x - c.x);
        Sums spandrel = polygon({t1, p, t2, c});
        // The arc from t1 to t2 sweeps exactly the turn, which is negative at a concave corner, so
        // the bounds are sorted for sector. They may pass pi without harm, as only their
        // difference, sines and cosines are used.
        spandrel += -sector(c, r, std::fmin(a, a + turn), std::fmax(a, a + turn));
        // Convex corners (left turns) lose it, concave ones gain it.
        s += turn > 0 ? -spandrel : spandrel;
    }
    return s;
}

Section fromSums(const Sums& s) {
    Section r;
    r.A = s.a;
    r.xc = s.x / s.a;
    r.yc = s.y / s.a;
    r.Ixx = s.yy - s.a * r.yc * r.yc;
    r.Iyy = s.xx - s.a * r.xc * r.xc;
    r.Ixy = s.xy - s.a * r.xc * r.yc;
    return r;
}

const double kChannelFlangeSlope = std::tan(5 * std::numbers::pi / 180);

}  // namespace

// Centre less radius of Mohr's circle. With Ixx equal to Iyy, as in an equal-leg angle, this is
// Ixx less the magnitude of Ixy.
double Section::Imin() const { return (Ixx + Iyy) / 2 - std::hypot((Ixx - Iyy) / 2, Ixy); }

Section roundedPolygon(const std::vector<Corner>& corners) { return fromSums(sums(corners)); }

Section difference(const std::vector<Corner>& outer, const std::vector<Corner>& inner) {
    Sums s = sums(outer);
    s += -sums(inner);
    return fromSums(s);
}

Section angle(double H, double T, double r1, double r2) {
    return roundedPolygon({{{0, 0}, 0}, {{H, 0}, 0}, {{H, T}, r2}, {{T, T}, r1}, {{T, H}, r2}, {{0, H}, 0}});
}

double channelFlangeThickness(double B, double t1, double t2, double x) {
    return t2 - kChannelFlangeSlope * (x - (B + t1) / 2);
}

Section channel(double H, double B, double t1, double t2, double r1, double r2) {
    // Half the clear depth at each end of the taper. For 75 x 40 x 5 x 7 the flange is 5.47 thick
    // at the toe and 8.53 at the web, giving 32.03 and 28.97.
    const double toe = H / 2 - channelFlangeThickness(B, t1, t2, B);        // inner face at the toe
    const double root = H / 2 - (t2 + kChannelFlangeSlope * (B - t1) / 2);  // and at the web
    return roundedPolygon({{{0, -H / 2}, 0},
                           {{B, -H / 2}, 0},
                           {{B, -toe}, r2},
                           {{t1, -root}, r1},
                           {{t1, root}, r1},
                           {{B, toe}, r2},
                           {{B, H / 2}, 0},
                           {{0, H / 2}, 0}});
}

Section hSection(double H, double B, double t1, double t2, double r) {
    const double y = H / 2 - t2, x = t1 / 2;
    return roundedPolygon({{{-B / 2, -H / 2}, 0},
                           {{B / 2, -H / 2}, 0},
                           {{B / 2, -y}, 0},
                           {{x, -y}, r},
                           {{x, y}, r},
                           {{B / 2, y}, 0},
                           {{B / 2, H / 2}, 0},
                           {{-B / 2, H / 2}, 0},
                           {{-B / 2, y}, 0},
                           {{-x, y}, r},
                           {{-x, -y}, r},
                           {{-B / 2, -y}, 0}});
}

// The outer and inner arcs of a bend share a centre at 2T from both outer faces, so the wall keeps
// thickness T around it.
Section lightChannel(double H, double B, double T) {
    const double h = H / 2;
    return roundedPolygon({{{0, -h}, 2 * T},
                           {{B, -h}, 0},
                           {{B, -h + T}, 0},
                           {{T, -h + T}, T},
                           {{T, h - T}, T},
                           {{B, h - T}, 0},
                           {{B, h}, 0},
                           {{0, h}, 2 * T}});
}

Section box(double H, double B, double T) {
    const double h = H / 2, b = B / 2, hi = h - T, bi = b - T;
    return difference({{{-b, -h}, 2 * T}, {{b, -h}, 2 * T}, {{b, h}, 2 * T}, {{-b, h}, 2 * T}},
                      {{{-bi, -hi}, T}, {{bi, -hi}, T}, {{bi, hi}, T}, {{-bi, hi}, T}});
}

}  // namespace closed_form
