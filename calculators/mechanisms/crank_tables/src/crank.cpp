/*
 * Follows the slider-crank drive through one turn and writes each angle's motion, forces and
 * torques into the shared table Slide_. Inputs are checked first, so a refusal leaves the earlier
 * table standing. Within a row the motion gives the accelerating force, which joins friction and
 * gravity, is turned into the rod's direction, split at the crank pin and ends as torque and
 * power. Rounding to significant digits waits until these values are stored.
 */
#include "crank_tables/crank.h"

#include "crank_tables/dead_point.h"

#include <cmath>
#include <string>

#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/trig.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace crank_tables {

fw::Table2<float> Slide_("Slide_", slide::kRows, 14);

namespace {

void clearTable() { Slide_.clear(); }

RESETS_ENTRY("crank_tables.Slide_", resets::Layer::Modules, &clearTable);

constexpr double kG = 9.80665;
constexpr double kTwoPi = 6.28318530717958;
constexpr double kRadian = 0.017453292519943;

bool refuse(const std::string& text) {
    svc::services().msgBox(text, svc::kOkOnly, "Sub Crank");
    return false;
}

// The negated test also counts NaN as outside, since both of its comparisons are then false.
bool outside(float v, float lo, float hi) { return !(v >= lo && v <= hi); }

// The first refused input's box; true when every input is accepted.
bool inputsAccepted(float m1, float m2, float St, float Tc, float LR, float mu, float eta) {
    // One mass may be below 1 kg, even 0, provided the other is at least 1.
    const bool massesRefused = (m1 < 1 && m2 < 1) || !std::isfinite(m1) || !std::isfinite(m2) || m1 < 0 || m2 < 0;
    if (massesRefused)
        return refuse("行き 負荷 質量 = " + fw::NumTextSigned(m1) + "   帰り 負荷 質量 = " + fw::NumTextSigned(m2));
    if (outside(St, 10, 5000)) return refuse("St = " + fw::NumTextSigned(St));
    if (outside(Tc, .1f, 60)) return refuse("Tc = " + fw::NumTextSigned(Tc));
    if (outside(LR, 1.5f, 20)) return refuse("eLR = " + fw::NumTextSigned(LR));
    if (outside(eta, .4f, 1)) return refuse("駆動部 効率 = " + fw::NumTextSigned(eta));
    if (!std::isfinite(mu)) return refuse("摩擦係数 = " + fw::NumTextSigned(mu));
    return true;
}

// Friction and gravity forces of one mass, N; a residue below 0.001 (that
// of cos 90 degrees) is 0.
struct GuideForces {
    float friction = 0, gravity = 0;
};

// Negative forces become 0 too, such as the gravity term at an inclination of -30 degrees.
float dropResidue(double f) { return f < .001 ? 0.0f : static_cast<float>(f); }

GuideForces guideForces(float a, float m, float mu) {
    return {dropResidue(mu * kG * m * fw::CosD(a)), dropResidue(m * kG * fw::SinD(a))};
}

}  // namespace

bool Crank(float a, float m1, float m2, float St, float t1, float LR, float mu, float eta) {
    // Both strokes take t1, so t1 = 0.5 s gives a 1 s cycle and n = 60 turns a minute.
    const float Tc = 2 * t1;
    if (!inputsAccepted(m1, m2, St, Tc, LR, mu, eta)) return false;

    const float R = St / 2;
    const float L = LR * R;
    const double Rd = R, Ld = L;
    const double lambda = Rd / Ld;
    const double n = 60.0 / Tc;
    const double w = kTwoPi / Tc;
    const GuideForces out = guideForces(a, m1, mu), back = guideForces(a, m2, mu);
    Slide_(0, slide::kRodLength) = L;
    Slide_(0, slide::kGravityForce) = fw::Pround_Sig(out.gravity, 3);

    const double l3 = lambda * lambda * lambda, l5 = l3 * lambda * lambda;
    double Pmax = 0;
    int k = 0;
    for (int theta = 0; theta <= 360; ++theta) {
        const bool outward = theta <= 180;
        const float m = outward ? m1 : m2;
        const GuideForces& g = outward ? out : back;
        const bool deadPoint = atDeadPoint(theta);
        const double sinT = sineOffDeadPoint(theta);
        // With R = 50 and L = 200, 180 degrees gives 250 - (-50 + 200) = 100, the full stroke.
        const double x = Rd + Ld - (Rd * fw::CosD(theta) + std::sqrt(Ld * Ld - (Rd * sinT) * (Rd * sinT)));
        const double phi = fw::AsnD(Rd * sinT / Ld);
        const double t = theta * kRadian;
        // At a dead point the work stands: every sine of the series is 0.
        const double v =
            deadPoint ? 0.0
                      : Rd *
            (std::sin(t) + lambda / 2 * std::sin(2 * t) - l3 / 16 * std::sin(4 * t) + 3 * l5 / 256 * std::sin(6 * t)) *
            w / 1000;
        // Not zeroed at dead points as the speed is: the motion reverses there and the cosines are
        // at full size.
        const double acc =
            Rd * (std::cos(t) + lambda * std::cos(2 * t) - l3 / 4 * std::cos(4 * t) + 9 * l5 / 128 * std::cos(6 * t)) *
            w * w / 1000;
        const double Fi = acc * m;
        const double F = g.friction + g.gravity + Fi;
        const double cosPhi = fw::CosD(phi);
        const double rodF = g.friction / cosPhi, rodG = g.gravity / cosPhi, rodI = Fi / cosPhi;
        const double Fc = rodF + rodG + rodI;
        const double s = sineOffDeadPoint(-theta - phi), c = fw::CosD(-theta - phi);
        const double acrossF = -rodF * s, acrossG = -rodG * s, acrossI = -rodI * s;
        const double Ft = acrossF + acrossG + acrossI;
        const double Fr = Fc * c;
        const double Tf = acrossF * Rd / 1000, Tg = acrossG * Rd / 1000, Ti = acrossI * Rd / 1000;
        const double T = Tf + Tg + Ti;
        // N*m times turns per minute over 9550 gives kW: T = 95.5, n = 100 and eta = 0.8 make 1 /
        // 0.8 = 1.25.
        const double P = T * n / 9550 / eta;
        // Pmax starts from 0, so a turn without positive power leaves 0 as the summary value.
        if (P > Pmax) Pmax = P;

        ++k;
        Slide_(k, slide::kAngle) = static_cast<float>(theta);
        Slide_(k, slide::kStroke) = static_cast<float>(x);
        const double rounded[] = {v, acc, Fi, F, Fc, Ft, Fr, Tf, Tg, Ti, T, P};
        // The array's order must match columns 3 to 14, kSpeed to kPower.
        for (int j = 0; j < 12; ++j) Slide_(k, slide::kSpeed + j) = fw::Pround_Sig(rounded[j], 3);
    }
    Slide_(0, 0) = static_cast<float>(k);
    Slide_(0, slide::kPowerMax) = fw::Pround_Sig(Pmax, 4);
    return true;
}

}  // namespace crank_tables
