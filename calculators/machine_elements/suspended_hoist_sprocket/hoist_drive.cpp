/*
 * Sizes the hung chain and then the drive chain from plain numbers, with no window involved.
 * hangingDrive picks a motor, walks the chain catalog until a chain carries the largest required
 * tension, and lists the reducer ratios that suit the resulting total ratio. driveChains takes
 * that result with an adopted sprocket ratio and builds tables of drive sprockets. Chain, motor
 * and reducer tables must be loaded beforehand, since both walks take their row counts from them.
 */
#include "hoist_drive.h"

#include <algorithm>
#include <cmath>

#include "chains/chain_capacity.h"
#include "chains/chain_catalog.h"
#include "fw/rounding.h"
#include "fw/trig.h"
#include "motor_ratings/motor_ratings.h"

namespace suspended_hoist_sprocket {

namespace {

// Most intermediate values are rounded to 3 significant digits and the rounded value is carried
// on, so moving or dropping a rounding shifts later results.
float Rs(double x) { return fw::Pround_Sig(x, 3); }
float Rd(double x, int n) { return fw::Pround(x, n); }

int chainRows() { return static_cast<int>(chains::Chain_(0, 0)); }

// Pitch diameter of z teeth.
double pitchDiameter(double P, double z) { return P / fw::SinD(180 / z); }

}  // namespace

float impactFactor(float R) {
    if (R < 0.2f) return 0.23f;
    if (R > 7) return 1.147f;
    // The clamp matters just above R 0.2, where the fit is still negative; at R 3 the fit itself
    // gives 0.541.
    return std::clamp(Rs(2.101 * std::pow(static_cast<double>(R), 0.1499) - 1.936), 0.23f, 1.147f);
}

HoistResult hangingDrive(const HoistInputs& in) {
    HoistResult r;
    if (in.Zw < 3 || in.Z1min < 3) {
        r.stop = HoistStop::TeethTooFew;
        return r;
    }
    // Speed in m/min: 6200 mm in 60 s gives 6.2. With 3000 kg the power is 3000 * 6.2 / 6120 / 0.9
    // = 3.38 kW, for which a 3.7 kW motor is taken.
    r.V = Rs(in.St / 1000.0 / (in.T1 / 60.0));
    r.Pw = Rs(in.W * static_cast<double>(r.V) / 6120 / 0.9);
    r.Pm = motor_ratings::FNPm(r.Pw);
    // Written as a negation so that a NaN rating stops here as well.
    if (!(r.Pm > 0)) {
        r.stop = HoistStop::NoMotor;
        return r;
    }
    r.Tm = Rs(974.0 * r.Pm / in.Nm);
    r.GD2m = Rs(0.06 / 3.7 * r.Pm);
    r.GD2l = Rs(in.W * std::pow(r.V / (3.14 * in.Nm), 2));
    r.Ts = in.KsRatio * r.Tm;
    r.Tp = in.KpRatio * r.Tm;
    r.Ta = (r.Ts + r.Tp) / 2;
    r.Kv = std::max(1.0f, Rs(0.9278 * std::pow(static_cast<double>(r.V), 0.04071)));
    r.Kz = r.V <= 60 ? Rs(2.006 * std::pow(static_cast<double>(in.Zw), -0.168)) : 1.0f;
    // Any count other than 1 or 2 gets the factor for 4 chains.
    r.Ku = in.Nw == 1 ? 1.0f : in.Nw == 2 ? 0.6f : 0.36f;
    r.R = r.GD2m > 0 ? Rs(r.GD2l / r.GD2m) : 0;
    r.Ki = impactFactor(r.R);
    r.Fw = Rd(in.W * in.Ks * r.Kv * r.Kz * r.Ku, 0);

    const double gd2 = static_cast<double>(r.GD2m) + r.GD2l;
    // A larger pitch enlarges the sprocket and so changes its speed, the total ratio and the
    // tensions; all are worked out again for each row. If no row suffices, r keeps the last one
    // with sufficient false.
    for (int row = 1; row <= chainRows(); ++row) {
        const float P = chains::Chain_(row, 2);
        r.row = row;
        r.No = chains::Chain_(row, 1);
        r.P = P;
        r.Fa = Rs(in.Kr * chains::Chain_(row, 10));
        r.Dpw = Rd(pitchDiameter(P, in.Zw), 2);
        const double rad = r.Dpw / 2.0 / 1000;
        r.ns = Rs(1000.0 * r.V / P / in.Zw);
        r.i = in.Nm / r.ns;
        r.Fs = Rs(r.Ts * r.i / rad);
        r.Fp = Rs(r.Tp * r.i / rad * 1.2);
        const double K = static_cast<double>(r.Ki) * r.Kv * r.Kz * r.Ku;
        r.Fds = Rs(K * r.Fs);
        r.Fdp = Rs(K * r.Fp);
        r.TL = Rs(in.W * rad / r.i);
        // Must precede the times, as Ta - TL is a divisor below. This return also leaves the
        // reducer list empty.
        if (r.Ta <= r.TL) {
            r.stop = HoistStop::NoAcceleration;
            return r;
        }
        r.tAcc = Rd(gd2 * in.Nm / (375 * (r.Ta - r.TL)), 3);
        // The load helps to brake, so TL is added: the sample stops in 0.03 s against 0.057 s to
        // start, and Fdec exceeds Facc.
        r.tDec = Rd(gd2 * in.Nm / (375 * (r.Ta + r.TL)), 3);
        // A time rounded to 0 would divide by zero: the load is taken up at
        // once, as in the shortest time the rounding shows.
        const double tAcc = std::max(r.tAcc, 0.0005f), tDec = std::max(r.tDec, 0.0005f);
        r.Facc = Rs(in.W * r.V / (tAcc * 60 * 9.8) + in.W);
        r.Fdec = Rs(in.W * r.V / (tDec * 60 * 9.8) + in.W);
        const double k2 = static_cast<double>(r.Kv) * r.Kz * r.Ku;
        r.Fda = Rs(r.Facc * k2);
        r.Fdd = Rs(r.Fdec * k2);
        r.FmaxReq = std::max({r.Fw, r.Fds, r.Fdp, r.Fda, r.Fdd});
        // Stall tension counts only if an overload can lock the motor. In the sample 0.6 * 150.6 *
        // 7.2 / 0.09988 gives 6510 kgf, which governs the choice.
        r.F4 = in.lock == 1 ? Rs(r.Ku * r.i * r.Tp / rad) : 0;
        r.FmaxReq = std::max(r.F4, r.FmaxReq);
        r.sufficient = r.Fa > r.FmaxReq;
        if (r.sufficient) break;
    }

    r.reducers = reducerCandidates(r.i);
    return r;
}

std::vector<ReducerRow> reducerCandidates(float i) {
    std::vector<ReducerRow> out;
    for (int k = 1; k <= static_cast<int>(motor_ratings::Retio_RED_List(0)); ++k) {
        const float E = motor_ratings::Retio_RED_List(k);
        const float s = i / E;
        // The range is tested on the unrounded quotient and the rounded one is stored: for i
        // 150.6, E 20 gives 7.53 and is left out, while E 150 gives 1.004, kept as 1.
        if (s >= 1 && s <= 7) out.push_back({E, Rs(i / E)});
        if (out.size() == 10) break;
    }
    return out;
}

std::vector<DriveTable> driveChains(const HoistInputs& in, const HoistResult& hung, float sprocketRatio) {
    std::vector<DriveTable> tables;
    // No tables without a usable ratio, or when the hanging calculation stopped before Ku was set.
    if (in.Z1min < 3 || !(sprocketRatio >= 1) || in.Ns < 1 || !(hung.Ku > 0)) return tables;
    // The load shaft carries every hung chain: Nw chains of FmaxReq / (Ku
    // Nw) on the mean (Ku is the most loaded chain's share of the whole),
    // FmaxReq / Ku together, shared by the Ns drive chains.
    const double hungTotal = static_cast<double>(hung.FmaxReq) / hung.Ku;
    for (int strands = 1; strands <= 3; ++strands) {
        DriveTable t;
        t.strands = strands;
        t.factor = chains::strandFactor(strands);
        for (float Z1 = in.Z1min; Z1 <= 20; Z1 += 1) {
            DriveRow d;
            d.Z1 = Z1;
            d.Z2 = std::floor(sprocketRatio * Z1);
            int taken = chainRows();
            // Takes the first chain that holds. Freq falls as the pitch grows, because the same
            // torque acts on a larger Dp2.
            for (int row = 1; row <= chainRows(); ++row) {
                const float P = chains::Chain_(row, 2);
                d.Fa = Rs(t.factor * chains::Chain_(row, 10));
                d.Dp1 = Rd(pitchDiameter(P, Z1), 2);
                d.Dp2 = Rd(pitchDiameter(P, d.Z2), 2);
                d.Freq = Rs(hungTotal * hung.Dpw / d.Dp2 / in.Ns);
                taken = row;
                if (d.Fa >= d.Freq) break;
            }
            d.No = chains::Chain_(taken, 1);
            d.P = chains::Chain_(taken, 2);
            d.sufficient = d.Fa >= d.Freq;
            d.safety = d.Freq > 0 ? Rd(d.Fa / d.Freq, 2) : 0;
            const double Doo = d.Dp2 + static_cast<double>(chains::Chain_(taken, 6));
            d.Doo = Rd(Doo, 1);
            t.rows.push_back(d);
            // The row that passes DooMax stays in the table as its last. The unrounded diameter is
            // compared, not the one stored.
            if (Doo > in.DooMax) break;
        }
        tables.push_back(t);
        // A table cut to one row leads on to the next strand count: the sample at ratio 3.01 gives
        // 1, 1 and 5 rows.
        if (t.rows.size() >= 2) break;
    }
    return tables;
}

}  // namespace suspended_hoist_sprocket
