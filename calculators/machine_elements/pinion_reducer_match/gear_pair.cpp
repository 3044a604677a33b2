/*
 * Picks the largest stock gear within the diameter limit for each module, adopts the smallest
 * module that carries the required torque, then pairs that module's gears with reducers.
 * calculateGearPair does not check its inputs, so inputFault has to come back empty first. Each
 * candidate pinion meets the reducer selection, the speed limit and the bore check in that order,
 * and its outcome goes to the side listing.
 */
#include "gear_pair.h"

#include <cmath>

#include "fw/number_text.h"
#include "fw/rounding.h"
#include "gears/gear_torque.h"
#include "gears/helical_gear_catalog.h"

namespace pinion_reducer_match {

namespace {

// The torque catalog's speed range.
constexpr float kTopSpeed = 3000;

// The lower bound is excluded and the upper included; NaN fails both comparisons and so counts as
// outside.
bool within(float v, float low, float high) { return v > low && v <= high; }

ModuleRow moduleRow(int K, const GearPairInputs& in, float Treq) {
    ModuleRow r;
    // Searching down from the last row gives the largest fitting gear only while the catalog rows
    // ascend in size.
    for (int i = gears::NHG_Row_Last(K); i >= gears::NHG_Row_First(K); --i) {
        const StockGear g = stockGear(K, i);
        if (g.Z > 0 && g.Do <= in.DoMax) {
            r.gear = g;
            break;
        }
    }
    if (r.gear.row == 0) return r;
    r.T2a = gears::Tor_Ns(static_cast<float>(K), r.gear.Z, in.Ns);
    r.FS2 = gears::Ns_Keisuu(r.gear.Dp, Treq);
    r.shortOfTorque = Treq > r.T2a;
    return r;
}

}  // namespace

std::string inputFault(const GearPairInputs& in) {
    if (in.Hz != 50 && in.Hz != 60) return "電源 周波数 未定 ";
    if (!(in.kF >= 1)) return "負荷係数 " + fw::NumTextSigned(in.kF);
    if (!(in.T > 0) || !std::isfinite(in.T)) return "負荷側 所要 ﾄﾙｸ " + fw::NumTextSigned(in.T);
    if (!within(in.Ns, 0, kTopSpeed)) return "負荷 回転速度 " + fw::NumTextSigned(in.Ns);
    if (!within(in.DoMax, 0, 300)) return "負荷側 歯先径 max " + fw::NumTextSigned(in.DoMax);
    if (!within(in.shaftD, 0, 100)) return "負荷側 軸径 " + fw::NumTextSigned(in.shaftD);
    return {};
}

StockGear stockGear(int K, int row) {
    auto f = [&](int j) { return gears::NHG_(row, j, K); };
    StockGear g;
    g.row = row;
    g.Z = f(1);
    g.Dp = f(2);
    g.Do = f(3);
    g.Db = f(4);
    g.Ds = f(5);
    g.DsMin = f(6);
    g.DsMax = f(7);
    g.b = f(8);
    g.w = f(9);
    return g;
}

GearPair calculateGearPair(const GearPairInputs& in) {
    gears::Gear_Data_Set();
    fw::Debug_On = -1;
    GearPair r;
    r.Treq = fw::Pround_Sig(static_cast<double>(in.kF) * in.T, 3);
    for (int K = 1; K <= kModules; ++K) r.modules[K] = moduleRow(K, in, r.Treq);
    // The largest module decides: if it is short, K stays 0 and both lists stay empty. Past this
    // point the search below must find a module.
    if (r.modules[kModules].shortOfTorque) return r;
    for (int K = 1; K <= kModules; ++K)
        if (!r.modules[K].shortOfTorque) {
            r.K = K;
            break;
        }
    r.m = .5f * r.K + .5f;
    const StockGear& driven = r.modules[r.K].gear;
    for (int i = gears::NHG_Row_First(r.K); i <= driven.row; ++i) {
        PinionRow p;
        p.gear = stockGear(r.K, i);
        if (!(p.gear.Z > 0)) continue;
        p.u = fw::Pround_Sig(static_cast<double>(driven.Z) / p.gear.Z, 3);
        // The rounded ratio feeds torque and speed: 96 / 44 gives 2.18, so 10 kgf m becomes 4.59
        // and 20 rpm becomes 43.6.
        p.T1 = fw::Pround_Sig(static_cast<double>(r.Treq) / p.u, 3);
        const float N1 = in.Ns * p.u;
        SideLine line{.row = i, .Z1 = p.gear.Z, .T1 = p.T1, .N1 = N1};
        if (!gear_drives::c_RedMB_V(in.Hz, p.T1, N1)) {
            line.fate = PinionFate::NoReducer;
        } else if (N1 > kTopSpeed) {
            line.fate = PinionFate::TooFast;
        } else {
            // RedSel is shared and the next selection may replace it, so the row keeps its own
            // copy.
            p.reducer = gear_drives::RedSel;
            line.Red_Ds = p.reducer.Red_Ds;
            p.T1a = gears::Tor_Ns(static_cast<float>(r.K), p.gear.Z, N1);
            p.C = r.m * (p.gear.Z + driven.Z) / 2;
            p.correctedNs = fw::Pround_Sig(static_cast<double>(p.reducer.RED_Ns) * p.gear.Z / driven.Z, 3);
            // The shaft size is already on the side line, so a misfit still shows it.
            if (p.gear.DsMin <= p.reducer.Red_Ds && p.reducer.Red_Ds <= p.gear.DsMax)
                r.pinions.push_back(p);
            else
                line.fate = PinionFate::BoreMisfit;
        }
        r.side.push_back(line);
    }
    return r;
}

float pinionThrust(const PinionRow& p) { return gears::Ns_Keisuu(p.gear.Dp, p.T1); }

}  // namespace pinion_reducer_match
