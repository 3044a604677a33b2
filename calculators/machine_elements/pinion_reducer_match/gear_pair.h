#pragma once
#include <string>
#include <vector>

#include "gear_drives/reducer_selection.h"

// The gear pair and reducer calculation of pinion_reducer_match, without a
// page: the driven gear of every module that fits the largest outside
// diameter, the adopted module, and every pinion of it with the reducer
// that drives it. Torque kgf m, speed rpm, lengths mm, forces kgf.
namespace pinion_reducer_match {

inline constexpr int kModules = 5;

struct GearPairInputs {
    float Hz = 0;      // supply frequency, 50 or 60
    float kF = 0;      // service factor
    float T = 0;       // load torque
    float Ns = 0;      // lowest load speed
    float DoMax = 0;   // largest outside diameter of the driven gear
    float shaftD = 0;  // driven shaft diameter, for the drawing
};

// The first input outside the calculation's limits, as its message text;
// empty when all are inside.
std::string inputFault(const GearPairInputs& in);

// One stock gear of a module: the catalog fields.
struct StockGear {
    int row = 0;  // catalog row; 0: no gear (an empty module-table row)
    float Z = 0, Dp = 0, Do = 0, Db = 0, Ds = 0, DsMin = 0, DsMax = 0, b = 0, w = 0;
};
StockGear stockGear(int K, int row);

// Module-table row K: the largest gear of module K within Do max, its
// allowable torque at the load speed and its thrust at the required torque.
struct ModuleRow {
    StockGear gear;
    float T2a = 0;
    float FS2 = 0;
    bool shortOfTorque = true;  // also a module with no gear that fits
};

// A pinion of the adopted module with the reducer chosen for it.
struct PinionRow {
    StockGear gear;
    float T1 = 0;           // required pinion torque, Treq / u
    float T1a = 0;          // allowable pinion torque at N1
    float u = 0;            // gear ratio Z2 / Z1 to 3 digits
    float C = 0;            // centre distance
    float correctedNs = 0;  // load speed at the reducer's output speed
    gear_drives::ReducerChoice reducer;
};

// Why a pinion of the side listing has no row in the pinion table.
enum class PinionFate { Listed, NoReducer, TooFast, BoreMisfit };

// One line of the side listing: every pinion up to Z2.
struct SideLine {
    int row = 0;  // catalog row
    float Z1 = 0, T1 = 0, N1 = 0;
    PinionFate fate = PinionFate::Listed;
    float Red_Ds = 0;  // the chosen reducer's shaft (0 without one)
};

struct GearPair {
    float Treq = 0;
    ModuleRow modules[kModules + 1];
    int K = 0;  // adopted module index; 0: module 3.0 falls short
    float m = 0;
    std::vector<SideLine> side;
    std::vector<PinionRow> pinions;
};

// The whole calculation for inputs inside their limits. Torque lookups
// interpolate to four figures (Debug_On -1, left set); each pinion the
// reducer selection cannot serve brings its message box.
GearPair calculateGearPair(const GearPairInputs& in);

// The thrust of the adopted pinion: the pinion's own pitch diameter at its
// required torque.
float pinionThrust(const PinionRow& p);

}  // namespace pinion_reducer_match
