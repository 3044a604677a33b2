/*
 * Finds the catalog screws that carry a lift's load for the wanted number of reciprocations, with
 * their lives, speed and torque and the motor power. screwPass converts the load to kN, lets
 * evaluate work out the rows unrounded, and applies roundListed only once the search has returned.
 * largestCoa and mostReciprocations go through the whole catalog for the limits a caller can
 * report when no row passes. These searches read the shared Bsc_ table, so it must be loaded
 * beforehand.
 */
#include "platform_screw_window/screw_pass.h"

#include <algorithm>
#include <cmath>

#include "fw/convert.h"
#include "fw/rounding.h"
#include "linear_motion/ball_screw_catalog.h"
#include "linear_motion/screw_candidates.h"

namespace platform_screw_window {

namespace {

using linear_motion::Bsc_;

// Drive torque = load x lead / (2 pi x 0.95).
constexpr double kTorqueDivisor = 5.969026041820601;
constexpr double kPi = 3.14159265358979;

int catalogRows() { return std::clamp(static_cast<int>(Bsc_(0, 0)), 0, Bsc_.lastRow()); }

// Zero has to be turned away as well as NaN and infinity, because the load, Kf, S and T1 all end
// up as divisors in evaluate.
bool usable(float v) { return std::isfinite(v) && v > 0; }

bool usable(const LiftDuty& d) { return usable(d.load) && usable(d.S) && usable(d.N) && usable(d.Kf) && usable(d.T1); }

float kiloNewtons(float kgf) { return fw::CSng(kgf * 9.8 / 1000); }

std::string trimmedRight(std::string s) {
    // For an all-blank name the search gives npos, and npos + 1 wraps to 0, so the whole string is
    // erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// Catalog row j under a load of W kN, unrounded.
ScrewRow evaluate(int j, float W, const LiftDuty& duty) {
    ScrewRow r;
    r.row = j;
    r.designation = trimmedRight(linear_motion::Bsc_Name(j));
    r.Do = Bsc_(j, 2);
    r.lead = Bsc_(j, 3);
    r.Ca = fw::Pround_Sig(Bsc_(j, 4) / 9.8f, 3);
    r.Coa = fw::Pround_Sig(Bsc_(j, 5) / 9.8f, 3);
    // Life is the cube of the rating over the factored load, both in kN: 60 / (1.5 x 10) = 4,
    // cubed 64, so 6.4e7 revolutions.
    r.revolutions = fw::CSng(std::pow(Bsc_(j, 4) / (static_cast<double>(duty.Kf) * W), 3) * 1e6);
    r.n = fw::CSng(duty.S / (static_cast<double>(r.lead) * duty.T1) * 60);
    r.hours = fw::CSng(r.revolutions / (60.0 * r.n));
    r.km = fw::CSng(static_cast<double>(r.revolutions) * r.lead / 1e6);
    // One reciprocation travels 2 S: 640 km at S = 600 mm gives about 533333.
    r.reciprocations = fw::CSng(1e6 * r.km / duty.S / 2);
    r.torque = fw::CSng(W * static_cast<double>(r.lead) / kTorqueDivisor / 1000);  // kN m until listed
    r.nutD = Bsc_(j, 11);
    r.nutL = Bsc_(j, 12);
    r.flangeD = Bsc_(j, 13);
    r.flangeW = Bsc_(j, 14);
    r.flangeT = Bsc_(j, 15);
    r.ballCentreD = Bsc_(j, 7);
    r.rootD = Bsc_(j, 8);
    r.rigidity = Bsc_(j, 6);
    r.clearance = Bsc_(j, 9);
    r.inertia = Bsc_(j, 10);
    return r;
}

// Changes the torque from kN m to kgf m, so it may run only once per row.
void roundListed(ScrewRow& r) {
    r.torque = fw::CSng(1000.0 * r.torque / 9.8);
    for (float* v : {&r.n, &r.revolutions, &r.hours, &r.km, &r.reciprocations, &r.torque, &r.nutD, &r.nutL, &r.flangeD,
                     &r.flangeW})
        *v = fw::Pround_Sig(*v, 3);
}

}  // namespace

float requiredLife(float T1, float N) { return fw::Pround_Sig(2.0 * T1 * N / 3600, 3); }

ScrewPass screwPass(const LiftDuty& duty) {
    ScrewPass out;
    if (!usable(duty)) return out;
    out.W = kiloNewtons(duty.load);
    out.Lh_req = requiredLife(duty.T1, duty.N);
    // The first kListedScrews that pass, thinnest shaft first.
    out.rows = linear_motion::screwCandidates<ScrewRow>(
        out.W, kListedScrews, [&](int j) { return evaluate(j, out.W, duty); },
        [&](const ScrewRow& r) { return r.reciprocations >= duty.N; },
        // Torque (kN m) x angular speed: the same for every lead.
        [&](const ScrewRow& r) { out.P = fw::CSng(r.torque * 2 * kPi * r.n / 60); },
        [](const ScrewRow& r) { return r.Do; });
    for (ScrewRow& r : out.rows) roundListed(r);
    return out;
}

float largestCoa() {
    float most = 0;
    for (int j = 1; j <= catalogRows(); ++j) most = std::max(most, Bsc_(j, 5));
    return most;
}

float mostReciprocations(const LiftDuty& duty) {
    if (!usable(duty.load) || !usable(duty.S) || !usable(duty.Kf)) return 0;
    const float W = kiloNewtons(duty.load);
    // N and T1 are set to 1 only to fill the struct: the reciprocations follow from life, lead and
    // stroke, and T1 affects just the speed and hours.
    const LiftDuty any{duty.load, duty.S, 1, duty.Kf, 1};
    float most = 0;
    for (int j = 1; j <= catalogRows(); ++j)
        if (Bsc_(j, 5) >= W) most = std::max(most, evaluate(j, W, any).reciprocations);
    return fw::Pround_Sig(most, 3);
}

}  // namespace platform_screw_window
