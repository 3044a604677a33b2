/*
 * Works out which catalog ball screws carry a lift duty, without touching the window.
 * liftCandidates hands the shared search an evaluation per catalog row, the test on
 * reciprocations, the motor rating and life as the sort key. The other two public functions scan
 * the catalog themselves and give the limits that explain an empty list.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "fw/convert.h"
#include "fw/rounding.h"
#include "lift_spindle_heavy.h"
#include "linear_motion/ball_screw_catalog.h"
#include "linear_motion/screw_candidates.h"

namespace lift_spindle_heavy {

namespace {

using linear_motion::Bsc_;

// Drive torque = load x lead / (2 pi x 0.95).
constexpr double kTorqueDivisor = 5.969026041820601;
constexpr double kPi = 3.14159265358979;

// Cell (0, 0) holds the row count; the clamp keeps the loops from 1 inside the table, and a count
// of 0 runs none.
int catalogRows() { return std::clamp(static_cast<int>(Bsc_(0, 0)), 0, Bsc_.lastRow()); }

bool usable(float v) { return std::isfinite(v) && v > 0; }

bool usable(const LiftDuty& duty) {
    return usable(duty.F) && usable(duty.S) && usable(duty.T) && usable(duty.Kf) && usable(duty.N);
}

// Revolutions of the rating life of a screw of dynamic rating Ca under
// Kf F.
double lifeRevolutions(float Ca, const LiftDuty& duty) {
    // The cube makes life steep in load: Ca = 160 kN against Kf F = 80 kN gives 2^3 x 1e6 = 8e6
    // revolutions.
    return std::pow(Ca / (static_cast<double>(duty.Kf) * duty.F), 3) * 1e6;
}

std::string trimmedRight(std::string s) {
    // For an all-blank name the search returns npos, and npos + 1 wraps to 0, so the whole string
    // is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// Row j of the catalog under the duty, unrounded.
ScrewCandidate evaluate(int j, const LiftDuty& duty) {
    ScrewCandidate c;
    c.row = j;
    c.designation = trimmedRight(linear_motion::Bsc_Name(j));
    c.d = Bsc_(j, 2);
    c.Ph = Bsc_(j, 3);
    c.Ca = Bsc_(j, 4);
    c.C0a = Bsc_(j, 5);
    c.L = fw::CSng(lifeRevolutions(c.Ca, duty));
    // Stroke over lead is the turns per stroke: 200 mm in 10 s at lead 10 mm is 20 turns, 120 rpm.
    c.n = fw::CSng(duty.S / (static_cast<double>(c.Ph) * duty.T) * 60);
    c.Lh = fw::CSng(c.L / (60.0 * c.n));
    c.Ls = fw::CSng(static_cast<double>(c.L) * c.Ph / 1e6);
    // Travel goes from km back to mm, then over the stroke, then halved because one reciprocation
    // is two strokes: 80 km at 200 mm gives 200000.
    c.Nr = fw::CSng(1e6 * c.Ls / duty.S / 2);
    c.Tq = fw::CSng(duty.F * static_cast<double>(c.Ph) / kTorqueDivisor);
    c.nutD = Bsc_(j, 11);
    c.nutL = Bsc_(j, 12);
    c.flangeD1 = Bsc_(j, 13);
    c.flangeB = Bsc_(j, 14);
    c.flangeT = Bsc_(j, 15);
    return c;
}

// Runs after the search, so the reciprocation test sees unrounded figures. d, Ph, the ratings and
// flangeT keep their catalog values.
void roundListed(ScrewCandidate& c) {
    for (float* v : {&c.n, &c.L, &c.Lh, &c.Ls, &c.Nr, &c.Tq, &c.nutD, &c.nutL, &c.flangeD1, &c.flangeB})
        *v = fw::Pround_Sig(*v, 3);
}

}  // namespace

// P does not depend on the screw: torque grows with the lead and speed falls with it, so the lead
// cancels. 80 kN over 200 mm in 10 s needs about 1.68 kW for any lead.
CandidateList liftCandidates(const LiftDuty& duty) {
    CandidateList out;
    if (!usable(duty)) return out;
    // Shortest life first.
    out.rows = linear_motion::screwCandidates<ScrewCandidate>(
        duty.F, std::numeric_limits<std::size_t>::max(), [&](int j) { return evaluate(j, duty); },
        [&](const ScrewCandidate& c) { return !(c.Nr < duty.N); },
        [&](const ScrewCandidate& c) { out.P = fw::CSng(c.Tq * 2 * kPi * c.n / 60 / 1000); },
        [](const ScrewCandidate& c) { return c.Lh; });
    for (ScrewCandidate& c : out.rows) roundListed(c);
    return out;
}

float largestC0a() {
    float most = 0;
    for (int j = 1; j <= catalogRows(); ++j) most = std::max(most, Bsc_(j, 5));
    return most;
}

float mostReciprocations(const LiftDuty& duty) {
    if (!usable(duty.F) || !usable(duty.S) || !usable(duty.Kf)) return 0;
    float most = 0;
    // Stroke time and required count are passed as 1 because Nr depends on neither. The result
    // stays 0 when no screw carries F.
    for (int j = 1; j <= catalogRows(); ++j)
        if (Bsc_(j, 5) >= duty.F) most = std::max(most, evaluate(j, {duty.F, duty.S, 1, duty.Kf, 1}).Nr);
    return fw::Pround_Sig(most, 3);
}

}  // namespace lift_spindle_heavy
