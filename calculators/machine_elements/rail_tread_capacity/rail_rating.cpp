/*
 * Rates a wheel on a rail in steps, each working from the rounded result of the one before:
 * hardness, stress, then load. Fill_Stress_Table takes no inputs and leaves its result in the
 * shared fw tables, so the table is the same whatever was rated. Calc_Rail gives its load in kgf,
 * loadPer10mm in tons.
 */
#include "rail_rating.h"

#include <cmath>
#include <string>

#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"

namespace rail_tread_capacity {

namespace {
constexpr int kSteps = 13;
float hardnessOf(int k) { return 100 + 50 * static_cast<float>(k - 1); }
}  // namespace

float HB_HRC(float HRC) { return fw::Pround_Sig(48.05f * std::pow(2.7183f, 0.03961f * HRC) + 134.2f, 3); }

RailRating Calc_Rail(float railHRC, float wheelHRC, float Dw, float Bw) {
    RailRating r;
    r.Hr = HB_HRC(railHRC);
    r.Hw = HB_HRC(wheelHRC);
    // The cap limits a harder wheel only; a wheel softer than the rail keeps its own hardness.
    if (r.Hw > r.Hr + kWheelLead) r.Hw = r.Hr + kWheelLead;
    r.Sc = fw::Pround_Sig(0.14f * (r.Hr + r.Hw) - 7, 3);
    r.F = fw::Pround_Sig(Dw * Bw * r.Sc * r.Sc / (7.34f * 1000), 3);
    return r;
}

float stressCell(float r, float t) { return (t >= r && t <= r + kWheelLead) ? 0.14f * (t + r) - 7 : 0; }

void Fill_Stress_Table() {
    for (int j = 1; j <= kSteps; ++j) {
        const float t = hardnessOf(j);
        fw::Head_Txt(1, j) = fw::NumTextSigned(t);
        for (int i = 1; i <= kSteps; ++i) {
            const float r = hardnessOf(i);
            fw::R_(i, 0) = r;
            fw::R_(i, j) = stressCell(r, t);
        }
    }
    fw::Ri_MAX = kSteps;
}

float loadPer10mm(float D, float Sc) { return fw::Pround_Sig(D * 10 * Sc * Sc / 7340000, 3); }

LoadLine loadLine(float D) {
    LoadLine l{30, loadPer10mm(D, 30), 200, loadPer10mm(D, 200)};
    // Solves the load formula for Sc at the clipped load: D 20 carries only 0.0245 t at Sc 30, so
    // its line starts at sqrt(734000 / 200) = 60.6.
    if (l.L1 < 0.1f) {
        l.Sc1 = fw::Pround_Sig(std::sqrt(734000 / (D * 10)), 3);
        l.L1 = 0.1f;
    }
    if (l.L2 > 10) {
        l.Sc2 = fw::Pround_Sig(std::sqrt(7.34e7f / (D * 10)), 3);
        l.L2 = 10;
    }
    return l;
}

}  // namespace rail_tread_capacity
