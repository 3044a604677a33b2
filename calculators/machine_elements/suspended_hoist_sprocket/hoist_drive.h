#pragma once
#include <vector>

// The hanging-drive calculation of suspended_hoist_sprocket, gravitational
// units, no window involved: a mass hangs on roller chains over sprockets
// on a load shaft and a geared motor lifts it over the stroke in the
// one-way time. Needs the chain catalog and the reducer ratios loaded.
namespace suspended_hoist_sprocket {

struct HoistInputs {
    float W = 0;        // hung mass, kg (taken as kgf)
    float St = 0;       // stroke, mm
    float T1 = 0;       // one-way travel time, s
    float DooMax = 0;   // largest load-side sprocket outside diameter with the chain, mm
    float Zw = 0;       // teeth of the hanging sprocket
    float Z1min = 0;    // least teeth of the drive sprocket
    float KsRatio = 0;  // motor start torque / rated torque
    float KpRatio = 0;  // motor stall torque / rated torque
    float Ks = 1;       // service factor 1, 1.3, 1.5
    int lock = 0;       // 1: an overload can stall the motor
    int Nw = 1;         // hung chains 1, 2, 4
    int Ns = 1;         // reducer sprockets 1, 2
    int strands = 1;    // strands of the hung chain
    float Kr = 1;       // their multi-strand factor
    float Nm = 1500;    // motor speed, rpm
};

// The impact factor from the inertia ratio R, held within 0.23 .. 1.147
// (the fit is negative from R 0.2 to about 0.58).
float impactFactor(float R);

struct ReducerRow {
    float ratio = 0;          // standard reducer ratio E
    float sprocketRatio = 0;  // i / E to 3 significant digits
};

enum class HoistStop {
    None,
    TeethTooFew,    // a tooth count below 3
    NoMotor,        // no standard motor gives Pw (FNPm said so)
    NoAcceleration  // Ta <= TL: the motor cannot accelerate the load
};

struct HoistResult {
    HoistStop stop = HoistStop::None;
    float V = 0, Pw = 0, Pm = 0, Tm = 0, GD2m = 0, GD2l = 0;
    float Ts = 0, Tp = 0, Ta = 0, Kv = 0, Kz = 0, Ku = 0, R = 0, Ki = 0, Fw = 0;
    // The hung chain: catalog row, No., pitch, allowable tension, pitch
    // diameter of the hanging sprocket, its speed, the total ratio i.
    int row = 0;
    float No = 0, P = 0, Fa = 0, Dpw = 0, ns = 0, i = 0;
    float Fs = 0, Fp = 0, Fds = 0, Fdp = 0, TL = 0, tAcc = 0, tDec = 0;
    float Facc = 0, Fdec = 0, Fda = 0, Fdd = 0, F4 = 0, FmaxReq = 0;
    // False when no chain carries FmaxReq and the largest stands in.
    bool sufficient = true;
    std::vector<ReducerRow> reducers;  // at most 10
};

// The standard reducer ratios E, ascending, that leave a sprocket ratio
// i / E from 1 to 7; at most 10.
std::vector<ReducerRow> reducerCandidates(float i);

// The hung chain and the reducer candidates. A stop leaves the values
// found so far.
HoistResult hangingDrive(const HoistInputs& in);

// One drive-chain row: Z1, Z2, chain No., pitch, allowable and required
// tension, safety factor, load-side Doo, pitch diameters.
struct DriveRow {
    float Z1 = 0, Z2 = 0, No = 0, P = 0, Fa = 0, Freq = 0, safety = 0, Doo = 0, Dp1 = 0, Dp2 = 0;
    bool sufficient = true;  // false: the largest chain stands in
};
struct DriveTable {
    int strands = 0;
    float factor = 0;
    std::vector<DriveRow> rows;
};

// The drive chain from the reducer's sprocket to the load shaft for one,
// two and three strands, stopping at the first table of two rows or more.
// Each of the Ns drive chains takes the torque of all hung chains on the
// load shaft: FmaxReq / Ku * Dp_w / Dp2 / Ns.
std::vector<DriveTable> driveChains(const HoistInputs& in, const HoistResult& hung, float sprocketRatio);

}  // namespace suspended_hoist_sprocket
