/*
 * Selects a roller chain drive by trial. selectDrive turns the load torque and speed into a design
 * power, then has rowFor size one row per drive tooth count, table by table for rising strand
 * counts. The results are rounded for display, except exactV and exactDoo, which keep float
 * precision for later decisions. The chain data comes from the shared catalog table, which must be
 * loaded first.
 */
#include "general_drive.h"

#include <algorithm>
#include <cmath>

#include "chains/chain_capacity.h"
#include "chains/chain_catalog.h"
#include "fw/rounding.h"
#include "fw/trig.h"
#include "motor_ratings/motor_ratings.h"

namespace sprocket_drive_general {

namespace {

float Rs(double x) { return fw::Pround_Sig(x, 3); }
float Rd(double x, int n) { return fw::Pround(x, n); }

double cotD(double deg) { return fw::CosD(deg) / fw::SinD(deg); }

DriveRow rowFor(const DriveInputs& in, float nD, float Pd, float factor, float Z1) {
    const int last = static_cast<int>(chains::Chain_(0, 0));
    int taken = last;
    double Fa = 0, V = 0, Kv = 0, Kz = 0, Freq = 0;
    // V grows with the pitch, so the required tension is worked out afresh for each chain. The
    // first row that carries it ends the search; with no such row, taken, Fa and Freq stay at the
    // last chain's values.
    for (int row = 1; row <= last; ++row) {
        const double P = chains::Chain_(row, 2);
        Fa = factor * static_cast<double>(chains::Chain_(row, 10));
        V = P * nD * Z1 / 1000;
        Kv = 0.9278 * std::pow(V, 0.04071);
        Kz = V <= 60 ? 2.006 * std::pow(static_cast<double>(Z1), -0.168) : 1;
        Freq = Kv * Kz * 6120 * Pd / V;
        taken = row;
        if (Fa >= Freq) break;
    }
    DriveRow d;
    d.Z1 = Z1;
    // The fraction is dropped: a ratio of 2.533 with 15 teeth gives 37.995, so 37 teeth.
    d.Z2 = std::floor(nD / in.nL * Z1);
    const double P = chains::Chain_(taken, 2), H = chains::Chain_(taken, 6);
    const double z1 = Z1, z2 = d.Z2;
    const double Dp1 = P / fw::SinD(180 / z1), Dp2 = P / fw::SinD(180 / z2);
    const double Doo = Dp2 + H;
    const double Do1 = P * (0.6 + cotD(180 / z1)), Do2 = P * (0.6 + cotD(180 / z2));
    const double Cmin = (Do1 + Do2) / 2, Cp = Cmin / P;
    // For 15 and 45 teeth Cp is about 10.10 pitches, the sum about 53.46 and its floor 53; the
    // next step makes that 54, as the link count must be even.
    double Lp = std::floor((z1 + z2) / 2 + 2 * Cp + std::pow((z2 - z1) / 6.28, 2) / Cp + 1);
    if (std::fmod(Lp, 2) != 0) Lp += 1;
    const double a = 2 * Lp - z1 - z2;
    const double C = P * (a + std::sqrt(std::max(0.0, a * a - 0.8113590263691685 * (z2 - z1) * (z2 - z1)))) / 8;
    const double S = C + (Dp1 + Dp2) / 2 + H;
    d.No = chains::Chain_(taken, 1);
    d.P = static_cast<float>(P);
    d.Fa = Rs(Fa), d.V = Rs(V), d.Kv = Rd(Kv, 2), d.Kz = Rd(Kz, 2), d.Freq = Rs(Freq);
    d.safety = Freq > 0 ? Rd(Fa / Freq, 2) : 0;
    d.sufficient = Fa >= Freq;
    d.Cmin = Rd(Cmin, 1), d.Lp = Rd(Lp, 1), d.C = Rd(C, 1), d.Doo = Rd(Doo, 1), d.space = Rd(S, 1);
    d.Do1 = Rd(Do1, 0), d.Do2 = Rd(Do2, 0);
    d.exactV = static_cast<float>(V);
    d.exactDoo = static_cast<float>(Doo);
    return d;
}

}  // namespace

DriveResult selectDrive(const DriveInputs& in) {
    DriveResult r;
    if (in.Z1min < 3) {
        r.teethTooFew = true;
        return r;
    }
    r.nD = in.is * in.nL;
    r.Preq = in.T * in.nL / 974;
    r.Pm = motor_ratings::FNPm(r.Preq);
    r.Pd = in.Ks * r.Pm;
    // Written as a negation so that a NaN rating stops here too.
    if (!(r.Pm > 0)) {
        r.noMotor = true;
        return r;
    }
    for (int k = 0; k < 4; ++k) {
        DriveTable t;
        t.strands = k + 1;
        t.factor = chains::strandFactor(k + 1);
        for (float Z1 = in.Z1min; Z1 <= 20; Z1 += 1) {
            const DriveRow d = rowFor(in, r.nD, r.Pd, t.factor, Z1);
            t.rows.push_back(d);
            // The row is stored before this test, so the last row may exceed DooMax. At 388.2
            // against 350 the table ends with one row, and the next strand count is tried.
            if (d.exactDoo > in.DooMax) break;
        }
        r.tables.push_back(t);
        if (t.rows.size() > 1) break;
    }
    return r;
}

CatalogNote catalogNote() {
    CatalogNote n;
    n.torque = fw::Pround_Sig(1700 * 461.37 / 2000, 4);
    n.power = Rs(n.torque * 20.0 / 974);
    n.rating = motor_ratings::FNPm(n.power);
    n.tension = Rs(1727.083642846531);
    return n;
}

}  // namespace sprocket_drive_general
