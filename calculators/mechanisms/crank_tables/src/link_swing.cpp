#include "crank_tables/link_swing.h"

#include "crank_tables/dead_point.h"

#include <cmath>
#include <optional>

#include "fw/geometry.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "resets/registry.h"

namespace crank_tables {

fw::Table2<float> Swing_("Swing_", swing::kRows, 10);
int Swing_N = 0;

namespace {

void clearTableLinkSwing() {
    Swing_.clear();
    Swing_N = 0;
}

RESETS_ENTRY("crank_tables.Swing_", resets::Layer::Modules, &clearTableLinkSwing);

constexpr double kPi = 3.14159265358979;
constexpr double kFloatMax = 3.4028234e38;

bool positive(float v) { return std::isfinite(v) && v > 0; }

// The cosine of the arm's angle at the pivot in the triangle pivot, pin,
// joint; none where the triangle cannot close.
std::optional<double> pivotCosine(const SwingLayout& m, double kx, double ky) {
    const double d = std::hypot(kx - m.px, ky - m.py);
    if (!(d > 0)) return std::nullopt;
    const double c = (d * d + m.Ra * m.Ra - m.L * m.L) / (2 * d * m.Ra);
    // AcsD takes a value beyond +-1 by rounding as +-1.
    if (!(std::abs(c) < 1.00001)) return std::nullopt;
    return c;
}

std::optional<SwingPose> pose(const SwingLayout& m, double t) {
    SwingPose p;
    p.kx = m.cx + m.R * fw::CosD(t);
    p.ky = m.cy + m.R * fw::SinD(t);
    const std::optional<double> c = pivotCosine(m, p.kx, p.ky);
    if (!c) return std::nullopt;
    p.psi = fw::Angle_2P(m.px, m.py, p.kx, p.ky) - fw::AcsD(*c);
    p.qx = m.px + m.Ra * fw::CosD(p.psi);
    p.qy = m.py + m.Ra * fw::SinD(p.psi);
    return p;
}

// One table row before it is stored.
struct SwingRow {
    double armAngle = 0, S = 0, U = 0, Tq = 0, X = 0, Fa = 0, Fb = 0, Tk = 0, Pk = 0;
};

bool fitsSingle(const SwingRow& r) {
    for (double v : {r.armAngle, r.S, r.U, r.Tq, r.X, r.Fa, r.Fb, r.Tk, r.Pk})
        if (!(std::abs(v) <= kFloatMax)) return false;
    return true;
}

// Row of crank angle Ac: the arm's speed and acceleration by differences
// over half-degree steps, centred on Ac inside the turn and one-sided at its
// ends (0, 0.5, 1 and 359, 359.5, 360).
std::optional<SwingRow> swingRow(const SwingLayout& m, float J, float As, float Tc, int Ac) {
    const double dt = Tc / 360.0 * 0.5;
    const double t0 = Ac == 0 ? 0.0 : Ac == 360 ? 359.0 : Ac - 0.5;
    const std::optional<SwingPose> p1 = pose(m, t0), p2 = pose(m, t0 + .5), p3 = pose(m, t0 + 1);
    if (!p1 || !p2 || !p3) return std::nullopt;
    const SwingPose& atAc = Ac == 0 ? *p1 : Ac == 360 ? *p3 : *p2;
    // The rod's direction, from the joint on the arm towards the crank pin.
    const double w = fw::Angle_2P(atAc.qx, atAc.qy, atAc.kx, atAc.ky);

    SwingRow r;
    const double w1 = (p2->psi - p1->psi) / dt, w2 = (p3->psi - p2->psi) / dt;
    r.S = (w1 + w2) / 2;
    r.U = (w2 - w1) / dt;
    r.Tq = J * r.U * kPi / 180;
    // The force across the arm at the joint, carried by the rod.
    const double across = r.Tq / (m.Ra / 1000);
    const double lineUp = fw::CosD(atAc.psi + 90 - w);
    if (lineUp == 0) return std::nullopt;
    r.X = across / lineUp;
    // At the crank's dead points the rod pulls along the crank: no force across it.
    r.Fa = -r.X * sineOffDeadPoint(-w - Ac);
    r.Fb = -r.X * fw::CosD(-w - Ac);
    r.Tk = -r.Fa * m.R / 1000;
    r.Pk = r.Tk * (60 / Tc) / 9550;
    r.armAngle = (Ac == 0 || Ac == 360) ? 0.0 : p2->psi - (90 - As / 2.0);
    if (!fitsSingle(r)) return std::nullopt;
    return r;
}

}  // namespace

SwingLayout swingLayout(float As, float Ra, float LR) {
    SwingLayout m;
    m.Ra = Ra;
    m.R = Ra * fw::SinD(As / 2.0);
    m.L = LR * m.R;
    m.cx = m.R;
    m.cy = 0;
    m.px = m.R + m.L;
    m.py = -Ra * fw::CosD(As / 2.0);
    return m;
}

SwingPose swingPose(const SwingLayout& m, double t) { return pose(m, t).value_or(SwingPose{}); }

bool Link_Swing(float J, float As, float Ra, float Tc, float LR) {
    Swing_N = 0;
    if (!positive(J) || !positive(As) || As >= 180 || !positive(Ra) || !positive(Tc) || !positive(LR)) return false;
    const SwingLayout m = swingLayout(As, Ra, LR);

    SwingRow rows[swing::kRows];
    double Xmax = -1000000, Xmin = 1000000;
    for (int k = 1; k <= swing::kRows; ++k) {
        const std::optional<SwingRow> r = swingRow(m, J, As, Tc, 5 * (k - 1));
        if (!r) return false;
        rows[k - 1] = *r;
        if (r->X > Xmax) Xmax = r->X;
        if (r->X < Xmin) Xmin = r->X;
    }

    for (int k = 1; k <= swing::kRows; ++k) {
        const SwingRow& r = rows[k - 1];
        Swing_(k, swing::kAngle) = static_cast<float>(5 * (k - 1));
        Swing_(k, swing::kArmAngle) = static_cast<float>(r.armAngle);
        Swing_(k, swing::kArmSpeed) = static_cast<float>(r.S);
        Swing_(k, swing::kArmAcc) = static_cast<float>(r.U);
        const double rounded[] = {r.Tq, r.X, r.Fa, r.Fb, r.Tk, r.Pk};
        for (int j = 0; j < 6; ++j) Swing_(k, swing::kLoadTorque + j) = fw::Pround_Sig(rounded[j], 3);
    }
    Swing_(0, 0) = swing::kRows;
    Swing_N = swing::kRows;
    fw::V_(0, 1) = static_cast<float>(Xmax);
    fw::V_(0, 2) = static_cast<float>(Xmin);
    return true;
}

}  // namespace crank_tables
