/*
 * Places the linkage in the plane and solves its pose for a given drive swing. A Placement from
 * place is the frame for the rest: positionAt builds one pose in it from triangles, and
 * motionStudy repeats that at even steps from 0 to A1.
 */
#include "double_link/motion.h"

#include "fw/geometry.h"
#include "fw/trig.h"

namespace double_link {

namespace {

float cosDMotion(float a) { return static_cast<float>(fw::CosD(a)); }
float sinDMotion(float a) { return static_cast<float>(fw::SinD(a)); }
float dist(Point a, Point b) { return fw::Dist_2P(a.x, a.y, b.x, b.y); }
float angle(Point a, Point b) { return static_cast<float>(fw::Angle_2P(a.x, a.y, b.x, b.y)); }
Point along(Point from, float r, float a) { return {from.x + r * cosDMotion(a), from.y + r * sinDMotion(a)}; }

// Triangle angle, 0 for a degenerate side instead of the end of the program.
float triangleAngle(float a, float b, float c) { return a > 0 && b > 0 && c > 0 ? fw::FNV_S(a, b, c) : 0; }

}  // namespace

Placement place(const Record& d, float X, float Y, float Dir) {
    Placement at;
    at.p2 = {X, Y};
    at.p1 = along(at.p2, d.L12, Dir);
    // Dir - 180 points from p1 back to p2. With Dir 180 and A213 9.676 the drive arm starts at
    // 9.676 degrees.
    at.u = Dir - 180 + d.A213;
    at.h = 0.04f * d.R2;
    return at;
}

Position positionAt(const Record& d, const Placement& at, float s) {
    Position p;
    p.s = s;
    p.Pd = along(at.p1, d.R1, at.u + s);
    const float n = dist(at.p2, p.Pd);
    // Subtracting the angle opposite Lc picks one of the two mirrored poses; adding it would give
    // the other.
    const float phi = angle(at.p2, p.Pd) - triangleAngle(d.R2, n, d.Lc);
    p.T = along(at.p2, d.R2, phi);
    p.A178 = triangleAngle(d.R1, d.Lc, dist(at.p1, p.T));
    p.A287 = triangleAngle(d.R2, d.Lc, n);
    p.Q = along(p.T, 0.4f * d.Lc, angle(p.Pd, p.T));
    p.A289 = triangleAngle(dist(at.p2, p.T), 0.4f * d.Lc, dist(at.p2, p.Q));
    return p;
}

std::vector<Position> motionStudy(const Record& d, const Placement& at) {
    std::vector<Position> rows;
    const float step = d.A1 / (kStudyPositions - 1);
    for (int i = 0; i < kStudyPositions; ++i) rows.push_back(positionAt(d, at, i * step));
    return rows;
}

}  // namespace double_link
