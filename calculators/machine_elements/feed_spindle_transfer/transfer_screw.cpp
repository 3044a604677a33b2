/*
 * Turns a motion duty into loads, times and a least lead, then picks up to three catalog screws
 * that can carry it. dutyValues comes first and its result goes with the same duty to
 * candidateWalk, which sends each row it does not skip through passes and, if accepted, through
 * driveTorques. A duty in error stops the walk before the catalog is read. The catalog must be
 * loaded beforehand. Sums run in double and are stored as single, and many results are rounded to
 * three digits, so the place of each rounding affects the values listed.
 */
#include "transfer_screw.h"

#include <algorithm>
#include <cmath>

#include "fw/convert.h"
#include "fw/rounding.h"
#include "fw/typed_compare.h"
#include "linear_motion/ball_screw_catalog.h"
#include "linear_motion/ball_screw_lookups.h"

namespace feed_spindle_transfer {

namespace {

using linear_motion::Bsc_;
using linear_motion::Bsc_Name;

constexpr int kMostCandidates = 3;
// Columns of the catalog table.
enum Column { kD = 2, kPh = 3, kCa = 4, kC0a = 5, kDp = 7, kD1 = 8, kClearance = 9, kInertia = 10, kNutL = 12 };

// 2 pi * efficiency 0.9, as the maker's procedure writes it for each type.
constexpr double kHorizontalDivisor = 5.65488;  // 2 * 3.1416 * 0.9
// Differs from the horizontal divisor by about 0.05 percent, enough to move the last of three
// digits, so the two are kept apart.
constexpr double kVerticalDivisor = 5.652;      // 6.28 * 0.9
constexpr double kTwoPi = 6.2832;

// Three significant digits, for example 0.12925 becomes 0.129.
float sig3(double x) { return fw::Pround_Sig(x, 3); }
double cube(double x) { return x * x * x; }
double sq(double x) { return x * x; }

bool finite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float x) { return std::isfinite(x); });
}

// The screw of catalog row j with the lengths and tests of the duty;
// false when it fails one (tested in the procedure's order).
bool passes(const Duty& duty, const DutyValues& v, int j, Candidate& c) {
    c.row = j;
    c.name = Bsc_Name(j);
    c.d = Bsc_(j, kD);
    c.Ph = Bsc_(j, kPh);
    c.Ca = Bsc_(j, kCa);
    c.C0a = Bsc_(j, kC0a);
    c.dp = Bsc_(j, kDp);
    c.d1 = Bsc_(j, kD1);
    c.clearance = Bsc_(j, kClearance);
    c.jPerMm = Bsc_(j, kInertia);
    c.nutL = Bsc_(j, kNutL);
    // The negated comparison also rejects a lead that is not a number, and a zero lead must go
    // because the speeds below divide by it.
    if (!(c.Ph >= v.Ph_min) || c.Ph <= 0) return false;
    c.shaftEnd = 5 * c.d;
    c.La = duty.S + c.nutL + c.shaftEnd;
    // The catalog's buckling load, the one rule of the suite: BSc_Buckling
    // gives it in units of 10 N.
    c.P1 = sig3(10.0 * linear_motion::BSc_Buckling(static_cast<float>(duty.support), c.d1, c.La));
    // Taken from the rounded load: 42400 / 556.17 gives 76.2.
    c.P1Safety = sig3(c.P1 / v.Fmax);
    c.P2 = linear_motion::BSc_Axial_Max(c.d1);
    c.P2Safety = sig3(c.P2 / v.Fmax);
    if (!(c.P1Safety >= 1 && c.P2Safety >= 1)) return false;
    c.Ns = fw::CSng(60.0 * duty.Vmax / c.Ph);
    c.Nc = fw::CSng(criticalSpeedFactor(duty.support) * c.d1 / sq(c.La) * 1e7);
    c.N_DN = c.dp > 0 ? sig3(70000.0 / c.dp) : 0;
    if (!(c.Ns <= c.Nc)) return false;
    // A return trip covers the stroke twice: 2 * 8 * 1000 / 32 = 500 rpm.
    c.Nm = fw::CSng(2.0 * duty.nc * duty.S / c.Ph);
    c.L = fw::CSng(cube(1000.0 * c.Ca / (duty.Kf * v.Fm)));
    c.Lh = fw::CSng(1e6 * c.L / (60.0 * c.Nm));
    // Tested before rounding: against 30000 h a life of 29960 h fails, though it would round to
    // 30000.
    if (!(c.Lh / duty.Lh_req >= 1)) return false;
    c.L = sig3(c.L);
    c.Lh = sig3(c.Lh);
    return true;
}

// Inertias and the torques of each phase of a candidate.
void driveTorques(const Duty& duty, const DutyValues& v, Candidate& c) {
    c.Js = fw::CSng(c.jPerMm * c.La / 1e4);
    // The moving mass as an inertia at the screw, with mm^2 turned into m^2: 80 * (32 / 6.2832)^2
    // / 1e6 = 0.002075.
    c.Jw = fw::CSng(v.m * sq(c.Ph / kTwoPi) / 1e6);
    c.Jt = fw::CSng((c.Jw + c.Js) * sq(duty.i));
    c.omega = fw::CSng(kTwoPi * c.Ns / (60.0 * duty.t1));
    c.Ta = fw::CSng((c.Jt + duty.J_mot) * c.omega);
    const double t1 = duty.t1, t2 = v.t2, t3 = duty.t3, t4 = v.t4;
    float* T = c.T;
    if (duty.type == Transfer::Horizontal) {
        c.Tf = fw::CSng(v.Fa2 * c.Ph / kHorizontalDivisor / 1000 * duty.i);
        T[1] = sig3(c.Tf + c.Ta);
        T[2] = sig3(c.Tf);
        T[3] = sig3(c.Tf - c.Ta);
        // The stop needs no torque, so t4 appears only in the divisor: sqrt(8.54 / 3.75) = 1.51
        // for the horizontal sample.
        c.Trms = sig3(std::sqrt((sq(T[1]) * t1 + sq(T[2]) * t2 + sq(T[3]) * t3) / (t1 + t2 + t3 + t4)));
        return;
    }
    const double k = c.Ph / kVerticalDivisor / 1000;
    c.Tf = fw::CSng(v.Fa2 * k);
    T[1] = sig3(v.Fa1 * k + c.Ta);
    T[2] = sig3(v.Fa2 * k);
    T[3] = sig3(v.Fa3 * k - c.Ta);
    // Going down, gravity helps the start and works against the braking, so Ta is subtracted here
    // and added in T[6].
    T[4] = sig3(v.Fa4 * k - c.Ta);
    T[5] = sig3(v.Fa5 * k);
    T[6] = sig3(v.Fa6 * k + c.Ta);
    // The constant-speed torque going down also holds the load during both stops, hence 2 * t4.
    // The divisor is the whole return cycle, 12 s at 5 a minute.
    const double work = sq(T[1]) * t1 + sq(T[2]) * t2 + sq(T[3]) * t3 + sq(T[4]) * t1 + sq(T[5]) * t2 + sq(T[6]) * t3 +
                        sq(T[5]) * 2 * t4;
    c.Trms = sig3(std::sqrt(work / (2 * (t1 + t2 + t3) + 2 * t4)));
}

}  // namespace

float criticalSpeedFactor(int support) {
    switch (support) {
        case 1: return 3.4f;
        case 2: return 15.1f;
        case 3: return 21.9f;
        default: return 0;
    }
}

// The bounds are single-precision on purpose of matching the argument: 0.05f is slightly above the
// double 0.05, so a double bound would push a typed 0.05 into the next band.
float backlashDiameter(float e_b) {
    // Bands without gaps: each upper bound belongs to its band.
    if (e_b <= 0.05f) return 12;
    if (e_b <= 0.1f) return 28;
    if (e_b <= 0.14f) return 32;
    if (e_b <= 0.17f) return 45;
    return 50;
}

DutyValues dutyValues(const Duty& duty) {
    DutyValues v;
    const double m = static_cast<double>(duty.mt) + duty.mw;
    v.m = fw::CSng(m);
    v.Nmax = fw::CSng(duty.N_mot / static_cast<double>(duty.i));
    v.d_b = backlashDiameter(duty.e_b);
    v.Ph_v = fw::CSng(duty.Vmax * 60.0 / v.Nmax);
    v.Ph_r = fw::CSng(1000.0 * duty.s_f);
    // The larger need wins: the vertical sample asks 300 * 60 / 3000 = 6 mm for speed and 1000 *
    // 0.01 = 10 mm for resolution, so 10.
    v.Ph_min = std::max(v.Ph_v, v.Ph_r);

    const double g = 9.8;
    const double accel = duty.Vmax / static_cast<double>(duty.t1), decel = duty.Vmax / static_cast<double>(duty.t3);
    // Computed before Fa1 and Fa3, which build on it. Horizontally only friction and guide
    // resistance act; vertically the full weight does.
    v.Fa2 = fw::CSng(duty.type == Transfer::Horizontal ? duty.f + duty.mu * g * m : duty.f + g * m);
    v.Fa1 = fw::CSng(accel * m / 1000 + v.Fa2);
    // The magnitude, since friction or weight may exceed the braking force: |533.33 - 22.84| =
    // 510.49 N in the horizontal sample.
    v.Fa3 = fw::CSng(std::fabs(decel * m / 1000 - v.Fa2));
    v.Fa5 = fw::CSng(duty.f + g * duty.mt);
    v.Fa4 = fw::CSng(v.Fa5 - accel * duty.mt / 1000);
    v.Fa6 = fw::CSng(v.Fa5 + decel * duty.mt / 1000);
    v.Fmax = std::max({v.Fa1, v.Fa2, v.Fa3});

    // The mean speed of a ramp is half the top speed: 1000 * 0.15 / 2 = 75 mm.
    v.l1 = fw::CSng(duty.Vmax * static_cast<double>(duty.t1) / 2);
    v.l3 = fw::CSng(duty.Vmax * static_cast<double>(duty.t3) / 2);
    // Ramps that fill the stroke (a triangle profile) and a trip that fills
    // the cycle leave exactly no constant-speed and no stop time, though
    // the typed decimals sum to a hair more.
    const double ramps = static_cast<double>(v.l1) + v.l3;
    v.l2 = fw::typedEqual(ramps, duty.S) ? 0 : fw::CSng(duty.S - ramps);
    v.t2 = fw::CSng(v.l2 / static_cast<double>(duty.Vmax));
    const double cycle = 60 / (2.0 * duty.nc), trip = static_cast<double>(duty.t1) + v.t2 + duty.t3;
    v.t4 = fw::typedEqual(trip, cycle) ? 0 : fw::CSng(cycle - trip);
    v.grade = linear_motion::BSc_Grade(duty.S, duty.e_p);

    // Comes before the sign tests, because a value that is not a number compares false with 0 and
    // would pass as no error.
    if (!finite({v.Fa1, v.Fa2, v.Fa3, v.Fa4, v.Fa5, v.Fa6, v.l1, v.l2, v.l3, v.t2, v.t4, v.Ph_min})) {
        v.error = DutyError::NotFinite;
        return v;
    }
    // The stroke is judged first, since t2 and t4 are derived from l2 and mean nothing when it is
    // negative.
    if (v.l2 < 0)
        v.error = DutyError::StrokeTooShort;
    else if (v.t4 < 0)
        v.error = DutyError::CycleTooFast;
    if (v.error != DutyError::None) return v;

    // The cubic mean over one trip (vertical: up and down).
    double sum = cube(v.Fa1) * v.l1 + cube(v.Fa2) * v.l2 + cube(v.Fa3) * v.l3;
    double travel = duty.S;
    if (duty.type == Transfer::Vertical) {
        sum += cube(v.Fa4) * v.l1 + cube(v.Fa5) * v.l2 + cube(v.Fa6) * v.l3;
        travel = 2.0 * duty.S;
    }
    v.Fm = fw::CSng(std::cbrt(sum / travel));
    if (!std::isfinite(v.Fm)) v.error = DutyError::NotFinite;
    return v;
}

std::vector<Candidate> candidateWalk(const Duty& duty, const DutyValues& v) {
    std::vector<Candidate> found;
    if (v.error != DutyError::None || criticalSpeedFactor(duty.support) == 0) return found;
    // Cell (0, 0) holds the row count; the screws start at row 1.
    const int rows = static_cast<int>(Bsc_(0, 0));
    float lastD = 0, lastPh = 0;
    for (int j = 1; j <= rows && static_cast<int>(found.size()) < kMostCandidates; ++j) {
        // Compares with the last accepted screw only, so a nut that failed does not keep the next
        // nut of the same shaft and lead from being tried.
        if (Bsc_(j, kD) == lastD && Bsc_(j, kPh) == lastPh) continue;
        Candidate c;
        if (!passes(duty, v, j, c)) continue;
        driveTorques(duty, v, c);
        lastD = c.d;
        lastPh = c.Ph;
        found.push_back(c);
    }
    return found;
}

std::string dutyErrorText(DutyError error) {
    switch (error) {
        case DutyError::None: return "";
        case DutyError::StrokeTooShort:
            return "ｽﾄﾛ-ｸ が 加速と減速の 走行距離より 短く、等速の区間が ありません\r\r"
                   "ｽﾄﾛ-ｸ、最高速度、加速時間、減速時間 を 見直して下さい";
        case DutyError::CycleTooFast:
            return "1往復の 走行時間が 毎分往復回数 から決まる時間より 長く、停止時間が ありません\r\r"
                   "毎分往復回数、最高速度、加速時間、減速時間 を 見直して下さい";
        case DutyError::NotFinite: return "荷重 または 時間 が 計算できません\r\r入力値 を 見直して下さい";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

}  // namespace feed_spindle_transfer
